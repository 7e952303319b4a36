/*
 * Connects the editor's controls to the editing model and the level's conditions. Awake finds the
 * controls and binds the palette, Start gives the palette buttons their icons, and Update offers a
 * frame's keys to the brush first, then to the start colours or the board. Clicks and keys change
 * the one brush record in place, and ShowBrush then brings the preview, the buttons' marks and the
 * scripts up to date.
 */
#include "editor/bubble_creator_scene.h"

#include "board/model/bubble_tables.h"
#include "editor/editor_looks.h"
#include "foundation/text/format.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/input.h"
#include "ui/game_index_component.h"
#include "widgets/controls/ui_input.h"
#include "widgets/controls/ui_toggle.h"
#include "widgets/events/ui_event_listener.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

constexpr int START_COLOR_GROUP = 99;
constexpr float FACE_SIZE = 44;
constexpr float PREVIEW_SIZE = 92;

// A null parent or an absent child gives null, so lookups can be chained and only the last result
// needs a test.
Ref<GameObject> ChildOf(Ref<GameObject> parent, std::string_view name) {
    const Ref<Transform> child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

template <class T>
Ref<T> ComponentOf(Ref<GameObject> object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

REGISTER_TYPE(BubbleCreatorScene, Component, "BubbleCreatorScene") {
    type.Field("colorControl", &BubbleCreatorScene::colorControl)
        .Field("ghostControl", &BubbleCreatorScene::ghostControl)
        .Field("startColorControl", &BubbleCreatorScene::startColorControl)
        .Field("spikeControl", &BubbleCreatorScene::spikeControl)
        .Field("bossControl", &BubbleCreatorScene::bossControl)
        .Field("drawControl", &BubbleCreatorScene::drawControl)
        .Field("bubbleControl", &BubbleCreatorScene::bubbleControl)
        .Field("starGainControl", &BubbleCreatorScene::starGainControl);
}

// drawControl and bubbleControl must be set, as both are used here without a test. The editing
// model needs its board before anything can be drawn, while its brush stays null until its Init;
// the palette's handlers are bound before that and check for it.
void BubbleCreatorScene::Awake() {
    sMain = this;
    Service<UnkeptWork>::Provide(this);
    mCurrentBubble = bubbleControl->GetComponent<BubbleWidget>();
    mCreator.editCtrl = drawControl->GetComponent<CrossBoard>();
    mCreator.SetViewCamera();
    BindPalette();
    BubbleCreatorStartColorInit();
    BubbleCreatorRemainControl();
    // It asks nothing once the editor is gone.
    Application::SetCloseHandler([] {
        // Looks the scene up at each call instead of capturing it, so that a null scene simply
        // lets the window close.
        const Ref<BubbleCreatorScene> scene = main();
        if (!scene || !scene->IsModified()) return false;
        scene->mIsCloseAsked = true;
        return true;
    });
}

// The faces are measured, so they wait until the whole scene is awake.
void BubbleCreatorScene::Start() {
    for (const PaletteButton& button : PaletteButtons()) {
        const Ref<GameObject> face = ChildOf(FindButton(button), "Face");
        if (!face) continue;
        // Each icon gets a record of its own, so later changes to the brush do not reach the
        // faces.
        const auto record = BubbleData::Share({});
        button.ApplyTo(*record);
        ShowAsIcon(BubbleWidget::Create(face), record, FACE_SIZE);
    }
}

void BubbleCreatorScene::Update() {
    // Comes before the return below, so that the question is also raised while board input is off
    // or a text input is selected. The flag is cleared first, which gives one event for each
    // request.
    if (std::exchange(mIsCloseAsked, false)) EventBus::Raise(CLOSE_EVENT);
    if (!mIsUpdateMouseEvent || UIInput::selection()) return;
    const BubbleData::BubblePtr brush = mCreator.currentBubble;
    // A copy of the values, because the keys, the start of a row move and the palette write into
    // the same record; comparing pointers would show no change.
    const BubbleData::Bubble before = *brush;
    if (!HandleBrushKeys(*brush)) Input::GetKeyDown(KeyCode{'t'}) ? StepStartColor() : mCreator.OnBoardUpdate();
    // Moving rows changes the brush too.
    if (*brush != before) ShowBrush();
}

Ref<GameObject> BubbleCreatorScene::FindButton(const PaletteButton& button) const {
    // button.group is the index into this array, so the order here must follow the values of that
    // enum.
    const std::array groups{colorControl, ghostControl, spikeControl, bossControl};
    return ChildOf(groups[static_cast<std::size_t>(button.group)], button.name);
}

std::vector<std::string> BubbleCreatorScene::MissingButtons() const {
    // A name may stand in more than one group, and one object is enough.
    std::vector<std::string> missing;
    for (const PaletteButton& button : PaletteButtons()) {
        if (std::ranges::find(missing, button.name) == missing.end()) missing.emplace_back(button.name);
    }
    // Runs only once the list is complete. In a single pass, a name found in one group could be
    // added again by a later entry for another group.
    for (const PaletteButton& button : PaletteButtons()) {
        if (FindButton(button)) std::erase(missing, button.name);
    }
    return missing;
}

void BubbleCreatorScene::BindPalette() {
    for (const PaletteButton& button : PaletteButtons()) {
        const Ref<GameObject> object = FindButton(button);
        if (!object) continue;
        // The handler holds its own copy of the button, since the loop's reference does not
        // outlive the binding.
        UIEventListener::Get(object)->onClick = [self = Ref(this), button](Ref<GameObject>) {
            if (!self->mCreator.currentBubble) return;
            button.ApplyTo(*self->mCreator.currentBubble);
            self->ShowBrush();
        };
    }
}

void BubbleCreatorScene::BubbleCreatorStartColorInit() {
    for (int place = 0; Ref<GameObject> & button : mClickStartColor) {
        button = ChildOf(startColorControl, Format("ClickColor-{0}", place + 1));
        // The names count from 1 and gameId from 0: "ClickColor-1" gets 0, which StepStartColor
        // uses as the index into fixedBubble. The place advances past a missing button too, so the
        // others keep their numbers.
        if (button) button->GetOrAddComponent<GameMod::GameIndexComponent>()->gameId = place;
        ++place;
    }
}

void BubbleCreatorScene::BubbleCreatorRemainControl() {
    mRemainValue = ComponentOf<UIInput>(ChildOf(starGainControl, "RemainInput"));
    for (int star = 0; Ref<UIInput> & input : mStarGain)
        input = ComponentOf<UIInput>(ChildOf(starGainControl, Format("StarInput-{0}", ++star)));
}

void BubbleCreatorScene::ShowBrush() {
    const BubbleData::BubblePtr brush = mCreator.currentBubble;
    ShowAsIcon(mCurrentBubble, brush, PREVIEW_SIZE);
    // Every button is visited, so the mark of the previous brush goes out in the same pass.
    for (const PaletteButton& button : PaletteButtons()) {
        if (const auto mark = ChildOf(FindButton(button), "Chosen")) mark->SetActive(button.Offers(*brush));
    }
    EventBus::Raise("ZANDROVE_CREATELEVEL_BRUSH", {brush->t, brush->c});
}

void BubbleCreatorScene::ShowConditions() {
    if (mRemainValue) mRemainValue->SetValue(std::to_string(conditions.move));
    for (std::size_t star = 0; star < mStarGain.size(); ++star) {
        if (!mStarGain[star]) continue;
        const std::string score = std::to_string(conditions.starCount[star]);
        mStarGain[star]->SetDefaultText(score);
        mStarGain[star]->SetValue(score);
    }
    for (std::size_t place = 0; place < mClickStartColor.size(); ++place) ShowStartColor(place);
}

void BubbleCreatorScene::ShowStartColor(std::size_t place) {
    if (const auto sprite = ComponentOf<UISprite>(mClickStartColor[place]))
        sprite->SetSpriteName(BubbleSprite::mBubbleName[conditions.fixedBubble[place]]);
}

// Moves the selected start colour on by one, and from ColorMax - 1 back to 0. Without an active
// toggle, its index or its sprite nothing happens, so no colour changes unseen.
void BubbleCreatorScene::StepStartColor() {
    const Ref<UIToggle> toggle = UIToggle::GetActiveToggle(START_COLOR_GROUP);
    const auto index = toggle ? toggle->GetComponent<GameMod::GameIndexComponent>() : nullptr;
    if (!index || !toggle->GetComponent<UISprite>()) return;
    const auto place = static_cast<std::size_t>(index->gameId);
    int& color = conditions.fixedBubble.at(place);
    color = (color + 1) % BubbleColor::ColorMax;
    ShowStartColor(place);
}
