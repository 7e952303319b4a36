// The root of every scene that has frames: it becomes the frame manager's canvas, and at the first start it opens the
// glue frame.
#pragma once

#include "platform/engine/scene.h"

class GlueScreen final : public Component {
public:
    // The modes that a scene is loaded with.
    static constexpr int k_0 = 0;
    static constexpr int k_l10n_change = 2;
    static constexpr int k_acct_app1st = 11000;

    static constexpr const char* GxPREFAB = "addons/glue/GlueScreen";
    static constexpr const char* FRAME_NAME = "Backstage.glue";
    static constexpr const char* LOGIN_EVENT = "SCENE_ACCOUNT_LOGIN";

    // Opens the glue frame whatever the mode.
    void GlueScreenToACCOUNT();

    // The mode of the next scene, and of all later ones until it is set again.
    static void SetNextMode(int mode);

    // The mode of the current scene.
    static inline int glue_conf = 1;
    static inline Ref<Transform> STrans;

private:
    void Awake() override;
    void OnDestroy() override;
    Routine GlueScreenStartGame();

    static inline int glue_conf_s = k_acct_app1st;
};
