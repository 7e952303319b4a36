/*
 * Builds one screen from a document with most kinds of widget on it, and checks it by pixels, by
 * taps and by the messages it sends. The document names a method and an argument for its clicks,
 * changes and submits; these arrive as notes in a component on the top object, and TakeNotes hands
 * them over and empties the list. Pixels come from the last picture taken, so a change is visible
 * only after another Shoot. Positions count from the middle of the screen.
 */
#include "widget_test.h"
#include "widgets/controls/ui_button.h"
#include "widgets/controls/ui_input.h"
#include "widgets/controls/ui_slider.h"
#include "widgets/controls/ui_toggle.h"
#include "widgets/text/ui_label.h"

namespace {

class Inbox final : public Component {
public:
    void Note(const std::string& text) { notes.push_back(text); }

    std::vector<std::string> notes;
};

// The tests tap and sample at points worked out from these positions and sizes, so moving a part
// means changing the numbers there too. Paths such as Slider/Thumb, and the target ".", start at
// the top object and not at the component that holds them.
constexpr std::string_view SCREEN = R"({"components": {"Test.Inbox": {}}, "children": [
  {"name": "Front", "position": [-250, 550], "components": {
    "UISprite": {"atlas": "atlas", "spriteName": "red", "width": 60, "depth": 2}}},
  {"name": "Back", "position": [-220, 550], "components": {
    "UISprite": {"atlas": "atlas", "spriteName": "green", "width": 60, "depth": 1}}},
  {"name": "Gray", "position": [-50, 550], "components": {
    "UITexture": {"texture": "sheet", "width": 200, "shader": "Unlit/GrayShader"}}},
  {"name": "List", "position": [220, 550], "components": {
    "UIPanel": {"depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 100, 100], "clipSoftness": [0, 20]}},
   "children": [{"name": "Row", "components": {
    "UISprite": {"atlas": "atlas", "spriteName": "blue", "width": 200},
    "UIButton": {"onClick": [{"target": ".", "method": "Note", "argument": "row"}]}}}]},
  {"name": "Latin", "position": [0, 380], "components": {"UILabel": {"text": "Bubble Party, Åjy 42!", "fontSize": 64,
    "outline": 4, "outlineColor": "#8040c0", "shadow": [0, -5], "shadowColor": "#402060",
    "gradientTop": "#ffffc0", "gradientBottom": "#ffa000"}}},
  {"name": "Chinese", "position": [0, 270], "components": {"UILabel": {"text": "泡泡射手，开始游戏！バブル Level 7",
    "fontSize": 40, "width": 380, "color": "#00ffff", "outline": 2, "outlineColor": "#205060"}}},
  {"name": "Small", "position": [0, 170], "components": {"UILabel": {"fontSize": 22, "width": 420,
    "text": "Match three bubbles of one colour to pop them, and whatever hangs from them falls."}}},
  {"name": "Score", "position": [-250, 50], "components": {"UILabel": {"text": "1七", "bitmapFont": "font"}}},
  {"name": "Runner", "position": [250, 50], "components": {"UISprite": {"atlas": "atlas"},
    "UISpriteAnimation": {"namePrefix": "run_", "baseWidth": 40}}},
  {"name": "Button", "position": [0, 50], "components": {
    "UISprite": {"atlas": "atlas", "spriteName": "frame", "type": "Sliced", "width": 200, "height": 80},
    "UIButton": {"pressedSprite": "green", "pressedColor": "#ffffff",
                 "onClick": [{"target": ".", "method": "Note", "argument": "button"}]}, "UIButtonScale": {}}},
  {"name": "Toggle", "position": [0, -80], "components": {"UIToggle": {"activeSprite": "Toggle/Mark"}}, "children": [
    {"name": "Box", "components": {"UISprite": {"atlas": "atlas", "spriteName": "white", "width": 60}}},
    {"name": "Mark", "components": {"UISprite": {"atlas": "atlas", "spriteName": "blue", "width": 30, "depth": 1}}}]},
  {"name": "Slider", "position": [0, -200], "components": {
    "UISprite": {"atlas": "atlas", "spriteName": "green", "width": 400, "height": 30},
    "UISlider": {"value": 0.5, "foreground": "Slider", "thumb": "Slider/Thumb",
                 "onChange": [{"target": ".", "method": "Note", "argument": "slid"}]}}, "children": [
    {"name": "Thumb", "components": {"UISprite": {"atlas": "atlas", "spriteName": "white", "width": 40, "depth": 1}}}]},
  {"name": "Bar", "position": [0, -300], "components": {
    "UISprite": {"atlas": "atlas", "spriteName": "redgreen", "type": "Filled", "width": 400, "height": 30},
    "UIProgressBar": {"value": 0.25, "foreground": "Bar"}}},
  {"name": "Input", "position": [0, -420], "components": {
    "UILabel": {"text": "Your name", "width": 400, "height": 50, "alignment": "Left", "color": "#ff00ff"},
    "UIInput": {"onSubmit": [{"target": ".", "method": "Note", "argument": "submitted"}]}}}]})";

class WidgetScreen : public WidgetTest {
protected:
    template <class T>
    Ref<T> Part(std::string_view path) {
        // The result of Find is used unchecked, so the path must exist in the document.
        return mScreenObject->transform()->Find(path)->GetComponent<T>();
    }
    std::vector<std::string> TakeNotes() { return std::exchange(Part<Inbox>("")->notes, {}); }

    Ref<GameObject> mScreenObject = Add(SCREEN);
};

using testing::ElementsAre;
using testing::IsEmpty;

}  // namespace

REGISTER_TYPE(Inbox, Component, "Test.Inbox") {
    // The name by which the document's "method" entries find the function.
    type.Method("Note", &Inbox::Note);
}

TEST_F(WidgetScreen, DrawsInDepthOrderClippedAndGray) {
    Shoot();
    // Front reaches from -280 to -220 and Back from -250 to -190, so this point lies in both and
    // shows the one of greater depth.
    EXPECT_THAT(Pixel(-235, 550), Shows(RED));
    Part<UISprite>("Back")->SetDepth(3);
    Shoot();
    EXPECT_THAT(Pixel(-235, 550), Shows(GREEN));

    const Color32 gray = Pixel(-90, 550);
    // Equal channels mean gray, and the limits rule out plain black and white.
    EXPECT_TRUE(gray.r > 50 && gray.r < 250 && gray.r == gray.g && gray.g == gray.b) << testing::PrintToString(gray);

    // The row is 200 wide but its panel clips it to 170 to 270, so it is cut between these two
    // points.
    EXPECT_THAT(Pixel(265, 550), Shows(BLUE));
    EXPECT_THAT(Pixel(275, 550), Shows(BLACK));
    // The region ends 50 above its middle and fades over the last 20, so 40 above the middle is
    // half way.
    EXPECT_THAT(Pixel(220, 590), Shows(Color32{0, 0, 122})) << "halfway through the soft edge";

    // The two characters of the bitmap font are told apart by colour, one to each side of the
    // middle.
    EXPECT_THAT(Pixel(-266, 50), Shows(RED));
    EXPECT_THAT(Pixel(-234, 50), Shows(GREEN));
    // A quarter of 400 is filled from the left, which is -200 to -100.
    EXPECT_THAT(Pixel(-110, -300), Shows(RED));
    EXPECT_THAT(Pixel(-90, -300), Shows(BLACK));
}

TEST_F(WidgetScreen, ShowsLatinAndChineseText) {
    Shoot();
    const Rect outline = Ink({0x80, 0x40, 0xc0});
    // The outline adds 4 on each side, 8 in all, to the printed width.
    EXPECT_NEAR(outline.width, Part<UILabel>("Latin")->printedSize().x + 8, 10);
    const Rect chinese = Ink({0, 255, 255});
    EXPECT_NEAR(chinese.height, 88, 8) << "two lines";
    EXPECT_LE(chinese.width, 380);
}

TEST_F(WidgetScreen, IsClickedDraggedAndTypedInto) {
    PressAt(At(0, 50));
    // Gives the shrinking time to run before the picture. At full size the button reaches to 100,
    // so 97 must now be bare.
    RunSeconds(0.2);
    Shoot();
    EXPECT_THAT(Pixel(0, 50), Shows(GREEN));
    EXPECT_THAT(Pixel(97, 50), Shows(BLACK)) << "a pressed button shrinks";
    ReleaseAt(At(0, 50));
    Tap(At(260, 550));
    Tap(At(290, 550));
    EXPECT_THAT(TakeNotes(), ElementsAre("button", "row")) << "the second tap on the row is outside the clip area";

    // Still the picture taken during the press: the toggle is off, so the box shows without its
    // mark.
    EXPECT_THAT(Pixel(0, -80), Shows(WHITE));
    // Beside the mark, which reaches 15 from the middle, but still on the box, which reaches 30.
    Tap(At(25, -80));
    // Ends below the slider, which must go on following the finger. Only x counts: 100 is 300 of
    // 400 from the left end, or 0.75.
    Drag(At(0, -200), At(100, -260), 2);
    EXPECT_NEAR(Part<UISlider>("Slider")->value(), 0.75f, 1e-4f);
    EXPECT_THAT(TakeNotes(), testing::Contains("slid"));

    Tap(At(0, -420));
    // The backspace removes the x, and the line break submits and ends the editing, so the rest
    // goes nowhere.
    TypeText("Zoë泡x\b\nignored");
    EXPECT_EQ(Part<UIInput>("Input")->value(), "Zoë泡");
    EXPECT_THAT(TakeNotes(), ElementsAre("submitted"));

    Shoot();
    EXPECT_THAT(Pixel(97, 50), Shows(RED));
    EXPECT_THAT(Pixel(0, -80), Shows(BLUE));
    // The thumb is 40 wide and centred on 100, so these three points show the filled part, the
    // thumb and the bare stage beyond.
    EXPECT_THAT(Pixel(70, -200), Shows(GREEN));
    EXPECT_THAT(Pixel(100, -200), Shows(WHITE));
    EXPECT_THAT(Pixel(130, -200), Shows(BLACK));
    EXPECT_NEAR(Ink({255, 0, 255}).width, Part<UILabel>("Input")->printedSize().x, 6);
}

TEST_F(WidgetScreen, BeyondTheFarPlaneNeitherDrawsNorTakesClicks) {
    // Moves the screen in depth alone, so the taps fall where the button and the row would
    // otherwise take them.
    mScreenObject->transform()->SetLocalPosition({0, 0, 11 * 640});
    Tap(At(0, 50));
    Tap(At(220, 550));
    Shoot();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_TRUE(std::ranges::all_of(mScreen.pixels(), [](Color32 pixel) { return pixel == BLACK; }));
}
