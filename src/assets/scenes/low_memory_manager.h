// Frees the unused assets and the scripts' garbage when the system runs short of memory.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/scene.h"

class LowMemoryManager final : public Component {
public:
    // Adds the one manager to the object; does nothing when it exists.
    static void Load(Ref<GameObject> object);

    // Collects the scripts' garbage at each warning. It lasts until the engine ends.
    static void SetScriptCollector(std::function<void()> collect);

    // The engine's low-memory signal calls it, and so may a message to the object, whose text is not used.
    void ReceivedMemoryWarning(const std::string& message);

private:
    void Awake() override;
    void OnDestroy() override;

    static inline Ref<LowMemoryManager> instance;
    int mHandler = 0;
};
