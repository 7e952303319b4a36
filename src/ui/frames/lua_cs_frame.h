// A screen of the scripts. It hides by moving beyond the UI camera's far plane, where it is neither drawn nor hit.
#pragma once

#include <limits>

#include "lua_core/components/lua_to_variables.h"
#include "ui/frames/frame_strata.h"

class LuaCSFrame final : public LuaToVariables {
public:
    // The global table in which scripts find the open frames by name.
    static constexpr const char* DIRECTORY = "Wogui";

    // Before the frame has woken and after DOFadeInDestroy they read BACKGROUND and 0, and ignore changes.
    int GetFrameStrata() const;
    int GetFrameLevel() const;
    void SetFrameStrata(int strata);
    void SetFrameLevel(int level);

    // A depth is a distance from the UI's plane in world units.
    void BringToFront(float depth = 0);
    void BringToBack();
    void BeDepthTweening(float depth);
    bool BACKGROUND() const { return mInBackground; }
    // The game clock's second at which it was last hidden; the largest integer while it is in front.
    int GetFadeTime() const { return FadeOutTime; }

    // True when the frame manager's latest answer with this frame had just made it.
    bool BeCreate() const { return mBeCreate; }
    void SetBeCreate(bool created) { mBeCreate = created; }

    // Gives the draw-order record back, ahead of the frame's destruction.
    void DOFadeInDestroy();

private:
    static constexpr int IN_FRONT = std::numeric_limits<int>::max();

    void Awake() override;
    void OnUnbind() override { Unref(DIRECTORY); }

    std::unique_ptr<FrameStrataInt> mStrata;
    int FadeOutTime = IN_FRONT;
    bool mInBackground = false;
    bool mBeCreate = false;
};
