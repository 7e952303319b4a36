/*
 * Builds the list of functions that offer the program's objects, services, widgets and game
 * modules to the scripts. Building it registers nothing: each entry does its work when it is
 * called. The entries take no arguments, so the one that needs an option is a lambda with its own
 * copy of it. That last entry also reads the host and the installed settings, so both must be in
 * place before the list is run; the Game constructor sees to this by handing the list over after
 * them.
 */
#include "launcher/lua_registrations.h"

#include "board/model/bubble_global.h"
#include "board/screens/block_flow_handler.h"
#include "board/screens/bubble_line.h"
#include "data/lua/lua_to_mb.h"
#include "editor/bubble_creator_scene.h"
#include "foundation/config/settings.h"
#include "launcher/options.h"
#include "lua_api/objects/game_object.h"
#include "lua_api/quorril/quorril.h"
#include "lua_api/screens/lucky_spin.h"
#include "lua_api/screens/store_list.h"
#include "lua_api/widgets/widget_classes.h"
#include "lua_core/lua_rgs_helper.h"
#include "lua_core/strings/lua_to_cstring.h"
#include "platform/host/host.h"
#include "puzzle/bubble_puzzle.h"
#include "ui/animation/popup_animation.h"
#include "ui/effects/popups/fly_in.h"

namespace {

// What the scripts need to know of the options and the settings.
void RegisterLaunch(bool edit) {
    // The edit flag dates from the building of the list, while the host is asked only now.
    Lua::RgsM("Launch").Constant("edit", edit).Constant("sandbox", Host::IsSandbox());
    // One constant for each pair in the settings. With no pairs the body does not run, so nothing
    // is put under Launch.adUnits here.
    for (const auto& [kind, unit] : Settings::Get().adUnits) Lua::RgsM("Launch.adUnits").Constant(kind, unit);
}

}  // namespace

// Frames and objects, the game's services, strings and tables, widget classes, the game's own modules, and last
// what the scripts know of the launch. The order is fixed.
std::vector<LuaToAddonMgr::Registration> LuaRegistrations(const LaunchOptions& options) {
    // clang-format off
    return {
        Vexil::ToLua::LuaToVexil::Register,
        LuaToGameObject::Register,
        GameMod::LuaToHttpRequest::Register, GameMod::LuaToQuorril::Register,
        GameMod::LuaToGameFunc::Register,
        LuaToCString::Register,
        LuaToMB::Register,
        Vexil::ToLua::LuaToFrame::Register,
        Vexil::ToLua::LuaToFontString::Register,
        Vexil::ToLua::LuaToSlider::Register,
        Vexil::ToLua::LuaToTexture::Register,
        Vexil::ToLua::LuaToInputField::Register,
        Vexil::ToLua::LuaToButton::Register,
        Vexil::ToLua::LuaToDragDropItem::Register,
        Vexil::ToLua::LuaToCheckButton::Register,
        Vexil::ToLua::LuaToScrollSurface::Register,
        Vexil::ToLua::LuaToScrollView::Register,
        Vexil::ToLua::LuaToScrollObjects::Register,
        Vexil::ToLua::LuaToScrollEndless::Register,
        Vexil::ToLua::LuaToVexilLazyTexture::Register,
        Vexil::ToLua::LuaToHttpTexture::Register,
        RegisterVexilPopup,
        BubbleCreatorScene::Register,
        BubbleGlobal::Register,
        BubblePuzzle::Register,
        BlockFlowHandler::Register,
        BubbleLINE::Register,
        BubbleStoreHandler::Register,
        BallAnimationHandler::Register,
        LuckySpinPopupHandler::Register,
        [edit = options.edit] { RegisterLaunch(edit); },
    };
    // clang-format on
}
