// The worm has three rows to itself. It slides along the middle one, and lays bubbles into the row below them.
#include "assets/audio/sounds.h"
#include "foundation/coroutine_tool.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/creatures/roaming_creature.h"
#include "puzzle/creatures/widget_motion.h"
#include "widgets/sprites/ui_sprite.h"

// Slides sideways along its row and fills empty cells two rows on with coloured bubbles. A spell
// first gives all the new bubbles their cells at a tiny scale, then sends them out of the worm one
// at a time. mLaid links the steps: a bubble stays in it until it has hatched, so OnDisable can
// finish whatever a broken-off spell left behind. A jump swaps the worm with the bubble in the
// target cell, and the Flying state it sets while sliding keeps a spell from starting.
class WormAIHandler final : public RoamingCreature {
public:
    WormAIHandler()
        : RoamingCreature({.type = BubbleType::Worm,
                           .body = "WORM",
                           .reach = 2,
                           .hurtSound = Sound::HurtWorm,
                           .jumpRound = 2,
                           .coverCount = 4}) {}

private:
    static constexpr float HIDDEN_SCALE = 0.01f;
    // Scale at which a bubble leaves the worm; it grows to 1 on the way to its cell.
    static constexpr float EGG_SCALE = 0.58f;
    // Serves as both the tween's length and the wait after it, so the worm is put to rest when the
    // slide is due to end.
    static constexpr float SLIDE_SECONDS = 0.3f;

    void OnDisable() override;
    void OnDataExchange(const Rules& rules) override;
    void StartSpell() override;
    void Jump() override;

    // Both give its own cell when there is no room. The second also turns it to face the way.
    BlockPoint CheckJumpPoint(int offsetX) const;
    BlockPoint ChooseSlide();
    Routine CoJumpAnimation();
    void LayHiddenBubbles();
    Routine CoWormAnimation();
    static void Hatch(const Lease<BubbleWidget>& bubble);

    // Most bubbles that one spell may lay.
    int mCoverCount = 0;
    // They have their cells, and come out of the worm one after the other.
    std::vector<Lease<BubbleWidget>> mLaid;
};

REGISTER_TYPE(WormAIHandler, EntityAIHandler, "WormAIHandler") {}

void WormAIHandler::OnDisable() {
    RoamingCreature::OnDisable();
    // The list is emptied before the hatching starts. The bubbles already own cells, so without
    // this they would stay on the board at the hidden scale.
    std::ranges::for_each(std::exchange(mLaid, {}), Hatch);
}

void WormAIHandler::OnDataExchange(const Rules& rules) {
    RoamingCreature::OnDataExchange(rules);
    mCoverCount = rules.CoverCount;
    // Faces left again, so a turn from an earlier slide does not carry over.
    if (mSprite) mSprite->SetFlip(UISprite::Flip::Nothing);
}

void WormAIHandler::StartSpell() {
    // The bubbles start from the worm's cell, not from where it is drawn, so a cast in mid-slide
    // would show them coming from the wrong place.
    if (!mBubbleParent->GetIsFly()) Cast("CoWormAnimation", CoWormAnimation());
}

void WormAIHandler::Jump() {
    StopCoroutine("CoJumpAnimation");
    if (mAnimCtrl) StartCoroutine("CoJumpAnimation", CoJumpAnimation());
}

// Its head needs the cell beyond the one that it slides to.
BlockPoint WormAIHandler::CheckJumpPoint(int offsetX) const {
    const BlockPoint cell = mBubbleParent->GetIsPoint();
    const BlockPoint to{cell.x + offsetX, cell.y};
    // From x = 5 an offset of -3 leads to x = 2, and x = 1 has to be valid as well.
    return Board()->IsValidPoint(to.x + (offsetX < 0 ? -1 : 1), to.y) ? to : cell;
}

BlockPoint WormAIHandler::ChooseSlide() {
    const BlockPoint cell = mBubbleParent->GetIsPoint();
    SharedList<int> offsets;
    for (const int offset : {-2, -3, -4, 2, 3, 4}) offsets.Add(offset);
    // Each offset is tried at most once, as TakeRandom takes it out of the list.
    while (!offsets.empty()) {
        const int offset = TakeRandom(offsets);
        // Set on each try, so the accepted offset, being the last one tried, decides the facing.
        mSprite->SetFlip(offset < 0 ? UISprite::Flip::Nothing : UISprite::Flip::Horizontally);
        if (const BlockPoint to = CheckJumpPoint(offset); to != cell) return to;
    }
    return cell;
}

Routine WormAIHandler::CoJumpAnimation() {
    const BlockPoint from = mBubbleParent->GetIsPoint();
    const BlockPoint to = ChooseSlide();
    const auto displaced = Board()->Get(to);
    // The swap needs a bubble to put into the old cell, so an empty target means no slide.
    if (to == from || !displaced) co_return;

    // displaced was fetched beforehand because this call overwrites its cell. The tween below
    // needs the swap done too, since CellPosition reads the worm's new cell.
    Board()->SetRotaryToWheel(to, mBubbleParent);
    Board()->SetRotaryToWheel(from, displaced);
    // A motion still running on the displaced bubble would pull it away from its new place.
    Tweens::Complete(displaced->GameObjectUniqueIDStr());
    displaced->SetReStayPosition();
    BeginMotion(mBubbleParent->gameObject())
        .Append(Tweens::LocalMove(mBubbleParent->transform(), CellPosition(mBubbleParent), SLIDE_SECONDS));
    mBubbleParent->mBubbleState = BubbleState::Flying;
    co_await WaitForSeconds{SLIDE_SECONDS};

    // The worm may have lost its cell during the wait.
    if (IsOnBoard(mBubbleParent)) mBubbleParent->SetReStayPosition();
    ShowRestingPose();
}

void WormAIHandler::LayHiddenBubbles() {
    SharedList<int> colors;
    BubblePuzzle::main()->BossAIBubble_GetRemainColor(colors);
    PointList row;
    // A worm in row 3 lays into row 5.
    BubblesFooter::GetSameLinePoints({0, mBubbleParent->GetIsPoint().y + 2}, row);
    PointList vacant;
    for (const BlockPoint cell : row) {
        if (Board()->IsValidPoint(cell) && !Board()->Get(cell)) vacant.Add(cell);
    }
    // Counts tries, not successes: with a count of 4 and one failed creation, three bubbles are
    // laid.
    for (int laid = 0; laid < mCoverCount && !vacant.empty(); ++laid) {
        const BlockPoint cell = TakeRandom(vacant);
        const auto bubble = Board()->BossAIBubble_CreateNormal(cell, PickRandom(colors));
        if (!bubble) continue;
        bubble->transform()->SetLocalScale(Vector3(HIDDEN_SCALE));
        mLaid.emplace_back(bubble);
    }
}

Routine WormAIHandler::CoWormAnimation() {
    // Taken once, so the whole brood leaves from the same spot.
    const Vector3 origin = CellPosition(mBubbleParent);
    LayHiddenBubbles();
    while (!mLaid.empty()) {
        const Lease bubble = mLaid.front();
        if (IsOnBoard(bubble)) {
            const Ref<Transform> body = bubble->transform();
            BeginMotion(bubble.gameObject())
                .Append(Tweens::LocalMove(body, CellPosition(bubble.ref()), 0.2f))
                .Join(Tweens::Scale(body, Vector3(1), 0.2f));
            // Placed after BeginMotion, which completes any older motion and would move the body
            // off this spot again.
            body->SetLocalPosition(origin);
            body->SetLocalScale(Vector3(EGG_SCALE));
            bubble->SetDepthOffset(CrossBoard::BUBBLE_DEPTH + TRAVEL_DEPTH);
            bubble->mBubbleState = BubbleState::Flying;
        }
        // Slightly longer than the 0.2 second flight, so the bubble has landed before it hatches.
        // One that has lost its cell costs the same wait.
        co_await CoroutineTool::waitForSeconds_0_25;
        Hatch(bubble);
        mLaid.erase(mLaid.begin());
    }
    co_await CoroutineTool::waitForEndOfFrame;
}

// Ends the egg stage from any point of it: hidden, in flight or landed. Scale and depth are
// restored even off the board, but a resting place needs a cell.
void WormAIHandler::Hatch(const Lease<BubbleWidget>& bubble) {
    if (!bubble) return;
    bubble->transform()->SetLocalScale(Vector3(1));
    bubble->SetDepthOffset(CrossBoard::BUBBLE_DEPTH);
    if (IsOnBoard(bubble)) bubble->SetReStayPosition();
}
