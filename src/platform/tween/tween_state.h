// What stands behind a tween's handle. Only this folder's sources include this.
#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween.h"

// What a tween does to its subject over one loop.
class Motion {
public:
    virtual ~Motion() = default;

    // Reads the start value. Returns the length of the way, for a speed-based tween.
    virtual float Begin() = 0;
    // `t` is the share of the loop's time, not yet eased; `laps` counts the finished loops of an incremental tween.
    virtual void Apply(const TweenState& tween, float t, float laps) = 0;
};

struct TweenState {
    // A child or a callback on a sequence's time line.
    struct Item {
        double time;
        std::shared_ptr<TweenState> child;
        Tween::Callback callback;
    };

    // Starts a tween; with no motion, a sequence. It dies with its subject, if it has one.
    static Tween Launch(std::unique_ptr<Motion> motion, float duration, Ref<Object> subject = {});

    float Eased(float t) const { return EvaluateEase(ease, t); }
    bool IsOrphan() const;
    double TotalDuration() const { return duration * loops; }

    void Advance(double seconds);
    // Goes to a time counted from the end of the delay. True when that is its end.
    bool Seek(double time, bool fireCallbacks);
    void Finish(bool fireCompletion);
    void Kill();
    // Back to before its start, children too.
    void Rewind();

    std::unique_ptr<Motion> motion;
    std::vector<Item> items;
    double lastAppendTime = 0;

    TweenKey id;
    Ref<Object> target;
    Ref<Object> subject;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool speedBased = false;
    bool snapping = false;
    Tween::Callback onUpdate, onComplete, onKill;

    int birthFrame = 0;
    double elapsed = 0;
    bool started = false;
    bool nested = false;
    bool gone = false;
    bool kept = false;
    // A kept tween at its end, waiting for Restart.
    bool waiting = false;
    // Found not running, so that it leaves the list of tweens.
    bool dropped = false;

private:
    void Start();
    void ShowLoop(double loop, double t, bool fireCallbacks);
    void MoveCursor(double to, bool fireCallbacks);

    double mLoop = 0;
    // Where a sequence stands on its time line; below 0 before its first items.
    double mCursor = -1;
};
