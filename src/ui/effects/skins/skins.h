// Skins: the pooled looks of special bubbles, which a bubble widget spawns as its child, layers, sizes and recycles.
// Every Create gives nothing when the pool has no such template, and a part that the template lacks stays empty.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/animation/shine_cycle.h"

class TrailRenderer;
class UISprite;
class UISpriteAnimation;
class UIWidget;
class VexilLazyTexture;

// What all skins share. The body of a skin is its child "BBL".
class Skin : public Component {
protected:
    static constexpr std::string_view BODY = "BBL";

    // Gives the sprite that picture at its native size.
    static void ShowNative(Ref<UISprite> sprite, std::string_view name);
    static WaitForSeconds RandomWait(std::span<const float> seconds);
};

// A skin whose body is a balloon, or takes a balloon's place.
class BalloonSkin : public Skin {
public:
    // Also gives the balloon the picture's native size.
    void SetSprite(std::string_view name) { ShowNative(mBalloon, name); }

    Ref<UISprite> mBalloon;

protected:
    void Awake() override;
};

class CloudBubbleHandler final : public Skin {
public:
    static Ref<CloudBubbleHandler> Create(Ref<GameObject> parent);

    // Takes the sprite of the bubble's type, and shows it at its native size.
    void SetSprite(std::string_view name);
    // Wobbles until it is disabled.
    void Play();

    Ref<UISprite> mCloudSprite;

private:
    void Awake() override;
    void OnDisable() override;
    Routine CoCloudAnimation();
    std::string WobbleId();
};

// A mine that glows every few seconds.
class ColorMineHandler final : public Skin {
public:
    static Ref<ColorMineHandler> Create(Ref<GameObject> parent);

    void SetSprite(std::string_view name) { ShowNative(mColorMine, name); }
    // The next glow follows in a second.
    void StartAnimation();
    // Fades the glow out and keeps it so.
    void StopAnimation();

    Ref<UISprite> mColorMine;
    Ref<UISprite> mGlow;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    ShineCycle mCycle;
};

class CopyBubbleHandler final : public BalloonSkin {
public:
    static Ref<CopyBubbleHandler> Create(Ref<GameObject> parent);

    // Glints now and then until it is deactivated.
    void Play();

    Ref<UISprite> mShine;

private:
    void Awake() override;
    Routine CoStartAnimation();

    Ref<UISpriteAnimation> mShineCtrl;
};

// A key or a coin that turns in a balloon.
class GoldBubbleHandler final : public BalloonSkin {
public:
    static Ref<GoldBubbleHandler> Create(Ref<GameObject> parent);
    static Ref<GoldBubbleHandler> CreateCoin(Ref<GameObject> parent);
    static Ref<GoldBubbleHandler> CreateSilverKey(Ref<GameObject> parent);

    void Play();

    Ref<UISprite> mGoldkey;

private:
    void Awake() override;

    Ref<UISpriteAnimation> mAnimSprite;
};

class IceCubeBubbleHandler final : public Skin {
public:
    static Ref<IceCubeBubbleHandler> Create(Ref<GameObject> parent);

    // Shows the texture over the cells of `shape`, the bubble's colour field, on a board of that cell pitch and
    // row height. A shape outside 0 to 3 keeps the native size.
    void SetSprite(std::string_view texture, int shape, float cellPitch, float rowHeight);

    Ref<VexilLazyTexture> mIceCube;

private:
    void Awake() override;
};

// A booster: as a prize in a balloon, burning in the shooter, or the rocket in flight.
class ItemBubbleHandler final : public BalloonSkin {
public:
    static Ref<ItemBubbleHandler> CreateBomb(Ref<GameObject> parent);
    static Ref<ItemBubbleHandler> CreateRocket(Ref<GameObject> parent);
    static Ref<ItemBubbleHandler> CreateRainbow(Ref<GameObject> parent);
    static Ref<ItemBubbleHandler> CreateFireRocket(Ref<GameObject> parent);
    static Ref<ItemBubbleHandler> CreateFireBomb(Ref<GameObject> parent);
    static Ref<ItemBubbleHandler> CreateRocketShock(Ref<GameObject> parent);

    // Flies `distance` world units from a world point, and then recycles itself.
    void PlayRocketShock(Vector3 from, Vector3 toDirection, float distance);

    Ref<UISprite> mItem;

private:
    void Awake() override;
    Routine CoStartRocketShock(Vector3 from, Vector3 toDirection, float distance);
};

class LightningBubbleHandler final : public Skin {
public:
    static Ref<LightningBubbleHandler> Create(Ref<GameObject> parent);

    void Play();

    // The bolt, and the ball below it.
    Ref<UISprite> mLightning;
    Ref<UIWidget> mBalloon;

private:
    void Awake() override;

    Ref<UISpriteAnimation> mAnimSprite;
};

class WaterBalloonHandler final : public BalloonSkin {
public:
    static Ref<WaterBalloonHandler> Create(Ref<GameObject> parent);
    static Ref<WaterBalloonHandler> CreateWaterBomb(Ref<GameObject> parent);
    static Ref<WaterBalloonHandler> CreateWaterFog(Ref<GameObject> parent);
};

// A bubble with wings. Its object has an Animator with the state "wingIdle" and the switch "fly".
class WingBalloonHandler final : public Skin {
public:
    static Ref<WingBalloonHandler> CreateWing(Ref<GameObject> parent);

    // The size stays.
    void SetSprite(std::string_view name);
    void SetWingDepth(int value);

    Ref<UISprite> mBalloon;

private:
    void Awake() override;

    Ref<UISprite> wing0;
    Ref<UISprite> wing1;
};

// The trail of a shot.
class TailParticleHandler final : public Component {
public:
    // Always nothing: shots have no trail.
    static Ref<TailParticleHandler> Create(Ref<GameObject> parent);

    void Clear();

    Ref<TrailRenderer> tr;
};
