// Plays the player: posts real input and runs the frames in which the engine handles it.
// Points are screen pixels from the bottom left.
#pragma once

#include <string>

#include "platform/engine/scene.h"
#include "platform/engine/system/input.h"

// Where the main camera shows the object's origin.
Vector2 ScreenPointOf(Ref<GameObject> object);

// One frame each.
void PressAt(Vector2 point, int finger = 0);
void MoveTo(Vector2 point, int finger = 0);
void ReleaseAt(Vector2 point, int finger = 0);
void TypeText(std::string text);

void Tap(Vector2 point);
void Tap(Ref<GameObject> object);
// Presses, moves in equal steps of a frame each, and releases.
void Drag(Vector2 from, Vector2 to, int steps = 5);
void ClickMouse(Vector2 point, int button = 0);
void HitKey(KeyCode key);
