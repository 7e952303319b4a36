// The kinds of tween: straight to a value, a turn, along a path, and out and back through a series of jolts.
#include "platform/tween/tween_state.h"

namespace {

// Curves are walked as straight pieces, ten between two neighbouring points.
constexpr int SAMPLES_PER_SEGMENT = 10;
constexpr int MOST_JOLTS = 1000;

// How a motion reaches its value, so that ValueMotion, PathMotion and JoltMotion need not know
// whether it is a transform's or a caller's.
template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
};

// Throws for a false transform, at the call rather than at the first step.
Accessor<Vector3> Access(Ref<Transform> transform, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
    if (!transform) ThrowNullReference();
    return {[=] { return (*transform.*get)(); }, [=](Vector3 value) { (*transform.*set)(value); }};
}

Accessor<Vector3> LocalPositionOf(Ref<Transform> transform) {
    return Access(transform, &Transform::localPosition, &Transform::SetLocalPosition);
}

Accessor<Vector3> PositionOf(Ref<Transform> transform) {
    return Access(transform, &Transform::position, &Transform::SetPosition);
}

Accessor<Vector3> ScaleOf(Ref<Transform> transform) {
    return Access(transform, &Transform::localScale, &Transform::SetLocalScale);
}

float LengthOf(float value) {
    return std::abs(value);
}
float LengthOf(Vector3 value) {
    return glm::length(value);
}
// Colours get a fixed length, so that ValueMotion's Begin has one to return for them too.
float LengthOf(Color) {
    return 1;
}

// Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
float Snapped(float value) {
    return std::nearbyint(value);
}
Vector3 Snapped(Vector3 value) {
    return {Snapped(value.x), Snapped(value.y), Snapped(value.z)};
}
// Snapping leaves colours as they are; the overload lets ValueMotion call Snapped for any of its
// types.
Color Snapped(Color value) {
    return value;
}

template <class T>
class ValueMotion final : public Motion {
public:
    ValueMotion(Accessor<T> value, T end) : mValue(std::move(value)), mEnd(end) {}

    // The start is read here and not in the constructor, so changes to the value in between count.
    // Apply needs it, so Begin must come first.
    float Begin() override {
        mStart = mValue.get();
        return LengthOf(mEnd - mStart);
    }
    void Apply(const TweenState& tween, float t, float laps) override {
        // Laps carry on past the end: from 0 to 10, two laps and an eased 0.5 make a progress of
        // 2.5 and a value of 25.
        const float progress = tween.Eased(t) + laps;
        // At exactly 1 the end value itself is set, free of the rounding of an interpolation.
        const T value = progress == 1 ? mEnd : LerpUnclamped(mStart, mEnd, progress);
        mValue.set(tween.snapping ? Snapped(value) : value);
    }

private:
    Accessor<T> mValue;
    T mStart{};
    T mEnd;
};

class TurnMotion final : public Motion {
public:
    TurnMotion(Ref<Transform> transform, Vector3 degrees, RotateMode mode)
        : mTransform(transform), mTurn(degrees), mMode(mode) {}

    // mTurn comes in as the target angles, or as the turn itself for RotateMode::Add. For the
    // other modes it is replaced by the difference from the start, so Begin must run only once.
    float Begin() override {
        mStart = mTransform->localEulerAngles();
        if (mMode == RotateMode::Add) return glm::length(mTurn);
        mTurn -= mStart;
        // Takes whole turns off each axis, leaving at most half a turn. From 350 to 10 the
        // difference is -340; -340 / 360 rounds to -1, and -340 + 360 leaves a turn of 20.
        if (mMode == RotateMode::Shortest) mTurn -= 360.0f * Snapped(mTurn / 360.0f);
        return glm::length(mTurn);
    }
    void Apply(const TweenState& tween, float t, float laps) override {
        mTransform->SetLocalEulerAngles(mStart + mTurn * (tween.Eased(t) + laps));
    }

private:
    Ref<Transform> mTransform;
    Vector3 mStart;
    Vector3 mTurn;
    RotateMode mMode;
};

std::vector<Vector3> CatmullRomThrough(const std::vector<Vector3>& points) {
    // There must be at least one point; a single one is returned as it is. Otherwise n points give
    // 10 * (n - 1) + 1, so 3 become 21.
    std::vector<Vector3> curve{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 b = points[i], c = points[i + 1];
        // The curve needs a neighbour on both sides of a stretch. At the ends one is made by
        // mirroring: for b = 0 and c = 4 the missing point before b is -4.
        const Vector3 a = i > 0 ? points[i - 1] : 2.0f * b - c;
        const Vector3 d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
        for (int sample = 1; sample < SAMPLES_PER_SEGMENT; ++sample) {
            const float t = ToFloat(sample) / SAMPLES_PER_SEGMENT;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
        // The given point is added itself, not worked out at t = 1, so the curve passes through it
        // exactly.
        curve.push_back(c);
    }
    return curve;
}

// Points with a mark each, the marks rising from 0: how far along the way, or the time, each one lies.
struct Polyline {
    // At needs as many marks as points, and at least one. PathMotion reaches that in Begin,
    // JoltMotion in its constructor.
    std::vector<Vector3> points;
    std::vector<float> marks;

    // `shape` bends the progress within each stretch.
    template <class Shape>
    Vector3 At(float share, Shape shape) const {
        // Clamped, so an ease that overshoots rests at an end of the line instead of leaving it.
        // With marks 0, 1 and 3, a share of 0.5 is mark 1.5, which lies 0.25 into the second
        // stretch.
        const float mark = Clamp01(share) * marks.back();
        // Finds the first mark beyond this one, which passes over stretches of no length, so the
        // division below is not by zero. At a share of 1 there is none, and the last point is the
        // answer.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(marks, mark) - marks.begin());
        if (next == marks.size() || next == 0) return points.back();
        const float t = (mark - marks[next - 1]) / (marks[next] - marks[next - 1]);
        return LerpUnclamped(points[next - 1], points[next], shape(t));
    }
};

class PathMotion final : public Motion {
public:
    PathMotion(Accessor<Vector3> position, std::span<const Vector3> points, PathType type)
        : mPosition(std::move(position)), mWay{{points.begin(), points.end()}, {0}}, mType(type) {}

    float Begin() override {
        auto& points = mWay.points;
        const Vector3 start = mPosition.get();
        // The way begins where the object is now, unless the first point is already there; a
        // doubled point would bend the Catmull-Rom curve. This also keeps the list from being
        // empty for the code below.
        if (points.empty() || !NearlyEqual(points.front(), start)) points.insert(points.begin(), start);
        if (mType == PathType::CatmullRom) points = CatmullRomThrough(points);
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Marks are distances along the way, so equal progress covers equal length however the
            // points are spaced. They are added to those already there, so Begin must run only
            // once.
            mWay.marks.push_back(mWay.marks.back() + glm::distance(points[i - 1], points[i]));
        }
        return mWay.marks.back();
    }
    void Apply(const TweenState& tween, float t, float laps) override {
        // Each lap is shifted by the step from first to last point: a way through 0, 5 and 3
        // starts its second lap at 3. The share is eased already, hence the identity within a
        // stretch.
        mPosition.set(mWay.At(tween.Eased(t), std::identity()) + (mWay.points.back() - mWay.points.front()) * laps);
    }

private:
    Accessor<Vector3> mPosition;
    Polyline mWay;
    PathType mType;
};

// Goes through offsets from the start value and back to it, each swing eased and longer than the one before.
class JoltMotion final : public Motion {
public:
    // `offsetOf` gets the swing's number and the share of the swings that is still to come.
    template <class OffsetOf>
    JoltMotion(Accessor<Vector3> value, float duration, int vibrato, OffsetOf offsetOf)
        : mValue(std::move(value)), mOffsets{{Vector3()}, {0}} {
        // A vibrato of 10 over 0.5 seconds gives 5 swings. Two is the least, one out and one back.
        const int swings = std::clamp(ToInt(ToFloat(vibrato) * duration), 2, MOST_JOLTS);
        for (int i = 0; i < swings; ++i) {
            // The last swing leads to a zero offset, so the value ends where it began. With 5
            // swings the others get the shares 1, 0.8, 0.6 and 0.4.
            mOffsets.points.push_back(i + 1 < swings ? offsetOf(i, 1 - ToFloat(i) / ToFloat(swings)) : Vector3());
            // Swing i takes i + 1 parts of the time: 5 swings have marks 0, 1, 3, 6, 10 and 15, so
            // the first takes a fifteenth and the last a third.
            mOffsets.marks.push_back(mOffsets.marks.back() + ToFloat(i + 1));
        }
    }

    // There is no distance to report, as the motion returns to its start.
    float Begin() override {
        mStart = mValue.get();
        return 0;
    }
    void Apply(const TweenState& tween, float t, float) override {
        // The ease shapes each swing and not the whole, so `t` goes in uneased. Laps are ignored:
        // every one repeats the same swings around the start.
        const Vector3 value = mStart + mOffsets.At(t, [&](float within) { return tween.Eased(within); });
        mValue.set(tween.snapping ? Snapped(value) : value);
    }

private:
    Accessor<Vector3> mValue;
    Polyline mOffsets;
    Vector3 mStart;
};

template <class T>
Tween TweenValue(Accessor<T> value, T end, float duration, Ref<Object> subject = {}) {
    return TweenState::Launch(std::make_unique<ValueMotion<T>>(std::move(value), end), duration, subject);
}

}  // namespace

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return TweenValue<float>({std::move(get), std::move(set)}, end, duration);
}

Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return TweenValue<Color>({std::move(get), std::move(set)}, end, duration);
}

Tween Tweens::Move(Ref<Transform> transform, Vector3 end, float duration) {
    return TweenValue(PositionOf(transform), end, duration, transform);
}

Tween Tweens::LocalMove(Ref<Transform> transform, Vector3 end, float duration) {
    return TweenValue(LocalPositionOf(transform), end, duration, transform);
}

Tween Tweens::Scale(Ref<Transform> transform, Vector3 end, float duration) {
    return TweenValue(ScaleOf(transform), end, duration, transform);
}

Tween Tweens::LocalRotate(Ref<Transform> transform, Vector3 degrees, float duration, RotateMode mode) {
    // Checked here because a turn does not go through Access, which does it for the other
    // transform tweens.
    if (!transform) ThrowNullReference();
    return TweenState::Launch(std::make_unique<TurnMotion>(transform, degrees, mode), duration, transform);
}

Tween Tweens::Path(Ref<Transform> transform, std::span<const Vector3> points, float duration, PathType type) {
    // PathMotion copies the points, so the span needs to last only for this call.
    return TweenState::Launch(std::make_unique<PathMotion>(PositionOf(transform), points, type), duration, transform);
}

Tween Tweens::LocalPath(Ref<Transform> transform, std::span<const Vector3> points, float duration, PathType type) {
    return TweenState::Launch(std::make_unique<PathMotion>(LocalPositionOf(transform), points, type), duration,
                              transform);
}

Tween Tweens::PunchPosition(Ref<Transform> transform, Vector3 punch, float duration, int vibrato) {
    // Odd swings go the other way. A punch of 10 with 5 swings visits 10, -8, 6, -4 and 0.
    const auto swingOut = [=](int swing, float left) { return punch * (swing & 1 ? -left : left); };
    auto motion = std::make_unique<JoltMotion>(LocalPositionOf(transform), duration, vibrato, swingOut);
    return TweenState::Launch(std::move(motion), duration, transform);
}

Tween Tweens::ShakePosition(Ref<Transform> transform, float duration, Vector3 strength, int vibrato, float randomness) {
    float degrees = Random::Looks().Range(0.0f, 360.0f);
    // May capture by reference, since JoltMotion calls it only in its constructor and does not
    // keep it. The jolts are thus drawn once, at the call.
    const auto jolt = [&](int, float) {
        // Each jolt points roughly opposite to the last, off by up to `randomness` degrees: after
        // 30, a randomness of 0 gives 210 and then 390, which is 30 again. The share left is not
        // used, so the jolts do not fade.
        degrees += 180 + Random::Looks().Range(-randomness, randomness);
        return Vector3(std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD), 0) * strength;
    };
    auto motion = std::make_unique<JoltMotion>(LocalPositionOf(transform), duration, vibrato, jolt);
    // The ease applies within each swing, so Linear makes the value cross from jolt to jolt at an
    // even pace.
    return TweenState::Launch(std::move(motion), duration, transform).SetEase(Ease::Linear);
}
