/*
 * Checks the engine's core through probes: the order of a frame's phases, activity, destruction,
 * transforms, calls by name, time, input and stored preferences. Probes write each hook into one
 * shared trace, which a test takes and thereby empties, so what a test sees depends on when it
 * last took it. Work that the engine defers shows up after RunFrames, while expectations placed
 * before it check what happens inside the call itself. The preferences tests also read and spoil
 * the file on disk.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "platform/engine/probe.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/input.h"
#include "platform/pack/files.h"
#include "support/engine_test.h"

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// These names are what documents and calls by name go by, so "Test.Probe" and its fields must
// match the JSON of the document tests, which do not register the type themselves.
REGISTER_TYPE(Probe, Component, "Test.Probe") {
    type.Field("number", &Probe::number).Field("other", &Probe::other).Field("material", &Probe::material);
    type.Method("Note", &Probe::Note);
}

namespace {

class Scene : public ProbeTest {};

template <class Wait>
Routine CoNoteAfter(Ref<Probe> probe, Wait wait, std::string event) {
    co_await wait;
    probe->Note(event);
}

TEST_F(Scene, AFrameRunsItsPhasesInOrder) {
    // With a frame as long as a fixed step, the frame traced below holds one FixedUpdate.
    Restart({.frameSeconds = Time::FIXED_STEP});
    const auto probe = Probe::Make("a");
    RunFrames();
    // Awake and OnEnable come from Make, the rest from the frame. The probe starts after the input
    // and fixed phases have passed, so its first frame shows neither.
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));

    const auto doomed = Probe::Make("b");
    // Disabled beforehand, so that b leaves nothing but its OnDestroy in the next trace and marks
    // the point where deferred destruction happens.
    doomed->SetEnabled(false);
    Destroy(doomed->gameObject());
    // The tween step's lambda captures nothing, so it reaches the probe through a static.
    static Ref<Probe> tweened;
    tweened = probe;
    mEngine->SetTweenStep([] { tweened->Note("tweens"); });
    // The three are started in another order than they are expected in, so the trace shows the
    // order of the phases and not of the starts.
    probe->StartCoroutine(CoNoteAfter(probe, WaitForEndOfFrame{}, "end of frame"));
    probe->StartCoroutine(CoNoteAfter(probe, NextFrame{}, "routine"));
    probe->StartCoroutine(CoNoteAfter(probe, WaitForFixedUpdate{}, "fixed routine"));
    Probe::TakeTrace();
    RunFrames();
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("a.OnInput", "a.FixedUpdate", "a.fixed routine", "a.Update", "a.tweens",
                                                "a.routine", "a.LateUpdate", "b.OnDestroy", "a.end of frame"));
    // Ending the engine tells the probes of the quit first, and then disables and destroys them.
    mEngine.reset();
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("a.Quit", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(Scene, ActivityReachesDescendantsAtOnce) {
    const auto parent = GameObject::Create("parent");
    parent->SetActive(false);
    const auto child = Probe::Make("child", parent->transform());
    EXPECT_THAT(Probe::TakeTrace(), IsEmpty());
    // Looking below a transform finds inactive children, while the search through the whole scene
    // passes them over.
    EXPECT_EQ(parent->transform()->Find("child"), child->transform());
    EXPECT_FALSE(GameObject::Find("child"));

    parent->SetActive(true);
    EXPECT_EQ(GameObject::Find("parent/child"), child->gameObject());
    parent->SetActive(false);
    // Without its inactive parent the child is active again at once. It had already woken, so it
    // is enabled a second time but not woken.
    child->transform()->SetParent({});
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"));
}

TEST_F(Scene, ADeadReferenceThrowsEvenAfterItsSlotIsReused) {
    const auto probe = Probe::Make("a");
    const int id = probe->GetInstanceID();
    DestroyImmediate(probe->gameObject());
    RunFrames();
    // New objects may take over the dead one's storage, but ids keep growing, so the old reference
    // cannot mistake a newcomer for its own object.
    for (int i = 0; i < 10; ++i) EXPECT_GT(Probe::Make("b")->GetInstanceID(), id);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("late"), NullReference);
}

TEST_F(Scene, HooksMayDestroyWhatIsBeingWalkedAndMayFail) {
    const auto a = Probe::Make("a"), b = Probe::Make("b"), c = Probe::Make("c", b->transform());
    Probe::Make("d");
    // The lambda destroys the component that owns it. That works because Note runs a copy of the
    // reaction, and the captured references live in that copy.
    a->reaction = [=](const std::string& event) {
        if (event != "Update") return;
        DestroyImmediate(a);
        DestroyImmediate(c);
        throw std::runtime_error("boom");
    };
    c->reaction = [=](const std::string& event) {
        // c is b's child, so this destroys the parent while its child is being destroyed. Each
        // must still get OnDestroy once.
        if (event == "OnDestroy") DestroyImmediate(b->gameObject());
    };
    RunFrames();
    // The walk over the components must go on to d after all this, and must not call Update on b,
    // which died before its turn.
    EXPECT_THAT(Probe::TakeTrace(), AllOf(Contains("d.Update"), Contains("b.OnDestroy").Times(1),
                                          Contains("c.OnDestroy").Times(1), Not(Contains("b.Update"))));
    EXPECT_THAT(TakeErrors(), ElementsAre("Test.Probe.Update: boom"));
    EXPECT_FALSE(a || b || c);
}

TEST_F(Scene, ReparentingKeepsTheWorldPlacement) {
    const auto parent = GameObject::Create("parent")->transform(), child = GameObject::Create("child")->transform();
    parent->SetLocalPosition({1, 2, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale(Vector3(2));
    child->SetLocalPosition({1, 6, 0});
    child->SetParent(parent);
    // In the world the child is 4 above the parent. Turned back by 90 degrees that is (4, 0), and
    // divided by the scale 2 it is (2, 0). Its own turn of -90 reads as 270.
    EXPECT_TRUE(NearlyEqual(child->localPosition(), {2, 0, 0}));
    EXPECT_TRUE(NearlyEqual(child->localScale(), Vector3(0.5f)));
    EXPECT_NEAR(child->localEulerAngles().z, 270, 1e-3);

    parent->SetLocalEulerAngles({});
    // With the parent no longer turned, the local (2, 0) doubled and added to (1, 2) gives (5, 2).
    EXPECT_TRUE(NearlyEqual(child->position(), {5, 2, 0}));
    // A transform cannot hang below its own child, as that would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

TEST_F(Scene, MessagesAndDelayedCallsReachMethodsByName) {
    const auto probe = Probe::Make("a");
    // 0.1 s is 6 frames, so the call is not due in the first 5 and arrives in the next 5.
    // Switching the object off does not cancel it.
    probe->Invoke("Note", 0.1f);
    probe->gameObject()->SetActive(false);
    Probe::TakeTrace();
    EXPECT_TRUE(probe->gameObject()->SendMessage("Note", "hello"));
    EXPECT_FALSE(probe->gameObject()->SendMessage("Unknown"));
    RunFrames(5);
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("a.hello"));
    RunFrames(5);
    // Invoke passes no text, so nothing follows the dot.
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("a."));
}

TEST_F(Scene, TheTimeScaleSparesTheTickCountAndLongFramesAreCut) {
    Time::SetTimeScale(2);
    RunSeconds(1);
    EXPECT_NEAR(Time::time(), 2, 1e-4);
    EXPECT_EQ(Clock::TickCount(), 1000);
    Clock::Skip(10);
    RunFrames();
    // The skipped 10 s are cut to a third of a second, which the time scale of 2 doubles.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 2.0f / 3);
    // The tick count is in milliseconds and is neither scaled nor cut: 1000, then 10000 skipped,
    // then one frame of 16.67, rounded down.
    EXPECT_EQ(Clock::TickCount(), 11016);
}

TEST_F(Scene, AQuickTapIsSeenAndFingersTakeTheLowestFreeId) {
    Input::PostTouch(70, TouchPhase::Began, {1, 1});
    Input::PostTouch(80, TouchPhase::Began, {2, 2});
    Input::PostMouseButton(0, true);
    // Press and release arrive before the same frame. The release is put off to the next one, or
    // the tap would be missed.
    Input::PostTouch(70, TouchPhase::Ended, {1, 1});
    Input::PostMouseButton(0, false);
    RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    RunFrames();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);

    Input::PostTouch(90, TouchPhase::Began, {3, 3});
    RunFrames();
    ASSERT_EQ(Input::touches().size(), 2);
    // Finger 80 still has id 1 and stays first in the list. The newcomer gets id 0, which finger
    // 70 gave up: the list goes by arrival, not by id.
    EXPECT_EQ(Input::touches()[0].fingerId, 1);
    EXPECT_EQ(Input::touches()[1].fingerId, 0);
}

TEST_F(Scene, PreferencesSurviveARestart) {
    PlayerPrefs::SetString("version", "1.2");
    PlayerPrefs::SetInt("count", 3);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("version"), "1.2");
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
    // The stored "1.2" is a text, so asking for a number gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("version", -1), -1);
}

TEST_F(Scene, ABurstOfPreferencesIsWrittenOnceAtTheEndOfTheFrame) {
    const auto stored = [&] { return ReadFile(mDataDir / "prefs.json"); };
    // A first write puts a known value into the file, so the check before the next frame can tell
    // that none of the hundred changes has reached it.
    PlayerPrefs::SetInt("count", 0);
    RunFrames();
    for (int count = 1; count <= 100; ++count) PlayerPrefs::SetInt("count", count);
    EXPECT_THAT(stored(), HasSubstr(R"("count":0)"));
    RunFrames();
    EXPECT_THAT(stored(), HasSubstr(R"("count":100)"));
}

// A folder where the file must be makes every write fail, the rename last.
TEST_F(Scene, AFailedPreferencesWriteIsMadeAgainOnLaterFramesWithLongerWaits) {
    const auto path = mDataDir / "prefs.json";
    PlayerPrefs::SetInt("count", 1);
    RunFrames();
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    PlayerPrefs::SetInt("count", 2);
    // This failure is the first of the seven errors. Retries follow after waits of 1, 2, 4, 8, 16
    // and 32 frames, 63 in all; the next wait, of 64, runs past the 100 frames.
    EXPECT_FALSE(PlayerPrefs::Save());
    RunFrames(100);
    // Tried again after 1, 2, 4, 8, 16, 32 and 64 frames' wait: soon after the disk is back, but not in every frame.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(7), Each(HasSubstr(path.string()))));

    std::filesystem::remove(path);
    // Enough for the 64-frame wait under way to run out and the retry to succeed.
    RunFrames(128);
    EXPECT_THAT(ReadFile(path), HasSubstr(R"("count":2)"));
    EXPECT_TRUE(PlayerPrefs::Save());
    // After a success the long wait is forgotten, and a change is written in the next frame again.
    PlayerPrefs::SetInt("count", 3);
    RunFrames();
    EXPECT_THAT(ReadFile(path), HasSubstr(R"("count":3)"));
}

// A value nested a hundred thousand deep would overflow the stack when it is copied, and grow with every write.
TEST_F(Scene, UnreadablePreferencesAreKeptAsideAndNotOverwritten) {
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The last text is valid JSON with a readable version, yet it is refused as a whole because of
    // the nested value beside it.
    const std::string broken[] = {"{\"version\": ", "[1, 2]", "{\"secret", deep, R"({"version": "1.0", "a": [[1]]})"};
    for (const std::string& text : broken) {
        WriteData("prefs.json", text);
        Restart();
        EXPECT_EQ(PlayerPrefs::GetString("version", "none"), "none") << text.substr(0, 40);
        PlayerPrefs::SetString("version", "2.0");
        RunFrames();
        EXPECT_EQ(PlayerPrefs::GetString("version"), "2.0");
        EXPECT_EQ(ReadFile(mDataDir / "prefs.json"), R"({"version":"2.0"})");
    }
    // Named, and never quoted.
    const std::string named = "The preferences " + (mDataDir / "prefs.json").string() + " cannot be read (";
    // The asides are numbered on, so a later one does not replace an earlier one. In the deep text
    // the object is level 1 and its brackets start at byte 6, so the 100th bracket, at byte 105,
    // is the first on level 101.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr(named), HasSubstr("they are kept as prefs.json.unreadable-1")),
                            AllOf(HasSubstr(named), HasSubstr("they are kept as prefs.json.unreadable-2")),
                            AllOf(HasSubstr(named + "not JSON, at byte"), Not(HasSubstr("secret"))),
                            HasSubstr(named + "nested more than 100 deep, at byte 105)"),
                            HasSubstr(named + "a value is neither a text nor a number)")));
    // The texts set aside must be unchanged to the last byte. Their numbers start at 1, hence the
    // index less one.
    for (std::size_t aside = 1; aside <= std::size(broken); ++aside)
        EXPECT_EQ(ReadFile(mDataDir / fmt::format("prefs.json.unreadable-{}", aside)), broken[aside - 1]);
}

TEST(RandomSequence, IntegerRangesExcludeTheirTop) {
    // The fixed seed makes the run repeatable, and 200 draws are plenty to meet each of the four
    // values.
    RandomSequence random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
