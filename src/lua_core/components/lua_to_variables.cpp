#include "lua_core/components/lua_to_variables.h"

#include "assets/scenes/scene_load.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "foundation/log/debug_util.h"
#include "foundation/services.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/system/engine.h"
#include "widgets/controls/ui_button.h"
#include "widgets/controls/ui_input.h"
#include "widgets/controls/ui_slider.h"
#include "widgets/controls/ui_toggle.h"
#include "widgets/text/ui_label.h"

REGISTER_TYPE(LuaToVariables, Component, "LuaToVariables") {
    type.Field("m_addon", &LuaToVariables::m_addon).Field("m_vars", &LuaToVariables::m_vars);
}

namespace {

std::string ScreenFailure(const LuaToAddonMgr::AddonStruct& module) {
    return Format("the screen of the module {0} fails to start with an update's scripts", module.m_Name);
}

// At the end of the frame the scene that is up comes up again from its start, with the arguments it was opened with;
// not as the game closes, nor while the scene holds work not yet kept.
void BringSceneUpAgain() {
    Engine::Get().AtEndOfFrame([] {
        UnkeptWork* work = Service<UnkeptWork>::Find();
        if (Engine::Get().IsQuitting() || (work && work->HasUnkeptWork()) || SceneLoad::SceneId().empty()) return;
        SceneLoad::Load(SceneLoad::SceneId(), true);
    });
}

Ref<Object> ExportedValue(const LuaVariable& variable) {
    const Ref<GameObject> object = variable.m_object;
    if (!object) return {};
    switch (variable.script) {
        case VexilScriptObject::Button: return object->GetComponent<UIButton>();
        case VexilScriptObject::InputField: return object->GetComponent<UIInput>();
        case VexilScriptObject::Slider: return object->GetComponent<UISlider>();
        case VexilScriptObject::FontString: return object->GetComponent<UILabel>();
        case VexilScriptObject::CheckButton: return object->GetComponent<UIToggle>();
        case VexilScriptObject::VexilTexture: return object->GetComponent<VexilLazyTexture>();
        case VexilScriptObject::GameObject: return object;
        default: return {};
    }
}

// Into the table on top.
void ToLuaVarible(std::span<const LuaVariable> variables) {
    for (const LuaVariable& variable : variables) {
        if (!variable.m_name.starts_with("u_")) continue;
        Lua::Put(ExportedValue(variable));
        lua_setfield(LuaToAddonMgr::m_L, -2, variable.m_name.c_str());
    }
}

}  // namespace

EnumTable<VexilScriptObject> EnumNames(VexilScriptObject) {
    using enum VexilScriptObject;
    return {{"None", None},
            {"Button", Button},
            {"InputField", InputField},
            {"Slider", Slider},
            {"FontString", FontString},
            {"CheckButton", CheckButton},
            {"VexilTexture", VexilTexture},
            {"GameObject", GameObject}};
}

void LuaVariable::Describe(RecordFields<LuaVariable>& fields) {
    fields.Field("script", &LuaVariable::script)
        .Field("m_name", &LuaVariable::m_name)
        .Field("m_object", &LuaVariable::m_object);
}

void LuaToVariables::Init() {
    if (m_addon.empty() || std::exchange(m_ref_IsInit, true)) return;
    mLuaModule = LuaToAddonMgr::GetModule(m_addon);
    if (!mLuaModule) return FWDebugUtil::LogError("failed init module [{0}] by [{1}]", m_addon, name());
    ToLua();
}

void LuaToVariables::ToLua() {
    lua_State* L = LuaToAddonMgr::m_L;
    const auto setMember = [L](int nameReference, const Ref<Object>& value) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, nameReference);
        Lua::Put(value);
        lua_rawset(L, -3);
    };
    lua_newtable(L);
    setMember(LuaToAddonMgr::m_ref_gameObject, gameObject());
    setMember(LuaToAddonMgr::m_ref_Component, this);
    ToLuaVarible(m_vars);
    m_ref_self = luaL_ref(L, LUA_REGISTRYINDEX);
}

void LuaToVariables::PushSelf() const {
    lua_rawgeti(LuaToAddonMgr::m_L, LUA_REGISTRYINDEX, m_ref_self);
}

// A screen that an update's scripts cannot start starts again on the installed ones.
void LuaToVariables::CallOnLoadFunction() {
    if (!mLuaModule || LuaToAddonMgr::CallModuleFunction(*mLuaModule, m_ref_self, LuaToAddonMgr::m_ref_OnLoad)) return;
    if (LuaToAddonMgr::ReloadInstalled(*mLuaModule, ScreenFailure(*mLuaModule)))
        LuaToAddonMgr::CallModuleFunction(*mLuaModule, m_ref_self, LuaToAddonMgr::m_ref_OnLoad);
}

bool LuaToVariables::TakeEvent(std::string_view eventName, std::span<const LuaValue> arguments) {
    if (m_ref_self < 0 || !LuaToAddonMgr::CallCheck(*mLuaModule, LuaToAddonMgr::m_ref_OnEvent)) return true;
    PushSelf();
    Lua::Put(eventName);
    return LuaToAddonMgr::CallFunction(2 + LuaToAddonMgr::ReadyCall(arguments), 0);
}

void LuaToVariables::CallOnEvent(std::string_view eventName, std::span<const LuaValue> arguments) {
    if (TakeEvent(eventName, arguments)) return;
    // A screen may open on an event, such as the map on its scene's coming up: one that an update's scripts cannot
    // take is taken again by the installed ones, so that the screen does not stay dead. Installed scripts that cannot
    // take it either lack what the screen's start gave the update's, such as the level that was chosen: the scene
    // comes up again from its start on them.
    if (LuaToAddonMgr::ReloadInstalled(*mLuaModule, ScreenFailure(*mLuaModule)) && !TakeEvent(eventName, arguments))
        BringSceneUpAgain();
}

void LuaToVariables::OnDestroy() {
    if (m_addon.empty()) return;
    if (!mLuaModule) return FWDebugUtil::LogError("failed OnDestroy module [{0}] by [{1}]", m_addon, name());
    LuaToAddonMgr::CallModuleFunction(*mLuaModule, m_ref_self, LuaToAddonMgr::m_ref_OnDestroy);
    OnUnbind();
    luaL_unref(LuaToAddonMgr::m_L, LUA_REGISTRYINDEX, std::exchange(m_ref_self, LUA_NOREF));
}

void LuaToVariables::Unref(const char* directory) const {
    lua_State* L = LuaToAddonMgr::m_L;
    const LuaStackGuard guard(L);
    lua_getglobal(L, directory);
    if (name().empty() || !lua_istable(L, -1)) return;
    const int entries = lua_gettop(L);
    Lua::Put(name());
    lua_rawget(L, entries);
    PushSelf();
    if (!lua_rawequal(L, -1, -2)) return;
    Lua::Put(std::tuple(name(), nullptr));
    lua_rawset(L, entries);
}
