/*
 * Answers a low-memory signal by unloading unused assets and then running the script collector, if
 * one is set. The component subscribes when it awakes and unsubscribes when it is destroyed, while
 * the collector lives in the engine's state and so does not depend on the component.
 */
#include "assets/scenes/low_memory_manager.h"

#include "foundation/log/debug_util.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/engine_state.h"

namespace {

struct Collector {
    std::function<void()> collect;
};

}  // namespace

void LowMemoryManager::Load(Ref<GameObject> object) {
    if (!instance) instance = object->AddComponent<LowMemoryManager>();
}

void LowMemoryManager::SetScriptCollector(std::function<void()> collect) {
    EngineState<Collector>().collect = std::move(collect);
}

void LowMemoryManager::Awake() {
    instance = this;
    mHandler = Application::AddLowMemoryHandler([self = Ref(this)] { self->ReceivedMemoryWarning({}); });
}

void LowMemoryManager::OnDestroy() {
    Application::RemoveLowMemoryHandler(mHandler);
}

// Scripts hold engine objects weakly, so their garbage keeps no asset in use and may go after the assets.
void LowMemoryManager::ReceivedMemoryWarning(const std::string&) {
    FWDebugUtil::Log("Low Memory Manager RECEIVED LOW MEMORY WARNING!");
    Assets::UnloadUnused();
    // The collector is copied before the call, so a script that replaces it meanwhile does not
    // destroy the function that is running.
    if (const auto collect = EngineState<Collector>().collect) Guarded("script collector", collect);
}

REGISTER_TYPE(LowMemoryManager, Component, "LowMemoryManager") {
    type.Method("ReceivedMemoryWarning", &LowMemoryManager::ReceivedMemoryWarning);
}
