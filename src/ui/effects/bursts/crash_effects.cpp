/*
 * Shows the bursts of special bubbles, each from a pooled template with its handler. The caller
 * must place the effect between Create and Play, because parts are spawned and rows are measured
 * from its position. Play hands a routine to Run, which recycles the effect when that routine
 * ends. The simple bursts share CoBurst or CoShow and differ in template and timing; the bottle,
 * the lightning and the mine have routines of their own.
 */
#include "ui/effects/bursts/crash_effects.h"

#include "foundation/coroutine_tool.h"
#include "platform/engine/draw/particle_system.h"
#include "platform/tween/tween.h"
#include "ui/animation/beam.h"
#include "ui/w4ui_prefs.h"

namespace {

// By the ice cube's size code.
constexpr std::array STORM_SCALES = {1.0f, 1.4f, 1.4f, 1.8f};

// By colour code.
constexpr std::array<Color32, 7> MATCH_COLORS = {{{215, 26, 37, 255},
                                                  {68, 160, 56, 255},
                                                  {40, 70, 248, 255},
                                                  {254, 166, 40, 255},
                                                  {244, 96, 126, 255},
                                                  {234, 104, 30, 255},
                                                  {158, 18, 144, 255}}};

// The world x of a row's two ends, beyond the sides of the screen.
constexpr float ROW_END = 1;
constexpr float PAINT_SPEED = 2;
constexpr float BOLT_FRAME_SECONDS = 0.08f;
constexpr float SHORT_LINGER = 0.2f;
constexpr float CRACK_SECONDS = 0.8f;
constexpr float BURN_SECONDS = 0.42f;

// std::ssize is signed, so the comparison with an int code stays signed and -1 simply fails the
// first test. With four entries, 3 is the last code that is looked up, and 4 gives the fallback.
template <class T, std::size_t N>
T EntryOr(const std::array<T, N>& table, int code, T fallback) {
    return code >= 0 && code < std::ssize(table) ? table[static_cast<std::size_t>(code)] : fallback;
}

Vector3 InRowOf(Vector3 position, float x) {
    return {x, position.y, position.z};
}

// Codes 0 to 6 have a colour. Any other gets white, which is still written, so that a half that
// comes back from the pool loses the tint of its last use.
void TintPaint(Ref<GameObject> paint, int color) {
    const Color tint = Color::From(EntryOr(MATCH_COLORS, color, Color::WHITE.ToColor32()));
    for (const char* path : {"Bubble/Burst", "Bubble/Glow"}) {
        if (const auto particles = W4UIPrefs::FindCall<ParticleSystem>(paint, path)) particles->startColor = tint;
    }
}

}  // namespace

REGISTER_TYPE(IceCubeCrashHandler, OneShotEffect, "IceCubeCrashHandler") {}

Ref<IceCubeCrashHandler> IceCubeCrashHandler::Create(Ref<GameObject> parent) {
    return Spawn<IceCubeCrashHandler>(parent, "addons/parvos/IceCubeCrash");
}

void IceCubeCrashHandler::Play() {
    Run(CoBurst({.particles = "addons/parvos/IceCubeExplosion"}));
}

void IceCubeCrashHandler::PlayStormEffect(int shape) {
    // Code 3 gives 1.8; 4 or -1 falls back to 1.
    const float scale = EntryOr(STORM_SCALES, shape, STORM_SCALES.front());
    Run(CoBurst({.particles = "addons/parvos/StormExplosion", .scale = scale}), "CoStartStormAnimation");
}

REGISTER_TYPE(LadybugCrashHandler, OneShotEffect, "LadybugCrashHandler") {}

Ref<LadybugCrashHandler> LadybugCrashHandler::Create(Ref<GameObject> parent) {
    return Spawn<LadybugCrashHandler>(parent, "addons/parvos/LadybugCrash");
}

void LadybugCrashHandler::Play() {
    // 0.6 seconds of particles and 0.2 of linger make 0.8 in all, against 1.4 with the default
    // linger.
    Run(CoBurst({.particles = "addons/parvos/LeavesExplosion", .linger = SHORT_LINGER}));
}

REGISTER_TYPE(WaterBombPangHandler, OneShotEffect, "WaterBombPangHandler") {}

Ref<WaterBombPangHandler> WaterBombPangHandler::Create(Ref<GameObject> parent) {
    return Spawn<WaterBombPangHandler>(parent, "addons/parvos/WaterBombPang");
}

void WaterBombPangHandler::Play() {
    Run(CoBurst({.particles = "addons/parvos/BubbleExplosion", .name = "BubbleExplosion"}));
}

void WaterBombPangHandler::PlayBloodFill() {
    Run(CoBurst({.particles = "addons/parvos/BloodExplosion", .name = "BloodExplosion"}), "CoStartBloodFill");
}

REGISTER_TYPE(ColorBottleCrashHandler, OneShotEffect, "ColorBottleCrashHandler") {}

Ref<ColorBottleCrashHandler> ColorBottleCrashHandler::Create(Ref<GameObject> parent) {
    return Spawn<ColorBottleCrashHandler>(parent, "addons/parvos/ColorBottleCrash");
}

void ColorBottleCrashHandler::Play(int color) {
    Run(CoStartAnimation(color));
}

// Both halves start at the effect's place and fly at equal speed, so the farther end is reached
// later: from x = 0.4 the left half covers 1.4 units in 0.7 seconds, the right one 0.6 in 0.3.
// They are parts of the effect, so OnDisable gives them back if the routine is cut short.
Routine ColorBottleCrashHandler::CoStartAnimation(int color) {
    for (const float end : {-ROW_END, ROW_END}) {
        const Ref<GameObject> half = SpawnPart("addons/parvos/DustColorBottle");
        if (!half) continue;
        TintPaint(half, color);
        // One that was recycled early may still be on its way.
        Tweens::Kill(half->transform());
        Tweens::Move(half->transform(), InRowOf(transform()->position(), end), PAINT_SPEED).SetSpeedBased();
    }
    co_await CoroutineTool::waitForSeconds_2;
    RecycleParts();
    co_await CoroutineTool::waitForEndOfFrame;
}

REGISTER_TYPE(LightningCrashHandler, OneShotEffect, "LightningCrashHandler") {}

Ref<LightningCrashHandler> LightningCrashHandler::Create(Ref<GameObject> parent) {
    return Spawn<LightningCrashHandler>(parent, "addons/parvos/LightningCrash");
}

void LightningCrashHandler::Play() {
    Run(CoStartAnimation());
}

// The bolt spans x = -1 to 1 wherever in the row the effect stands; only its y and z count. With a
// bolt the effect lasts 0.8 seconds, without one just the 0.2 of linger.
Routine LightningCrashHandler::CoStartAnimation() {
    if (const Ref<GameObject> bolt = SpawnPart("addons/parvos/LightningTrail")) {
        bolt->SetName("LightningTrail");
        const auto beam = bolt->GetComponent<Qfx7_LineBBParticle>();
        beam->mStartPos = InRowOf(transform()->position(), -ROW_END);
        beam->mEndPos = InRowOf(transform()->position(), ROW_END);
        beam->mInterval = BOLT_FRAME_SECONDS;
        co_await PARTICLE_TIME;
        RecycleParts();
    }
    co_await WaitForSeconds{SHORT_LINGER};
}

REGISTER_TYPE(ColorMineCrashHandler, OneShotEffect, "ColorMineCrashHandler") {}

Ref<ColorMineCrashHandler> ColorMineCrashHandler::Create(Ref<GameObject> parent) {
    return Spawn<ColorMineCrashHandler>(parent, "addons/parvos/ColorMineCrash");
}

void ColorMineCrashHandler::Play(Vector3 from, float speed) {
    Run(CoStartAnimation(from, speed));
}

// The beam belongs to the move, which may outlast the effect.
Routine ColorMineCrashHandler::CoStartAnimation(Vector3 from, float speed) {
    const Ref<Transform> tip = transform();
    // Read before the tip is moved to `from` below, or the move would have no distance to cover.
    const Vector3 target = tip->position();
    // Ends the move of an earlier use, whose OnKill gives back its beam before a new one is taken.
    Tweens::Kill(tip);
    if (const Lease beam = Spawn<Qfx7_LineBBParticle>("addons/parvos/LightningMine", {})) {
        beam->SetName("LightningMine");
        // Both ends start together, so the bolt has no length at first; OnUpdate then drags its
        // far end along with the tip.
        beam->mStartPos = beam->mEndPos = from;
        tip->SetPosition(from);
        Tweens::Move(tip, target, speed)
            .SetSpeedBased()
            .OnUpdate([beam, tip] {
                if (beam) beam->mEndPos = tip->position();
            })
            .OnKill([beam] { GreenRecycle(beam); });
    }
    // A fixed 0.6 seconds, whatever the distance: 3 units at speed 2 take 1.5. The beam is
    // therefore not one of mParts, which would go back with the effect.
    co_await PARTICLE_TIME;
}

// A move that dies with its target would not give its beam back.
void ColorMineCrashHandler::OnDestroy() {
    Tweens::Kill(transform());
}

REGISTER_TYPE(CopyCrackerHandler, OneShotEffect, "CopyCrackerHandler") {}

Ref<CopyCrackerHandler> CopyCrackerHandler::Create(Ref<GameObject> parent) {
    return Spawn<CopyCrackerHandler>(parent, "addons/parvos/CopyColorCracker");
}

void CopyCrackerHandler::Play() {
    Run(CoShow(CRACK_SECONDS));
}

REGISTER_TYPE(BurningBigHandler, OneShotEffect, "BurningBigHandler") {}

Ref<BurningBigHandler> BurningBigHandler::Create(Ref<GameObject> parent) {
    return Spawn<BurningBigHandler>(parent, "addons/parvos/BurningBig");
}

Ref<BurningBigHandler> BurningBigHandler::CreateBurningCat(Ref<GameObject> parent) {
    return Spawn<BurningBigHandler>(parent, "addons/parvos/BurningCat");
}

void BurningBigHandler::Play() {
    Run(CoShow(BURN_SECONDS));
}

REGISTER_TYPE(BurningSmallHandler, OneShotEffect, "BurningSmallHandler") {}

Ref<BurningSmallHandler> BurningSmallHandler::Create(Ref<GameObject> parent) {
    return Spawn<BurningSmallHandler>(parent, "addons/parvos/BurningSmall");
}

void BurningSmallHandler::Play() {
    Run(CoShow(BURN_SECONDS));
}
