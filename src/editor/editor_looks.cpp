#include "editor/editor_looks.h"

#include "board/grid/cross_board.h"
#include "board/widget/looks.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/ui_tools.h"

namespace {

// Null for a type that has a look of its own.
const char* StandInSprite(const BubbleData::Bubble& record) {
    switch (record.t) {
        case BubbleType::Fusion: return record.c == BubbleColor::Random ? "EDIT-FUSION-RANDOM" : "EDIT-FUSION";
        case BubbleType::Pinata: return "EDIT-PINATA";
        default: return nullptr;
    }
}

// Play settles a random colour before it draws, so these looks know only the seven. The eighth is the random one's.
BubbleData::Bubble WithKnownColor(BubbleData::Bubble record) {
    using namespace BubbleType;
    if (BubblePredicates::IsOneOf(record.t, {Morph, LargeBalloon, Wing}) && record.c > BubbleColor::ColorMax)
        record.c = BubbleColor::ColorMax;
    return record;
}

}  // namespace

void ShowInEditor(Ref<BubbleWidget> widget, BubbleData::BubblePtr record, int depth) {
    widget->SetData(BubbleData::Share(WithKnownColor(*record)), BubbleState::Idle, depth);
    if (const char* sprite = StandInSprite(*record)) ShowSprite(widget->mBubbleSprite, sprite);
    ShowCreator(*widget);
    CrossBoard::BossAIBubble_HideLifeBar(widget);
    widget->mBubbleInfo = std::move(record);
}

void ShowAsIcon(Ref<BubbleWidget> widget, BubbleData::BubblePtr record, float side) {
    ShowInEditor(widget, std::move(record), CrossBoard::BUBBLE_DEPTH);
    const Ref<Transform> node = widget->transform();
    const auto bounds = UIMath::CalculateRelativeWidgetBounds(node);
    const float scale = side / std::max({bounds.size().x, bounds.size().y, 1.0f});
    node->SetLocalScale(Vector3(scale));
    node->SetLocalPosition(bounds.center() * -scale);
}
