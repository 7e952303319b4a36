// The Lua classes of the widgets that show something: labels, sprites and textures.
#include "assets/textures/vexil_http_texture.h"
#include "lua_api/objects/game_object.h"
#include "lua_api/objects/script_object.h"
#include "lua_api/widgets/widget_access.h"
#include "lua_api/widgets/widget_classes.h"
#include "widgets/text/ui_font.h"

namespace Vexil::ToLua {
namespace {

// The checks of a method that also insists on the type of its argument.
template <class Widget, class Argument>
LuaChecks Takes(std::string_view method, std::string usage = {}) {
    // The count of 2 is the widget and its one argument, whose types are both checked. The message
    // names the method as passed in, for example "invalid arguments to method:
    // FontString:SetTextHeight".
    return {2, std::move(usage), "invalid arguments to method: " + std::string(method),
            Lua::CheckTypes<Ref<Widget>, Argument>};
}

LuaScope& AddPlacement(LuaScope& scope) {
    return scope.FunctionX("SetVisible", LuaToScriptObject::SetVisible)
        .FunctionX("SetPosition", LuaToGameObject::SetPosition)
        .FunctionX("GetPosition", LuaToGameObject::GetPosition);
}

// Shared by the lazy and the HTTP texture. The sprite class takes only the placement functions and
// adds its own.
LuaScope& AddTextureMembers(LuaScope& scope) {
    return AddPlacement(scope)
        .ClassType()
        .FunctionX("SetDrawDepth", LuaToScriptObject::SetVexilDrawDepth)
        .FunctionX("SetDrawAlpha", LuaToScriptObject::SetDrawAlpha)
        .FunctionX("SetBaseOnWidth", LuaToScriptObject::SetBaseOnWidth)
        .FunctionX("SetBaseOnHeight", LuaToScriptObject::SetBaseOnHeight);
}

// The setter is a template argument, so the same steps serve a sprite name, a file and an HTTP
// address.
template <class Widget, auto SET_SOURCE>
void SetPicture(Ref<Widget> widget, const std::string& source, bool fit) {
    (*widget.*SET_SOURCE)(source);
    // Without fit the widget keeps its size and its aspect setting, and only the picture changes.
    if (!fit) return;
    // The aspect ratio is released before the resize, so that an earlier tie to width or height
    // does not bear on the new size. It stays released afterwards.
    widget->SetKeepAspectRatio(UIWidget::AspectRatioSource::Free);
    widget->MakePixelPerfect();
}

void SetDrawFlip(Ref<UIBasicSprite> sprite, int flip) {
    using Flip = UIBasicSprite::Flip;
    // Numbers out of range go to the nearest end: -1 becomes 0, and anything above Both becomes
    // Both. This needs Both to remain the highest enumerator.
    if (sprite) sprite->SetFlip(static_cast<Flip>(std::clamp(flip, 0, static_cast<int>(Flip::Both))));
}

int GetLeftPad(Ref<UIWidget> widget) {
    // Integer division drops the half: a width of 101 gives 50.
    return widget->width() / 2;
}

void SetTextHeight(Ref<UILabel> label, double height) {
    // Fractions are rounded down, so 24.9 sets a font size of 24.
    label->SetFontSize(FloorToInt(height));
}

void SetBitmapFont(Ref<UILabel> label, Ref<UIFont> font, std::optional<int> spacingX, std::optional<int> spacingY) {
    // Each part is optional by itself: a null font or an omitted spacing leaves the label's
    // present value alone.
    if (font) label->SetBitmapFont(font);
    if (spacingX) label->SetSpacingX(*spacingX);
    if (spacingY) label->SetSpacingY(*spacingY);
}

void SetText(std::optional<Ref<UILabel>> label, std::string_view text) {
    // The label is optional so that a missing one reaches the throw below, where the script gets
    // an error worded for its mistake.
    if (label) return (*label)->SetText(text);
    // A table as the first argument means the member was not found on it; anything else is
    // reported as indexing a nil value.
    throw LuaError(Lua::IsType<LuaTableRef>(1) ? "Unknown member name text" : "Attempt to index text on a nil value");
}

}  // namespace

void LuaToFontString::Register() {
    // The text property is for writing: its getter returns null whatever the label shows.
    LuaScope scope = Lua::RgsClass<UILabel, Component>("FontString");
    AddPlacement(scope)
        .FunctionX("SetTextHeight", SetTextHeight,
                   Takes<UILabel, float>("FontString:SetTextHeight", R"(Usage: SetTextHeight("fontHeight"))"))
        .FunctionX("SetBitmapFont", SetBitmapFont, Takes<UILabel, Ref<GameObject>>("FontString:SetBitmapFont"))
        .FunctionX("SetTextColor", &UIWidget::SetColor,
                   Takes<UILabel, Color>("FontString:SetTextColor", R"(Usage: SetTextColor("textColor"))"))
        .Method("GetLeftPad", GetLeftPad)
        .FunctionX("TweenVexilPopScale", LuaToGameObject::TweenVexilPopScale)
        .PropertyX("text", [] { return nullptr; }, SetText);
}

void LuaToTexture::Register() {
    LuaScope scope = Lua::RgsClass<UISprite, Component>("TextureGraphic");
    AddPlacement(scope)
        .ClassType()
        .FunctionX("SetTexture", SetPicture<UISprite, &UISprite::SetSpriteName>,
                   {.invalid = "invalid arguments to method TextureGraphic:SetTexture"})
        .FunctionX("SetDrawFlip", SetDrawFlip)
        .FunctionX("Enable", LuaToInteractable::Enable)
        .FunctionX("Disable", LuaToInteractable::Disable);
    // The returned scope can be ignored, because AddIndex extends the one passed in.
    LuaToGameObject::AddIndex(scope);
}

void LuaToVexilLazyTexture::Register() {
    using Lazy = VexilLazyTexture;
    LuaScope scope = Lua::RgsClass<Lazy, Component>("VexilLazyTexture");
    // Color, fill amount, flip and grayscale are added here and not in the shared helper, so the
    // HTTP texture does not get them.
    AddTextureMembers(scope)
        .Method("SetTexture", SetPicture<Lazy, &Lazy::SetFileUri>)
        .FunctionX("SetTextureColor", &Lazy::SetColor, Takes<Lazy, Color>("VexilLazyTexture:SetTextureColor"))
        .FunctionX("SetFillAmount", &Lazy::SetFillAmount, Takes<Lazy, float>("VexilLazyTexture:SetFillAmount"))
        .FunctionX("SetDrawFlip", SetDrawFlip)
        .Method("SetGrayscale", SetGrayscale)
        .Method("GetLeftPad", GetLeftPad);
    LuaToGameObject::AddIndex(scope);
}

void LuaToHttpTexture::Register() {
    LuaScope scope = Lua::RgsClass<VexilHttpTexture, Component>("VexilHttpTexture");
    // Beyond the shared members this class has just its setter, which follows the same fit rule as
    // the other pictures.
    AddTextureMembers(scope).Method("SetHttpTexture", SetPicture<VexilHttpTexture, &VexilHttpTexture::SetHttpUri>);
}

}  // namespace Vexil::ToLua
