// What the game may ask of the running application, its screen and its device.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class Application {
public:
    static constexpr std::string_view PLATFORM = "Android";

    // The data folder, without a closing slash.
    static std::string persistentDataPath();
    // The installed package file.
    static std::string packagePath();
    // Lower-case language, then the region if there is one: "en", "zh_CN".
    static std::string systemLanguage();
    // The locale's, or "en" where it names none that IsLanguageCode takes.
    static std::string localeLanguage();
    // Two or three letters, then parts of letters and digits after "_" or "-": "en", "zh_CN", "zh-Hant-TW".
    static bool IsLanguageCode(std::string_view code);

    static int targetFrameRate();
    // 0 or less goes back to 60.
    static void SetTargetFrameRate(int rate);
    static void SetVerticalSync(bool on);
    static void SetNeverSleep(bool on);

    // Ends the loop after this frame; the quit hooks run then.
    static void Quit();
    // The window's close: it quits, unless the handler answers that it keeps the game open, to ask the player first.
    // One handler at a time; an empty one takes it away.
    static void RequestClose();
    static void SetCloseHandler(std::function<bool()> handler);
    // True once the game is to end: by Quit, or by a close of the window or a SIGTERM that waits among the system's
    // events, which it looks at now. For code that keeps the main thread inside one frame for long.
    static bool IsQuitAsked();
    // True once a SIGTERM has come to a game with a window, whether or not the main thread has heard it yet. Unlike
    // the rest, it may be asked on any thread, for when the main thread is held.
    static bool IsTerminateSignalled();
    // Hands an http, https or mailto address to the desktop. False when it was not opened.
    static bool OpenUrl(const std::string& url);

    // The handler runs on the main thread when the system is short of memory. Returns a number for removal.
    static int AddLowMemoryHandler(std::function<void()> handler);
    static void RemoveLowMemoryHandler(int handle);
    static void NotifyLowMemory();
    // Tells every woken component; the window calls it.
    static void NotifyFocus(bool focused);
};

// The screen's size is set at start and then follows the shape of the window.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The window's real pixels to one of the screen's; 1 without a window.
    static float magnification();
    // Gives the screen a new size, at least 2 x 2, and tells the handlers at once, in the order in which they were
    // added. The window calls it when its shape changes.
    static void Resize(int width, int height);
    // Returns a number for removal.
    static int AddResizeHandler(std::function<void()> handler);
    static void RemoveResizeHandler(int handle);
};

struct SystemInfo {
    static const SystemInfo& Get();

    std::string deviceName;
    std::string deviceModel;
    // Stable for this machine, and not the machine's own id.
    std::string deviceUniqueIdentifier;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int systemMemoryMegabytes = 0;
    std::string graphicsDeviceName;
    int maxTextureSize = 0;
};

// The preference store: a few texts and numbers kept in the data folder as prefs.json. Changes are written at the
// end of the frame, once however many there were, and when the engine ends. A failed write is logged and made again
// at the end of a later frame, each time after a longer wait. A file that cannot be read is kept aside as
// prefs.json.unreadable-N, and the store starts empty.
class PlayerPrefs {
public:
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    // Writes the changes now; true when the file holds them all.
    static bool Save();
    // Writes the changes, unless a failed write asks for a few more frames' wait.
    static void EndFrame();
};
