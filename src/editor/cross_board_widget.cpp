/*
 * Makes and sizes the marker circle of one board cell; Create spawns it, and SetData must follow
 * whenever the size of a bubble may have changed.
 */
#include "editor/cross_board_widget.h"

#include "assets/pools/spawn.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "board/model/lattice.h"

namespace {

constexpr float MARKER_ALPHA = 0.6f;

}  // namespace

REGISTER_TYPE(CrossBoardWidget, Component, "CrossBoardWidget") {}

Ref<CrossBoardWidget> CrossBoardWidget::Create(Ref<GameObject> parent) {
    return Spawn<CrossBoardWidget>(parent, "addons/parvos/CrossBoardWidget");
}

void CrossBoardWidget::Awake() {
    mCircle = transform()->Find("circle01")->GetComponent<VexilLazyTexture>();
    // Lets SetData give the width and height directly, without the texture's proportions
    // overriding them.
    mCircle->SetKeepAspectRatio(UIWidget::AspectRatioSource::Free);
}

void CrossBoardWidget::SetData() {
    const int size = ToInt(BubblesFooter::PixelSizeF);
    mCircle->SetFileUri("png/BBL-CIRCLE");
    mCircle->SetAlpha(MARKER_ALPHA);
    mCircle->SetDimensions(size, size);
}
