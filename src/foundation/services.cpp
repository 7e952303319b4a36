#include "foundation/services.h"

#include "foundation/config/game_global.h"

REGISTER_TYPE(AppRoot, Component, "AppRoot") {
    type.Field("gamePlay", &AppRoot::gamePlay).Field("kFadePrefab", &AppRoot::kFadePrefab);
}

void AppRoot::Awake() {
    sInstance = this;
    mSaveFPS = GameGlobal::FPS;
    Engine::Get().AtShutdown(&GameGlobal::Reset);
}

void EventBus::Raise(const std::string& name, const Arguments& arguments) {
    if (EventBus* bus = Service<EventBus>::Find()) bus->CallOnEvent(name, arguments);
}
