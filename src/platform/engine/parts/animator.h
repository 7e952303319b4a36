// Key-framed clips, and the state machine that plays them on an object and its descendants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene.h"

class AnimationClip final : public Asset {
public:
    struct Track {
        static void Describe(RecordFields<Track>& fields);

        // From the animator's object; empty for that object.
        std::string path;
        // "x", "y", "rotation", "scale", "scaleX", "scaleY", "active", or a component's animated float ("alpha").
        std::string property;
        // [seconds, value], in order of time.
        std::vector<Vector2> keys;
        // Eases in and out of every key instead of going straight.
        bool smooth = true;

        float ValueAt(float seconds) const;
    };

    void OnLoaded() override;
    // The time of the last key.
    float length() const;

    bool loop = false;
    std::vector<Track> tracks;
};

class AnimatorController final : public Asset {
public:
    // Leads from one state to another while a parameter is (or is not) set; with no parameter, at the clip's end.
    struct Transition {
        static void Describe(RecordFields<Transition>& fields);

        std::string from, to, parameter;
        bool value = true;
    };

    void OnLoaded() override;

    NamedValues<Hold<AnimationClip>> states;
    // Empty: nothing plays until it is asked for.
    std::string defaultState;
    std::vector<Transition> transitions;
};

// Starts over in the default state whenever its object is activated.
class Animator final : public Component {
public:
    // An unknown state is logged as a warning and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    // Back to the start of the default state, with no parameter set.
    void Rebind();
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;

    const std::string& currentState() const { return mState; }
    float CurrentStateLength() const;

    Hold<AnimatorController> controller;
    float speed = 1;

private:
    void OnDisable() override;
    void Update() override;
    Ref<AnimationClip> CurrentClip() const;
    void FollowTransitions();
    void Apply(const AnimationClip::Track& track, float seconds);

    std::string mState;
    float mTime = 0;
    NamedValues<float> mParameters;
};
