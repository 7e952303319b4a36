/*
 * Converts between counts of seconds and clock readings, with UTC+8 as the base zone.
 * GetTimeZoneDiffFromGMT8 stores the local zone's distance from it in nLocalTimeDiff, which Show
 * and GetDailyResetTick read, so it has to run before them and again after a change of zone.
 */
#include <ctime>

#include "foundation/text/format.h"
#include "foundation/toolbox/gameware.h"
#include "platform/engine/core/time.h"

namespace {

constexpr int HOUR = 3600;
constexpr int BASE_OFFSET = 8 * HOUR;

std::time_t UnixTime() {
    return std::chrono::floor<std::chrono::seconds>(Clock::Now()).time_since_epoch().count();
}

int ZoneOffset(std::time_t time) {
    std::tm local{};
    // localtime_r need not read the zone setting again by itself.
    tzset();
    localtime_r(&time, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::chrono::local_seconds Reading(std::int64_t seconds) {
    return std::chrono::local_seconds(std::chrono::seconds(seconds));
}

std::string Show(std::string_view format, int time) {
    return Format(format, Reading(std::int64_t{time} + qn_gameware::nLocalTimeDiff + BASE_OFFSET));
}

}  // namespace

int qn_gameware::DateTimeToInt(std::chrono::local_seconds time) {
    // The reading is taken as one in UTC+8: 1970-01-01 08:00 gives 0.
    return ToInt(static_cast<double>(time.time_since_epoch().count() - BASE_OFFSET));
}

int qn_gameware::GetCurTime() {
    const std::time_t now = UnixTime();
    return DateTimeToInt(Reading(now + ZoneOffset(now)));
}

int qn_gameware::GetTimeZoneDiffFromGMT8() {
    return nLocalTimeDiff = ZoneOffset(UnixTime()) - BASE_OFFSET;
}

qn_gameware::TimeOfDay qn_gameware::GetDailyResetTick() {
    int hour = nLocalTimeDiff / HOUR;
    // With local time at UTC, the difference is -8 hours, and midnight in UTC+8 falls at 16:00.
    if (nLocalTimeDiff <= -HOUR) hour += 24;
    if (hour > 24) hour -= 24;
    return {hour, nLocalTimeDiff % HOUR / 60};
}

std::string qn_gameware::TimeIntToStr(int time) {
    return Show("{0:MM-dd HH:mm}", time);
}

std::string qn_gameware::HM_TimeIntToStr(int time) {
    return Show("{0:HH:mm}", time);
}

std::string qn_gameware::HMS_TimeIntToStr(int time) {
    return Show("{0:yyyy-MM-dd HH:mm}", time);
}

std::string qn_gameware::YMD_TimeIntToStr(int time) {
    return Show("{0:yyyy-MM-dd}", time);
}
