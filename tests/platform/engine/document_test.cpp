/*
 * Loads small JSON documents held in memory and checks what becomes of them: templates, clones,
 * error messages and animated objects. A document's references to other documents go back through
 * the fixture's loader, so one load can pull in several. The probes' trace shows when hooks ran,
 * and Ref, which keeps nothing alive, shows when Hold and the sweep let an object go.
 */
#include "platform/engine/assets/document.h"

#include <gmock/gmock.h>

#include "platform/engine/parts/animator.h"
#include "platform/engine/probe.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Documents : public ProbeTest {
protected:
    Hold<Object> Load(const std::string& name) {
        // An unknown name gives an empty Hold instead of an exception, and the loader turns that
        // into its own error: the "nowhere" case below relies on it.
        if (!mFiles.contains(name)) return {};
        // Nothing is cached, so each load parses the current text again. Tests may therefore
        // replace an entry in mFiles between two loads.
        return LoadDocument(name, mFiles.at(name), [this](const std::string& other) { return Load(other); });
    }
    Ref<GameObject> Clone(const std::string& name) { return GameObject::Instantiate(Load(name).As<GameObject>()); }

    // The two probes point at each other: the root names its child "Arm", and "." in Arm names the
    // root.
    std::map<std::string, std::string> mFiles = {
        {"paint", R"({"type": "Material", "shader": "Particles/Additive", "color": "#ff000080"})"},
        {"dir/Base", R"({"components": {"Test.Probe": {"number": 1, "other": "Arm", "material": "paint"}},
                         "children": [{"name": "Arm", "position": [1, 2], "components": {"Test.Probe": {"other": "."}}},
                                      {"name": "Leg"}]})"},
    };
};

// No frame is run here, so the whole trace must come from inside Instantiate. The root wakes and
// is enabled before its child wakes.
TEST_F(Documents, ACloneWakesInsideTheCallWithItsReferencesRemapped) {
    const Hold<GameObject> original = Load("dir/Base").As<GameObject>();
    EXPECT_THAT(Probe::TakeTrace(), IsEmpty()) << "a template never wakes";

    const auto probe = GameObject::Instantiate(original)->GetComponent<Probe>();
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("Base(Clone).Awake with Arm", "Base(Clone).OnEnable",
                                                "Arm.Awake with Base(Clone)", "Arm.OnEnable"));
    // With the template gone, a clone that still pointed into it would hold dead references, and
    // the round trip from root to Arm and back would throw.
    DestroyImmediate(original);
    EXPECT_EQ(probe->other->other, probe);
    EXPECT_EQ(probe->material->shader->blend, Shader::Blend::Additive);
}

TEST_F(Documents, ATemplateChangesWhatItExtends) {
    // Children are matched by name: Arm is changed in place, Leg is taken out, and Twin, which the
    // base does not have, is added.
    mFiles["Derived"] = R"({"extends": "dir/Base", "components": {"Test.Probe": {"number": 2}},
        "children": [{"name": "Arm", "scale": 3}, {"name": "Leg", "remove": true},
                     {"name": "Twin", "extends": "dir/Base"}]})";
    const auto root = Clone("Derived");
    const auto probe = root->GetComponent<Probe>();
    EXPECT_EQ(probe->number, 2);
    // Derived gives Arm only a scale, so the position [1, 2] is the base's, with z left at 0. The
    // single number 3 scales all three axes.
    EXPECT_EQ(probe->other->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(probe->other->transform()->localScale(), Vector3(3));
    EXPECT_FALSE(root->transform()->Find("Leg"));
    // Twin's probe must find the Arm below Twin, not the one of the same name below the outer
    // root.
    EXPECT_EQ(root->transform()->Find("Twin")->GetComponent<Probe>()->other->transform(),
              root->transform()->Find("Twin/Arm"));
}

TEST_F(Documents, AFaultyOneIsRefusedWithTheFileAndTheName) {
    // Harmless until a case makes "bad" extend "loop": then bad leads to loop and loop back to
    // bad.
    mFiles["loop"] = R"({"extends": "bad"})";
    // Each pair is a faulty text and a part of the message it must cause. Material is a known type
    // but no component, and dir/Base loads well but as a GameObject.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Test.Nobody": {}}})", "Test.Nobody"},
        {R"({"components": {"Material": {}}})", "no component"},
        {R"({"components": {"Test.Probe": {"numbre": 1}}})", "numbre"},
        {R"({"components": {"Test.Probe": {"number": 1.5}}})", "whole number"},
        {R"({"components": {"Test.Probe": {"other": "Gone"}}})", "Gone"},
        {R"({"components": {"Test.Probe": {"material": "dir/Base"}}})", "another type"},
        {R"({"extends": "nowhere"})", "nowhere"},
        {R"({"extends": "loop"})", "cycle"},
        {R"({"children": [{"name": "Kid", "postion": [0, 0]}]})", "Kid: postion"},
        {R"({"children": [)", "parse error"},
        {"[]", "expected an object"},
    };
    for (const auto& [json, reason] : cases) {
        mFiles["bad"] = json;
        EXPECT_THAT([&] { Load("bad"); },
                    testing::ThrowsMessage<DocumentError>(AllOf(HasSubstr("bad: "), HasSubstr(reason))));
    }
}

TEST_F(Documents, TheSweepTakesWhatNothingHolds) {
    // The Hold that Load returns ends with this statement, so from here nothing keeps the
    // template.
    const Ref<GameObject> original = Load("dir/Base").As<GameObject>();
    const auto clone = GameObject::Instantiate(original);
    const Ref<Material> material = clone->GetComponent<Probe>()->material;
    const Ref<Shader> shader = material->shader;
    // Outside a frame the sweep is done when the call returns. The material outlives the template
    // because the clone's probe holds it, and the shader lives on through the material.
    Assets::UnloadUnused();
    EXPECT_FALSE(original);
    EXPECT_TRUE(material && shader);

    // Destroy is deferred, so a frame must pass before the clone lets go of its material. The
    // second sweep can then take the material and its shader together.
    Destroy(clone);
    RunFrames();
    Assets::UnloadUnused();
    EXPECT_FALSE(material || shader);
}

// A hook may use what it has in hand to the end: the sweep waits for the frame's safe point.
TEST_F(Documents, ASweepAskedForInsideAFrameRunsAtItsSafePoint) {
    const Ref<Object> loose = Load("dir/Base");
    const std::string name = loose->name();
    std::shared_ptr<const UnloadOperation> unload;
    std::string seen;
    const auto probe = Probe::Make("Sweeper");
    probe->reaction = [&](const std::string& event) {
        // The reaction hears each hook, and the sweep is wanted once, so it acts on the first
        // Update and on nothing after it.
        if (event != "Update" || unload) return;
        // A raw pointer keeps nothing alive. Reading the name through it after the request works
        // because the sweep is still to come.
        const Object* inHand = loose.get();
        unload = Assets::UnloadUnused();
        seen = inHand->name();
        EXPECT_TRUE(loose && !unload->isDone());
    };
    RunFrames();
    EXPECT_EQ(seen, name);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(loose);
}

TEST_F(Documents, AnAnimatorFollowsItsParameterAndReturnsAtTheClipsEnd) {
    mFiles["Bird"] = R"({"children": [{"name": "Wing"}], "components": {"Animator": {"controller": {
        "defaultState": "rest",
        "states": {"rest": {"tracks": [{"path": "Wing", "property": "y", "keys": [[0, -1]]}]},
                   "flap": {"tracks": [{"path": "Wing", "property": "y", "keys": [[0, 0], [1, 10]]}]}},
        "transitions": [{"from": "rest", "to": "flap", "parameter": "fly"}, {"from": "flap", "to": "rest"}]}}}})";
    const auto animator = Clone("Bird")->GetComponent<Animator>();
    const auto wing = animator->transform()->Find("Wing");
    animator->SetBool("fly", true);
    RunSeconds(0.5);
    // The keys run from 0 at 0 s to 10 at 1 s, so half way through the clip y is 5.
    EXPECT_NEAR(wing->localPosition().y, 5, 1e-3);
    // Cleared before the clip ends, so that rest has no reason to go back to flap. At 1.1 s the
    // clip is over, the transition without a parameter is taken, and rest puts y at -1.
    animator->SetBool("fly", false);
    RunSeconds(0.6);
    EXPECT_EQ(wing->localPosition().y, -1);
}

}  // namespace
