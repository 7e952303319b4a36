// The members of the Lua table Drive that need C++. drive.lua builds those that wait upon them.
#pragma once

class LuaScope;

// Input, objects and pixels.
void AddScreenFunctions(LuaScope& drive);
// The level that is being played.
void AddPuzzleFunctions(LuaScope& drive);
// Its creatures, and ways to set them a scene.
void AddCreatureFunctions(LuaScope& drive);
