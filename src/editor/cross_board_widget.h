// The faint circle under every cell of the editor's board, which shows where a bubble can go. It is pooled.
#pragma once

#include "platform/engine/scene.h"

class VexilLazyTexture;

class CrossBoardWidget final : public Component {
public:
    static Ref<CrossBoardWidget> Create(Ref<GameObject> parent);

    // Shows it at the size of a bubble.
    void SetData();

private:
    void Awake() override;

    Ref<VexilLazyTexture> mCircle;
};
