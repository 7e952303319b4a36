// The cat blows fog over a bubble, and the spider spins a web over one.
#include "assets/audio/sounds.h"
#include "board/grid/cross_board.h"
#include "foundation/coroutine_tool.h"
#include "puzzle/creatures/roaming_creature.h"
#include "puzzle/creatures/widget_motion.h"

// One spell shared by its subclasses, which differ in the Cover they hand over: which cover is
// made, how deep it lies, how it sounds and how small it starts.
class CoveringCreature : public RoamingCreature {
protected:
    struct Cover {
        std::string_view routine;
        int type;
        int depth;
        int sound;
        // As it leaves the creature's mouth.
        float startScale;
    };

    CoveringCreature(const Kind& kind, const Cover& cover) : RoamingCreature(kind), mCover(cover) {}

private:
    static constexpr Vector3 MOUTH{0, -20, 0};

    void StartSpell() final { Cast(mCover.routine, CoCoverAnimation()); }
    Routine CoCoverAnimation();
    Ref<BubbleWidget> CoverRandomBubble() const;

    const Cover mCover;
};

class CatAIHandler final : public CoveringCreature {
public:
    CatAIHandler()
        : CoveringCreature({.type = BubbleType::Cat, .body = "CAT", .reach = 1, .hurtSound = Sound::HurtCat},
                           {.routine = "CoCatAnimation",
                            .type = BubbleType::WaterFog,
                            .depth = 12,
                            .sound = Sound::SpellFog,
                            .startScale = 0.56f}) {}
};

class SpiderAIHandler final : public CoveringCreature {
public:
    SpiderAIHandler()
        : CoveringCreature({.type = BubbleType::Spider, .body = "SPIDER", .reach = 1, .hurtSound = Sound::HurtSpider},
                           {.routine = "CoSpiderAnimation",
                            .type = BubbleType::Rope,
                            .depth = 6,
                            .sound = Sound::SpellWeb,
                            .startScale = 0.52f}) {}

private:
    static constexpr int MOST_WEBS_ON_SCREEN = 3;

    bool IsCastDue() override;
    void RestartJumpRound() override { mJumpRoundCount.RestartAhead(); }
};

REGISTER_TYPE(CatAIHandler, EntityAIHandler, "CatAIHandler") {}
REGISTER_TYPE(SpiderAIHandler, EntityAIHandler, "SpiderAIHandler") {}

// Creates the cover on the board at once, in the cell of the bubble picked. The result is empty
// when the host has left its cell during the wind-up, or when no bubble can be covered.
Ref<BubbleWidget> CoveringCreature::CoverRandomBubble() const {
    if (!IsOnBoard(mBubbleParent)) return {};
    BubbleList bubbles;
    Board()->GetRemainCoverableBubbles(bubbles, TARGET_ROW_OFFSET, true);
    const auto target = PickRandom(bubbles);
    return target ? Board()->CreateFogCover(target->GetIsPoint(), mCover.type, mCover.depth) : nullptr;
}

Routine CoveringCreature::CoCoverAnimation() {
    co_await CoWindUp(0.2f, mCover.sound);
    const Lease cover = CoverRandomBubble();
    if (cover) {
        // The cover already belongs to its target cell and is moved back to the mouth just for
        // show. A host at (100, 50) puts it at (100, 30). Using the host's local position relies
        // on both having the same parent.
        cover->transform()->SetLocalPosition(mBubbleParent->transform()->localPosition() + MOUTH);
        cover->transform()->SetLocalScale({mCover.startScale, mCover.startScale, 1});
        co_await CoroutineTool::waitForSeconds_0_12;
    }
    // Asked again because the cover may have gone during the wait. An empty lease fails this test
    // too, so a spell without a target comes through here unharmed.
    if (IsOnBoard(cover)) {
        // Both tweens start together, so the cover reaches full size at 0.2 seconds and its cell
        // at 0.3.
        BeginMotion(cover.gameObject())
            .Append(Tweens::LocalMove(cover->transform(), CellPosition(cover.ref()), 0.3f))
            .Join(Tweens::Scale(cover->transform(), Vector3(1), 0.2f));
    }
    // Reached with or without a cover, so the creature counts as casting for this time in both
    // cases.
    co_await CoroutineTool::waitForSeconds_0_8;
}

// Limits the webs by holding back the cast counter. With two webs the counter advances as usual;
// with three it is restarted instead of advanced, and its state after that restart is the answer.
bool SpiderAIHandler::IsCastDue() {
    BubbleList webs;
    Board()->GetCovers(webs, BubbleType::Rope, true);
    if (webs.size() < MOST_WEBS_ON_SCREEN) return mCastRoundCount.Advance();
    mCastRoundCount.RestartAhead();
    return mCastRoundCount.IsDue();
}
