// The Lua modules and classes through which scripts work on frames, widgets and lists. docs/lua-api.md lists their
// members.
#pragma once

namespace Vexil::ToLua {

// The module Wogui, which is also the directory of the open frames.
void RegisterWogui();
// LuaCSFrame.
void RegisterFrame();
// FontString, TextureGraphic, VexilLazyTexture and VexilHttpTexture.
void RegisterGraphics();
// Slider, InputField, Button, DragDropItem and CheckButton.
void RegisterControls();
// The module ScrollView; ScrollSurface, ScrollObjects and ScrollEndless.
void RegisterScrolling();

}  // namespace Vexil::ToLua
