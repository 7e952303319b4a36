// How a bubble widget that has just been reset comes to show its record.
#pragma once

#include <string_view>

#include "board/widget/bubble_widget.h"

// Spawns the skin or creature of the type; false for a type that has neither.
bool SetChildLook(BubbleWidget& widget);
// Draws the type with the widget's own sprites.
void SetSpriteLook(BubbleWidget& widget);
// A creator's record gives it no look: whoever puts one on a board shows its insect. Other types stay as they are.
void ShowCreator(BubbleWidget& widget);

void ShowSprite(Ref<UISprite> sprite, std::string_view name);

enum class Rounding { Up, Down };

// The factor that brings a side to that size; 1 for a side of nothing.
float FitFactor(float size, int side);
void ScaleSize(Ref<UIWidget> widget, float factor, Rounding rounding);
// Scales both sides by one factor, which it returns.
float FitWidth(Ref<UIWidget> widget, float width, Rounding rounding);
