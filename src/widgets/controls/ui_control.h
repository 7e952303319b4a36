// What the components that the player operates have in common.
#pragma once

#include "widgets/event_delegate.h"
#include "widgets/events/ui_event_handler.h"

// Every control calls this when it wakes. An object without a collider gets one that follows its widget; without a
// widget of its own, one around the widgets below it.
void EnsureTouchArea(Ref<GameObject> object);

// False while the events of the right or the middle mouse button are being sent, which controls ignore.
bool IsPrimaryTouch();
