// A component that records its hooks and lets a test act inside them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/assets/material.h"
#include "platform/engine/scene.h"
#include "support/engine_test.h"

class Probe : public Component {
public:
    static Ref<Probe> Make(std::string name, Ref<Transform> parent = {}) {
        return GameObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }
    // The "object.Hook" entries since the last call.
    static std::vector<std::string> TakeTrace() { return std::exchange(sTrace, {}); }

    void Note(const std::string& event) {
        sTrace.push_back(name() + "." + event);
        if (const auto react = reaction) react(event);
    }

    std::function<void(const std::string& event)> reaction;
    int number = 0;
    Ref<Probe> other;
    Hold<Material> material;

private:
    void Awake() override { Note(other ? "Awake with " + other->name() : "Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnInput() override { Note("OnInput"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

    static inline std::vector<std::string> sTrace;
};

// A test of probes starts from an empty trace, whatever the tests before it left there: an engine that ends notes
// the quit and the destroys of its probes.
class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Probe::TakeTrace(); }
};
