// The tree demon grabs the bubbles around it, and is hurt when one that it holds pops. Shots only make it shudder.
#pragma once

#include <array>

#include "puzzle/creatures/entity_ai_handler.h"

class VexilLazyTexture;

class TreeDemonAIHandler final : public EntityAIHandler {
public:
    TreeDemonAIHandler();

    void OnMatchHitted(Ref<BubbleWidget> bubble) override;
    void ReleaseClaims() override;
    // Watches the shooter as it aims that way.
    void SetEyePosition(Vector3 direction);

private:
    static constexpr std::size_t MAX_GRABS = 8;

    struct TreeAIGrab {
        // Hurt: its bubble has popped, and it is of no use until it has stopped flashing.
        enum class State { Free, Holding, Hurt };

        void Retract() const;

        State state = State::Free;
        Lease<BubbleWidget> mGrab;
        // The arm, stretched by its width.
        Ref<VexilLazyTexture> mSprite;
    };

    void Awake() override;
    void OnDataExchange(const Rules& rules) override;
    void OnSetSpriteDepth(int depth) override;
    bool WasAttacked() override { return mCanBeHitted || IsInBlast(); }
    void OnHitted() override;
    void OnDeadEffect() override;
    void TakeTurn() override;

    void FreeEmptyHands();
    Routine CoTreeAnimation();
    void Grab(Ref<BubbleWidget> bubble);

    std::array<TreeAIGrab, MAX_GRABS> mTreeGrabs;
    // The whites and the pupils.
    Ref<VexilLazyTexture> mEye;
    Ref<VexilLazyTexture> mEye2;
    // Only while the pop of a held bubble deals its hit.
    bool mCanBeHitted = false;
    // With so many busy hands it stops grabbing.
    int GRABS_ROUND = 0;
};
