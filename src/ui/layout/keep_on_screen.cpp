#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/time.h"
#include "platform/engine/draw/camera.h"
#include "ui/w4ui_prefs.h"
#include "widgets/ui_root.h"
#include "widgets/ui_tools.h"
#include "widgets/ui_widget.h"

namespace {

// Moves its widget, which others place freely, as little as it takes to keep it wholly on the screen, above a floor and
// below a ceiling: a word of praise over the side of the board, or a score over the shooter or under the counters. It
// works after the frame's tweens and animations, from where its object was placed, so a pooled widget starts afresh.
//
// With `leftWall` and `rightWall`, the names of two widgets beside it, their inner edges take the place of the screen's
// sides: a score over the board stays between the board's walls.
//
// Those that are `apart` are laid out together, once a frame, so that none covers another: each one that does not
// `stay` steps up or down, as little as it takes and on the screen where it can, clear of every one that stays and of
// every one that came before it. A step is kept until the widget goes, so a score does not jump back when the one that
// it stepped over fades.
class KeepOnScreen final : public Component {
public:
    // Units kept free at the left and right edges.
    float margin = 0;
    std::string leftWall, rightWall;
    // Units from the bottom and from the top of the screen that the widget stays clear of: the shooter, the counters.
    float floor = 0;
    float ceiling = 0;
    // Units above the middle of the screen that its top does not pass, to leave the middle to a banner there.
    float aboveMiddle = std::numeric_limits<float>::max();
    bool apart = false;
    // With `apart`: it keeps its place, and the others step clear of it.
    bool stays = false;

private:
    // In units from the middle of the screen.
    struct Box {
        Vector2 low, high;
        bool Covers(const Box& other) const {
            return low.x < other.high.x + SIDE_GAP && other.low.x < high.x + SIDE_GAP && low.y < other.high.y + GAP &&
                   other.low.y < high.y + GAP;
        }
    };
    struct Placing {
        Box box, limits;
        Vector2 move{0};
    };
    // Kept between two that are apart, one above the other and side by side, where two numbers must not read as one.
    static constexpr float GAP = 6;
    static constexpr float SIDE_GAP = 16;

    void OnEnable() override {
        mShift = {};
        mStep = 0;
        if (apart) sApart.push_back(Ref(this));
    }

    void OnDisable() override { std::erase(sApart, Ref(this)); }

    void LateUpdate() override {
        if (!apart) {
            if (const auto placing = Measure()) Shift(placing->move);
        } else if (std::exchange(sLaidOutFrame, Time::frameCount()) != Time::frameCount()) {
            LayOutApart();
        }
    }

    static void LayOutApart() {
        std::vector<Box> laidOut;
        const auto layOut = [&](bool isStaying) {
            for (const Ref<KeepOnScreen> item : std::vector(sApart)) {
                if (!item || item->stays != isStaying) continue;
                const auto placing = item->Measure();
                if (!placing) continue;
                laidOut.push_back(isStaying ? placing->box : item->StepClear(*placing, laidOut));
                item->Shift(placing->move + Vector2{0, item->mStep});
            }
        };
        layOut(true);
        layOut(false);
    }

    // The box of the widget of that name under the nearest of this one's parents that has one, in units from the middle
    // of the screen.
    std::optional<Box> BoxOf(const std::string& name, Ref<Transform> space) const {
        for (Ref<Transform> parent = transform()->parent(); parent; parent = parent->parent()) {
            const Ref<GameObject> found = W4UIPrefs::GO_FindCall_X(parent->gameObject(), name);
            const auto widget = found ? found->GetComponent<UIWidget>() : nullptr;
            if (!widget) continue;
            return BoxIn(*widget, space);
        }
        return {};
    }

    static Box BoxIn(const UIWidget& widget, Ref<Transform> space) {
        const Vector4 corners = widget.drawingDimensions();
        const Ref<Transform> own = widget.transform();
        Box box{Vector2{std::numeric_limits<float>::max()}, Vector2{std::numeric_limits<float>::lowest()}};
        for (const Vector2& corner : {Vector2{corners.x, corners.y}, Vector2{corners.x, corners.w},
                                      Vector2{corners.z, corners.y}, Vector2{corners.z, corners.w}}) {
            const Vector2 point{space->InverseTransformPoint(own->TransformPoint({corner, 0}))};
            box.low = glm::min(box.low, point);
            box.high = glm::max(box.high, point);
        }
        return box;
    }

    // Where the widget falls from its placement, kept on the screen. Nothing without a widget, a root or a camera.
    std::optional<Placing> Measure() {
        const auto widget = GetComponent<UIWidget>();
        const auto root = gameObject()->GetComponentInParent<UIRoot>();
        const auto camera = UITools::FindCameraForLayer(gameObject()->layer());
        if (!widget || !root || !camera || camera->pixelHeight() <= 0) return {};

        const Ref<Transform> self = transform();
        const Ref<Transform> space = root->transform();
        mPlaced = self->localPosition() - mShift;
        if (mShift != Vector3{0}) self->SetLocalPosition(mPlaced);
        mShift = {};

        Placing placing{.box = BoxIn(*widget, space), .limits = {}};
        Box& box = placing.box;
        const float halfHeight = ToFloat(root->activeHeight()) * 0.5f;
        const float halfWidth = halfHeight * ToFloat(camera->pixelWidth()) / ToFloat(camera->pixelHeight());
        float left = -halfWidth, right = halfWidth;
        if (const auto wall = leftWall.empty() ? std::nullopt : BoxOf(leftWall, space)) {
            left = std::max(left, wall->high.x);
        }
        if (const auto wall = rightWall.empty() ? std::nullopt : BoxOf(rightWall, space)) {
            right = std::min(right, wall->low.x);
        }
        const Box& limits = placing.limits = {{left + margin, -halfHeight + floor},
                                              {right - margin, std::min(halfHeight - ceiling, aboveMiddle)}};
        for (const int axis : {0, 1}) {
            float& move = placing.move[axis];
            if (box.high[axis] - box.low[axis] > limits.high[axis] - limits.low[axis]) {
                move = (limits.low[axis] + limits.high[axis] - box.low[axis] - box.high[axis]) * 0.5f;
            } else if (box.low[axis] < limits.low[axis]) {
                move = limits.low[axis] - box.low[axis];
            } else if (box.high[axis] > limits.high[axis]) {
                move = limits.high[axis] - box.high[axis];
            }
        }
        box.low += placing.move;
        box.high += placing.move;
        return placing;
    }

    // Keeps the step while the box covers none of those laid out; else takes the nearest step that puts it just above
    // or just below one of them and covers none, on the screen if it can. Gives the box where it ends.
    Box StepClear(const Placing& placing, const std::vector<Box>& laidOut) {
        const auto at = [&](float step) {
            return Box{placing.box.low + Vector2{0, step}, placing.box.high + Vector2{0, step}};
        };
        const auto isFree = [&](float step) {
            return std::ranges::none_of(laidOut, [&](const Box& other) { return at(step).Covers(other); });
        };
        if (isFree(mStep)) return at(mStep);

        const Box& limits = placing.limits;
        const float height = placing.box.high.y - placing.box.low.y;
        // Whether it leaves the screen, how far it moves, and the step.
        std::optional<std::tuple<bool, float, float>> best;
        for (const Box& other : laidOut) {
            for (const float low : {other.high.y + GAP, other.low.y - GAP - height}) {
                const float step = low - placing.box.low.y;
                const std::tuple candidate{low < limits.low.y || low + height > limits.high.y, std::abs(step - mStep),
                                           step};
                if (isFree(step) && (!best || candidate < *best)) best = candidate;
            }
        }
        if (best) mStep = std::get<2>(*best);
        return at(mStep);
    }

    // Moves the widget from its placement by so many units of the screen.
    void Shift(Vector2 move) {
        if (move == Vector2{0}) return;
        const Ref<Transform> self = transform();
        const Ref<Transform> space = gameObject()->GetComponentInParent<UIRoot>()->transform();
        const Vector3 from = self->position();
        const Vector3 to = space->TransformPoint(space->InverseTransformPoint(from) + Vector3{move, 0});
        const Ref<Transform> parent = self->parent();
        mShift = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
        self->SetLocalPosition(mPlaced + mShift);
    }

    static inline std::vector<Ref<KeepOnScreen>> sApart;
    static inline int sLaidOutFrame = -1;

    Vector3 mPlaced{0};
    // What the last frame added to where the widget was placed, in its parent's units.
    Vector3 mShift{0};
    // Up, in units of the screen, past those that it would cover.
    float mStep = 0;
};

}  // namespace

REGISTER_TYPE(KeepOnScreen, Component, "KeepOnScreen") {
    type.Field("margin", &KeepOnScreen::margin)
        .Field("leftWall", &KeepOnScreen::leftWall)
        .Field("rightWall", &KeepOnScreen::rightWall)
        .Field("floor", &KeepOnScreen::floor)
        .Field("ceiling", &KeepOnScreen::ceiling)
        .Field("aboveMiddle", &KeepOnScreen::aboveMiddle)
        .Field("apart", &KeepOnScreen::apart)
        .Field("stays", &KeepOnScreen::stays);
}
