/*
 * Shows one portrait for each distinct type among the hosts in mBossAIBubbles, up to three. The
 * sprites are looked up once, in Awake; each BossAIArrange then gathers the types afresh, in the
 * order of that list, and the number found picks the row of LAYOUTS that sets width and offsets.
 */
#include "puzzle/creatures/boss_ai_face_handler.h"

#include "puzzle/bubble_puzzle.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"

REGISTER_TYPE(BossAIFaceHandler, Component, "BossAIFaceHandler") {}

namespace {

struct Layout {
    int width;
    std::array<float, BossAIFaceHandler::MAX_NUM> x;
};
// For one, two and three kinds.
constexpr std::array<Layout, BossAIFaceHandler::MAX_NUM> LAYOUTS = {
    {{200, {0}}, {170, {-90, 90}}, {130, {-134, 0, 134}}}};
constexpr float FACE_Y = 20;

std::vector<int> KindsOnBoard() {
    std::vector<int> kinds;
    const auto puzzle = BubblePuzzle::main();
    if (!puzzle) return kinds;
    for (const auto& host : puzzle->grid->mBossAIBubbles) {
        // The cap keeps the count within LAYOUTS, which has no row for a fourth kind.
        if (kinds.size() < LAYOUTS.size() && std::ranges::count(kinds, host->type()) == 0)
            kinds.push_back(host->type());
    }
    return kinds;
}

}  // namespace

void BossAIFaceHandler::Awake() {
    for (std::size_t i = 0; i < mBossAIFace.size(); ++i)
        mBossAIFace[i] = W4UIPrefs::FindCall_sprite(gameObject(), "FACE-" + std::to_string(i + 1));
}

void BossAIFaceHandler::BossAIArrange() {
    const std::vector<int> kinds = KindsOnBoard();
    for (std::size_t i = 0; i < mBossAIFace.size(); ++i) {
        const Ref<UISprite> face = mBossAIFace[i];
        if (!face) continue;
        face->gameObject()->SetActive(i < kinds.size());
        if (i >= kinds.size()) continue;
        // With no kinds the loop has already moved on, so the index can't fall below zero. Two
        // kinds pick row 1: 170 wide, at -90 and 90.
        const Layout& layout = LAYOUTS[kinds.size() - 1];
        face->transform()->SetLocalPosition({layout.x[i], FACE_Y, 0});
        face->SetWidth(layout.width);
        CrossBoard::BossAIBubble_TutoFace(face, kinds[i]);
    }
}
