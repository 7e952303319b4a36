/*
 * Plays key-framed clips by writing their values into transforms and components, and switches
 * between clips by state. An update settles the state, follows at most one transition, moves the
 * time on and then applies the clip's tracks. The controller holds the states and transitions,
 * while the current state, its time and the parameters belong to the animator. The OnLoaded checks
 * matter to the rest: ValueAt and length() rely on tracks that have keys in order of time.
 */
#include "platform/engine/parts/animator.h"

REGISTER_TYPE(AnimationClip, Asset, "Kestrix.AnimationClip") {
    type.Field("loop", &AnimationClip::loop).Field("tracks", &AnimationClip::tracks);
}

REGISTER_TYPE(AnimatorController, Asset, "Kestrix.AnimatorController") {
    type.Field("states", &AnimatorController::states)
        .Field("defaultState", &AnimatorController::defaultState)
        .Field("transitions", &AnimatorController::transitions);
}

REGISTER_TYPE(Animator, Component, "Kestrix.Animator") {
    type.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
}

namespace {

// False when the property is none of the object's own.
bool SetObjectProperty(Transform& place, std::string_view property, float value) {
    // Read first, so that a property that names one axis can write the others back unchanged.
    const Vector3 position = place.localPosition(), scale = place.localScale();
    if (property == "x") {
        place.SetLocalPosition({value, position.y, position.z});
    } else if (property == "y") {
        place.SetLocalPosition({position.x, value, position.z});
    } else if (property == "rotation") {
        place.SetLocalEulerAngles({0, 0, value});
    } else if (property == "scale") {
        place.SetLocalScale({value, value, scale.z});
    } else if (property == "scaleX") {
        place.SetLocalScale({value, scale.y, scale.z});
    } else if (property == "scaleY") {
        place.SetLocalScale({scale.x, value, scale.z});
    } else if (property == "active") {
        // Keys blend as numbers, so a track from 0 to 1 switches the object on halfway between
        // them.
        place.gameObject()->SetActive(value >= 0.5f);
    } else {
        return false;
    }
    return true;
}

bool SetComponentProperty(const GameObject& object, std::string_view property, float value) {
    // Kept between calls to save allocations. A setter called in the loop must therefore not lead
    // back into this function, which would empty the list under it.
    static std::vector<Ref<Component>> components;
    components.clear();
    object.GetComponents(components);
    for (const Ref<Component>& component : components) {
        // The first component that knows the property takes the value; others with the same
        // property are not touched.
        if (const TypeInfo::Setter* set = component->GetType().FindAnimated(property)) {
            (*set)(*component, value);
            return true;
        }
    }
    return false;
}

}  // namespace

void AnimationClip::Track::Describe(RecordFields<Track>& fields) {
    fields.Field("path", &Track::path)
        .Field("property", &Track::property)
        .Field("keys", &Track::keys)
        .Field("smooth", &Track::smooth);
}

float AnimationClip::Track::ValueAt(float seconds) const {
    // Finds the first key strictly later than the given time. Where two keys share a time, the
    // second therefore applies from that moment, which makes a jump, and the division below never
    // meets a zero span.
    const auto after = std::ranges::upper_bound(keys, seconds, {}, [](Vector2 key) { return key.x; });
    if (after == keys.begin()) return keys.front().y;
    if (after == keys.end()) return keys.back().y;
    const Vector2 before = after[-1];
    const float t = (seconds - before.x) / (after->x - before.x);
    // With keys [0, 0] and [1, 10] at 0.25 seconds, a straight track gives 2.5; a smooth one turns
    // t into 0.0625 * 2.5 = 0.15625 and gives about 1.56.
    return Lerp(before.y, after->y, smooth ? t * t * (3 - 2 * t) : t);
}

void AnimationClip::OnLoaded() {
    for (const Track& track : tracks) {
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, [](Vector2 key) { return key.x; })) {
            FieldSource::Refuse("the track of \"" + track.property + "\" needs keys in order of time");
        }
    }
}

float AnimationClip::length() const {
    float longest = 0;
    // The last key is the latest because OnLoaded insists on order. A clip without tracks has
    // length 0.
    for (const Track& track : tracks) longest = std::max(longest, track.keys.back().x);
    return longest;
}

void AnimatorController::Transition::Describe(RecordFields<Transition>& fields) {
    fields.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("parameter", &Transition::parameter)
        .Field("value", &Transition::value);
}

void AnimatorController::OnLoaded() {
    const auto check = [this](const std::string& state) {
        if (!states.contains(state)) FieldSource::Refuse("no state \"" + state + "\"");
    };
    if (!defaultState.empty()) check(defaultState);
    for (const Transition& transition : transitions) {
        check(transition.from);
        check(transition.to);
    }
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!controller || !controller->states.contains(state)) {
        return EngineLog::Warning("the animator of " + name() + " has no state " + std::string(state));
    }
    mState = state;
    // The state is set first, because the length asked for here is that of the new clip. Starting
    // at 0.5 in a clip of 2 seconds sets the time to 1.
    mTime = normalizedTime * CurrentStateLength();
}

void Animator::Rebind() {
    mState.clear();
    mTime = 0;
    mParameters.clear();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    mParameters[std::string(parameter)] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = mParameters.find(parameter);
    // A parameter that was never set reads as 0, so transitions that wait for false are due from
    // the start.
    return found == mParameters.end() ? 0 : found->second;
}

Ref<AnimationClip> Animator::CurrentClip() const {
    if (!controller) return {};
    // An empty state stands for the default one, so the clip and its length can be asked for
    // before the first update.
    const auto found = controller->states.find(mState.empty() ? controller->defaultState : mState);
    return found == controller->states.end() ? nullptr : found->second;
}

float Animator::CurrentStateLength() const {
    const Ref<AnimationClip> clip = CurrentClip();
    return clip ? clip->length() : 0;
}

void Animator::OnDisable() {
    // Switching off just this component leaves the object active, and then the state, time and
    // parameters are kept.
    if (!gameObject()->activeInHierarchy()) Rebind();
}

void Animator::Update() {
    if (!controller) return;
    if (mState.empty()) mState = controller->defaultState;
    // Transitions are judged by the time reached in the last update, before it moves on, so a clip
    // that has just ended shows its final values for a frame before the next state takes over.
    FollowTransitions();
    const Ref<AnimationClip> clip = CurrentClip();
    if (!clip) return;

    const float length = clip->length();
    // A finished clip lets go of what it moved, unless it is played backwards from there.
    if (!clip->loop && mTime > length && speed >= 0) return;
    mTime += Time::deltaTime() * speed;
    // Looping wraps the time into the clip: 2.5 in a clip of 1 second gives 0.5, and rounding down
    // makes -0.25 come out as 0.75 when playing backwards. A length of 0 must not be divided by.
    const float seconds = clip->loop && length > 0 ? mTime - std::floor(mTime / length) * length : mTime;
    for (const AnimationClip::Track& track : clip->tracks) Apply(track, seconds);
}

void Animator::FollowTransitions() {
    for (const auto& transition : controller->transitions) {
        if (transition.from != mState) continue;
        // Any value but zero counts as set. Without a parameter the clip's length decides, so a
        // state whose clip is missing or has length 0 is left at once.
        const bool due = transition.parameter.empty() ? mTime >= CurrentStateLength()
                                                      : (GetFloat(transition.parameter) != 0) == transition.value;
        // The first due transition in the list wins, and a chain of them advances one state per
        // update.
        if (due) return Play(transition.to);
    }
}

void Animator::Apply(const AnimationClip::Track& track, float seconds) {
    const Ref<Transform> target = transform()->Find(track.path);
    const float value = track.ValueAt(seconds);
    // The object's own properties come first, so a component's animated float named like one of
    // them, such as "scale", is not reached.
    if (target && (SetObjectProperty(*target, track.property, value) ||
                   SetComponentProperty(*target->gameObject(), track.property, value))) {
        return;
    }
    // Disabled before the throw, so a broken track is reported once and not again on each frame.
    SetEnabled(false);
    throw std::invalid_argument(name() + " has no \"" + track.property + "\" to animate at \"" + track.path + "\"");
}
