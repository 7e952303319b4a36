// Application-wide flags that the program and the scripts share, and the player's audio preferences.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/config/json_prefs.h"
#include "platform/engine/core/object.h"

class GameObject;

class GameGlobal {
public:
    // The layer of the second UI camera, and its mask.
    static constexpr int Gui2Culling = 11;
    static constexpr int nUiCamera2Culling = 1 << Gui2Culling;

    static inline int FPS = 60;
    // 1 once the host has said that consent rules apply.
    static inline int IsEEA = 0;
    static inline int NoADS = 0;
    // Not 0: ads are requested with the test units.
    static inline int TestADS = 0;
    // The host of the options endpoint; Settings::Install sets it.
    static std::string OptIP;
    static inline int SwitchMusic = 1;
    // While it is set, what is destroyed skips its clean-up.
    static inline bool IsAppExit = false;
    static inline bool IsAppStarted = false;
    static inline bool IsEnableAtlasAutoUnload = true;
    static inline std::uint32_t BGMHandle = 0;

    // Puts the fields above back to their start values. The end of an engine that had an AppRoot does so.
    static void Reset();

    static JsonGamePrefs& LoadConfig();
    static void OnBeginScene() { LoadConfig(); }

    // Until LoadConfig the getters answer true and 1, and the setters do nothing. Volumes run from 0 to 1
    // and are kept in whole percents. A setter tells the VolumeListener, and the file is written at the end of
    // the frame.
    static bool GetMusicEnable();
    static bool GetSoundEnable();
    static float GetMusicVolume();
    static float GetSoundVolume();
    static void SetMusicEnable(bool enable);
    static void SetSoundEnable(bool enable);
    static void SetMusicVolume(float volume);
    static void SetSoundVolume(float volume);

    // "/A/B/C" for C under B under the root object A.
    static std::string GetGameObjectPath(Ref<GameObject> obj);

private:
    static inline JsonGamePrefs* mJsonCfg = nullptr;
};
