// The list of things to buy, on the object that scrolls. It makes an item for each row of the store table and lays
// them out; the store's script finds them through the module "ParvoStore" and gives them their buttons' meaning.
#pragma once

#include <map>

#include "lua_api/screens/store_item.h"

class V7UIScrollObjects;

class BubbleStoreHandler final : public Component {
public:
    static void Register();
    // Of the list that started last. The items exist from the end of its first frame.
    static Ref<GameObject> GetStoreItem(int id);

    void ShowLess();
    void ShowMore();

private:
    void Awake() override;
    void Start() override;

    Routine CoCreateItems();
    void CreateItem(Ref<BubbleStoreItem> (*create)(Ref<GameObject> parent), int id);
    void ScrollToTop();

    static inline std::map<int, Ref<BubbleStoreItem>> mDictItems;

    Ref<V7UIScrollObjects> mTarget;
};
