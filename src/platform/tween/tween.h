// Tweens and sequences. A tween is configured after it is made, first advances in the next frame, goes on
// while its object is inactive, and is gone once it has completed or its target is destroyed.
//
//     Tweens::LocalMove(transform(), to, 0.3f).SetEase(Ease::OutBack).SetId(id).OnComplete([self] { ... });
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "platform/engine/scene.h"
#include "platform/tween/ease.h"

struct TweenState;

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };
enum class PathType : std::uint8_t { Linear, CatmullRom };
// Shortest turns the nearer way round; Beyond360 goes to the very angles given; Add turns by them.
enum class RotateMode : std::uint8_t { Shortest, Beyond360, Add };

// A text or an object. Kill and Complete find every tween whose id or target equals it.
class TweenKey {
public:
    TweenKey() = default;
    TweenKey(std::string text) : mKey(std::move(text)) {}
    TweenKey(const char* text) : mKey(text) {}
    TweenKey(const Object* object) : mKey(object ? object->objectId() : ObjectId{}) {}
    template <class T>
    TweenKey(const Ref<T>& object) : mKey(object.id()) {}

    bool empty() const { return *this == TweenKey(); }
    bool operator==(const TweenKey&) const = default;

private:
    std::variant<ObjectId, std::string> mKey;
};

// A handle, cheap to copy. Everything on the handle of a tween that is gone does nothing.
// Awaiting it waits until the tween is gone.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int ENDLESS = -1;

    Tween() = default;

    // Out-quad unless set; a sequence is linear unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetId(TweenKey id) const;
    // The tween also dies with this object.
    Tween SetTarget(Ref<Object> target) const;
    // The duration is a speed, in units a second; inside a sequence it stays a duration.
    Tween SetSpeedBased(bool speedBased = true) const;
    // Values are rounded to whole units.
    Tween SetSnapping() const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    // When the tween goes, by completion or by a kill, but not with a destroyed target.
    Tween OnKill(Callback callback) const;
    // Stays at its end, after OnComplete, for Restart to play it again: one that comes back every few seconds
    // then makes nothing new. Kill and Complete by key leave it alone while it waits there; its handle, a kill
    // of the handle and its target's end still reach it, and it counts as active until then.
    Tween SetKept() const;
    // Plays a kept tween from its start again, from the next frame on; its children read their start values anew.
    void Restart() const;

    bool IsActive() const;
    // Stops it where it is.
    void Kill() const;

    auto operator co_await() const {
        return WaitUntil{[tween = *this] { return !tween.IsActive(); }};
    }

protected:
    friend class Tweens;
    friend class Sequence;
    friend struct TweenState;
    explicit Tween(std::weak_ptr<TweenState> state) : mState(std::move(state)) {}

    std::weak_ptr<TweenState> mState;
};

// Tweens and callbacks on one time line. A child reads its start value when it starts, and is no longer found
// by its id or target. Configure a child before adding it; add the children before the handle's setters,
// which return a plain Tween.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence Append(Tween child) const;
    // Starts together with the child appended last.
    Sequence Join(Tween child) const;
    Sequence Insert(float time, Tween child) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float time, Callback callback) const;

private:
    friend class Tweens;
    using Tween::Tween;
};

class Tweens {
public:
    // Makes room for that many at once.
    static void SetCapacity(int tweens, int sequences);

    static Sequence MakeSequence();
    static Tween DelayedCall(float seconds, Tween::Callback callback);

    // Give these a target when the accessors use an object.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

    // The transform is the target of these.
    static Tween Move(Ref<Transform> transform, Vector3 end, float duration);
    static Tween LocalMove(Ref<Transform> transform, Vector3 end, float duration);
    static Tween Scale(Ref<Transform> transform, Vector3 end, float duration);
    static Tween LocalRotate(Ref<Transform> transform, Vector3 degrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // From the present position through the points, at an even pace.
    static Tween Path(Ref<Transform> transform, std::span<const Vector3> points, float duration,
                      PathType type = PathType::Linear);
    static Tween LocalPath(Ref<Transform> transform, std::span<const Vector3> points, float duration,
                           PathType type = PathType::Linear);
    // Out by `punch` and back to rest, swinging `vibrato` times a second.
    static Tween PunchPosition(Ref<Transform> transform, Vector3 punch, float duration, int vibrato);
    // Jolts of full strength, ending at rest. Each goes opposite to the last, give or take `randomness` degrees.
    static Tween ShakePosition(Ref<Transform> transform, float duration, Vector3 strength, int vibrato,
                               float randomness);

    // Both return how many they found.
    static int Kill(const TweenKey& key, bool completeFirst = false);
    // Jumps to the end. A sequence's inserted callbacks are never fired; an endless tween is left alone.
    static int Complete(const TweenKey& key, bool fireCompletion = true);
    // Without the kept ones that wait at their end.
    static int ActiveCount();
};
