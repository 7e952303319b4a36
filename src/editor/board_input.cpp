#include "assets/scenes/scene_load.h"
#include "editor/bubble_creator.h"
#include "platform/engine/draw/camera.h"
#include "platform/engine/system/input.h"
#include "ui/animation/camera_fade.h"
#include "widgets/events/ui_camera.h"

namespace {

constexpr int LEFT_BUTTON = 0;
constexpr int RIGHT_BUTTON = 1;
// The steps are those of one frame.
constexpr float SCROLL_STEP = 5;
constexpr float ZOOM_STEP = 0.1f;
constexpr float SMALLEST_ZOOM = 0.5f;
constexpr float LARGEST_ZOOM = 1;

bool IsInside(const RectInt& area, Vector3 point) {
    const int x = ToInt(point.x);
    const int y = ToInt(point.y);
    return x >= area.xMin() && x < area.xMax() && y >= area.yMin() && y < area.yMax();
}

}  // namespace

void BubbleCreator::SetViewCamera() {
    if (W4UI2DParent::VexilCamera) viewCamera = W4UI2DParent::VexilCamera->cachedCamera();
}

void BubbleCreator::OnBoardUpdate() {
    HandleMouse();
    if (!HandleViewKeys()) HandleShapeKeys();
}

// Nothing outside the drawing area or where a popup lies over it. The point may be off the lattice.
std::optional<BlockPoint> BubbleCreator::CellUnder(Vector2 mousePosition) const {
    if (!viewCamera || UICamera::Raycast(mousePosition)) return {};
    const Vector3 world = viewCamera->ScreenToWorldPoint({mousePosition, 0});
    if (!IsInside(editCtrl->mDrawArea, editCtrl->TopSticker->transform()->InverseTransformPoint(world))) return {};
    return BubblesFooter::coordinate.WorldToPuzzle(editCtrl->drawBoard->transform()->InverseTransformPoint(world),
                                                   false);
}

void BubbleCreator::OnMouseLeftDrag(Vector2 mousePosition) {
    const auto cell = CellUnder(mousePosition);
    if (cell && IsCell(*cell) && BrushFits(*cell)) SetBubbles(*cell, LayerOf(currentBubble->t));
}

void BubbleCreator::OnMouseRightDrag(Vector2 mousePosition) {
    if (const auto cell = CellUnder(mousePosition)) DeleteBubbles(*cell, LayerOf(currentBubble->t).grid);
}

void BubbleCreator::OnMouseLeftClick(Vector2 mousePosition) {
    if (const auto cell = CellUnder(mousePosition)) AddTowLinesInGrid(*cell);
}

void BubbleCreator::OnMouseRightClick(Vector2 mousePosition) {
    if (const auto cell = CellUnder(mousePosition)) DeleteTowLinesInGrid(*cell);
}

// A button draws only while a press that went down on this screen, in view and over no widget, is held: the press
// that closed the level of a trial, or a popup, belongs to what it closed, and so does a second click of it that lands
// while the editor still loads or fades in.
void BubbleCreator::HandleMouse() {
    const Vector2 mouse = Input::mousePosition();
    const bool inView = !SceneLoad::IsLoading() && !CameraFade::IsCovering();
    for (const int button : {LEFT_BUTTON, RIGHT_BUTTON}) {
        bool& press = mBoardPress[static_cast<std::size_t>(button)];
        if (Input::GetMouseButtonDown(button))
            press = inView && !UICamera::hoveredObject() && !UICamera::Raycast(mouse);
        if (!Input::GetMouseButton(button)) press = false;
    }
    const bool left = mBoardPress[LEFT_BUTTON];
    const bool right = mBoardPress[RIGHT_BUTTON];
    if ((left || right) && Input::GetKey(KeyCode{'x'}))
        return left ? OnMouseLeftClick(mouse) : OnMouseRightClick(mouse);

    editPrevPoint = NO_POINT;
    if (left) {
        OnMouseLeftDrag(mouse);
    } else if (right) {
        OnMouseRightDrag(mouse);
    }
}

bool BubbleCreator::HandleViewKeys() {
    const Ref<Transform> board = editCtrl->transform();
    const bool down = Input::GetKey(KeyCode::DownArrow);
    if (down || Input::GetKey(KeyCode::UpArrow)) {
        board->SetLocalPosition(board->localPosition() + Vector3(0, down ? -SCROLL_STEP : SCROLL_STEP, 0));
        return true;
    }
    const Vector3 zoom = board->localScale();
    if (Input::GetKey(KeyCode::LeftArrow) && zoom.x > SMALLEST_ZOOM) {
        board->SetLocalScale(zoom - ZOOM_STEP);
        return true;
    }
    if (Input::GetKey(KeyCode::RightArrow) && zoom.x < LARGEST_ZOOM) board->SetLocalScale(zoom + ZOOM_STEP);
    return false;
}

// A preset wipes the board, so it takes both keys going down in the very same frame.
void BubbleCreator::HandleShapeKeys() {
    if (!Input::GetKeyDown(KeyCode::LeftControl)) return;
    for (int digit = 1; digit < static_cast<int>(BOARD_SHAPE::MAX_COUNT); ++digit) {
        const auto shape = static_cast<BOARD_SHAPE>(digit);
        if (Input::GetKeyDown(static_cast<KeyCode>('0' + digit))) return OnMakeBoard(shape, GetMaxShapeSize(shape));
    }
}
