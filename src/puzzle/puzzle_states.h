// The states of a level and of its shooter.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class GAME_STATE : std::uint8_t {
    // Laid out, and waiting for the scripts to start it.
    PENDING,
    PLAY,
    PAUSE,
    // The clear sequence runs, or has run.
    FINAL,
    // Lost, until the scripts continue it.
    OVER,
};

enum class ShooterState : std::uint8_t {
    // A continue is pushing boosters into the queue.
    Wait,
    // Ready: a touch aims.
    Stay,
    // Released: the next frame fires.
    Move,
    // Arrived: the next frame starts the turn.
    Park,
    // A shot flies, or its turn runs.
    None,
};

// Change while the bubbles of the queue are moving.
enum class BallChangeState : std::uint8_t { None, Change };

constexpr std::string_view NameOf(GAME_STATE state) {
    return std::array{"PENDING", "PLAY", "PAUSE", "FINAL", "OVER"}[static_cast<std::size_t>(state)];
}

constexpr std::string_view NameOf(ShooterState state) {
    return std::array{"Wait", "Stay", "Move", "Park", "None"}[static_cast<std::size_t>(state)];
}
