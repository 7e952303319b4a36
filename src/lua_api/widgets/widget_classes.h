// The Lua modules and classes through which scripts work on frames, widgets and lists. docs/lua-api.md lists their
// members.
#pragma once

namespace Vexil::ToLua {

// The module Wogui, which is also the directory of the open frames.
struct LuaToVexil {
    static void Register();
};

// LuaCSFrame.
struct LuaToFrame {
    static void Register();
};

struct LuaToFontString {
    static void Register();
};

struct LuaToSlider {
    static void Register();
};

// TextureGraphic, the class of sprites.
struct LuaToTexture {
    static void Register();
};

struct LuaToInputField {
    static void Register();
};

struct LuaToButton {
    static void Register();
};

struct LuaToDragDropItem {
    static void Register();
};

struct LuaToCheckButton {
    static void Register();
};

struct LuaToScrollSurface {
    static void Register();
};

struct LuaToScrollView {
    static void Register();
};

struct LuaToScrollObjects {
    static void Register();
};

struct LuaToScrollEndless {
    static void Register();
};

struct LuaToVexilLazyTexture {
    static void Register();
};

struct LuaToHttpTexture {
    static void Register();
};

}  // namespace Vexil::ToLua
