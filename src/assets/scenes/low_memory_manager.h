// Frees the unused assets when the system runs short of memory.
#pragma once

#include "platform/engine/scene.h"

class LowMemoryManager final : public Component {
public:
    // Adds the one manager to the object; does nothing when it exists.
    static void Load(Ref<GameObject> object);

    // The engine's low-memory signal calls it, and so may a message to the object.
    void ReceivedMemoryWarning();

private:
    void Awake() override;
    void OnDestroy() override;

    static inline Ref<LowMemoryManager> instance;
    int mHandler = 0;
};
