/*
 * Spawns the looks of special bubbles from the pool and runs their small animations. A factory
 * picks the template, Awake finds the parts among its children by name, and the setters and Play
 * then work on what was found, passing over parts that are missing. Pictures are mostly shown at
 * native size through ShowNative, while the ice is fitted to the cells it covers. Looks that
 * repeat run on a coroutine, an endless tween or a cycle driven by Update, and a new Play of the
 * cloud or the copy bubble first stops the run before it.
 */
#include "ui/effects/skins/skins.h"

#include "assets/pools/spawn.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "foundation/coroutine_tool.h"
#include "platform/engine/draw/renderer.h"
#include "ui/animation/twirla_extension.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/sprites/ui_sprite_animation.h"

namespace {

constexpr std::string_view PRIZE = "key";

// Seconds, of which each Play draws one, so that clouds started together seldom swing in step.
constexpr std::array CLOUD_START_WAITS = {0.12f, 0.15f, 0.2f, 0.42f, 1.0f};
constexpr Vector3 CLOUD_TILT{0, 0, 5};
constexpr Vector3 CLOUD_SQUASH{1, 0.92f, 1};
constexpr float CLOUD_SWING_SECONDS = 1.2f;

// Two seconds stands here twice, and so comes up two times in five.
constexpr std::array GLINT_WAITS = {2.0f, 5.0f, 1.0f, 3.0f, 2.0f};

constexpr float ROCKET_SECONDS = 0.2f;

// The defaults leave the picture at its native size and in its place.
struct IceFit {
    float factor = 1;
    Vector3 offset;
};

IceFit FitIce(int shape, Vector2 native, float cellPitch, float rowHeight) {
    enum Shape { Single, Triangle, Diamond, Large };
    switch (shape) {
        case Single: return {cellPitch / native.x, {}};
        // Ceil on the negative offset, like floor on the positive one below, rounds towards the
        // centre: rows of 53 give -26, not -27.
        case Triangle: return {(2 * cellPitch - 10) / native.x, {0, std::ceil(-0.5f * rowHeight), 0}};
        case Diamond: return {3 * rowHeight / native.y, {std::floor(0.5f * cellPitch), 0, 0}};
        case Large: return {3 * rowHeight / native.x, {}};
        default: return {};
    }
}

void Replay(Ref<UISpriteAnimation> animation) {
    if (animation) animation->ResetToBeginning();
}

}  // namespace

REGISTER_TYPE(Skin, Component, "Skin") {}

// The name comes first, because the pixel-perfect size is that of the picture now set. The aspect
// ratio is freed before it so that width and height can each take their own value.
void Skin::ShowNative(Ref<UISprite> sprite, std::string_view name) {
    if (!sprite) return;
    sprite->SetSpriteName(name);
    sprite->SetKeepAspectRatio(UIWidget::AspectRatioSource::Free);
    sprite->MakePixelPerfect();
}

// Each entry is equally likely, and one that is repeated counts twice. The span must not be empty,
// as there would be nothing to index.
WaitForSeconds Skin::RandomWait(std::span<const float> seconds) {
    return {seconds[static_cast<std::size_t>(Random::Looks().Range(0, static_cast<int>(seconds.size())))]};
}

REGISTER_TYPE(BalloonSkin, Skin, "BalloonSkin") {}

// A derived skin with an Awake of its own has to call this one, or mBalloon stays empty and
// SetSprite does nothing.
void BalloonSkin::Awake() {
    mBalloon = W4UIPrefs::FindCall_sprite(gameObject(), BODY);
}

REGISTER_TYPE(CloudBubbleHandler, Skin, "CloudBubbleHandler") {}

Ref<CloudBubbleHandler> CloudBubbleHandler::Create(Ref<GameObject> parent) {
    return Spawn<CloudBubbleHandler>(parent, "addons/parvos/CloudBubble");
}

void CloudBubbleHandler::Awake() {
    mCloudSprite = W4UIPrefs::FindCall_sprite(gameObject(), BODY);
}

// The wobble has no end of its own, and would go on turning the sprite of a cloud that is back in
// the pool.
void CloudBubbleHandler::OnDisable() {
    Tweens::Kill(WobbleId());
}

void CloudBubbleHandler::SetSprite(std::string_view name) {
    ShowNative(mCloudSprite, name);
    if (mCloudSprite) mCloudSprite->gameObject()->SetActive(true);
}

// The earlier run may still be waiting in its coroutine or already be looping as a tween, so both
// are stopped; otherwise two wobbles would pull at one transform. The coroutine uses the sprite
// unchecked, hence the test before it starts.
void CloudBubbleHandler::Play() {
    StopAllCoroutines();
    Tweens::Kill(WobbleId());
    if (mCloudSprite) CoroutineToolX::X_StartBoostCoroutine(this, "CoCloudAnimation", CoCloudAnimation());
}

Routine CloudBubbleHandler::CoCloudAnimation() {
    co_await RandomWait(CLOUD_START_WAITS);
    const Ref<Transform> cloud = mCloudSprite->transform();
    // A wobble may have been cut off anywhere, so tilt and scale are set to the values that the
    // loop starts from.
    cloud->SetLocalEulerAngles(CLOUD_TILT);
    cloud->SetLocalScale(Vector3(1));

    const Sequence wobble = Tweens::MakeSequence();
    // One swing: the cloud turns to the tilt in 1.2 s, and meanwhile is pressed to 0.92 of its
    // height by 0.6 s and is back at full height at the end.
    const auto swing = [&](float time, Vector3 tilt) {
        constexpr float HALF = CLOUD_SWING_SECONDS / 2;
        wobble.Insert(time, Tweens::LocalRotate(cloud, tilt, CLOUD_SWING_SECONDS).SetEase(Ease::InOutQuad))
            .Insert(time, Tweens::Scale(cloud, CLOUD_SQUASH, HALF))
            .Insert(time + HALF, Tweens::Scale(cloud, Vector3(1), HALF));
    };
    // From 5 degrees it turns to -5 at 1.2 s and is back at 5 at 2.4 s, so the loop starts over
    // without a jump.
    swing(0, -CLOUD_TILT);
    swing(CLOUD_SWING_SECONDS, CLOUD_TILT);
    wobble.SetLoops(Tween::ENDLESS).SetId(WobbleId()).SetTarget(this);
}

// The suffix keeps the wobble apart from tweens that carry the plain id of this component. Play,
// OnDisable and the coroutine must all use this same id, or the kill would miss it.
std::string CloudBubbleHandler::WobbleId() {
    return TwirlaExtension::IdOf(this) + "Cloud";
}

REGISTER_TYPE(ColorMineHandler, Skin, "ColorMineHandler") {}

Ref<ColorMineHandler> ColorMineHandler::Create(Ref<GameObject> parent) {
    return Spawn<ColorMineHandler>(parent, "addons/parvos/ColorMine");
}

void ColorMineHandler::Awake() {
    mColorMine = W4UIPrefs::FindCall_sprite(gameObject(), BODY);
    mGlow = W4UIPrefs::FindCall_sprite(gameObject(), "GLOW");
    // Awake comes before the first OnEnable, so the cycle has its glow by the time it is reset.
    mCycle.Bind(this, {mGlow});
}

void ColorMineHandler::OnEnable() {
    // Runs at every activation, and so also for a mine that comes back from the pool.
    mCycle.Reset();
}

void ColorMineHandler::Update() {
    mCycle.Update();
}

void ColorMineHandler::StartAnimation() {
    mCycle.StartAnimation();
}

void ColorMineHandler::StopAnimation() {
    mCycle.StopAnimation();
}

REGISTER_TYPE(CopyBubbleHandler, BalloonSkin, "CopyBubbleHandler") {}

Ref<CopyBubbleHandler> CopyBubbleHandler::Create(Ref<GameObject> parent) {
    return Spawn<CopyBubbleHandler>(parent, "addons/parvos/CopyColorBubble");
}

void CopyBubbleHandler::Awake() {
    BalloonSkin::Awake();
    mShine = W4UIPrefs::FindCall_sprite(gameObject(), "SHINE");
    mShineCtrl = W4UIPrefs::FindCall<UISpriteAnimation>(gameObject(), "SHINE");
}

void CopyBubbleHandler::Play() {
    StopAllCoroutines();
    CoroutineToolX::X_StartBoostCoroutine(this, "CoStartAnimation", CoStartAnimation());
}

// Endless, so it ends only from outside, by StopAllCoroutines or with its object. After a glint
// come one second and a drawn wait of 1 to 5, which puts glints 2 to 6 seconds apart.
Routine CopyBubbleHandler::CoStartAnimation() {
    while (true) {
        co_await RandomWait(GLINT_WAITS);
        Replay(mShineCtrl);
        co_await CoroutineTool::waitForSeconds_1;
    }
}

REGISTER_TYPE(GoldBubbleHandler, BalloonSkin, "GoldBubbleHandler") {}

Ref<GoldBubbleHandler> GoldBubbleHandler::Create(Ref<GameObject> parent) {
    return Spawn<GoldBubbleHandler>(parent, "addons/parvos/GoldKeyBubble");
}

Ref<GoldBubbleHandler> GoldBubbleHandler::CreateCoin(Ref<GameObject> parent) {
    return Spawn<GoldBubbleHandler>(parent, "addons/parvos/GoldCoinBubble");
}

Ref<GoldBubbleHandler> GoldBubbleHandler::CreateSilverKey(Ref<GameObject> parent) {
    return Spawn<GoldBubbleHandler>(parent, "addons/parvos/SilverKeyBubble");
}

void GoldBubbleHandler::Awake() {
    BalloonSkin::Awake();
    // The child carries both the picture and the animation that turns it, so one name finds the
    // two.
    mGoldkey = W4UIPrefs::FindCall_sprite(gameObject(), PRIZE);
    mAnimSprite = W4UIPrefs::FindCall<UISpriteAnimation>(gameObject(), PRIZE);
}

void GoldBubbleHandler::Play() {
    Replay(mAnimSprite);
}

REGISTER_TYPE(IceCubeBubbleHandler, Skin, "IceCubeBubbleHandler") {}

Ref<IceCubeBubbleHandler> IceCubeBubbleHandler::Create(Ref<GameObject> parent) {
    return Spawn<IceCubeBubbleHandler>(parent, "addons/parvos/IceCubeBubble");
}

void IceCubeBubbleHandler::Awake() {
    mIceCube = W4UIPrefs::FindCall_LazySprite(gameObject(), BODY);
}

// The widget is put back to the native size before it is measured. Without that a reused cube
// would be fitted from its last fitted size, and the factors would pile up.
void IceCubeBubbleHandler::SetSprite(std::string_view texture, int shape, float cellPitch, float rowHeight) {
    if (!mIceCube) return;
    mIceCube->SetFileUri(std::string(texture));
    mIceCube->SetKeepAspectRatio(UIWidget::AspectRatioSource::Free);
    mIceCube->MakePixelPerfect();

    const Vector2 native{ToFloat(mIceCube->width()), ToFloat(mIceCube->height())};
    const auto [factor, offset] = FitIce(shape, native, cellPitch, rowHeight);
    mIceCube->transform()->SetLocalPosition(offset);
    mIceCube->transform()->SetLocalScale(Vector3(1));
    // The fit goes into the dimensions, while the scale stays 1. A native 128 by 96 as Single on a
    // pitch of 64 has the factor 0.5 and becomes 64 by 48.
    mIceCube->SetDimensions(FloorToInt(factor * native.x), FloorToInt(factor * native.y));
}

REGISTER_TYPE(ItemBubbleHandler, BalloonSkin, "ItemBubbleHandler") {}

Ref<ItemBubbleHandler> ItemBubbleHandler::CreateBomb(Ref<GameObject> parent) {
    return Spawn<ItemBubbleHandler>(parent, "addons/parvos/ItemBombBubble");
}

Ref<ItemBubbleHandler> ItemBubbleHandler::CreateRocket(Ref<GameObject> parent) {
    return Spawn<ItemBubbleHandler>(parent, "addons/parvos/ItemRocketBubble");
}

Ref<ItemBubbleHandler> ItemBubbleHandler::CreateRainbow(Ref<GameObject> parent) {
    return Spawn<ItemBubbleHandler>(parent, "addons/parvos/ItemRainbowBubble");
}

Ref<ItemBubbleHandler> ItemBubbleHandler::CreateFireRocket(Ref<GameObject> parent) {
    return Spawn<ItemBubbleHandler>(parent, "addons/parvos/PS_RocketBubble");
}

Ref<ItemBubbleHandler> ItemBubbleHandler::CreateFireBomb(Ref<GameObject> parent) {
    return Spawn<ItemBubbleHandler>(parent, "addons/parvos/PS_BombBubble");
}

Ref<ItemBubbleHandler> ItemBubbleHandler::CreateRocketShock(Ref<GameObject> parent) {
    return Spawn<ItemBubbleHandler>(parent, "addons/parvos/PS_FireRocket");
}

void ItemBubbleHandler::Awake() {
    BalloonSkin::Awake();
    // Templates without a prize leave this empty.
    mItem = W4UIPrefs::FindCall_sprite(gameObject(), PRIZE);
}

void ItemBubbleHandler::PlayRocketShock(Vector3 from, Vector3 toDirection, float distance) {
    CoroutineToolX::X_StartBoostCoroutine(this, "CoStartRocketShock", CoStartRocketShock(from, toDirection, distance));
}

Routine ItemBubbleHandler::CoStartRocketShock(Vector3 from, Vector3 toDirection, float distance) {
    // Tweens left on the object go first, or they could pull the rocket away from its start.
    TwirlaExtension::TwirlaKill(gameObject());
    transform()->SetPosition(from);
    // At angle 0 the rocket points up, and positive angles turn it to the left: the direction (0,
    // 1) gives 0, (1, 0) gives -90 and (-1, 0) gives 90. The angle is local, so it matches the
    // world direction only under a parent that is not turned.
    transform()->SetLocalEulerAngles({0, 0, std::atan2(-toDirection.x, toDirection.y) * RAD_TO_DEG});
    // toDirection must have length 1 for `distance` to hold: (0, 2, 0) with a distance of 3 would
    // fly 6 units. The flight takes 0.2 s however far it goes.
    Tweens::Move(transform(), from + toDirection * distance, ROCKET_SECONDS).SetId(TwirlaExtension::IdOf(gameObject()));
    SetName("RocketShock");
    // Counted from the start of the flight, so the object stays about 0.6 s at its goal before it
    // is recycled.
    co_await CoroutineTool::waitForSeconds_0_8;
    GreenRecycle(gameObject());
}

REGISTER_TYPE(LightningBubbleHandler, Skin, "LightningBubbleHandler") {}

Ref<LightningBubbleHandler> LightningBubbleHandler::Create(Ref<GameObject> parent) {
    return Spawn<LightningBubbleHandler>(parent, "addons/parvos/LightningBubble");
}

void LightningBubbleHandler::Awake() {
    mLightning = W4UIPrefs::FindCall_sprite(gameObject(), BODY);
    mAnimSprite = W4UIPrefs::FindCall<UISpriteAnimation>(gameObject(), BODY);
    // The body is the bolt here, so the ball goes by a name of its own.
    mBalloon = W4UIPrefs::FindCall<UIWidget>(gameObject(), "bubble");
}

void LightningBubbleHandler::Play() {
    Replay(mAnimSprite);
}

REGISTER_TYPE(WaterBalloonHandler, BalloonSkin, "WaterBalloonHandler") {}

Ref<WaterBalloonHandler> WaterBalloonHandler::Create(Ref<GameObject> parent) {
    return Spawn<WaterBalloonHandler>(parent, "addons/parvos/WaterBalloon");
}

Ref<WaterBalloonHandler> WaterBalloonHandler::CreateWaterBomb(Ref<GameObject> parent) {
    return Spawn<WaterBalloonHandler>(parent, "addons/parvos/WaterBomb");
}

Ref<WaterBalloonHandler> WaterBalloonHandler::CreateWaterFog(Ref<GameObject> parent) {
    return Spawn<WaterBalloonHandler>(parent, "addons/parvos/WaterFog");
}

REGISTER_TYPE(WingBalloonHandler, Skin, "WingBalloonHandler") {}

Ref<WingBalloonHandler> WingBalloonHandler::CreateWing(Ref<GameObject> parent) {
    return Spawn<WingBalloonHandler>(parent, "addons/parvos/WingBalloon");
}

void WingBalloonHandler::Awake() {
    mBalloon = W4UIPrefs::FindCall_sprite(gameObject(), BODY);
    wing0 = W4UIPrefs::FindCall_sprite(gameObject(), "wing0");
    wing1 = W4UIPrefs::FindCall_sprite(gameObject(), "wing1");
    // Done once at waking, not at each activation.
    if (wing1) wing1->gameObject()->SetActive(false);
}

void WingBalloonHandler::SetSprite(std::string_view name) {
    if (mBalloon) mBalloon->SetSpriteName(name);
}

// Puts wing0 just before the balloon and wing1 just behind it: 10 gives 11 and 9. A skin thus
// takes up three depths in a row, which its neighbours have to leave free.
void WingBalloonHandler::SetWingDepth(int value) {
    if (mBalloon) mBalloon->SetDepth(value);
    if (wing0) wing0->SetDepth(value + 1);
    if (wing1) wing1->SetDepth(value - 1);
}

REGISTER_TYPE(TailParticleHandler, Component, "TailParticleHandler") {
    type.Field("tr", &TailParticleHandler::tr);
}

Ref<TailParticleHandler> TailParticleHandler::Create(Ref<GameObject> /*parent*/) {
    return {};
}

void TailParticleHandler::Clear() {
    // The trail is a field of the template, and may be empty.
    if (tr) tr->Clear();
}
