#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "launcher/game_test.h"

namespace {

using namespace std::chrono;

// The map pays the day's gold by the calendar of the device, whose clock and time zone the player may change.
class DailyGold : public GameTest {
protected:
    ~DailyGold() override { SetZone(mFormerZone.c_str()); }

    // The gold after a start at that moment, seen in that time zone.
    int GoldAfterStart(const char* zone, sys_seconds moment) {
        SetZone(zone);
        Game& game = Launch({.engine = {.calendarStart = moment}, .seed = 1});
        game.RunToFirstScreen();
        for (int frame = 0; frame < 3; ++frame) game.RunFrame();
        return std::stoi(RunLua("return Import('game.save').Count('gold')"));
    }

private:
    static void SetZone(const char* zone) {
        if (*zone) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    const std::string mFormerZone = std::getenv("TZ") ? std::getenv("TZ") : "";
};

// At noon by the clock, UTC+14 is a day ahead of UTC-12. A clock put back, and then forward to the day that was
// paid, pays nothing; a later day does. A clock set ten years ahead pays once, and holds back no new day once it is
// put right; going back and forth between the two pays nothing more.
TEST_F(DailyGold, EachDayPaysOnceAndAClockThatWasAheadHoldsBackNoNewDay) {
    constexpr sys_days DAY = 2026y / December / 29;
    struct Case {
        const char* zone;
        int daysLater;
        int gold;
    };
    for (const Case& c : {Case{"Etc/GMT-14", 0, 350}, Case{"Etc/GMT+12", 0, 350}, Case{"Etc/GMT-14", 0, 350},
                          Case{"Etc/GMT+12", 0, 350}, Case{"UTC", -1, 350}, Case{"UTC", 1, 350}, Case{"UTC", 2, 400},
                          Case{"UTC", 3652, 450}, Case{"UTC", 3, 500}, Case{"UTC", 3652, 500}, Case{"UTC", 3, 500},
                          Case{"UTC", 4, 550}}) {
        EXPECT_EQ(GoldAfterStart(c.zone, DAY + days{c.daysLater} + 12h), c.gold) << c.zone << " " << c.daysLater;
    }
}

}  // namespace
