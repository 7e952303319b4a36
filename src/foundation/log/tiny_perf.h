// A timing scope: when it ends it logs "Perf [name] : 1ms(1500us,1500000ns)". It reads real time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel {

class TinyPerf {
public:
    // Ticks a second.
    static constexpr std::int64_t freq = 1'000'000'000;

    TinyPerf() = default;
    explicit TinyPerf(std::string_view name, bool enable = true);
    ~TinyPerf() { Dispose(); }
    TinyPerf(const TinyPerf&) = delete;
    TinyPerf& operator=(const TinyPerf&) = delete;

    // Ends the scope early.
    void Dispose() noexcept;

    static std::int64_t GetTick();
    // The line for a scope that took so many ticks.
    static std::string Describe(std::string_view name, std::int64_t elapsed);

private:
    std::optional<std::string> m_name;
    std::int64_t m_tick = 0;
};

}  // namespace Ostrel
