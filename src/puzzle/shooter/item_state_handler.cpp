#include "puzzle/shooter/item_state_handler.h"

#include "board/model/bubble_tables.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/text/ui_label.h"

namespace {

constexpr Color LOCKED_TINT{0.62f, 0.62f, 0.68f, 0.7f};

}  // namespace

REGISTER_TYPE(ItemStateHandler, Component, "ItemStateHandler") {}

// A button in a hidden bar wakes after it was given its data.
void ItemStateHandler::Awake() {
    if (!mHasData) ResetToLockInit();
}

void ItemStateHandler::SetData(bool isUnlock, bool isUnlimit, int itemType, int itemCount) {
    mHasData = true;
    const bool isFree = isUnlock && isUnlimit;
    const bool isCounted = isUnlock && !isUnlimit;
    ShowChild("LOCK", !isUnlock);
    ShowChild("UNLIMIT", isFree);
    ShowChild("POP/GLOW", isFree);
    ShowChild("ADD", isCounted && itemCount <= 0);
    ShowChild("COUNT", isCounted && itemCount > 0);
    if (const auto count = W4UIPrefs::FindCall_label(gameObject(), "COUNT")) count->SetText(std::to_string(itemCount));
    // A locked booster shows its picture faded under the lock, so that the player sees what is to come.
    if (const auto picture = GetComponent<UISprite>()) {
        picture->SetSpriteName(itemType > 0 ? BubbleSprite::GetUri(itemType) : "");
        picture->SetColor(isUnlock ? Color::WHITE : LOCKED_TINT);
    }
}

void ItemStateHandler::ShowChild(std::string_view path, bool show) {
    if (const auto child = W4UIPrefs::GO_FindCall_X(gameObject(), path)) child->SetActive(show);
}
