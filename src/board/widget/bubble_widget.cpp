/*
 * Carries a pooled bubble from one use to the next: Create spawns it and drops old ties, SetData
 * binds a record and draws it, and OnDisable ends its tweens and resets its sprites. Drawing goes
 * through DoDataExchange, which clears the last look before it picks a child or the sprites. Awake
 * notes the template's depths, on which SetDepthOffset builds. HitBubble keeps a bubble's record
 * and place for use after the widget has gone back to the pool.
 */
#include "board/widget/bubble_widget.h"

#include "board/grid/cross_board.h"
#include "board/model/bubble_tables.h"
#include "board/widget/looks.h"
#include "platform/engine/parts/animator.h"
#include "ui/animation/twirla_extension.h"
#include "ui/effects/skins/skins.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/ui_tools.h"

namespace {

std::array<Ref<UISprite>, 3> SpritesOf(const BubbleWidget& widget) {
    return {widget.mBubbleSprite, widget.mBubbleSprite2, widget.mBubbleInSpr};
}

void SetSquare(Ref<UISprite> sprite, int size) {
    // A sprite that keeps its aspect ratio would derive one side from the other, so the ratio is
    // released before both sides are set.
    sprite->SetKeepAspectRatio(UIWidget::AspectRatioSource::Free);
    sprite->SetDimensions(size, size);
}

}  // namespace

REGISTER_TYPE(BubbleWidget, Component, "BubbleWidget") {}

HitBubble::HitBubble(Ref<BubbleWidget> widget) : mWidget(widget) {
    if (!widget) return;
    // Shares the record by pointer. SetData on a reused widget replaces the widget's pointer, so
    // this one still leads to the record of the bubble that hit.
    mInfo = widget->mBubbleInfo;
    mPosition = widget->transform()->position();
}

Vector3 HitBubble::position() const {
    return mWidget ? mWidget->transform()->position() : mPosition;
}

Ref<BubbleWidget> HitBubble::widget() const {
    return mWidget.ref();
}

Ref<BubbleWidget> BubbleWidget::Create(Ref<GameObject> parent) {
    const auto widget = Spawn<BubbleWidget>(parent, "addons/parvos/BubbleWidget");
    if (!widget) return {};
    // What happened to it in an earlier life must not decide how it pops in this one.
    widget->mHitBubble = nullptr;
    widget->InitBossAIObj();
    // One that was recycled while hidden has not been through OnDisable, and may still be on its way somewhere.
    Tweens::Kill(widget->GameObjectUniqueIDStr());
    // Tweens started on the transform, such as the scaling in CoAppearBubble, carry no string id
    // and need a call of their own.
    Tweens::Kill(widget->transform());
    return widget;
}

Ref<GameObject> BubbleWidget::CreateShell(Ref<GameObject> parent) {
    return SpawnGameObject(parent, "addons/parvos/WaterShell");
}

void BubbleWidget::Awake() {
    mBubbleSprite = W4UIPrefs::FindCall_sprite(gameObject(), "BBL");
    mBubbleSprite2 = W4UIPrefs::FindCall_sprite(gameObject(), "BBL02");
    mBubbleInSpr = W4UIPrefs::FindCall_sprite(gameObject(), "InSprite");
    mDepthSprite = mBubbleSprite->depth();
    mDepthSprite2 = mBubbleSprite2->depth();
    mDepthInSpr = mBubbleInSpr->depth();
}

void BubbleWidget::OnEnable() {
    StopAllCoroutines();
}

void BubbleWidget::OnDisable() {
    const std::string id = GameObjectUniqueIDStr();
    Tweens::Complete(id, false);
    Tweens::Kill(id);
    for (const auto& sprite : SpritesOf(*this)) {
        Tweens::Complete(sprite);
        Tweens::Complete(sprite->transform());
    }
    Tweens::Complete(transform());
    // Must follow the completed tweens: one that ended later would write its final colour or scale
    // over the reset.
    InitSprite();
    InitBossAIObj();
    StopTail();
}

void BubbleWidget::SetData(BubbleData::BubblePtr info, int initState, int depth) {
    // Refused before anything changes, which keeps mBubbleInfo from ever becoming null here.
    if (!info) ThrowNullReference();
    mBubbleInfo = std::move(info);
    // The widget starts idle whatever initState says; that value only decides whether the copy
    // effect plays at the end.
    mBubbleState = BubbleState::Idle;
    mBrokenState = UNBROKEN;
    SetDepthOffset(depth);

    if (const RunningPuzzle* puzzle = CrossBoard::PC()) {
        mEffectBoard = puzzle->GetEffectBoard();
        mGoodJobEtc = puzzle->GetGreatBoard();
    } else {
        // Without a running puzzle, effects go to the widget's parent, and both boards are null if
        // it has none.
        const Ref<Transform> parent = transform()->parent();
        mEffectBoard = mGoodJobEtc = parent ? parent->gameObject() : nullptr;
    }

    DoDataExchange();
    if (initState == CRACKED_COPY) AnimationCopy();
}

void BubbleWidget::DoDataExchange() {
    // The old sprites, child and wings go first, so that a widget which was a creature and is now
    // a plain bubble does not show both.
    InitSprite();
    InitBubbleEtc();
    InitAnimator();
    if (!SetChildLook(*this)) SetSpriteLook(*this);

    mMatchScore = BubbleScore::matchScore(type());
    mDropScore = BubbleScore::dropScore(type());
    effectTime = 0;
    matchedColor = BubbleColor::IsTwoColor(color()) ? BubbleColor::None : color();
}

// Adds to the template's depths, not to the current ones, so repeated calls do not pile up: a
// template depth of 2 with offset 4 gives 6 each time.
void BubbleWidget::SetDepthOffset(int value) {
    mDepthOffset = value;
    mBubbleInSpr->SetDepth(value + mDepthInSpr);
    mBubbleSprite->SetDepth(value + mDepthSprite);
    mBubbleSprite2->SetDepth(value + mDepthSprite2);
}

void BubbleWidget::SetReStayPosition() {
    // The record's cell decides the place, so a move must be written to the record before this is
    // called.
    transform()->SetLocalPosition(BubblesFooter::coordinate.PuzzleToWorld(GetIsPoint()));
    mBubbleState = BubbleState::Idle;
}

void BubbleWidget::ParentHasChanged() {
    UITools::MarkParentAsChanged(gameObject());
}

void BubbleWidget::InitSprite() {
    SetUnifiedBubbleSize(CeilToInt(BubblesFooter::PixelSizeF));
    for (const auto& sprite : SpritesOf(*this)) {
        sprite->SetColor(Color::WHITE);
        sprite->gameObject()->SetActive(false);
        sprite->transform()->ResetLocal();
    }
}

void BubbleWidget::SetUnifiedBubbleSize(int size) {
    for (const auto& sprite : SpritesOf(*this)) SetSquare(sprite, size);
}

void BubbleWidget::SetColorBubbleSize(int size) {
    SetSquare(mBubbleSprite, size);
}

void BubbleWidget::SetBubbleTypeSprite() {
    ShowSprite(mBubbleSprite, BubbleSprite::GetUri(type()));
}

void BubbleWidget::InitBubbleEtc() {
    // The field is emptied before the child is recycled, so nothing that runs during the recycling
    // finds it here.
    GreenRecycle(std::exchange(mBubbleEtc, nullptr));
}

void BubbleWidget::InitAnimator() {
    if (const auto wings = std::exchange(animator, nullptr)) GreenRecycle(wings->gameObject());
}

void BubbleWidget::InitDropObjAI() {
    const auto creature = std::exchange(mBossAIObj, nullptr);
    if (creature && creature->GetIsBubbleType() == BubbleType::Firefly) creature->OnMatchHitted(this);
}

std::string BubbleWidget::GameObjectUniqueIDStr() const {
    return TwirlaExtension::IdOf(gameObject());
}

bool BubbleWidget::AttachTail() {
    tailParticle = TailParticleHandler::Create(gameObject());
    if (!tailParticle) return false;
    tailParticle->SetName("Tail");
    tailParticle->transform()->ResetLocal();
    return true;
}

void BubbleWidget::StartTail() {
    // Keeps a tail that is already there and clears it; otherwise attaches one. When none can be
    // made, nothing happens.
    if (HasTail() || AttachTail()) tailParticle->Clear();
}

void BubbleWidget::StartShooterComboTail() {
    // Unlike StartTail, does nothing when a tail exists, so the doubled size comes only with a
    // tail attached here.
    if (!HasTail() && AttachTail()) Tweens::Scale(tailParticle->transform(), Vector3(2), 0.5f);
}

void BubbleWidget::StopTail() {
    // The tail is destroyed, whereas the child and the wings go back to their pool.
    if (const auto tail = std::exchange(tailParticle, nullptr)) Destroy(tail->gameObject());
}
