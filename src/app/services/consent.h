// Asks the host, once, whether consent rules apply. The answer is the bridge's "eea" reply.
#pragma once

#include "platform/engine/scene.h"

class GoogleGDPRMgr final : public Component {
public:
    static void Init();
    // Empty before Init.
    static Ref<GameObject> GetGameObject() { return mInstance ? mInstance->gameObject() : nullptr; }

private:
    void Start() override;

    static inline Ref<GoogleGDPRMgr> mInstance;
};
