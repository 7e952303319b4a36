/*
 * Keeps the game's global switches and passes the sound settings through to the stored
 * preferences. LoadConfig must come before the setters, which do nothing without it; until then
 * the getters answer enabled and full volume.
 */
#include "foundation/config/game_global.h"

#include "foundation/config/settings.h"
#include "foundation/services.h"

namespace {

template <class Value>
void Store(JsonGamePrefs* prefs, Value JsonGamePrefs::* field, Value value, void (VolumeListener::*tell)()) {
    if (!prefs) return;
    // The field is written before the listener is told, so a listener that asks the getters hears
    // the new value.
    prefs->*field = value;
    prefs->SaveAtEndOfFrame();
    if (VolumeListener* listener = Service<VolumeListener>::Find()) (listener->*tell)();
}

// The product is a float on purpose: in double, 0.7f would be stored as 69.
int ToPercent(float volume) {
    return ToInt(Clamp01(volume) * 100.0f);
}

}  // namespace

// This runs during static initialization, so Settings::Get() must already work then.
std::string GameGlobal::OptIP = Settings::Get().optionsHost;

// Leaves mJsonCfg alone; the shutdown hook in LoadConfig clears that.
void GameGlobal::Reset() {
    FPS = 60;
    IsEEA = NoADS = TestADS = 0;
    OptIP = Settings::Get().optionsHost;
    SwitchMusic = 1;
    IsAppExit = IsAppStarted = false;
    IsEnableAtlasAutoUnload = true;
    BGMHandle = 0;
}

JsonGamePrefs& GameGlobal::LoadConfig() {
    if (!mJsonCfg) {
        mJsonCfg = &JsonGamePrefs::GetInstance();
        // Registered once for each fetch. Clearing the pointer makes the next LoadConfig fetch the
        // preferences again.
        Engine::Get().AtShutdown([] { mJsonCfg = nullptr; });
    }
    return *mJsonCfg;
}

bool GameGlobal::GetMusicEnable() {
    return !mJsonCfg || mJsonCfg->mEnableMusic;
}

bool GameGlobal::GetSoundEnable() {
    return !mJsonCfg || mJsonCfg->mEnableSound;
}

float GameGlobal::GetMusicVolume() {
    // The conversion comes before the division, so a stored 70 gives 0.7 and not 0.
    return mJsonCfg ? ToFloat(mJsonCfg->mMusicVolume) / 100 : 1;
}

float GameGlobal::GetSoundVolume() {
    return mJsonCfg ? ToFloat(mJsonCfg->mSoundVolume) / 100 : 1;
}

void GameGlobal::SetMusicEnable(bool enable) {
    Store(mJsonCfg, &JsonGamePrefs::mEnableMusic, enable, &VolumeListener::OnMusicVolumeChanged);
}

void GameGlobal::SetSoundEnable(bool enable) {
    Store(mJsonCfg, &JsonGamePrefs::mEnableSound, enable, &VolumeListener::OnSoundVolumeChanged);
}

void GameGlobal::SetMusicVolume(float volume) {
    Store(mJsonCfg, &JsonGamePrefs::mMusicVolume, ToPercent(volume), &VolumeListener::OnMusicVolumeChanged);
}

void GameGlobal::SetSoundVolume(float volume) {
    Store(mJsonCfg, &JsonGamePrefs::mSoundVolume, ToPercent(volume), &VolumeListener::OnSoundVolumeChanged);
}

std::string GameGlobal::GetGameObjectPath(Ref<GameObject> obj) {
    std::string path;
    // Climbs from the object to its root, putting each name in front, which gives
    // "/Root/Panel/Button".
    for (Ref<Transform> node = obj->transform(); node; node = node->parent()) path.insert(0, "/" + node->name());
    return path;
}
