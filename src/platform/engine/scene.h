// What every component needs: objects, transforms, routines, time, chance and the type registry.
#pragma once

#include "platform/engine/core/log.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/random.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/types.h"
#include "platform/engine/scene/game_object.h"
