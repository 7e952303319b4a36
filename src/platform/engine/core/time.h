// The one clock, and the game time that it drives.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// Follows real time, or moves by a fixed step each frame so that a run replays exactly.
class Clock {
public:
    // Milliseconds from an arbitrary start; it wraps, so take differences with TicksSince.
    static std::int32_t TickCount();
    static std::int32_t TicksSince(std::int32_t tick) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(TickCount()) - static_cast<std::uint32_t>(tick));
    }
    // Since the engine started.
    static double Seconds();
    // Calendar time to the microsecond, which reaches far past the year 2262, where the system clock's nanoseconds end.
    using Calendar = std::chrono::sys_time<std::chrono::microseconds>;
    static Calendar Now();

    // Moves the clock on by itself: the next frame is that much longer.
    static void Skip(double seconds);

private:
    friend class Engine;
    // A step of 0 follows real time. A calendar start, when given, is where calendar time begins, in either case.
    static void Reset(double step, std::optional<Calendar> calendarStart = {});
    static void Step();
};

class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr double LONGEST_FRAME = 1.0 / 3;

    // Scaled seconds of this frame; FIXED_STEP inside a fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    // Scaled and unscaled seconds from the start to this frame.
    static float time();
    static double preciseTime();
    static float unscaledTime();
    static float realtimeSinceStartup() { return static_cast<float>(Clock::Seconds()); }
    static int frameCount();

    static float timeScale();
    // Kept within 0..100; takes effect with the next frame.
    static void SetTimeScale(float scale);

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame();
    // True while a fixed step is due, which it then counts as begun.
    static bool NextFixedStep();
};
