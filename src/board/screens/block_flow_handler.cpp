/*
 * Measures the area between two marker objects and hands out random points on its horizontal edges
 * to the scripts. Awake makes the area the current one and asks the Container's StretchedSticker
 * for a layout after stretching; DoSticker then takes the size, and the edge functions use it.
 * Until that has happened the size is the initial 2 by 2, so points lie within one unit of the
 * centre.
 */
#include "board/screens/block_flow_handler.h"

#include "lua_core/lua_rgs_helper.h"
#include "ui/layout/stretched_sticker.h"
#include "widgets/ui_tools.h"

REGISTER_TYPE(BlockFlowHandler, Component, "BlockFlowHandler") {
    type.Field("bottomPosition", &BlockFlowHandler::bottomPosition)
        .Field("topPosition", &BlockFlowHandler::topPosition)
        .Field("Container", &BlockFlowHandler::Container);
}

void BlockFlowHandler::Awake() {
    main = this;
    if (const auto sticker = StretchedSticker::Of(Container)) sticker->LayOutAfterStretching(this);
}

void BlockFlowHandler::OnDestroy() {
    main = nullptr;
}

void BlockFlowHandler::DoSticker() {
    if (!StretchedSticker::Of(Container)) return;
    // Brings a marker's origin into this object's own space, so the two can be subtracted whatever
    // parents they have.
    const auto placeOf = [this](Ref<GameObject> marker) {
        return MultiplyPoint(UIMath::LocalToAncestor(marker->transform(), transform()), {});
    };
    const Vector3 span = glm::abs(glm::ceil(placeOf(topPosition) - placeOf(bottomPosition)));
    mRawWidth = ToInt(span.x);
    // Rounded up to an even number so that the halves are whole and the edges symmetrical: a span
    // of 101 becomes 102, with edges at -51 and 51.
    mRawHeight = ToInt(std::ceil(span.y / 2) * 2);
    topPosition->SetActive(false);
    bottomPosition->SetActive(false);
}

float BlockFlowHandler::RandomX() const {
    const float half = ToFloat(mRawWidth / 2);
    return Random::Looks().Range(-half, half);
}

Vector2 BlockFlowHandler::GetTopPosition() const {
    return {RandomX(), ToFloat(-mRawHeight / 2)};
}

Vector2 BlockFlowHandler::GetBottomPosition() const {
    return {RandomX(), ToFloat(mRawHeight / 2)};
}

void BlockFlowHandler::Register() {
    const auto asking = [](Vector2 (BlockFlowHandler::*edge)() const) {
        // The area is looked up at each call, not at registration, so the module can be registered
        // before any area exists.
        return [edge] {
            const Vector2 point = main ? (*main.*edge)() : Vector2();
            return std::tuple(point.x, point.y);
        };
    };
    Lua::RgsM("BlockFlowing")
        .FunctionX("GetTopPosition", asking(&BlockFlowHandler::GetTopPosition))
        .FunctionX("GetBottomPosition", asking(&BlockFlowHandler::GetBottomPosition));
}
