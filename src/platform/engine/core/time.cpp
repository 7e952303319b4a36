/*
 * Keeps the clock and derives the game's time from it, each in one global state without a lock.
 * BeginFrame reads Clock::Seconds once and advances the scaled and unscaled times; NextFixedStep
 * then lets fixed time catch up with scaled time, one step per call. It has to be called until it
 * returns false, since until then deltaTime reports FIXED_STEP instead of the frame's own length.
 */
#include "platform/engine/core/time.h"

#include <time.h>

#include <algorithm>

namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

Clock::Calendar RealCalendar() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Clock::Calendar(std::chrono::seconds(now.tv_sec) + std::chrono::microseconds(now.tv_nsec / 1000));
}

struct ClockState {
    double step = 0;
    std::int64_t steps = 0;
    double skipped = 0;
    Steady::time_point start = Steady::now();
    Clock::Calendar calendarStart = RealCalendar();
    // Whether the calendar runs from calendarStart even while the clock follows real time.
    bool calendarGiven = false;
} gClock;

struct TimeState {
    double lastClock = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;
} gTime;

// Sums of steps fall a hair short of the round times that they stand for.
constexpr double ROUNDING_SLACK = 1e-6;

}  // namespace

double Clock::Seconds() {
    // Multiplying the count rounds once, where adding up the steps would gather an error over a
    // long run.
    const double passed = gClock.step > 0 ? static_cast<double>(gClock.steps) * gClock.step
                                          : Duration(Steady::now() - gClock.start).count();
    return passed + gClock.skipped;
}

std::int32_t Clock::TickCount() {
    const double before = gClock.step > 0 ? 0 : Duration(gClock.start.time_since_epoch()).count();
    // A stepped clock counts from 0, so that a replay sees the same ticks. The cast goes through
    // 64 bits because a double beyond the range of int32 can't be converted directly; 2147483.648
    // seconds wraps to -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint64_t>((before + Seconds() + ROUNDING_SLACK) * 1000));
}

Clock::Calendar Clock::Now() {
    const auto after = [](Calendar from, double seconds) {
        return from + std::chrono::duration_cast<Calendar::duration>(Duration(seconds));
    };
    // Without a step or a given start, the system's calendar is read anew each time, so a change
    // to it shows at once.
    return gClock.step > 0 || gClock.calendarGiven ? after(gClock.calendarStart, Seconds())
                                                   : after(RealCalendar(), gClock.skipped);
}

void Clock::Skip(double seconds) {
    // Negative and NaN amounts add nothing, so a skip can't turn the clock back.
    gClock.skipped += std::max(0.0, seconds);
}

void Clock::Reset(double step, std::optional<Calendar> calendarStart) {
    gClock = {.step = step};
    if (calendarStart) {
        gClock.calendarStart = *calendarStart;
        gClock.calendarGiven = true;
    }
}

void Clock::Step() {
    ++gClock.steps;
}

float Time::deltaTime() {
    return gTime.inFixedStep ? FIXED_STEP : gTime.delta;
}

float Time::unscaledDeltaTime() {
    return gTime.unscaledDelta;
}

float Time::smoothDeltaTime() {
    return gTime.smoothDelta;
}

float Time::time() {
    return static_cast<float>(gTime.time);
}

double Time::preciseTime() {
    return gTime.time;
}

float Time::unscaledTime() {
    return static_cast<float>(gTime.unscaledTime);
}

int Time::frameCount() {
    return gTime.frame;
}

float Time::timeScale() {
    return gTime.scale;
}

void Time::SetTimeScale(float scale) {
    gTime.scale = scale > 0 ? std::min(scale, 100.0f) : 0;
}

void Time::Reset() {
    gTime = {};
}

void Time::BeginFrame() {
    const double now = Clock::Seconds();
    // A stall of one second counts as a third of a second. The rest is dropped, because lastClock
    // still moves to now, and at scale 1 no more than 17 fixed steps fall due.
    const double length = std::min(now - gTime.lastClock, LONGEST_FRAME);
    gTime.lastClock = now;
    gTime.unscaledDelta = static_cast<float>(length);
    gTime.delta = static_cast<float>(length * gTime.scale);
    // Moves a fifth of the way to the new delta: from 0.010, a frame of 0.020 gives 0.012.
    gTime.smoothDelta = gTime.frame == 0 ? gTime.delta : gTime.smoothDelta + (gTime.delta - gTime.smoothDelta) * 0.2f;
    gTime.unscaledTime += gTime.unscaledDelta;
    gTime.time += gTime.delta;
    ++gTime.frame;
}

bool Time::NextFixedStep() {
    // With 0.05 seconds of game time, steps begin for 0.02 and 0.04; the third call returns false
    // and the remaining 0.01 carries over to the next frame.
    gTime.inFixedStep = gTime.fixedTime + FIXED_STEP <= gTime.time + ROUNDING_SLACK;
    if (gTime.inFixedStep) gTime.fixedTime += FIXED_STEP;
    return gTime.inFixedStep;
}
