/*
 * Builds the store's items once and afterwards only shows, hides and moves them. A coroutine
 * creates one item per id that has a table row and keeps it in a map by id, which all lists share.
 * ShowLess and ShowMore look the items up there and stack them downwards from y = 0, with Place
 * telling whether an id took up its position. Both return at once while the map is empty.
 */
#include "lua_api/screens/store_list.h"

#include "data/typed_rows.h"
#include "foundation/coroutine_tool.h"
#include "lua_core/lua_rgs_helper.h"
#include "ui/scroll/scroll_objects.h"

namespace {

// From the middle of one item to that of the next.
constexpr float BETWEEN_PACKS = 220;
constexpr float BETWEEN_KINDS = 190;
constexpr float BETWEEN_GOLDS = 160;

// What the short list shows below the free gold: a pack and two amounts of gold.
constexpr std::array GoodIDArray = {BubbleStoreItem::PackIDArray[2], BubbleStoreItem::GoldIDArray[0],
                                    BubbleStoreItem::GoldIDArray[1]};

// False when there is no such item.
bool Place(int id, float y) {
    const Ref<GameObject> item = BubbleStoreHandler::GetStoreItem(id);
    if (!item) return false;
    item->SetActive(true);
    item->transform()->SetLocalScale(Vector3(1));
    item->transform()->SetLocalPosition({0, y, 0});
    return true;
}

}  // namespace

REGISTER_TYPE(BubbleStoreHandler, Component, "BubbleStoreHandler") {}

void BubbleStoreHandler::Register() {
    Lua::RgsM("ParvoStore")
        .FunctionX("GetStoreItem", GetStoreItem)
        .FunctionX("ShowMore",
                   [](lua_State*) {
                       if (const auto list = Lua::GetComponent<BubbleStoreHandler>(1)) list->ShowMore();
                       return 0;
                   })
        .FunctionX("ShowLess", [](lua_State*) {
            if (const auto list = Lua::GetComponent<BubbleStoreHandler>(1)) list->ShowLess();
            return 0;
        });
}

Ref<GameObject> BubbleStoreHandler::GetStoreItem(int id) {
    // An entry that holds no item counts as missing, just like an unknown id.
    const auto found = mDictItems.find(id);
    return found != mDictItems.end() && found->second ? found->second->gameObject() : nullptr;
}

void BubbleStoreHandler::Awake() {
    mTarget = GetComponent<V7UIScrollObjects>();
}

void BubbleStoreHandler::Start() {
    StartCoroutine(CoCreateItems());
}

Routine BubbleStoreHandler::CoCreateItems() {
    // The map is static and emplace keeps an existing entry, so items of an earlier list would
    // otherwise block the new ones.
    mDictItems.clear();
    co_await CoroutineTool::waitForEndOfFrame;
    for (const int id : BubbleStoreItem::PackIDArray) CreateItem(BubbleStoreItem::CreatePack, id);
    CreateItem(BubbleStoreItem::CreateNoADS, BubbleStoreItem::NoADS);
    CreateItem(BubbleStoreItem::CreateFreeADS, BubbleStoreItem::FreeADS);
    for (const int id : BubbleStoreItem::GoldIDArray) CreateItem(BubbleStoreItem::CreateGold, id);
    ShowLess();
}

void BubbleStoreHandler::CreateItem(Ref<BubbleStoreItem> (*create)(Ref<GameObject> parent), int id) {
    const auto row = mb_data_store_list::Find(id);
    // Nothing is spawned for an id without a row, and the layout then treats it as missing.
    const auto item = row ? create(gameObject()) : nullptr;
    if (!item) return;
    item->gameObject()->SetName(row->cost);
    item->SetData(id);
    mDictItems.emplace(id, item);
}

void BubbleStoreHandler::ShowLess() {
    if (mDictItems.empty()) return;
    // ShowMore may have left everything visible, so all items are hidden before the few are
    // placed.
    for (const auto& [id, item] : mDictItems) {
        if (item) item->gameObject()->SetActive(false);
    }
    // With all four present they stand at 0, -190, -380 and -540.
    float y = Place(BubbleStoreItem::FreeADS, 0) ? -BETWEEN_KINDS : 0;
    if (Place(GoodIDArray[0], y)) y -= BETWEEN_KINDS;
    if (Place(GoodIDArray[1], y)) y -= BETWEEN_GOLDS;
    Place(GoodIDArray[2], y);
    ScrollToTop();
}

void BubbleStoreHandler::ShowMore() {
    if (mDictItems.empty()) return;
    // No hiding is needed first, because every id that CoCreateItems handles is placed here.
    float y = Place(BubbleStoreItem::FreeADS, 0) ? -BETWEEN_KINDS : 0;
    // A missing pack leaves its place empty; the other kinds close up.
    for (const int id : BubbleStoreItem::PackIDArray) {
        // With the free gold present the packs stand at -190, -410, -630, -850 and -1070.
        if (id != BubbleStoreItem::PackIDArray.front()) y -= BETWEEN_PACKS;
        Place(id, y);
    }
    // From here on y is the position of the last item placed, so it moves only when the next one
    // exists. After a last pack at -1070 this item stands at -1260 and the first gold at -1420.
    if (Place(BubbleStoreItem::NoADS, y - BETWEEN_KINDS)) y -= BETWEEN_KINDS;
    for (const int id : BubbleStoreItem::GoldIDArray) {
        if (Place(id, y - BETWEEN_GOLDS)) y -= BETWEEN_GOLDS;
    }
    ScrollToTop();
}

void BubbleStoreHandler::ScrollToTop() {
    if (mTarget) mTarget->ResetPosition(true);
}
