#include "data/player_names.h"

#include <chrono>
#include <optional>

#include "assets/asset_bundle_manager.h"
#include "data/text/line_table.h"
#include "data/text/schema.h"
#include "platform/engine/core/random.h"
#include "platform/engine/core/time.h"
#include "platform/engine/system/engine.h"

namespace {

using Ostrel::Excel::Table;

enum NameLine : std::size_t { BOYS, GIRLS, SECOND_PARTS, LINE_COUNT };

const std::string TABLE_PATH = "en/player_name";

// The table of names, loaded when it is first needed.
class mb_autoname_sp {
public:
    // Without lines when there is no such table.
    static const Table& table() {
        if (!m_na) init();
        return *m_na;
    }

private:
    // A built-in resource or a developer's file at the bare path wins over the game's table.
    static void init() {
        m_na.emplace();
        Engine::Get().AtShutdown([] { m_na.reset(); });
        const Ostrel::RawData data = Ostrel::AssetBundleManager::ABLoadRaw(TABLE_PATH, ".txt");
        if (data.byteCount() > 0 && !data.isFromPack()) return m_na->LoadBytes(data.bytes());
        m_na->LoadText(Ostrel::TABLE_DIR + TABLE_PATH);
    }

    static inline std::optional<Table> m_na;
};

// The time in units of 100 ns since the year 1, its two halves joined by OR.
std::uint32_t SeedFromClock() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr sys_days FIRST_DAY = year{1} / January / 1;
    const auto ticks = static_cast<std::uint64_t>((floor<Ticks>(Clock::Now()) - FIRST_DAY).count());
    return static_cast<std::uint32_t>(ticks | ticks >> 32);
}

}  // namespace

std::string TidyAutoNamed::Get1(bool isBoy) {
    const Table& names = mb_autoname_sp::table();
    if (names.Lines().size() < LINE_COUNT) return {};
    RandomSequence random(SeedFromClock());
    const auto pick = [&](NameLine line) {
        const auto column = static_cast<std::size_t>(random.Range(0, static_cast<int>(names.columnCount())));
        return names.Lines()[line][column].value_or("");
    };
    const std::string first = pick(isBoy ? BOYS : GIRLS);
    return first + "." + pick(SECOND_PARTS);
}
