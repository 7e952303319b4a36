/*
 * Spawns store entries from the pool's templates and fills them from the store table. Awake looks
 * up just the child widgets that the entry's kind has and leaves the other references null;
 * SetData then writes to whatever was found. That is why Awake has to run before SetData: until
 * then there is nothing to write to.
 */
#include "lua_api/screens/store_item.h"

#include <algorithm>

#include "assets/pools/spawn.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "data/typed_rows.h"
#include "foundation/text/format.h"
#include "ui/w4ui_prefs.h"
#include "widgets/text/ui_label.h"

namespace {

void ShowCount(Ref<UILabel> label, int count) {
    if (label) label->SetText(Format("x{0}", count));
}

}  // namespace

EnumTable<BubbleStoreItem::StoreItem> EnumNames(BubbleStoreItem::StoreItem) {
    using enum BubbleStoreItem::StoreItem;
    return {
        {"PackageItem", PackageItem}, {"GoldItem", GoldItem}, {"NoAdsItem", NoAdsItem}, {"FreeAdsItem", FreeAdsItem}};
}

REGISTER_TYPE(BubbleStoreItem, Component, "BubbleStoreItem") {
    type.Field("kStoreType", &BubbleStoreItem::kStoreType);
}

Ref<BubbleStoreItem> BubbleStoreItem::CreatePack(Ref<GameObject> parent) {
    return Spawn<BubbleStoreItem>(parent, "addons/parvos/StoreItem");
}

Ref<BubbleStoreItem> BubbleStoreItem::CreateGold(Ref<GameObject> parent) {
    return Spawn<BubbleStoreItem>(parent, "addons/parvos/GoldBuyItem");
}

Ref<BubbleStoreItem> BubbleStoreItem::CreateNoADS(Ref<GameObject> parent) {
    return Spawn<BubbleStoreItem>(parent, "addons/parvos/NoADSItem");
}

Ref<BubbleStoreItem> BubbleStoreItem::CreateFreeADS(Ref<GameObject> parent) {
    return Spawn<BubbleStoreItem>(parent, "addons/parvos/FreeADSItem");
}

std::string BubbleStoreItem::GetUri(int packId) {
    // The ids must stay consecutive, as the picture's number is the distance from the first id:
    // 11001 gives STORE-02 and 11005 gives STORE-06.
    if (std::ranges::count(GoldIDArray, packId))
        return Format("addons/textures/STORE-0{0}", packId - GoldIDArray[0] + 2);
    if (std::ranges::count(PackIDArray, packId)) {
        // Packs count from 1, so 11009 gives STORE-PACK-03.
        return Format("addons/textures/STORE-PACK-0{0}", packId - PackIDArray[0] + 1);
    }
    return {};
}

void BubbleStoreItem::Awake() {
    if (kStoreType == StoreItem::GoldItem) {
        mItemNumber = W4UIPrefs::FindCall_label(gameObject(), "TEXT");
        mItemGold = W4UIPrefs::FindCall_LazySprite(gameObject(), "Buy/GOLD");
    }
    if (kStoreType != StoreItem::PackageItem) return;
    for (std::size_t slot = 0; slot < NUM; ++slot) {
        mGoItemArray[slot] = W4UIPrefs::GO_FindCall_X(gameObject(), Format("Item-{0}", slot + 1));
        mItemNumArray[slot] = W4UIPrefs::FindCall_label(mGoItemArray[slot], "TEXT");
        // The slots stay hidden until SetData finds a row that fills them.
        if (mGoItemArray[slot]) mGoItemArray[slot]->SetActive(false);
    }
    mItemGold = W4UIPrefs::FindCall_LazySprite(gameObject(), "SCALE/PACK");
}

void BubbleStoreItem::SetData(int excelId) {
    const auto row = mb_data_store_list::Find(excelId);
    if (!row) return;
    if (mItemGold) {
        mItemGold->SetFileUri(GetUri(row->id));
        mItemGold->MakePixelPerfect();
    }
    ShowCount(mItemNumber, row->addGold);
    for (std::size_t slot = 0; slot < NUM; ++slot) {
        // The last slot shows the gold; the slots before it share one count, so an item value of 2
        // puts "x2" on all three.
        ShowCount(mItemNumArray[slot], slot == NUM - 1 ? row->addGold : row->item);
        // One value decides for the whole pack: with an item value of 0 the gold slot is hidden
        // too.
        if (mGoItemArray[slot]) mGoItemArray[slot]->SetActive(row->item > 0);
    }
}
