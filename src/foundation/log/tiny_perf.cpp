#include "foundation/log/tiny_perf.h"

#include <chrono>

#include "foundation/log/debug_util.h"

namespace Ostrel {

TinyPerf::TinyPerf(std::string_view name, bool enable) {
    if (!enable) return;
    m_name.emplace(name);
    m_tick = GetTick();
}

void TinyPerf::Dispose() noexcept {
    if (!m_name) return;
    Guarded("timing scope", [&] { FWDebugUtil::Log(Describe(*m_name, GetTick() - m_tick)); });
    m_name.reset();
}

std::int64_t TinyPerf::GetTick() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string TinyPerf::Describe(std::string_view name, std::int64_t elapsed) {
    return Format("Perf [{0}] : {1}ms({2}us,{3}ns)", name, elapsed / 1'000'000, elapsed / 1'000, elapsed);
}

}  // namespace Ostrel
