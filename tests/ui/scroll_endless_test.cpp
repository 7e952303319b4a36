/*
 * Tests a list that shows many entries through seven recycled slots. Make builds the list for one
 * direction, and the tests then drag, jump or page through it. They read the slots' gids and
 * positions and the fill notes that slots leave when they take an entry. Positions are measured
 * along mForward, so the same expectations serve every direction.
 */
#include "ui/scroll/scroll_endless.h"

#include <set>

#include "ui/scroll/scroll_surface.h"
#include "ui_test.h"

using Side = V7UIScrollEndless::Side;

// Stands outside the unnamed namespace so that GoogleTest can find it by the type of Side. The
// lookup needs enum values that count up from zero in the order of EnumNames.
static void PrintTo(Side side, std::ostream* out) {
    *out << EnumNames(side)[static_cast<std::size_t>(side)].first;
}

namespace {

// Seven slots of 200 in a clip area of 400.
class EndlessList : public UiTest {
protected:
    void Make(Side side, int entries) {
        const auto area = Show(R"({
            "components": {"UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 400, 400], "clipSoftness": [0, 0]},
                           "V7UIScrollView": {"side": "ScrollLoop"},
                           "BoxCollider": {"size": [400, 400, 0]}, "V7UIDragScrollView": {}},
            "children": [{"name": "List", "components": {"V7UIScrollEndless": {"spacing": 200, "SURFACE_NUM": 7}},
                          "children": [{"name": "Marker", "tag": "HideWithIn", "position": [5000, 5000]}]}]})");
        // Forward is the way entries count up: right, down, or up for VerticalBottom. The view's
        // scale takes its absolute value, so dragging works along that axis alone.
        mForward = side == Side::Horizontal ? Vector2(1, 0) : Vector2(0, side == Side::Vertical ? -1 : 1);
        area->GetComponent<V7UIScrollView>()->scale = {glm::abs(mForward), 0};
        mList = area->GetComponentInChildren<V7UIScrollEndless>();
        mList->side = side;
        mList->PrefabSurf = Template(
            R"({"components": {"UIWidget": {"width": 200, "height": 200}, "ScrollSurface": {"m_addon": "probe"}}})");
        // Side and prefab are set before the list wakes and builds its slots; the capacity comes
        // last.
        mList->ForceAwake();
        mList->Init();
        mList->SetCapacity(entries);
        // The first entries are filled in later frames, so their fill notes are not lost here.
        TakeNotes();
    }

    std::set<int> Shown() const {
        std::set<int> entries;
        for (const auto& slot : mList->GetTab()) {
            if (slot->gameObject()->activeSelf()) entries.insert(slot->gid());
        }
        return entries;
    }
    // How far forward of the centre the entry is.
    float PlaceOf(int entry) const {
        for (const auto& slot : mList->GetTab()) {
            if (slot->gid() == entry) return glm::dot(Vector2(slot->transform()->localPosition()), mForward);
        }
        // Not a number fails every EXPECT_NEAR, so an entry without a slot cannot pass by chance.
        return std::nanf("");
    }

    Ref<V7UIScrollEndless> mList;
    Vector2 mForward;
};

class EndlessSides : public EndlessList, public testing::WithParamInterface<Side> {};

TEST_P(EndlessSides, SevenSlotsShowAHundredEntriesFromEndToEnd) {
    Make(GetParam(), 100);
    std::multiset<int> filled;
    mOnNote = [&](Ref<GameObject> slot, const std::string& note) {
        if (note == "fill") filled.insert(slot->GetComponent<ScrollSurface>()->gid());
    };
    const auto expectEachFilledOnce = [&](int entries) {
        // Erasing by key returns how many were there, so a missing fill and a double one both
        // fail. The set ends up empty for the next trip.
        for (int entry = 0; entry < entries; ++entry) EXPECT_EQ(filled.erase(entry), 1u) << entry;
        EXPECT_THAT(filled, IsEmpty());
    };
    const auto travel = [&](Vector2 way) {
        for (int i = 0; i < 45; ++i) {
            Fling(-way * 150.0f, way * 400.0f, i % 2 ? 20 : 5);
            RunFrames(30);
        }
        RunSeconds(2);
    };

    travel(-mForward);
    // The clip area ends 200 from the centre and a slot reaches 100 from its own, so the last
    // entry rests at 100.
    EXPECT_NEAR(PlaceOf(99), 100, 1);
    EXPECT_EQ(*Shown().rbegin(), 99);
    expectEachFilledOnce(100);

    // The last five entries have kept their slots; the other two slots had run past the end.
    travel(mForward);
    expectEachFilledOnce(95);
    for (int entry = 0; entry < 7; ++entry) EXPECT_NEAR(PlaceOf(entry), ToFloat(200 * entry - 100), 1);
    EXPECT_EQ(mList->transform()->childCount(), 7 + 1);
}

INSTANTIATE_TEST_SUITE_P(, EndlessSides, testing::Values(Side::Horizontal, Side::Vertical, Side::VerticalBottom));

TEST_F(EndlessList, AJumpShowsTheEntriesAroundTheIndex) {
    Make(Side::Vertical, 100);
    // Three entries stand on either side: 50 gives 47 to 53. Near the end the window is held back,
    // so 98 gives 93 to 99, and 1 gives 0 to 6. The chosen entry is centred all the same.
    for (const auto& [index, first] : {std::pair{50, 47}, {98, 93}, {1, 0}}) {
        mList->RestrainScroll(index);
        EXPECT_EQ(*Shown().begin(), first);
        EXPECT_EQ(*Shown().rbegin(), first + 6);
        EXPECT_NEAR(PlaceOf(index), 0, 1);
    }
}

TEST_F(EndlessList, AShortListFillsItsEntriesAlsoAfterAResetAndShowsItsMarker) {
    Make(Side::Horizontal, 2);
    mList->ResetPosition();
    RunFrames(2);
    EXPECT_THAT(TakeNotes(), testing::UnorderedElementsAre("Scroll-0: fill", "Scroll-1: fill"));
    EXPECT_TRUE(Child(mList->gameObject(), "Marker")->gameObject()->activeSelf());
    mList->SetCapacity(7);
    EXPECT_FALSE(Child(mList->gameObject(), "Marker")->gameObject()->activeSelf());
}

TEST_F(EndlessList, ASpacingOfZeroRecyclesNothing) {
    Make(Side::Horizontal, 100);
    mList->spacing = 0;
    Pull({}, {-2000, 0});
    EXPECT_EQ(*Shown().rbegin(), 6);
}

TEST_F(EndlessList, ACarouselTurnsThePageOnceADragPassesTheTolerance) {
    for (const Side side : {Side::Horizontal, Side::Vertical}) {
        Make(side, 5);
        std::vector<int> pages;
        mList->onDragingPage = [&](int page) { pages.push_back(page); };
        mList->SetCenterOnChild(true);
        mList->SetCenterOnIndex(2);
        RunSeconds(2);
        // From page 2, a drag of 15 is too short and reports 2 again, 60 turns one page to 3, 60
        // back returns to 2, and 390 covers nearly two slots of 200 and reaches 0.
        for (const float way : {-15.0f, -60.0f, 60.0f, 390.0f}) {
            Fling({}, mForward * way);
            RunSeconds(2);
            EXPECT_NEAR(PlaceOf(pages.back()), 0, 1);
        }
        EXPECT_THAT(pages, ElementsAre(2, 2, 3, 2, 0));
        EXPECT_THAT(TakeNotes(), testing::Contains("Scroll-3: nearest").Times(1));

        mList->SetCenterOnIndex(99);
        Fling({}, mForward * -15.0f);
        EXPECT_THAT(pages, ElementsAre(2, 2, 3, 2, 0, 0)) << "an index that is no slot is forgotten";
        // Both rounds build their view in the same place, so the first must be gone before the
        // second is dragged.
        DestroyImmediate(mList->scrollView()->gameObject());
    }
}

}  // namespace
