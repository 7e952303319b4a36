/*
 * Checks how configuration is read, kept in range and written back. The settings tests feed good
 * and bad JSON to one object and look at what survives. The preference tests go through a real
 * file in the fixture's data folder: a setter changes the value in memory, the end of a frame or
 * of the engine writes it, and the next scene after a restart reads it back. The rest pins down
 * the resource version, the list wrapper in JSON and the shortening of asset names.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "foundation/config/asset_bundle_uri.h"
#include "foundation/config/game_global.h"
#include "foundation/config/json_helper.h"
#include "foundation/config/settings.h"
#include "platform/pack/files.h"
#include "support/engine_test.h"

using Ostrel::AssetBundleUri;
using Config = EngineTest;

// One object goes through the whole test, so each refused text must leave the values that earlier
// accepted ones set. The host from the first override is still there at the end, after a text with
// a host of the wrong type and a missing file.
TEST(Settings, AnOverrideChangesSingleKeysOrNothing) {
    Settings settings;
    settings.ApplyFile(SourceDir() / "content/settings.json");
    EXPECT_EQ(settings.cipherKey, Settings().cipherKey);
    // A player's game names no diagnostics server, since anyone on the machine may listen at an address built in.
    EXPECT_EQ(settings.diagnosticsAddress, "");
    settings.Apply(R"({"host": "sandbox"})");
    // These are refused in turn for broken syntax, a list instead of an object, an empty cipher
    // key beside a good version, a key in the wrong case, a number where text belongs, and a
    // malformed public key.
    for (const char* bad : {"{", "[]", R"({"appVersion": "9", "cipherKey": ""})", R"({"cipherkey": "x"})",
                            R"({"host": 1})", R"({"updatePublicKey": "xyz"})"})
        EXPECT_THROW(settings.Apply(bad), std::runtime_error) << bad;
    // An empty version would match a missing record, so that no start would write one.
    struct Case {
        std::string json;
        std::string complaint;
    };
    // The object is level 1 and its five bytes come before the first bracket, so the 100th bracket
    // is level 101 and sits at byte 5 + 100 = 105, which is the position the complaint names.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const Case& c : {Case{R"({"appVersion": ""})", "appVersion is not a version such as 1.0.0.0"},
                          Case{R"({"appVersion": "NaN"})", "appVersion is not a version such as 1.0.0.0"},
                          Case{R"({"appVersion": "../../x"})", "appVersion is not a version such as 1.0.0.0"},
                          Case{R"({"appVersion": "1..0"})", "appVersion is not a version such as 1.0.0.0"},
                          Case{deep, "nested more than 100 deep, at byte 105"}, Case{"{", "not JSON, at byte 2"},
                          Case{"", "it is empty"}, Case{"[]", "not a JSON object"}}) {
        try {
            settings.Apply(c.json);
            ADD_FAILURE() << c.json.substr(0, 40) << " was taken";
        } catch (const std::runtime_error& failure) {
            // The whole message is compared, so a change of wording or of byte counting shows up
            // here. For a lone brace the position is 2, one past the only byte.
            EXPECT_EQ(failure.what(), "bad settings: " + c.complaint);
        }
    }
    settings.Apply(R"({"appVersion": "2.10.0"})");
    EXPECT_EQ(settings.appVersion, "2.10.0");
    // A missing file is a system_error, unlike bad content, and it too changes nothing.
    EXPECT_THROW(settings.ApplyFile(SourceDir() / "missing.json"), std::system_error);
    EXPECT_EQ(settings.host, "sandbox");
    EXPECT_EQ(settings.appVersion, "2.10.0");
}

// The switch made before the first scene is not in the file: music is still enabled there. Volumes
// are stored as whole percentages, so 0.7 becomes 70.
TEST_F(Config, PreferencesCountFromTheFirstSceneAndSurviveARestart) {
    GameGlobal::SetMusicEnable(false);
    GameGlobal::OnBeginScene();
    GameGlobal::SetMusicVolume(0.7f);
    RunFrames();
    EXPECT_EQ(ReadFile(mDataDir / "cfg/JsonGamePrefs.txt"),
              R"({"mEnableMusic":true,"mEnableSound":true,"mEnableVoice":true,)"
              R"("mMusicVolume":70,"mSoundVolume":100,"mVoiceVolume":100})");
    Restart();
    // After a restart the volume reads 1 until a scene begins, and only then comes from the file.
    EXPECT_EQ(GameGlobal::GetMusicVolume(), 1);
    GameGlobal::OnBeginScene();
    EXPECT_EQ(GameGlobal::GetMusicVolume(), 0.7f);
}

// Whole: a key that cannot be read leaves none of those before it in effect, nor in the next save.
TEST_F(Config, DamagedPreferencesAreLoggedAndGiveTheDefaults) {
    AssetBundleUri::VerifyDir(AssetBundleUri::m_dir_cfg());
    // The damage is, in turn, a text cut off inside a key, bytes that are not UTF-8, a list, a
    // value of the wrong type, and two good keys before a bad one. The last would show a music
    // volume of 5 if keys took effect one by one.
    for (const char* damaged : {R"({"mMusicVolume":5,"mEna)", "\xFF\xFE", "[1]", R"({"mMusicVolume":"x"})",
                                R"({"mEnableMusic":false,"mMusicVolume":5,"mVoiceVolume":"x"})"}) {
        Restart();
        ReplaceFile(mDataDir / "cfg/JsonGamePrefs.txt", damaged);
        const JsonGamePrefs& prefs = GameGlobal::LoadConfig();
        EXPECT_EQ(std::pair(prefs.mEnableMusic, prefs.mMusicVolume), std::pair(true, 30)) << damaged;
        // This change makes the next frame save, which shows that the defaults, not remains of the
        // damaged text, are what gets written.
        GameGlobal::SetSoundVolume(1);
        RunFrames();
        const auto saved = nlohmann::json::parse(ReadFile(mDataDir / "cfg/JsonGamePrefs.txt"));
        EXPECT_EQ(
            saved,
            nlohmann::json::parse(
                R"({"mEnableMusic":true,"mEnableSound":true,"mEnableVoice":true,"mMusicVolume":30,"mSoundVolume":100,"mVoiceVolume":100})"))
            << damaged;
        // Named, and never quoted.
        const std::string named = "UJsonBaseC error : " + (mDataDir / "cfg/JsonGamePrefs.txt").string() + ": ";
        // One entry per damaged file: a second error from the same load would fail the match.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::StartsWith(named),
                                                                      testing::Not(testing::HasSubstr("mEna")),
                                                                      testing::Not(testing::HasSubstr("\xFF")))))
            << damaged;
    }
}

// However many switches a frame makes, the file is written once, at its end; the last change before the engine ends
// is written too. Volumes keep to 0..1, whatever the file or a caller says.
TEST_F(Config, TheSoundSettingsAreWrittenOnceAFrameAndKeepToTheirRange) {
    const auto file = mDataDir / "cfg/JsonGamePrefs.txt";
    GameGlobal::OnBeginScene();
    // The last turn is 799, which is odd, so the switch ends up on. No frame has run yet, so the
    // file must not exist.
    for (int turn = 0; turn < 800; ++turn) GameGlobal::SetSoundEnable(turn % 2 == 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    RunFrames();
    EXPECT_THAT(ReadFile(file), testing::HasSubstr(R"("mEnableSound":true)"));

    struct Case {
        const char* text;
        float music, sound;
    };
    // Stored volumes are percentages, yet these lie far outside 0 to 100, and 1e300 does not even
    // fit a float. They must end at 0 or 1 by their sign.
    for (const Case& c : {Case{R"({"mMusicVolume":-5,"mSoundVolume":1e9})", 0, 1},
                          Case{R"({"mMusicVolume":1e300,"mSoundVolume":-1e300})", 1, 0}}) {
        Restart();
        ReplaceFile(file, c.text);
        GameGlobal::OnBeginScene();
        EXPECT_EQ(std::pair(GameGlobal::GetMusicVolume(), GameGlobal::GetSoundVolume()), std::pair(c.music, c.sound))
            << c.text;
    }
    GameGlobal::SetMusicVolume(-5);
    GameGlobal::SetSoundVolume(1e9f);
    EXPECT_EQ(std::pair(GameGlobal::GetMusicVolume(), GameGlobal::GetSoundVolume()), std::pair(0.f, 1.f));
    // No frame runs between this change and the restart, so only the write at the engine's end can
    // put 25 into the file.
    GameGlobal::SetMusicVolume(0.25f);
    Restart();
    EXPECT_THAT(ReadFile(file), testing::HasSubstr(R"("mMusicVolume":25)"));
}

TEST_F(Config, TheResourceVersionIsDerivedOnce) {
    for (const char* appVersion : {"1.0.9.5", "2.0.0.0"}) {
        Settings settings;
        settings.appVersion = appVersion;
        Settings::Install(settings);
        EXPECT_EQ(AssetBundleUri::currentVersion(), "1.0.10.5");
    }
}

// A bare list is refused on reading, so both directions need the wrapping object.
TEST(JsonHelper, AListTravelsUnderTheKeyTarget) {
    EXPECT_EQ(JsonHelper::Serialize(std::vector{1, 2}, false), R"({"target":[1,2]})");
    EXPECT_THAT(JsonHelper::GetJsonArray<int>(R"({"target": [3]})"), testing::ElementsAre(3));
    EXPECT_ANY_THROW(JsonHelper::GetJsonArray<int>("[3]"));
}

// The prefix matches in either case. The extension is cut from the last path part only, so the dot
// in the folder ui.old stays, and a name without the prefix is left as it is, extension included.
TEST(AssetNames, OnlyDataPathsLoseTheirPrefixAndExtension) {
    EXPECT_EQ(AssetBundleUri::GetAssetName("Assets/Data/ui/main.png"), "ui/main");
    EXPECT_EQ(AssetBundleUri::GetAssetName("assets/data/ui.old/main"), "ui.old/main");
    EXPECT_EQ(AssetBundleUri::GetAssetName("ui/main.png"), "ui/main.png");
}
