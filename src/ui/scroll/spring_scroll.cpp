/*
 * Each frame the spring eases the distance it has covered towards the whole offset and hands the
 * scroll view just the difference, until next to nothing is left and it switches itself off.
 */
#include "ui/scroll/spring_scroll.h"

#include "widgets/ui_tools.h"

namespace {

constexpr float AT_REST = 0.005f;

}  // namespace

REGISTER_TYPE(SpringScroll, Component, "SpringScroll") {
    type.Field("target", &SpringScroll::target).Field("strength", &SpringScroll::strength);
}

Ref<SpringScroll> SpringScroll::Begin(Ref<GameObject> go, Vector3 offset, float strength,
                                      V7UIScrollView::SideEffect side) {
    using enum V7UIScrollView::SideEffect;
    const auto spring = go->GetOrAddComponent<SpringScroll>();
    spring->target = offset;
    spring->strength = strength;
    // The covered way counts from zero again, so the new offset applies from wherever the content
    // now stands.
    spring->mLastPos = {};
    spring->mHasController = side == ScrollUpDown || side == ScrollLoop;
    spring->SetEnabled(true);
    return spring;
}

void SpringScroll::Start() {
    mScroll = GetComponent<V7UIScrollView>();
}

void SpringScroll::Update() {
    if (!mHasController || !mScroll) return SetEnabled(false);
    SpringDrag_OnRoll();
}

void SpringScroll::SpringDrag_OnRoll() {
    // SpringLerp gives the whole way covered, not a step: with 6 units covered and 8 next, the
    // step is 2.
    const Vector3 next = UIMath::SpringLerp(mLastPos, target, strength, Time::unscaledDeltaTime());
    const Vector3 step = next - std::exchange(mLastPos, next);
    if (glm::length(step) > AT_REST && mScroll->MoveRelative(step)) mScroll->SpringDrag();
    if (glm::length(target - mLastPos) > AT_REST) return;

    SetEnabled(false);
    mScroll->MoveRelative(step);
    mScroll->SpringDrag();
}
