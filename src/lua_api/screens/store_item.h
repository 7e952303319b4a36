// One entry of the store's list, filled from its row of the store table.
#pragma once

#include <array>
#include <string>

#include "platform/engine/scene.h"

class UILabel;
class VexilLazyTexture;

class BubbleStoreItem final : public Component {
public:
    enum class StoreItem : int { PackageItem, GoldItem, NoAdsItem, FreeAdsItem };

    // The slots of a pack: the three boosters, then gold.
    static constexpr int NUM = 4;

    static constexpr int FreeADS = 11000;
    static constexpr std::array GoldIDArray = {11001, 11002, 11003, 11004, 11005};
    static constexpr int NoADS = 11006;
    static constexpr std::array PackIDArray = {11007, 11008, 11009, 11010, 11011};

    // Nothing when the pool has no template for the kind.
    static Ref<BubbleStoreItem> CreatePack(Ref<GameObject> parent);
    static Ref<BubbleStoreItem> CreateGold(Ref<GameObject> parent);
    static Ref<BubbleStoreItem> CreateNoADS(Ref<GameObject> parent);
    static Ref<BubbleStoreItem> CreateFreeADS(Ref<GameObject> parent);
    // The picture of a store id; empty when it has none.
    static std::string GetUri(int packId);

    // Does nothing for an id without a row.
    void SetData(int excelId);

    // A gold item has the children "TEXT" and "Buy/GOLD"; a pack has "SCALE/PACK" and "Item-1" to "Item-4", each
    // with a "TEXT".
    StoreItem kStoreType = StoreItem::GoldItem;

private:
    void Awake() override;

    std::array<Ref<GameObject>, NUM> mGoItemArray;
    std::array<Ref<UILabel>, NUM> mItemNumArray;
    Ref<VexilLazyTexture> mItemGold;
    Ref<UILabel> mItemNumber;
};

EnumTable<BubbleStoreItem::StoreItem> EnumNames(BubbleStoreItem::StoreItem);
