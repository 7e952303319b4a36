#include <algorithm>
#include <limits>

#include "platform/engine/draw/camera.h"
#include "widgets/ui_root.h"
#include "widgets/ui_tools.h"
#include "widgets/ui_widget.h"

namespace {

// Moves its widget, which others place freely, as little as it takes to keep it wholly on the screen, above a floor and
// below a ceiling: a word of praise over the side of the board, or a score over the shooter or under the counters. It
// works after the frame's tweens and animations, from where its object was placed, so a pooled widget starts afresh.
class KeepOnScreen final : public Component {
public:
    // Units kept free at the left and right edges.
    float margin = 0;
    // Units from the bottom and from the top of the screen that the widget stays clear of: the shooter, the counters.
    float floor = 0;
    float ceiling = 0;
    // Units above the middle of the screen that its top does not pass, to leave the middle to a banner there.
    float aboveMiddle = std::numeric_limits<float>::max();

private:
    void OnEnable() override { mShift = {}; }

    void LateUpdate() override {
        const auto widget = GetComponent<UIWidget>();
        const auto root = gameObject()->GetComponentInParent<UIRoot>();
        const auto camera = UITools::FindCameraForLayer(gameObject()->layer());
        if (!widget || !root || !camera || camera->pixelHeight() <= 0) return;

        const Ref<Transform> self = transform();
        const Ref<Transform> space = root->transform();
        const Vector3 placed = self->localPosition() - mShift;
        if (mShift != Vector3{0}) self->SetLocalPosition(placed);

        // The widget's corners, in units from the middle of the screen.
        const Vector4 box = widget->drawingDimensions();
        Vector2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (const Vector2& corner :
             {Vector2{box.x, box.y}, Vector2{box.x, box.w}, Vector2{box.z, box.y}, Vector2{box.z, box.w}}) {
            const Vector2 point{space->InverseTransformPoint(self->TransformPoint({corner, 0}))};
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        const float halfHeight = ToFloat(root->activeHeight()) * 0.5f;
        const float halfWidth = halfHeight * ToFloat(camera->pixelWidth()) / ToFloat(camera->pixelHeight());
        const Vector2 lowest{-halfWidth + margin, -halfHeight + floor};
        const Vector2 highest{halfWidth - margin, std::min(halfHeight - ceiling, aboveMiddle)};

        Vector2 move{0};
        for (const int axis : {0, 1}) {
            if (high[axis] - low[axis] > highest[axis] - lowest[axis]) {
                move[axis] = (lowest[axis] + highest[axis] - low[axis] - high[axis]) * 0.5f;
            } else if (low[axis] < lowest[axis]) {
                move[axis] = lowest[axis] - low[axis];
            } else if (high[axis] > highest[axis]) {
                move[axis] = highest[axis] - high[axis];
            }
        }
        if (move == Vector2{0}) {
            mShift = {};
            return;
        }
        const Vector3 from = self->position();
        const Vector3 to = space->TransformPoint(space->InverseTransformPoint(from) + Vector3{move, 0});
        const Ref<Transform> parent = self->parent();
        mShift = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
        self->SetLocalPosition(placed + mShift);
    }

    // What the last frame added to where the widget was placed, in its parent's units.
    Vector3 mShift{0};
};

}  // namespace

REGISTER_TYPE(KeepOnScreen, Component, "KeepOnScreen") {
    type.Field("margin", &KeepOnScreen::margin)
        .Field("floor", &KeepOnScreen::floor)
        .Field("ceiling", &KeepOnScreen::ceiling)
        .Field("aboveMiddle", &KeepOnScreen::aboveMiddle);
}
