// The component on the root of the first scene, from which everything else is started.
#pragma once

#include <optional>

#include "foundation/services.h"

class GameApp final : public AppRoot {
public:
    // Raised in every frame in which Home, Escape or Menu is held, but for a hold that began while a full-screen ad
    // was up: the ad takes it whole.
    static constexpr const char* QUIT_EVENT = "ZANDROVE_GAMEQUIT";

    // Empty while no root exists.
    static Ref<GameObject> GetGameObject() { return rootObject(); }
    static int GetFPS();
    static void SetFPS(int fps);
    // Goes back to GameGlobal::FPS.
    static void LoadFPS();
    // The fixed steps since hidden frames were last cleaned up. Like the tick count's origin, the count belongs to
    // the class: a later root goes on with it.
    static unsigned FixedStepsSinceCleanUp();

    // Steps of the boot loader: the frame pacing, and the managers of the platform's services.
    static void PreQualityDoInit();
    static void PreIAPDoInit();

    // A manager on a new object of that name, under the root if there is one.
    template <std::derived_from<Component> Manager>
    static Ref<Manager> CreateManager(std::string name) {
        const Ref<GameObject> root = GetGameObject();
        return GameObject::Create(std::move(name), root ? root->transform() : nullptr)->AddComponent<Manager>();
    }

    // Read on waking, in place of the tick count.
    std::optional<int> seed;
    // The start has stopped for good, and has logged why, or says it in startFailure.
    bool startFailed = false;
    std::string startFailure;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // A back key has been held since a full-screen ad showed.
    bool mIsBackKeyTheAds = false;
};
