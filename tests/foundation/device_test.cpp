/*
 * Checks what the game derives from the phone it runs on, with the fixture itself standing in as
 * the host bridge. Calls into the toolbox reach the bridge through the service registry, and the
 * bridge answers from fields the test sets and records each command it gets. The registry forgets
 * its provider when the engine ends, so a test that restarts must provide the bridge again before
 * it goes on.
 */
#include <gmock/gmock.h>

#include "foundation/services.h"
#include "foundation/toolbox/gameware.h"
#include "support/engine_test.h"

namespace {

// Commands are kept as name, bar, parameter, so an empty parameter still shows as a trailing bar.
struct Device : EngineTest, HostBridge {
    Device() { Service<HostBridge>::Provide(this); }

    int do_cmd(const std::string& command, const std::string& parameter) override {
        mCommands.push_back(command + "|" + parameter);
        return mAnswer;
    }
    std::string deviceId() override { return "device"; }
    std::string GetUniquePsuedoID() override { return "pseudo"; }
    std::string GetGAID() override { return mAdvertisingId; }
    void save_into_gallery(const std::string&) override {}

    std::vector<std::string> mCommands;
    int mAnswer = 0;
    std::string mAdvertisingId;
};

TEST_F(Device, TheAdvertisingIdWinsOverThePseudoId) {
    EXPECT_EQ(qn_gameware::DeviceIMEI(), "3-pseudo");
    mAdvertisingId = "ads";
    EXPECT_EQ(qn_gameware::DeviceIMEI(), "1-ads");
}

TEST_F(Device, LanguagesHaveTheGamesOwnCodes) {
    // For Chinese the bridge's answer decides, not the region: zh_CN with 0 gives cht, and zh_TW
    // with 1 gives zh. Turkish has no code of its own here and falls back to English.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"ja_JP", 0, "jp"}, {"es", 0, "spa"}, {"tr_TR", 0, "en"}, {"zh_CN", 0, "cht"}, {"zh_TW", 1, "zh"}};
    for (const auto& [language, isCN, code] : cases) {
        Restart({.language = language});
        Service<HostBridge>::Provide(this);
        mAnswer = isCN;
        EXPECT_EQ(qn_gameware::GetCurLang(), code) << language;
    }
}

TEST_F(Device, AProviderIsForgottenWhenTheEngineEndsHoweverOftenItCame) {
    const std::size_t handlers = mEngine->shutdownHandlerCount();
    for (int screen = 0; screen < 3; ++screen) Service<HostBridge>::Provide(this);
    // Providing again must not register another shutdown handler, or the count would grow with
    // each screen.
    EXPECT_EQ(mEngine->shutdownHandlerCount(), handlers);
    for (int engine = 0; engine < 2; ++engine) {
        Restart();
        EXPECT_EQ(Service<HostBridge>::Find(), nullptr);
        Service<HostBridge>::Provide(this);
    }
}

TEST_F(Device, TextCommandsSplitOnlyAtTheirFirstSeparators) {
    // Only the first space and the first comma split, so the parameter "a b,c" arrives whole. The
    // last three commands never reach the bridge.
    for (const char* command : {"apicmd pay,a b,c", "apicmd login", "msg pay", "cmd Nobody,Method", ""}) {
        qn_gameware::doStrCmd(command);
    }
    EXPECT_THAT(mCommands, testing::ElementsAre("pay|a b,c", "login|"));
}

}  // namespace
