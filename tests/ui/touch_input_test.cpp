/*
 * Posts touches and mouse buttons to the engine's input, runs frames and compares the calls that
 * reach the registered handlers. A call is written to one shared string as the handler's letter,
 * then b, m or e for begin, move or end, and a space, so the expected strings fix both who is
 * called and in which order. Handlers are called in the order of their registration, so the order
 * of declaration in a test matters. A handler's reaction runs inside its own call, which lets a
 * test change the list in the middle of a dispatch.
 */
#include "ui/input/touch_input.h"

#include <gmock/gmock.h>

#include <functional>

#include "platform/engine/system/input.h"
#include "support/engine_test.h"

// A screen whose handler is a part of it, as the puzzle's is. It leaves it to its registration to go with it.
class TouchScreen final : public Component {
public:
    struct Control final : ITouchEvent {
        bool OnTouchBegin(int, Vector2) override { return Note('b'); }
        void OnTouchMove(int, Vector2) override { Note('m'); }
        void OnTouchEnd(int, Vector2) override { Note('e'); }
        // Returns true so that the screen takes the finger and goes on to hear its moves and end.
        bool Note(char call) {
            (*calls) += {'S', call, ' '};
            return true;
        }

        std::string* calls = nullptr;
    };

    Control mControl;

private:
    void Awake() override { TouchInputProvider::RegisterTouch(&mControl, this); }
};

REGISTER_TYPE(TouchScreen, Component, "Test.TouchScreen") {}

namespace {

class TouchInput : public EngineTest {
protected:
    struct Handler : ITouchEvent {
        Handler(TouchInput& itsTest, char itsName) : test(itsTest), name(itsName) {
            TouchInputProvider::RegisterTouch(this);
        }

        bool OnTouchBegin(int, Vector2) override {
            Note('b');
            return accepts;
        }
        void OnTouchMove(int, Vector2) override { Note('m'); }
        void OnTouchEnd(int, Vector2) override { Note('e'); }
        void Note(char call) {
            // Written before the handler leaves, throws or reacts, so the call in which that
            // happens is still in the string.
            test.mCalls += {name, call, ' '};
            if (call == leavesIn) TouchInputProvider::UnregisterTouch(this);
            if (call == failsIn) throw std::runtime_error("broken handler");
            if (reaction) reaction(call);
        }

        TouchInput& test;
        char name;
        bool accepts = true;
        char leavesIn = 0;
        char failsIn = 0;
        std::function<void(char)> reaction;
    };

    TouchInput() { TouchInputProvider::Init(); }

    void Touch(TouchPhase phase) {
        // The point is the same for every phase, so a move call comes from a frame in which the
        // finger rests.
        Input::PostTouch(1, phase, {10, 10});
        RunFrames();
    }
    // A press, a frame at rest, and the end.
    std::string Stroke(TouchPhase end = TouchPhase::Ended) {
        Touch(TouchPhase::Began);
        RunFrames();
        Touch(end);
        RunFrames(2);
        return std::exchange(mCalls, {});
    }

    std::string mCalls;
};

TEST_F(TouchInput, AFingerGoesToThoseWhoTookIt) {
    Handler a(*this, 'A'), b(*this, 'B'), c(*this, 'C');
    b.accepts = false;
    // The constructor has registered A already; the second time must neither call it twice nor
    // move it behind C.
    TouchInputProvider::RegisterTouch(&a);
    EXPECT_EQ(Stroke(), "Ab Bb Cb Am Cm Ae Ce ");
    EXPECT_EQ(Stroke(TouchPhase::Canceled), "Ab Bb Cb Am Cm Ae Ce ");
}

TEST_F(TouchInput, AHandlerThatLeavesHearsNoMoreAndTheNextIsNotSkipped) {
    for (const auto& [call, calls] :
         {std::pair{'b', "Ab Bb Bm Be "}, {'m', "Ab Bb Am Bm Be "}, {'e', "Ab Bb Am Bm Ae Be "}}) {
        Handler a(*this, 'A'), b(*this, 'B');
        a.leavesIn = call;
        EXPECT_EQ(Stroke(), calls);
        EXPECT_EQ(Stroke(), "Bb Bm Be ");
    }
}

TEST_F(TouchInput, TheMouseGivesOneEndPerPress) {
    Handler a(*this, 'A');
    Input::PostMouseButton(0, true);
    RunFrames(3);
    Input::PostMouseButton(0, false);
    RunFrames(3);
    EXPECT_EQ(mCalls, "Ab Am Am Ae ");
}

TEST_F(TouchInput, AFingerThatWasDownBeforeIsUnknown) {
    Touch(TouchPhase::Began);
    Handler a(*this, 'A');
    Touch(TouchPhase::Moved);
    Touch(TouchPhase::Ended);
    EXPECT_EQ(mCalls, "");
}

TEST_F(TouchInput, AScreenClosedInMidTouchHearsNoMore) {
    for (const auto& [closesIn, calls] :
         {std::pair{'b', "Ab Cb Am Cm Ae Ce "}, {'m', "Ab Sb Cb Am Cm Ae Ce "}, {'e', "Ab Sb Cb Am Sm Cm Ae Ce "}}) {
        Handler a(*this, 'A');
        const auto screen = GameObject::Create("Screen")->AddComponent<TouchScreen>();
        screen->mControl.calls = &mCalls;
        Handler c(*this, 'C');
        a.reaction = [&, closesIn](char call) {
            // Destroying the screen clears this reference, so the second stroke does not destroy
            // it again. A stands before the screen in the list, so the screen misses the very call
            // in which it is closed: with 'm' it has heard its begin but gets no move.
            if (call == closesIn && screen) DestroyImmediate(screen->gameObject());
        };
        EXPECT_EQ(Stroke(), calls);
        EXPECT_EQ(Stroke(), "Ab Cb Am Cm Ae Ce ");
    }
}

TEST_F(TouchInput, AFailureEndsOnlyThatFramesDispatch) {
    Handler a(*this, 'A'), b(*this, 'B');
    a.failsIn = 'm';
    // B misses the move because A threw first in that frame; both still get the end.
    EXPECT_EQ(Stroke(), "Ab Bb Am Ae Be ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken handler")));
}

}  // namespace
