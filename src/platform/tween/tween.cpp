/*
 * Plays tweens and sequences from one list that owns them, while handles hold only weak pointers.
 * AdvanceAll runs once a frame and passes the frame's time to Advance, which waits out the delay
 * and calls Seek; Seek picks the loop, and ShowLoop applies a motion or moves a sequence's cursor.
 * MoveCursor calls Seek on the children, so nested sequences take the same path. Callbacks may
 * start, kill or restart tweens, so state is set before they fire and checked again afterwards.
 */
#include "platform/engine/system/engine.h"
#include "platform/tween/tween_state.h"

namespace {

// More than a routine's wait allows itself, so that a tween never ends later than a wait of its length.
constexpr double ROUNDING_SLACK = 1e-5;
// A frame that spans more loops than this skips the others without their callbacks.
constexpr double MOST_LOOPS_A_FRAME = 16;

std::vector<std::shared_ptr<TweenState>> gTweens;
bool gRunning = false;

// The callback may replace itself while it runs.
void Fire(Tween::Callback& slot) {
    if (!slot) return;
    // The empty slot keeps a callback from firing itself again, and lets it assign a new one
    // without destroying the function that is running. If nothing was assigned, the old one goes
    // back, since onUpdate and a looping sequence's callbacks fire more than once.
    Tween::Callback callback = std::exchange(slot, nullptr);
    Guarded("tween callback", callback);
    if (!slot) slot = std::move(callback);
}

bool IsRunning(const TweenState& tween) {
    return !tween.gone && !tween.nested && !tween.IsOrphan();
}

// Each tween's tree is walked once a frame: one that dies on the way leaves the list in the next frame, and
// everything that looks at the list asks whether a tween is running.
void AdvanceAll() {
    // The count is fixed first and the list is indexed, since a callback may launch a tween and
    // make the vector reallocate. The reference below stays valid, as the state lives on the heap
    // and this walk erases nothing until its end.
    for (std::size_t i = 0, count = gTweens.size(); i < count; ++i) {
        TweenState& tween = *gTweens[i];
        if (!IsRunning(tween)) {
            // A child just taken into a sequence ends up here too: the list lets go of it, and the
            // sequence's item keeps it alive.
            tween.dropped = true;
            continue;
        }
        if (tween.waiting || tween.birthFrame == Time::frameCount()) continue;
        if (!Guarded("tween", [&] { tween.Advance(Time::deltaTime()); })) tween.gone = true;
    }
    std::erase_if(gTweens, [](const auto& tween) { return tween->dropped || tween->gone; });
}

// Acts on the tweens that exist now; those that their callbacks start are left alone.
template <class Act>
int ForEachWithKey(const TweenKey& key, Act act) {
    // A tween without an id carries the empty key, so an empty search would match it.
    if (key.empty()) return 0;
    int found = 0;
    for (std::size_t i = 0, count = gTweens.size(); i < count; ++i) {
        TweenState& tween = *gTweens[i];
        if (!IsRunning(tween) || tween.waiting || (tween.id != key && TweenKey(tween.target) != key)) continue;
        ++found;
        act(tween);
    }
    return found;
}

template <class Change>
void IfAlive(const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto tween = state.lock(); tween && !tween->gone) change(*tween);
}

template <class Value>
Tween Set(const Tween& handle, const std::weak_ptr<TweenState>& state, Value TweenState::* member,
          std::type_identity_t<Value> value) {
    IfAlive(state, [&](TweenState& tween) { tween.*member = std::move(value); });
    return handle;
}

double Seconds(float value) {
    return value > 0 ? value : 0;
}

void AddItem(TweenState& sequence, TweenState::Item item, double length) {
    if (sequence.started) throw std::logic_error("a sequence that has started takes no more items");
    sequence.duration = std::max(sequence.duration, item.time + length);
    // Items stay sorted by time, which lets MoveCursor stop at the first one not reached. Items of
    // equal time run in the order in which they were added.
    const auto place = std::ranges::upper_bound(sequence.items, item.time, {}, &TweenState::Item::time);
    sequence.items.insert(place, std::move(item));
}

void AddChild(TweenState& sequence, double time, const std::shared_ptr<TweenState>& child) {
    if (!child || child->gone || child->nested || child.get() == &sequence) return;
    child->nested = true;
    child->speedBased = false;
    // ENDLESS is -1 and would make TotalDuration negative, while a time line needs a finite child.
    if (child->loops == Tween::ENDLESS) child->loops = 1;
    // The delay becomes part of the child's place: at time 1 with a delay of 0.5 it starts at 1.5.
    // Seek ignores the delay, so changing it later has no effect.
    AddItem(sequence, {time + child->delay, child, {}}, child->TotalDuration());
}

}  // namespace

Tween TweenState::Launch(std::unique_ptr<Motion> motion, float duration, Ref<Object> subject) {
    if (!gRunning) {
        Engine::Get().SetTweenStep(AdvanceAll);
        Engine::Get().AtShutdown([] {
            gRunning = false;
            gTweens.clear();
        });
        gRunning = true;
    }
    const auto tween = gTweens.emplace_back(std::make_shared<TweenState>());
    if (!motion) tween->ease = Ease::Linear;
    tween->motion = std::move(motion);
    tween->duration = Seconds(duration);
    tween->target = tween->subject = subject;
    tween->birthFrame = Time::frameCount();
    return Tween(tween);
}

// A sequence dies with any of its children's objects: its callbacks are about them.
bool TweenState::IsOrphan() const {
    // An id that leads to no object means a destroyed one; a reference that was never set has no
    // id and does not count.
    const auto isGone = [](const Ref<Object>& object) { return object.id() != ObjectId{} && !object; };
    return isGone(target) || isGone(subject) ||
           std::ranges::any_of(items, [](const Item& item) { return item.child && item.child->IsOrphan(); });
}

void TweenState::Advance(double seconds) {
    elapsed += seconds;
    if (elapsed + ROUNDING_SLACK < delay) return;
    if (Seek(elapsed - delay, true) && !gone && !IsOrphan()) {
        if (kept) {
            // Set before the callback, so that a Restart from inside OnComplete clears it and the
            // tween plays again.
            waiting = true;
            return Fire(onComplete);
        }
        // Gone first, so that a Kill from OnComplete does nothing and OnKill fires once.
        gone = true;
        Fire(onComplete);
        Fire(onKill);
    }
}

void TweenState::Start() {
    started = true;
    const float length = motion ? motion->Begin() : 0;
    if (speedBased && motion) duration = duration > 0 ? Seconds(length) / duration : 0;
}

// With a duration of 0.5 and 3 loops, a time of 1.2 gives 2.4 turns: loop 2, counted from 0, at a
// share of 0.4. At 1.5 the end is reached, and loop 2 is shown at 1 instead of a loop 3 at 0.
bool TweenState::Seek(double time, bool fireCallbacks) {
    // Must come before TotalDuration is read, because Start turns a speed into a duration.
    if (!started) Start();
    const bool endless = loops == Tween::ENDLESS;
    const bool atEnd = !endless && time + ROUNDING_SLACK >= TotalDuration();
    const double turns = duration > 0 ? std::max(0.0, time) / duration : 0;
    const double loop = atEnd ? loops - 1 : std::floor(turns);

    // A sequence plays out the loops that it passes, so that none of its callbacks is lost.
    mLoop = std::clamp(mLoop, loop - MOST_LOOPS_A_FRAME, loop);
    // Each passed loop is shown at its end. With mLoop at 2 and loop at 20, the clamp has moved
    // mLoop to 4, so loops 4 to 19 play here.
    while (mLoop < loop && !gone) {
        ShowLoop(mLoop++, 1, fireCallbacks);
        // Takes the cursor back below 0 without callbacks, so that the next pass reaches the items
        // again, even those at time 0. A yoyo sequence runs back through them instead.
        if (!motion && !gone && loopType != LoopType::Yoyo) MoveCursor(-1, false);
    }
    ShowLoop(loop, atEnd || duration == 0 ? 1 : turns - loop, fireCallbacks);
    if (fireCallbacks && !gone) Fire(onUpdate);
    return atEnd;
}

void TweenState::ShowLoop(double loop, double t, bool fireCallbacks) {
    if (gone || IsOrphan()) return;
    // Odd loops run backwards: a share of 0.25 becomes 0.75, and a yoyo of two loops ends where it
    // began.
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) t = 1 - t;
    if (motion) {
        motion->Apply(*this, static_cast<float>(t), loopType == LoopType::Incremental ? static_cast<float>(loop) : 0);
    } else {
        MoveCursor(duration * Eased(static_cast<float>(t)), fireCallbacks);
    }
}

void TweenState::MoveCursor(double to, bool fireCallbacks) {
    const double from = std::exchange(mCursor, to);
    const auto reached = [](double cursor, double time) { return cursor + ROUNDING_SLACK >= time; };
    // Going back, later items are undone first, so that of two children moving the same thing the
    // earlier one has the last word. A child that is still past its end at the new cursor stays
    // there. No callback fires on the way back.
    if (to < from) {
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (!item->child || !item->child->started || !reached(from, item->time)) continue;
            if (!reached(to, item->time + item->child->TotalDuration())) item->child->Seek(to - item->time, false);
        }
        return;
    }
    for (Item& item : items) {
        if (gone || !reached(to, item.time)) return;
        // Passed before this move, so it is not played again. A cursor of -1 has not passed an
        // item at time 0; one that began at 0 would skip a callback there.
        if (reached(from, item.time + (item.child ? item.child->TotalDuration() : 0))) continue;
        const bool ended = !item.child || item.child->Seek(to - item.time, fireCallbacks);
        if (ended && fireCallbacks && !IsOrphan()) Fire(item.child ? item.child->onComplete : item.callback);
    }
}

void TweenState::Finish(bool fireCompletion) {
    if (!IsRunning(*this) || loops == Tween::ENDLESS) return;
    Guarded("tween", [this] {
        if (!started) Start();
        Seek(TotalDuration(), false);
    });
    // The seek may have run code that killed the tween, and its OnKill has then fired already. A
    // seek that failed still ends the tween here.
    if (std::exchange(gone, true)) return;
    if (fireCompletion) Fire(onComplete);
    Fire(onKill);
}

void TweenState::Rewind() {
    elapsed = 0;
    started = waiting = false;
    mLoop = 0;
    mCursor = -1;
    for (const Item& item : items) {
        if (item.child) item.child->Rewind();
    }
}

void TweenState::Kill() {
    if (!IsRunning(*this)) return;
    gone = true;
    Fire(onKill);
}

Tween Tween::SetEase(Ease ease) const {
    return Set(*this, mState, &TweenState::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return Set(*this, mState, &TweenState::delay, Seconds(seconds));
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    Set(*this, mState, &TweenState::loopType, type);
    return Set(*this, mState, &TweenState::loops, loops < 0 ? ENDLESS : std::max(loops, 1));
}

Tween Tween::SetId(TweenKey id) const {
    return Set(*this, mState, &TweenState::id, std::move(id));
}

Tween Tween::SetTarget(Ref<Object> target) const {
    return Set(*this, mState, &TweenState::target, target);
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    IfAlive(mState, [=](TweenState& tween) { tween.speedBased = speedBased && !tween.nested; });
    return *this;
}

Tween Tween::SetSnapping() const {
    return Set(*this, mState, &TweenState::snapping, true);
}

Tween Tween::OnUpdate(Callback callback) const {
    return Set(*this, mState, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
    return Set(*this, mState, &TweenState::onComplete, std::move(callback));
}

Tween Tween::OnKill(Callback callback) const {
    return Set(*this, mState, &TweenState::onKill, std::move(callback));
}

Tween Tween::SetKept() const {
    return Set(*this, mState, &TweenState::kept, true);
}

void Tween::Restart() const {
    IfAlive(mState, [](TweenState& tween) {
        if (!tween.kept || tween.nested) return;
        tween.Rewind();
        tween.birthFrame = Time::frameCount();
    });
}

bool Tween::IsActive() const {
    const auto tween = mState.lock();
    return tween && !tween->gone && !tween->IsOrphan();
}

void Tween::Kill() const {
    IfAlive(mState, [](TweenState& tween) { tween.Kill(); });
}

Sequence Sequence::Append(Tween child) const {
    // Join places its child at this mark. After a child of 1 second joined by one of 2, the
    // duration is 2, so the next Append starts at 2.
    IfAlive(mState, [](TweenState& sequence) { sequence.lastAppendTime = sequence.duration; });
    return Join(std::move(child));
}

Sequence Sequence::Join(Tween child) const {
    IfAlive(mState, [&](TweenState& sequence) { AddChild(sequence, sequence.lastAppendTime, child.mState.lock()); });
    return *this;
}

Sequence Sequence::Insert(float time, Tween child) const {
    IfAlive(mState, [&](TweenState& sequence) { AddChild(sequence, Seconds(time), child.mState.lock()); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    IfAlive(mState, [=](TweenState& sequence) {
        // The mark stays at the start of the gap: after 1 second and an interval of 0.5, Join
        // starts at 1 and Append at 1.5.
        sequence.lastAppendTime = sequence.duration;
        sequence.duration += Seconds(seconds);
    });
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    IfAlive(mState, [&](TweenState& sequence) { AddItem(sequence, {sequence.duration, {}, std::move(callback)}, 0); });
    return *this;
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    IfAlive(mState, [&](TweenState& sequence) { AddItem(sequence, {Seconds(time), {}, std::move(callback)}, 0); });
    return *this;
}

void Tweens::SetCapacity(int tweens, int sequences) {
    gTweens.reserve(static_cast<std::size_t>(std::max(0, tweens + sequences)));
}

Sequence Tweens::MakeSequence() {
    return Sequence(TweenState::Launch(nullptr, 0).mState);
}

Tween Tweens::DelayedCall(float seconds, Tween::Callback callback) {
    return TweenState::Launch(nullptr, seconds).OnComplete(std::move(callback));
}

int Tweens::Kill(const TweenKey& key, bool completeFirst) {
    return ForEachWithKey(key, [=](TweenState& tween) {
        if (completeFirst) tween.Finish(true);
        // Does nothing once Finish has ended the tween; an endless one, which Finish leaves alone,
        // is stopped here.
        tween.Kill();
    });
}

int Tweens::Complete(const TweenKey& key, bool fireCompletion) {
    return ForEachWithKey(key, [=](TweenState& tween) { tween.Finish(fireCompletion); });
}

int Tweens::ActiveCount() {
    return static_cast<int>(
        std::ranges::count_if(gTweens, [](const auto& tween) { return IsRunning(*tween) && !tween->waiting; }));
}
