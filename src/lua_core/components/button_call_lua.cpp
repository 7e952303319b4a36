/*
 * Hands luaFunction to the one handler all these buttons share; without a handler, a click does
 * nothing.
 */
#include "lua_core/components/button_call_lua.h"

REGISTER_TYPE(ButtonCallLua, Component, "ButtonCallLua") {
    type.Field("luaFunction", &ButtonCallLua::luaFunction).Method("onClick", &ButtonCallLua::onClick);
}

void ButtonCallLua::onClick() {
    if (const auto click = sDialogButtonClick) click(std::string(luaFunction));
}
