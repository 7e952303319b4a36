// Sets the analytics service up, and sends it the events that the scripts log.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/scene.h"

class GoogleFirebaseMgr final : public Component {
public:
    static void Init();
    // Empty before Init.
    static Ref<GameObject> GetGameObject() { return mInstance ? mInstance->gameObject() : nullptr; }

    // Until the service has said that it is available, these drop their event with a warning.
    // The members of the JSON object become the event's parameters, as texts.
    static void LogEvent(const std::string& e, const std::string& jsonDataString);
    static void EventLevelUp(std::int64_t lvl, const std::string& str);

private:
    void Start() override;
    void InitializeFirebase();
    static bool CheckReady();

    static inline Ref<GoogleFirebaseMgr> mInstance;

    bool firebaseInitialized = false;
};
