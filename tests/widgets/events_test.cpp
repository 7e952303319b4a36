/*
 * Checks which events reach an object under the finger or mouse, and how controls and callback
 * lists react. The first group of tests puts a listener on one area, and its callbacks add words
 * to a log that Take hands over and empties, so the order of events is compared as text. Where a
 * test replaces a callback, the word of the old one is missing from the log. The second group
 * starts without that area and adds the controls it needs.
 */
#include "platform/engine/parts/collider.h"
#include "platform/engine/system/application.h"
#include "widget_test.h"
#include "widgets/controls/ui_button.h"
#include "widgets/controls/ui_input.h"
#include "widgets/controls/ui_progress_bar.h"
#include "widgets/controls/ui_toggle.h"
#include "widgets/events/ui_camera.h"
#include "widgets/events/ui_event_listener.h"

namespace {

constexpr std::string_view AREA = R"("UIWidget": {"width": 200, "height": 200, "collider": true})";

class Events : public WidgetTest {
protected:
    Events() {
        const auto note = [this](const char* text) { return [this, text](auto&&...) { mLog += text; }; };
        mListener->onPress = [this](Ref<GameObject>, bool down) { mLog += down ? "press " : "release "; };
        mListener->onDragStart = note("start ");
        mListener->onDrag = note("drag ");
        mListener->onDragEnd = note("end ");
        mListener->onClick = note("click ");
        mListener->onDoubleClick = note("double ");
        mListener->onDrop = note("drop ");
    }
    std::string Take() { return std::exchange(mLog, {}); }

    // Has to be declared before mListener, which is built from it.
    Ref<GameObject> mArea = Add(Vector2(0), AREA);
    Ref<UIEventListener> mListener = UIEventListener::Get(mArea);
    std::string mLog;
};

using Controls = WidgetTest;

}  // namespace

TEST_F(Events, ComeInOrderAndClickOnlyOverThePressedObject) {
    // The area reaches 100 to each side, so a drag that ends at 80 still clicks and one that ends
    // at 200 does not.
    Drag(At(0, 0), At(80, 0), 2);
    EXPECT_EQ(Take(), "press start drag drag end release click ");
    Drag(At(0, 0), At(200, 0), 1);
    EXPECT_EQ(Take(), "press start drag end release ");
    // Keeps the click of the first drag from pairing with the next one into a double click.
    RunSeconds(1);
    ClickMouse(At(0, 0));
    ClickMouse(At(0, 0));
    EXPECT_EQ(Take(), "press release click press release click double ");
    Add({250, 0}, AREA);
    // The new area has no listener, and press, drag and release belong to it; the first area gets
    // just the drop.
    Drag(At(250, 0), At(0, 0));
    EXPECT_EQ(Take(), "drop ");
}

TEST_F(Events, AScrollingDragThatComesBackDoesNotClick) {
    mListener->onDrag = [](Ref<GameObject>, Vector2) {
        UICamera::currentTouch()->clickNotification = UITouch::ClickNotification::BasedOnDelta;
    };
    PressAt(At(0, 0));
    MoveTo(At(80, 0));
    ReleaseAt(At(0, 0));
    EXPECT_EQ(Take(), "press start end release ");
}

TEST_F(Events, ReachThePressedObjectAfterItsColliderIsOffAndStopWithItsDeath) {
    PressAt(At(0, 0));
    mArea->GetComponent<Collider>()->SetEnabled(false);
    // No click follows, since with its collider off the area is no longer found under the finger.
    ReleaseAt(At(50, 0));
    EXPECT_EQ(Take(), "press start drag end release ");

    mArea->GetComponent<Collider>()->SetEnabled(true);
    // The object dies as the drag starts, so the drag, its end and the release have nobody left to
    // go to.
    mListener->onDragStart = [](Ref<GameObject> self) { DestroyImmediate(self); };
    Drag(At(0, 0), At(80, 0));
    EXPECT_EQ(Take(), "press ");
}

TEST_F(Events, SelectionAndCurrentTouchDoNotOutlastThePress) {
    PressAt(At(0, 0));
    EXPECT_EQ(UICamera::selectedObject(), mArea);
    EXPECT_EQ(UICamera::currentTouch(), nullptr);
    ReleaseAt(At(0, 0));
    EXPECT_FALSE(UICamera::selectedObject());

    Take();
    PressAt(At(0, 0));
    // Losing focus drops the selection in mid press; the release still arrives, but without a
    // click.
    Application::NotifyFocus(false);
    EXPECT_FALSE(UICamera::selectedObject());
    ReleaseAt(At(0, 0));
    EXPECT_EQ(Take(), "press release ");
}

TEST_F(Events, MouseHoversScrollsAndRestsForATooltip) {
    mListener->onHover = [&](Ref<GameObject>, bool over) { mLog += over ? "over " : "out "; };
    mListener->onTooltip = [&](Ref<GameObject>, bool show) { mLog += show ? "tip " : "untip "; };
    mListener->onScroll = [&](Ref<GameObject>, float delta) { mLog += fmt::format("{} ", delta); };
    Input::PostMouseMove(At(0, 0));
    Input::PostMouseScroll(-2);
    RunSeconds(1.5);
    Input::PostMouseMove(At(300, 0));
    RunFrames();
    EXPECT_EQ(Take(), "over -0.2 tip out untip ");
}

TEST_F(Events, HitByPanelThenDistanceThenWidgetDepth) {
    const auto hit = [] { return UICamera::Raycast(At(0, 0))->object; };
    const auto other = Add(Vector2(0), AREA);
    mArea->GetComponent<UIWidget>()->SetDepth(1);
    EXPECT_EQ(hit(), mArea);
    // Nearer to the camera, which outweighs mArea's greater widget depth. The panel that mArea
    // gets below outweighs the distance in turn.
    other->GetComponent<Collider>()->center.z = -1;
    EXPECT_EQ(hit(), other);
    mArea->AddComponent<UIPanel>()->SetDepth(1);
    EXPECT_EQ(hit(), mArea);
}

TEST_F(Controls, CallbackListsOutliveFailuresAndChangesToThemselves) {
    EventDelegateList list;
    std::string log;
    list.Add([&] { log += "once "; }, true);
    list.Add([] { throw std::runtime_error("broken"); });
    // Replaces the list while it runs: the entry after this one is dropped, and the new one waits
    // for the second Execute.
    list.Add([&] { list.Set([&] { log += "new "; }); });
    list.Add([&] { log += "removed "; });
    list.Execute();
    list.Execute();
    EXPECT_EQ(log, "once new ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Controls, DisabledButtonShowsItAndTakesNoClick) {
    const auto object = Add({}, R"("UISprite": {"atlas": "atlas", "spriteName": "red"},
                                   "UIButton": {"disabledSprite": "white"})");
    const auto button = object->GetComponent<UIButton>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    button->SetIsEnabled(false);
    // Set while disabled, so it shows only after enabling; until then the white sprite is drawn at
    // 0.6 of full brightness, 153 of 255.
    button->SetNormalSprite("green");
    Tap(object);
    Shoot();
    EXPECT_THAT(Pixel(0, 0), Shows(Color32{153, 153, 153}));

    button->SetIsEnabled(true);
    ClickMouse(At(0, 0), 1);
    Tap(object);
    Shoot();
    EXPECT_THAT(Pixel(0, 0), Shows(GREEN));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, OneToggleOfAGroupStaysChecked) {
    const auto add = [&](float x, std::string_view fields) {
        return Add({x, 0}, fmt::format(R"({}, "UIToggle": {{{}}})", AREA, fields))->GetComponent<UIToggle>();
    };
    const auto first = add(-200, R"("group": 9, "value": true)");
    const auto second = add(0, R"("group": 9)");
    const auto locked = add(200, R"("group": 9, "enabled": false)");
    // The second tap on the checked toggle must not clear it, as the group would be left with
    // none, and the disabled one ignores its tap.
    for (const auto& toggle : {second, second, locked}) Tap(toggle->gameObject());
    EXPECT_FALSE(first->value());
    EXPECT_EQ(UIToggle::GetActiveToggle(9), second);
}

TEST_F(Controls, ProgressBarClampsAndNotifiesOfChangesOnly) {
    const auto bar = Add<UIProgressBar>("UIProgressBar", R"("value": 1)");
    std::vector<float> seen;
    bar->onChange.Add([&] { seen.push_back(bar->value()); });
    // 7 is clamped to 1, the value the bar already has, so nothing is notified; the repeated 0.25
    // is silent too, and -1 arrives as 0.
    for (const float value : {7.0f, 0.25f, 0.25f, -1.0f}) bar->SetValue(value);
    EXPECT_THAT(seen, testing::ElementsAre(0.25f, 0));
}

TEST_F(Controls, InputEditsAtItsCaretUntilAPressElsewhere) {
    const auto object = Add({}, R"("UILabel": {"width": 200, "height": 40},
                                   "UIInput": {"validation": "Integer", "characterLimit": 4})");
    const auto input = object->GetComponent<UIInput>();
    Tap(object);
    // The letter is refused, and so is a minus that is not in front, which leaves 12.
    TypeText("1a-2");
    HitKey(KeyCode::Home);
    // Typed in front of 12: the minus and the 7 reach the limit of four characters, so 8 and 9 are
    // refused. The caret stands after the 7, so Delete takes the 1.
    TypeText("-789");
    EXPECT_EQ(input->value(), "-712");
    HitKey(KeyCode::Delete);
    Tap(At(0, 300));
    TypeText("5");
    EXPECT_EQ(input->value(), "-72");
}
