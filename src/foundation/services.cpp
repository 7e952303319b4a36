#include "foundation/services.h"

#include "foundation/config/game_global.h"
#include "platform/engine/system/engine_state.h"

namespace {

// The class-wide fields of the root start at the first use of the class in a run of the engine, and no later root
// resets them.
struct ClassFields {
    ClassFields() { AppRoot::mSaveFPS = GameGlobal::FPS; }
    std::int32_t startTickCount = Clock::TickCount();
};

}  // namespace

REGISTER_TYPE(AppRoot, Component, "AppRoot") {
    type.Field("gamePlay", &AppRoot::gamePlay).Field("kFadePrefab", &AppRoot::kFadePrefab);
}

int AppRoot::GetTickCount() {
    return Clock::TicksSince(StartTickCount());
}

std::int32_t AppRoot::StartTickCount() {
    return EngineState<ClassFields>().startTickCount;
}

void AppRoot::Awake() {
    StartTickCount();
    sInstance = this;
    Engine::Get().AtShutdown(&GameGlobal::Reset);
}

void EventBus::Raise(const std::string& name, const Arguments& arguments) {
    if (EventBus* bus = Service<EventBus>::Find()) bus->CallOnEvent(name, arguments);
}
