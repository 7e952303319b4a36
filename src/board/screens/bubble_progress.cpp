/*
 * Turns the level's score into the fill of a bar and into stars that fly to their markers on it.
 * Init comes first: it stores the thresholds with their sprites and hides the stars, and without
 * stored stars SetProgress returns at once. SetProgress fills the bar, writes the star number back
 * into the score record and calls AnimationStar for stars that are still inactive. A flight ends
 * in Land, which plays a sound and shows a burst. An active star object is what marks a star as
 * won, so hiding it in Init lets it fly again.
 */
#include "board/screens/bubble_progress.h"

#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "assets/pools/spawn.h"
#include "foundation/text/format.h"
#include "ui/animation/twirla_extension.h"
#include "ui/w4ui_prefs.h"
#include "widgets/controls/ui_progress_bar.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/text/ui_label.h"

namespace {

constexpr std::size_t MOST_STARS = 3;
constexpr float BAR_LEFT = -184;
constexpr float BAR_WIDTH = 360;

constexpr float APPEAR_SECONDS = 0.2f;
constexpr float TAKE_OFF = 0.5f;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float BURST_SECONDS = 0.6f;
constexpr Vector3 FLIGHT_BEND{0.05f, -0.05f, 0};

// The burst has a timer of its own, so that it goes also when the bar does not last that long.
void Land(int index, Vector3 place) {
    // Index 0 to 2 is added to the first sound, so the landing sounds must follow one another in
    // star order.
    AudioSourceMgr::PlaySound(Sound::FirstStarLands + index);
    const Lease burst = BubbleProgress::Create(nullptr);
    if (!burst) return;
    burst->transform()->SetPosition(place);
    Tweens::DelayedCall(BURST_SECONDS, [burst] { GreenRecycle(burst); });
}

}  // namespace

REGISTER_TYPE(BubbleProgress, Component, "BubbleProgress") {
    type.Field("kPROGRESS", &BubbleProgress::kPROGRESS)
        .Field("kStarBoard", &BubbleProgress::kStarBoard)
        .Field("kGAINSTAR", &BubbleProgress::kGAINSTAR);
}

Ref<GameObject> BubbleProgress::Create(Ref<GameObject> parent) {
    return SpawnGameObject(parent, "addons/parvos/StarExplosion");
}

// Needs at least one stored star; both callers see to that. The minimum of 1 keeps the divisions
// by this value valid when the last threshold is 0.
float BubbleProgress::FullScore() const {
    return ToFloat(std::max(1, mStars.back().threshold));
}

void BubbleProgress::Init(const std::vector<int>& scores) {
    if (scores.empty()) return;
    Tweens::Complete(TwirlaExtension::IdOf(this));
    kPROGRESS->SetValue(0);

    mStars.clear();
    for (std::size_t i = 0; i < std::min(scores.size(), MOST_STARS); ++i) {
        const std::string child = "STAR-" + std::to_string(i + 1);
        mStars.push_back(
            {scores[i], W4UIPrefs::FindCall_sprite(kGAINSTAR, child), W4UIPrefs::FindCall_sprite(kStarBoard, child)});
    }
    // A second pass, because FullScore reads the last entry and needs the list complete. With
    // thresholds 1000, 2500 and 5000, the second marker stands at 2500 / 5000 * 360 - 184 = -4.
    for (const Star& star : mStars) {
        star.marker->transform()->SetLocalPosition(
            {ToFloat(star.threshold) / FullScore() * BAR_WIDTH + BAR_LEFT, 0, 0});
        star.effect->gameObject()->SetActive(false);
        if (const auto label = W4UIPrefs::FindCall_label(star.marker->gameObject(), "Score")) {
            label->SetText(star.threshold == 0 ? "0" : Format("{0:#,###}", star.threshold));
        }
    }
}

void BubbleProgress::SetProgress(StarScore& popScore) {
    if (mStars.empty()) return;
    kPROGRESS->SetValue(ToFloat(popScore.score) / FullScore());
    // A copy, since a script that hears of a star may start another level.
    int number = 0;
    for (const Star& star : std::vector(mStars)) {
        ++number;
        if (popScore.score < star.threshold) continue;
        // Ends as the highest number reached: with thresholds 1000, 2500 and 5000, a score of 2600
        // leaves 2. Below the first threshold the old value stays.
        popScore.star = number;
        EventBus::Raise("ZANDROVE_GAINSTAR", {number});
        if (!star.effect->gameObject()->activeSelf()) AnimationStar(number - 1);
    }
}

void BubbleProgress::AnimationStar(int index) {
    const Star star = mStars.at(static_cast<std::size_t>(index));
    const std::string id = TwirlaExtension::IdOf(this) + std::to_string(index);
    // Finishes a flight of this same star that is still running, before its pose is reset. The
    // index in the id leaves the other stars' flights alone.
    Tweens::Complete(id);

    const Ref<Transform> flyer = star.effect->transform();
    flyer->gameObject()->SetActive(true);
    flyer->SetLocalScale({});
    flyer->SetLocalPosition({});
    star.effect->SetColor(Color::WHITE.WithAlpha(0));

    // Read after the local position is zeroed, so the flight starts from the board's origin.
    const Vector3 from = flyer->position();
    const Vector3 to = star.marker->transform()->position();
    const std::array path{from, (from + to) * 0.5f + FLIGHT_BEND, to};
    // The star grows and fades in until 0.2 s, hangs until 0.5 s, then shrinks along the curve and
    // lands at 1 s.
    Tweens::MakeSequence()
        .Insert(0, Tweens::Scale(flyer, Vector3(1.8f), APPEAR_SECONDS).SetEase(Ease::InSine))
        .Insert(0, TwirlaExtension::DOColor(star.effect, Color::WHITE, APPEAR_SECONDS))
        .Insert(TAKE_OFF, Tweens::Path(flyer, path, FLIGHT_SECONDS, PathType::CatmullRom))
        .Insert(TAKE_OFF, Tweens::Scale(flyer, Vector3(0.8f), FLIGHT_SECONDS))
        // A whole turn back is upright: the star flies without spinning.
        .Insert(TAKE_OFF, Tweens::LocalRotate(flyer, {0, 0, -360}, FLIGHT_SECONDS))
        .InsertCallback(TAKE_OFF + FLIGHT_SECONDS, [index, to] { Land(index, to); })
        .SetId(id)
        .SetTarget(this);
    AudioSourceMgr::PlaySound(Sound::StarAppears);
}
