#include "assets/scenes/low_memory_manager.h"

#include "foundation/log/debug_util.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/system/application.h"

void LowMemoryManager::Load(Ref<GameObject> object) {
    if (!instance) instance = object->AddComponent<LowMemoryManager>();
}

void LowMemoryManager::Awake() {
    instance = this;
    mHandler = Application::AddLowMemoryHandler([self = Ref(this)] { self->ReceivedMemoryWarning(); });
}

void LowMemoryManager::OnDestroy() {
    Application::RemoveLowMemoryHandler(mHandler);
}

void LowMemoryManager::ReceivedMemoryWarning() {
    FWDebugUtil::Log("Low Memory Manager RECEIVED LOW MEMORY WARNING!");
    Assets::UnloadUnused();
}

REGISTER_TYPE(LowMemoryManager, Component, "LowMemoryManager") {
    type.Method("ReceivedMemoryWarning", &LowMemoryManager::ReceivedMemoryWarning);
}
