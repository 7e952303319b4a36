/*
 * Gives a board widget a child object when its type is shown by a skin or a creature instead of
 * the widget's own sprites. SetChildLook builds a short-lived ChildLook, which works out the
 * drawing depths from the widget, and Set picks one routine by type. Most routines spawn through
 * Attach or Keep, which name the child and store it in mBubbleEtc, and then set its sprite, depth,
 * size and animation. SetIceLongstop works later on such a child and finds it again through
 * ChildAs.
 */
#include "assets/textures/vexil_lazy_texture.h"
#include "board/creature_kinds.h"
#include "board/model/bubble_tables.h"
#include "board/widget/looks.h"
#include "platform/engine/parts/animator.h"
#include "ui/effects/skins/spike_skins.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

using Footer = BubblesFooter;

// Spawns the child of one widget and fits it to the widget's layers and size.
class ChildLook {
public:
    // The depths are copied here, so the widget's own depths must be set before; later changes do
    // not reach the child. With mDepthSprite 10, mDepthSprite2 12 and an offset of 100, the body
    // lies at 110 and the gloss at 114.
    explicit ChildLook(BubbleWidget& widget)
        : mWidget(widget),
          mBodyDepth(widget.mDepthSprite + widget.mDepthOffset),
          mGlossDepth(widget.mDepthSprite2 + widget.mDepthOffset + 2),
          mInnerDepth(widget.mDepthInSpr + widget.mDepthOffset) {}

    // The result tells whether the type has a child look, not whether the spawn worked: a factory
    // that returns null still ends in true.
    bool Set();

private:
    template <class T>
    using Factory = Ref<T> (*)(Ref<GameObject>);

    // A failed creation passes through as an empty Ref and leaves mBubbleEtc as it was, so callers
    // must test the result before they touch the skin.
    template <class T>
    Ref<T> Keep(Ref<T> child, const char* label) {
        if (!child) return {};
        child->SetName(label);
        mWidget.mBubbleEtc = child->gameObject();
        return child;
    }
    template <class T>
    Ref<T> Attach(Factory<T> create, const char* label) {
        return Keep(create(mWidget.gameObject()), label);
    }
    // Scales the whole object, so all its parts grow together, whereas FitWidth resizes one
    // sprite. A size of 80 for a side of 100 gives 0.8.
    static void ScaleChild(Ref<Component> child, float size, int side) {
        child->transform()->SetLocalScale(Vector3(FitFactor(size, side)));
    }
    std::string TypeSprite() const { return BubbleSprite::GetUri(mWidget.type()); }

    void ShowBalloon(Ref<BalloonSkin> skin, std::string_view sprite, float width) const;
    void SetIceCube();
    void SetCopy();
    void SetSpike();
    void SetSleepySpike();
    void SetLightning();
    void SetCloud();
    void SetColorMine();
    void SetWing();
    void SetWaterFog();
    void SetWater(Factory<WaterBalloonHandler> create, const char* label, float width);
    void SetPrize(Factory<GoldBubbleHandler> create, const char* label);
    void SetItemBubble(Factory<ItemBubbleHandler> create);
    void SetItemShot(Factory<ItemBubbleHandler> create, const char* label, float degrees);
    void SetCreature(const CreatureKind& kind);

    BubbleWidget& mWidget;
    const int mBodyDepth;
    const int mGlossDepth;
    const int mInnerDepth;
    // Must stay declared above mLooseSize, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    const float mSize = Footer::PixelSizeF;
    // Balloons and clouds stay clear of their neighbours.
    const float mLooseSize = mSize - 8;
};

bool ChildLook::Set() {
    using namespace BubbleType;
    // Undoes the lean of the rocket's picture.
    constexpr float ROCKET_LEAN = 28;
    switch (mWidget.type()) {
        case IceCube: SetIceCube(); break;
        case Copy: SetCopy(); break;
        case PinkSpike: SetSpike(); break;
        case AwakeSpike:
        case SleepySpike: SetSleepySpike(); break;
        case Lightning: SetLightning(); break;
        case Cloud: SetCloud(); break;
        case ColorMine: SetColorMine(); break;
        case Wing: SetWing(); break;
        case WaterFog: SetWaterFog(); break;
        case WaterBomb: SetWater(WaterBalloonHandler::CreateWaterBomb, "waterbomb", mSize); break;
        case WaterBalloon: SetWater(WaterBalloonHandler::Create, "waterballoon", mLooseSize); break;
        case GoldenKey: SetPrize(GoldBubbleHandler::Create, "goldkey"); break;
        case GoldCoin: SetPrize(GoldBubbleHandler::CreateCoin, "goldcoin"); break;
        case SilverKey: SetPrize(GoldBubbleHandler::CreateSilverKey, "silverkey"); break;
        case BombBubble: SetItemBubble(ItemBubbleHandler::CreateBomb); break;
        case RocketBubble: SetItemBubble(ItemBubbleHandler::CreateRocket); break;
        case RainbowBubble: SetItemBubble(ItemBubbleHandler::CreateRainbow); break;
        case BombShot: SetItemShot(ItemBubbleHandler::CreateFireBomb, "bomb", 0); break;
        case RocketShot: SetItemShot(ItemBubbleHandler::CreateFireRocket, "rocket", ROCKET_LEAN); break;
        // Types without a case of their own may still be creatures, which are looked up in a
        // table. Only a type missing there too gives false, and then mBubbleEtc is untouched.
        default:
            const CreatureKind* kind = CreatureKind::Find(mWidget.type());
            if (!kind) return false;
            SetCreature(*kind);
    }
    return true;
}

// The skin must not be null. Only the balloon sprite is fitted to the width, so a key or an item
// inside it keeps its own size.
void ChildLook::ShowBalloon(Ref<BalloonSkin> skin, std::string_view sprite, float width) const {
    skin->SetSprite(sprite);
    skin->mBalloon->SetDepth(mBodyDepth);
    FitWidth(skin->mBalloon, width, Rounding::Up);
}

void ChildLook::SetIceCube() {
    const auto skin = Attach(IceCubeBubbleHandler::Create, "icecube");
    if (!skin) return;
    // For ice, color() holds the shape, which serves as the index into the sprite names and so
    // must lie within that table.
    const int shape = mWidget.color();
    skin->SetSprite(BubbleSprite::mIceCubeName[shape], shape, Footer::PixelF, Footer::coordinate.SizeY());
    skin->mIceCube->SetDepth(mBodyDepth);
}

void ChildLook::SetCopy() {
    const auto skin = Attach(CopyBubbleHandler::Create, "copybubble");
    if (!skin) return;
    skin->mBalloon->SetDepth(mBodyDepth);
    skin->mShine->SetDepth(mBodyDepth + 2);
    ScaleChild(skin, mSize, skin->mBalloon->height());
    skin->Play();
}

void ChildLook::SetSpike() {
    const auto skin = Attach(SpikePinkHandler::Create, "spikepink");
    if (!skin) return;
    skin->SetSprite(TypeSprite());
    skin->SetSpriteDepth(mBodyDepth);
    ScaleChild(skin, mSize, skin->mSpike->width());
    skin->Play();
}

void ChildLook::SetSleepySpike() {
    const auto skin = Attach(SpikeSleepyHandler::Create, "spikesleepy");
    if (!skin) return;
    skin->SetSprite(TypeSprite());
    skin->SetSleepyDepth(mBodyDepth);
    ScaleChild(skin, mSize, skin->mSpike->width());
    // Both types share one skin, and the type alone decides whether it moves.
    mWidget.type() == BubbleType::AwakeSpike ? skin->Play() : skin->StopAnimation();
}

void ChildLook::SetLightning() {
    const auto skin = Attach(LightningBubbleHandler::Create, "lightning");
    if (!skin) return;
    skin->mLightning->SetDepth(mGlossDepth);
    skin->mBalloon->SetDepth(mBodyDepth);
    // Fitted by height to 8 more than the usual size: with mSize 80 and a height of 110 the scale
    // is 88 / 110 = 0.8.
    ScaleChild(skin, mSize + 8, skin->mBalloon->height());
    skin->Play();
}

void ChildLook::SetCloud() {
    const auto skin = Attach(CloudBubbleHandler::Create, "cloudbubble");
    if (!skin) return;
    skin->SetSprite(TypeSprite());
    skin->mCloudSprite->SetDepth(mBodyDepth);
    FitWidth(skin->mCloudSprite, mLooseSize, Rounding::Up);
    skin->Play();
}

void ChildLook::SetColorMine() {
    const auto skin = Attach(ColorMineHandler::Create, "colormine");
    if (!skin) return;
    skin->SetSprite(BubbleSprite::mColorMineName[mWidget.color()]);
    skin->mColorMine->SetDepth(mBodyDepth);
    skin->mGlow->SetDepth(mGlossDepth);
    FitWidth(skin->mColorMine, mSize, Rounding::Down);
}

void ChildLook::SetWing() {
    // Does not go through Keep, so mBubbleEtc is not set. The widget reaches this child through
    // its animator field instead, which needs an Animator on the spawned object.
    const auto skin = WingBalloonHandler::CreateWing(mWidget.gameObject());
    if (!skin) return;
    skin->SetName("wingballoon");
    skin->SetSprite(BubbleSprite::mBubbleName[mWidget.color()]);
    skin->SetWingDepth(mBodyDepth + 4);
    ScaleChild(skin, mSize, skin->mBalloon->width());
    mWidget.animator = skin->GetComponent<Animator>();
    mWidget.animator->Play("wingIdle");
}

void ChildLook::SetWaterFog() {
    const auto skin = Attach(WaterBalloonHandler::CreateWaterFog, "waterfog");
    if (!skin) return;
    skin->SetSprite(TypeSprite());
    skin->mBalloon->SetDepth(mBodyDepth);
    // FitWidth would measure the width, but here the height decides the factor for both sides.
    // With mSize 80 and a height of 60, it is 90 / 60 = 1.5.
    ScaleSize(skin->mBalloon, FitFactor(mSize + 10, skin->mBalloon->height()), Rounding::Up);
    skin->transform()->SetLocalPosition({2, 2, 0});
}

void ChildLook::SetWater(Factory<WaterBalloonHandler> create, const char* label, float width) {
    if (const auto skin = Attach(create, label)) ShowBalloon(skin, TypeSprite(), width);
}

void ChildLook::SetPrize(Factory<GoldBubbleHandler> create, const char* label) {
    const auto skin = Attach(create, label);
    if (!skin) return;
    ShowBalloon(skin, TypeSprite(), mLooseSize);
    skin->mGoldkey->SetDepth(mInnerDepth);
    skin->Play();
}

void ChildLook::SetItemBubble(Factory<ItemBubbleHandler> create) {
    // Bomb, rocket and rainbow items all get this one name, so the name does not tell them apart.
    const auto skin = Attach(create, "BombItem");
    if (!skin) return;
    // The items borrow the coin's balloon picture; the item inside is what differs.
    ShowBalloon(skin, BubbleSprite::GetUri(BubbleType::GoldCoin), mLooseSize);
    skin->mItem->SetDepth(mInnerDepth);
}

void ChildLook::SetItemShot(Factory<ItemBubbleHandler> create, const char* label, float degrees) {
    const auto skin = Attach(create, label);
    if (!skin) return;
    skin->mBalloon->SetDepth(mGlossDepth);
    // The picture is centred on the object before it is turned about z, so the rocket's 28 degrees
    // do not shift it off the cell.
    skin->mBalloon->transform()->SetLocalPosition({});
    skin->mBalloon->transform()->SetLocalEulerAngles({0, 0, degrees});
    ScaleChild(skin, mSize, skin->mBalloon->height());
}

void ChildLook::SetCreature(const CreatureKind& kind) {
    // Calls Keep directly because this factory also takes the type and does not match Factory.
    const auto creature = Keep(BoardCreature::Create(mWidget.type(), mWidget.gameObject()), kind.label);
    if (!creature) return;
    creature->SetSpriteDepth(mBodyDepth + 6);
    creature->mBubbleParent = &mWidget;
    // The table gives the width in bubbles plus extra units: 2 bubbles and 10 units with mSize 80
    // make 170, so a sprite 100 wide is scaled by 1.7.
    ScaleChild(creature, kind.bubbles * mSize + kind.units, creature->mSprite->width());
    // Comes last, when the depth, the parent and the scale are in place.
    creature->Reset();
}

}  // namespace

bool SetChildLook(BubbleWidget& widget) {
    return ChildLook(widget).Set();
}

void BubbleWidget::SetIceLongstop() {
    const auto skin = ChildAs<IceCubeBubbleHandler>();
    if (!skin) return;
    // Guards the table access below, where each shape owns ICE_STAGES names in a row. With 4
    // stages, shape 2 in state 1 reads entry 2 * 4 + 1 = 9. Values outside the ranges give an
    // empty name.
    const bool inTable = color() >= IceShape::Single && color() <= IceShape::Large && mBrokenState >= 0 &&
                         mBrokenState < BubbleSprite::ICE_STAGES;
    skin->mIceCube->SetFileUri(inTable ? BubbleSprite::mIceStateName[color() * BubbleSprite::ICE_STAGES + mBrokenState]
                                       : "");
    skin->mIceCube->gameObject()->SetActive(true);
}
