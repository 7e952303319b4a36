// The usual waits of routines, and runners that log a routine's failure under its name.
#pragma once

#include <string>

#include "platform/engine/scene.h"

class CoroutineTool {
public:
    static constexpr WaitForEndOfFrame waitForEndOfFrame{};
    static constexpr WaitForFixedUpdate waitForFixedUpdate{};
    static constexpr WaitForSeconds waitForSeconds_0_001{0.001f};
    static constexpr WaitForSeconds waitForSeconds_0_05{0.05f};
    static constexpr WaitForSeconds waitForSeconds_0_12{0.12f};
    static constexpr WaitForSeconds waitForSeconds_0_15{0.15f};
    static constexpr WaitForSeconds waitForSeconds_0_2{0.2f};
    static constexpr WaitForSeconds waitForSeconds_0_25{0.25f};
    static constexpr WaitForSeconds waitForSeconds_0_3{0.3f};
    static constexpr WaitForSeconds waitForSeconds_0_35{0.35f};
    static constexpr WaitForSeconds waitForSeconds_0_37{0.37f};
    static constexpr WaitForSeconds waitForSeconds_0_42{0.42f};
    static constexpr WaitForSeconds waitForSeconds_0_5{0.5f};
    static constexpr WaitForSeconds waitForSeconds_0_6{0.6f};
    static constexpr WaitForSeconds waitForSeconds_0_8{0.8f};
    static constexpr WaitForSeconds waitForSeconds_1{1};
    static constexpr WaitForSeconds waitForSeconds_1_2{1.2f};
    static constexpr WaitForSeconds waitForSeconds_2{2};
    static constexpr WaitForSeconds waitForSeconds_3{3};
    static constexpr WaitForSeconds waitForSeconds_5{5};
    static constexpr WaitForSeconds waitForSeconds_6{6};
    static constexpr WaitForSeconds waitForSeconds_60{60};

    // Never shorter than 0.05 s.
    static constexpr WaitForSeconds GetWaitForSeconds(float secs) {
        return secs < waitForSeconds_0_05.seconds ? waitForSeconds_0_05 : WaitForSeconds{secs};
    }

    // Both run the routine with those nested in it; a failure is logged, and the runner then simply ends.
    static Routine BoostCoroutine(std::string name, Routine fn);
    static Routine SafeCoroutine(std::string name, Routine fn);

    // Ends once no unload of unused assets is pending; at once when none is.
    static Routine WaitForUnloadUnusedAssets();
};

class CoroutineToolX {
public:
    // The first step runs inside the call, and the component's StopCoroutine(name) stops the routine.
    static RoutineHandle X_StartBoostCoroutine(Ref<Component> obj, const std::string& name, Routine fn);
};
