/*
 * Brings objects in from a short way off and lets them land on their places: the stars won, and a
 * rabbit with seven balls. FlyIn does the shared motion, scaling and moving at once.
 * StarEffectHandler flies temporary stars onto fixed slots and recycles them once the slots have
 * their new picture. BallAnimationHandler flies its own objects, and DoSticker must record their
 * resting places before Replay can aim at them.
 */
#include "ui/effects/popups/fly_in.h"

#include "assets/audio/audio_source_mgr.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "foundation/coroutine_tool.h"
#include "lua_core/lua_rgs_helper.h"
#include "ui/animation/twirla_extension.h"
#include "ui/layout/stretched_sticker.h"

namespace {

struct Flight {
    float startScale;
    float seconds;
};
// The star shrinks from ten times its size, while the rabbit and balls grow from a tenth.
constexpr Flight STAR_FLIGHT{10, 0.1f};
constexpr Flight BALL_FLIGHT{0.1f, 0.2f};

struct StarSlot {
    Ref<GameObject> StarEffectHandler::* slot;
    Vector3 startOffset;
    int sound;
};
// Filled in this order, so two stars take kStar1 and kStar2. The side stars come down at a slant,
// the middle one straight.
constexpr std::array<StarSlot, 3> STAR_SLOTS = {{{&StarEffectHandler::kStar1, {-0.3f, 0.3f, 0}, 664},
                                                 {&StarEffectHandler::kStar2, {0, 0.3f, 0}, 665},
                                                 {&StarEffectHandler::kStar3, {0.3f, 0.3f, 0}, 666}}};
constexpr const char* WON_STAR = "addons/textures/BIGSTAR-01";

constexpr std::string_view RABBIT_ROUTINE = "ShowRabbit";
// Where the rabbit and each of the balls start, from their places.
constexpr std::array<Vector2, 8> FLYER_OFFSETS = {{{0, 0.3f},
                                                   {-0.2f, -0.2f},
                                                   {-0.2f, -0.2f},
                                                   {0.2f, -0.2f},
                                                   {0.2f, -0.2f},
                                                   {0.2f, -0.2f},
                                                   {-0.2f, 0.2f},
                                                   {0.2f, 0.2f}}};

void FlyIn(Vector3 from, Vector3 to, Ref<GameObject> object, Flight flight) {
    const std::string id = TwirlaExtension::IdOf(object);
    // This has to come before the placing below, because completing an earlier flight puts the
    // object at that flight's end.
    Tweens::Complete(id);
    const Ref<Transform> body = object->transform();
    body->SetPosition(from);
    body->SetLocalScale(Vector3(flight.startScale));
    Tweens::MakeSequence()
        .Insert(0, Tweens::Scale(body, Vector3(1), flight.seconds))
        .Insert(0, Tweens::Move(body, to, flight.seconds).SetEase(Ease::InSine))
        .SetId(id)
        .SetTarget(object);
}

void ShowRabbitImpl(Vector3 from, Vector3 to, Ref<GameObject> object) {
    FlyIn(from, to, object, BALL_FLIGHT);
}

}  // namespace

REGISTER_TYPE(StarEffectHandler, Component, "StarEffectHandler") {
    type.Field("kStar1", &StarEffectHandler::kStar1)
        .Field("kStar2", &StarEffectHandler::kStar2)
        .Field("kStar3", &StarEffectHandler::kStar3);
}

Ref<GameObject> StarEffectHandler::CreateStar(Ref<GameObject> parent) {
    return SpawnGameObject(parent, "addons/parvos/Star_05_Anim");
}

void StarEffectHandler::StarFly(Vector3 from, Vector3 to, Ref<GameObject> obj) {
    FlyIn(from, to, obj, STAR_FLIGHT);
}

void StarEffectHandler::Play(int nGainStars) {
    CoroutineToolX::X_StartBoostCoroutine(this, "CoAnimationEffect", CoAnimationEffect(nGainStars));
}

Routine StarEffectHandler::CoAnimationEffect(int nGainStars) {
    for (const StarSlot& gained : STAR_SLOTS) {
        // The count is tested before it drops: 2 lets two passes through and stops the third. 0 or
        // less gives no star, and more than 3 still gives three, as the table ends.
        if (nGainStars-- <= 0) break;
        // A missing slot costs only its star and picture; the sound and the waits still keep the
        // rhythm.
        const Ref<GameObject> slot = this->*gained.slot;
        if (const Ref<GameObject> star = slot ? CreateStar(nullptr) : nullptr) {
            const Vector3 place = slot->transform()->position();
            StarFly(place + gained.startOffset, place, star);
            mFlownStars.emplace_back(star);
        }
        co_await CoroutineTool::waitForSeconds_0_05;
        if (const auto texture = slot ? slot->GetComponent<VexilLazyTexture>() : nullptr) texture->SetFileUri(WON_STAR);
        AudioSourceMgr::PlaySound(gained.sound);
        co_await CoroutineTool::waitForSeconds_0_37;
    }
    // The flown stars stay until the last wait is over; after that the slots' own pictures stand
    // in their place.
    RecycleStars();
}

// The stars lie at the scene root, and would outlast a screen that is closed early.
void StarEffectHandler::OnDisable() {
    RecycleStars();
}

void StarEffectHandler::RecycleStars() {
    // The list is emptied before the first star goes back, so a second call, as from OnDisable,
    // finds nothing to return twice.
    for (const auto& star : std::exchange(mFlownStars, {})) GreenRecycle(star);
}

REGISTER_TYPE(BallAnimationHandler, Component, "BallAnimationHandler") {
    using Intro = BallAnimationHandler;
    type.Field("kRabbit", &Intro::kRabbit).Field("Container", &Intro::Container);
    type.Field("kBallPos01", &Intro::kBallPos01).Field("kBallPos02", &Intro::kBallPos02);
    type.Field("kBallPos03", &Intro::kBallPos03).Field("kBallPos04", &Intro::kBallPos04);
    type.Field("kBallPos05", &Intro::kBallPos05).Field("kBallPos06", &Intro::kBallPos06);
    type.Field("kBallPos07", &Intro::kBallPos07);
}

void BallAnimationHandler::Register() {
    Lua::RgsM("RABBIT").FunctionX("ShowRabbit", [] {
        if (sMain) sMain->Replay();
    });
}

void BallAnimationHandler::Awake() {
    ShowFlyers(false);
    // The latest handler to wake is the one that the script's ShowRabbit replays.
    sMain = this;
    const auto sticker = StretchedSticker::Of(Container);
    if (!sticker) return;
    // The places count only once the container has stretched. If it has, they are read now;
    // otherwise the sticker is handed this object for later.
    if (sticker->hasStretched()) return DoSticker();
    sticker->LayOutAfterStretching(this);
}

std::array<Ref<GameObject>, BallAnimationHandler::FLYER_COUNT> BallAnimationHandler::Flyers() const {
    // FLYER_OFFSETS and mPlaces are read by the same index, so the order must match: 0 is the
    // rabbit, 1 to 7 the balls.
    return {kRabbit, kBallPos01, kBallPos02, kBallPos03, kBallPos04, kBallPos05, kBallPos06, kBallPos07};
}

void BallAnimationHandler::ShowFlyers(bool show) {
    for (const auto& flyer : Flyers()) {
        if (flyer) flyer->SetActive(show);
    }
}

void BallAnimationHandler::DoSticker() {
    const auto flyers = Flyers();
    for (std::size_t i = 0; i < FLYER_COUNT; ++i) {
        // Kept apart from the live positions, so that a replay that cuts a flight short still aims
        // at the true place and not at a point on the way.
        if (flyers[i]) mPlaces[i] = flyers[i]->transform()->position();
    }
    Replay();
}

void BallAnimationHandler::Replay() {
    // Stopping first keeps two runs from overlapping when a replay is asked for during the wait.
    StopCoroutine(RABBIT_ROUTINE);
    StartCoroutine(RABBIT_ROUTINE, ShowRabbit());
}

Routine BallAnimationHandler::ShowRabbit() {
    ShowFlyers(false);
    co_await CoroutineTool::waitForSeconds_0_6;
    ShowFlyers(true);
    const auto flyers = Flyers();
    for (std::size_t i = 0; i < FLYER_COUNT; ++i) {
        // Ball 1 with its place at (1, 1, 0) starts from (0.8, 0.8, 0). No wait lies between
        // ShowFlyers and this, so the flyers are not seen at rest before they fly.
        if (flyers[i]) ShowRabbitImpl(mPlaces[i] + Vector3(FLYER_OFFSETS[i], 0), mPlaces[i], flyers[i]);
    }
}
