/*
 * Spawns words and scores from the pool, plays them over the board and hands them back when they
 * have faded. Both kinds pass their text to the shared RiseAndFade, whose sequence ends in
 * recycling, and add their own scale tweens to the sequence it returns. Scores also share the list
 * of those on show: Show searches it to merge a new score into one it would cover, and OnDisable
 * takes a score off it.
 */
#include "ui/effects/popups/popups.h"

#include "assets/pools/spawn.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "ui/animation/twirla_extension.h"
#include "ui/w4ui_prefs.h"
#include "widgets/text/ui_label.h"

namespace {

constexpr std::string_view TEXT = "TEXT";
constexpr Vector3 RISE{0, 0.05f, 0};
constexpr Vector3 SWOLLEN{1.2f};
constexpr float COMPLIMENT_SWELL_SECONDS = 0.1f;
constexpr float SCORE_SWELL_SECONDS = 0.2f;

// Indexed by Grade, so the order must follow that enum.
constexpr std::array FILE_URI = {"addons/parvos/PS_A1_Good",    "addons/parvos/PS_A2_Great",
                                 "addons/parvos/PS_A3_Cool",    "addons/parvos/PS_A4_Nice",
                                 "addons/parvos/PS_A5_Amazing", "addons/parvos/PS_A6_Amesome"};
constexpr std::array MOVES_LEFT_URI = {"addons/parvos/PS_5MovesLeft", "addons/parvos/PS_10MovesLeft"};

}  // namespace

REGISTER_TYPE(RisingPopup, Component, "RisingPopup") {}

// The target is worked out from the position at the time of the call, so the popup must be placed
// first: played at y = 1 it rises to 1.05. Killing by id also drops the tweens that the caller
// added to the earlier sequence.
Sequence RisingPopup::RiseAndFade(Ref<UIWidget> text, Timing timing) {
    const std::string id = TwirlaExtension::IdOf(this);
    Tweens::Kill(id);
    // The last fade left the text at alpha 0, and a pooled popup would stay invisible without
    // this.
    text->SetColor(Color::WHITE);
    const Sequence sequence =
        Tweens::MakeSequence()
            .Insert(timing.riseAt, Tweens::Move(transform(), transform()->position() + RISE, timing.riseSeconds))
            .Insert(timing.fadeAt, TwirlaExtension::DOFade(text, 0, timing.fadeSeconds));
    sequence.SetId(id).SetTarget(this).OnComplete([self = Ref(this)] { self->Callback(); });
    return sequence;
}

// One that is merely hidden with its parent plays on, and so still finds its way back to the pool.
void RisingPopup::OnDisable() {
    // activeSelf is the object's own switch, and stays true when only a parent is hidden. With it
    // off the sequence has to go, or its end could recycle an object that is already in use again.
    if (!gameObject()->activeSelf()) Tweens::Kill(TwirlaExtension::IdOf(this));
}

void RisingPopup::Callback() {
    GreenRecycle(gameObject());
}

REGISTER_TYPE(Qfx7_COMPLIMENT, RisingPopup, "Qfx7_COMPLIMENT") {
    type.Field("playOnAwake", &Qfx7_COMPLIMENT::playOnAwake);
}

Ref<Qfx7_COMPLIMENT> Qfx7_COMPLIMENT::Create(Ref<GameObject> parent, int shape) {
    // A negative shape turns into a huge index in the cast, so at() rejects it too.
    return Spawn<Qfx7_COMPLIMENT>(parent, FILE_URI.at(static_cast<std::size_t>(shape)));
}

Ref<Qfx7_COMPLIMENT> Qfx7_COMPLIMENT::CreateMovesLeft(Ref<GameObject> parent, int shape) {
    return Spawn<Qfx7_COMPLIMENT>(parent, MOVES_LEFT_URI.at(static_cast<std::size_t>(shape)));
}

void Qfx7_COMPLIMENT::Awake() {
    mComboTrans = transform()->Find(TEXT);
    mComboTex = W4UIPrefs::FindCall_LazySprite(gameObject(), TEXT);
}

void Qfx7_COMPLIMENT::OnEnable() {
    if (playOnAwake) Play();
}

void Qfx7_COMPLIMENT::Play() {
    // Rises from 0.1 to 0.6 s, then fades until 1 s, when it is recycled.
    RiseAndFade(mComboTex, {.riseAt = 0.1f, .riseSeconds = 0.5f, .fadeAt = 0.6f, .fadeSeconds = 0.4f})
        .Insert(0, Tweens::Scale(transform(), SWOLLEN, COMPLIMENT_SWELL_SECONDS).SetEase(Ease::InBack));
}

REGISTER_TYPE(BubbleComboHandler, RisingPopup, "BubbleComboHandler") {}

Ref<BubbleComboHandler> BubbleComboHandler::Create(Ref<GameObject> parent) {
    return Spawn<BubbleComboHandler>(parent, "addons/parvos/BubbleCombo");
}

Ref<BubbleComboHandler> BubbleComboHandler::Show(Ref<GameObject> parent, Vector3 position, int score) {
    const auto popup = Create(parent);
    if (!popup) return nullptr;
    popup->SetName("BubbleCombo");
    popup->transform()->SetPosition(position);
    popup->mComboText->SetText(std::to_string(score));
    // The label can be measured only now that the popup has its place and its text.
    const Area placed = popup->TextArea();
    // Scores rise, so two that come up one above the other soon meet.
    const auto isCovered = [&](Ref<BubbleComboHandler> shown) {
        // Heights are compared with the rise added: a text whose bottom is at 1.03 meets one whose
        // top is at 1.0, as 1.03 < 1.05, but at 1.06 it does not.
        return shown && placed.low.x < shown->mPlaced.high.x && shown->mPlaced.low.x < placed.high.x &&
               placed.low.y < shown->mPlaced.high.y + RISE.y && shown->mPlaced.low.y < placed.high.y + RISE.y;
    };
    if (const auto covered = std::ranges::find_if(sShown, isCovered); covered != sShown.end()) {
        // The spare is neither listed nor playing yet, so handing it back is enough.
        GreenRecycle(popup->gameObject());
        const auto shown = *covered;
        shown->mScore += score;
        // Playing again gives the sum a full showing: 30 on show and 20 more read 50 from the
        // start.
        shown->SetData(std::to_string(shown->mScore));
        return shown;
    }
    popup->mScore = score;
    popup->mPlaced = placed;
    sShown.push_back(popup);
    popup->SetData(std::to_string(score));
    return popup;
}

void BubbleComboHandler::Awake() {
    mComboText = W4UIPrefs::FindCall_label(gameObject(), TEXT);
}

void BubbleComboHandler::OnDisable() {
    RisingPopup::OnDisable();
    // Done even when only a parent was hidden, so that no new score is added to one out of sight.
    std::erase(sShown, Ref(this));
}

BubbleComboHandler::Area BubbleComboHandler::TextArea() const {
    const Vector4 edges = mComboText->drawingDimensions();
    const Ref<Transform> text = mComboText->transform();
    const Vector2 low{text->TransformPoint({edges.x, edges.y, 0})};
    const Vector2 high{text->TransformPoint({edges.z, edges.w, 0})};
    // A flipped or turned transform can swap the corners, so they are sorted again.
    return {glm::min(low, high), glm::max(low, high)};
}

void BubbleComboHandler::SetData(std::string_view message) {
    mComboText->SetText(message);
    // Swells until 0.2 s, is back to its size at 0.4 s, rises until 0.7 s and is gone at 0.9 s.
    RiseAndFade(mComboText, {.riseAt = 0.4f, .riseSeconds = 0.3f, .fadeAt = 0.6f, .fadeSeconds = 0.3f})
        .Insert(0, Tweens::Scale(transform(), SWOLLEN, SCORE_SWELL_SECONDS).SetEase(Ease::InBack))
        .Insert(SCORE_SWELL_SECONDS, Tweens::Scale(transform(), Vector3(1), SCORE_SWELL_SECONDS));
}
