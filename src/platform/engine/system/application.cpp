/*
 * Gives the game static access to the running engine: questions are answered from its options, its
 * window or the system, and requests go to the window, to SDL or into the engine's own fields. The
 * handlers live in Engine, whose private members these classes reach as friends; only the counters
 * that number them are kept here. What goes through Engine::Get throws while no engine runs.
 */
#include "platform/engine/system/application.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/engine/scene/scheduler.h"
#include "platform/engine/system/window.h"
#include "platform/pack/ascii.h"

namespace {

constexpr int DEFAULT_FRAME_RATE = 60;
constexpr float DEFAULT_DPI = 160;

constexpr std::size_t LONGEST_LANGUAGE_CODE = 35;

// The engine's constructor makes mWindow exactly when this option is set, so callers test this
// before they use mWindow.
bool HasWindow() {
    return Engine::Get().options().window;
}

}  // namespace

std::string Application::persistentDataPath() {
    std::string path = Engine::Get().options().dataDir;
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    // A lone "/" is kept, as the root would otherwise turn into the empty path.
    return path;
}

std::string Application::packagePath() {
    return Engine::Get().options().package;
}

std::string Application::systemLanguage() {
    const std::string& chosen = Engine::Get().options().language;
    return chosen.empty() ? localeLanguage() : chosen;
}

// The first variable that is set and not empty decides, even when it names no language: LC_ALL "C"
// gives "en" though LANG says "fr_FR". "de_DE.UTF-8" is cut at the dot to "de_DE".
std::string Application::localeLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        const std::string language = locale.substr(0, locale.find_first_of(".@"));
        return IsLanguageCode(language) ? language : "en";
    }
    return "en";
}

bool Application::IsLanguageCode(std::string_view code) {
    if (code.size() > LONGEST_LANGUAGE_CODE) return false;
    const std::size_t first = std::min(code.find_first_of("_-"), code.size());
    if (first < 2 || first > 3 || !std::ranges::all_of(code.substr(0, first), IsAsciiLetter)) return false;
    // Each round starts on a separator. In "zh_CN" that is 2, the part is "CN", and next is 5, the
    // end. "en_" leaves an empty part and is refused.
    for (std::size_t at = first; at < code.size();) {
        const std::size_t next = std::min(code.find_first_of("_-", at + 1), code.size());
        const std::string_view part = code.substr(at + 1, next - at - 1);
        if (part.empty() || !std::ranges::all_of(part, IsAsciiLetterOrDigit)) return false;
        at = next;
    }
    return true;
}

// Engine::KeepPace divides by this rate, so it must stay above 0.
int Application::targetFrameRate() {
    const int rate = Engine::Get().mTargetFrameRate;
    return rate > 0 ? rate : DEFAULT_FRAME_RATE;
}

void Application::SetTargetFrameRate(int rate) {
    Engine::Get().mTargetFrameRate = rate;
}

void Application::SetVerticalSync(bool on) {
    if (HasWindow()) Engine::Get().mWindow->SetVerticalSync(on);
}

void Application::SetNeverSleep(bool on) {
    if (HasWindow()) on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Application::Quit() {
    Engine::Get().Quit();
}

void Application::RequestClose() {
    // A copy, so that the handler may call SetCloseHandler while it runs.
    const std::function<bool()> handler = Engine::Get().mCloseHandler;
    bool keepsOpen = false;
    if (handler) Guarded("close", [&] { keepsOpen = handler(); });
    if (!keepsOpen) Quit();
}

void Application::SetCloseHandler(std::function<bool()> handler) {
    Engine::Get().mCloseHandler = std::move(handler);
}

// The events stay in the queue, so that the next frame ends the loop, or asks first, as it always does. A close of the
// window counts only where no handler may keep it open.
bool Application::IsQuitAsked() {
    if (Engine::Get().IsQuitting()) return true;
    if (!HasWindow()) return false;
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT) == SDL_TRUE) return true;
    // The handler has a say only over the window's close; the SDL_QUIT tested above counts in
    // spite of it.
    if (Engine::Get().mCloseHandler) return false;
    std::array<SDL_Event, 64> events{};
    const int count =
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    return std::any_of(events.begin(), events.begin() + std::max(count, 0),
                       [](const SDL_Event& event) { return event.window.event == SDL_WINDOWEVENT_CLOSE; });
}

bool Application::IsTerminateSignalled() {
    return Window::IsTerminateSignalled();
}

bool Application::OpenUrl(const std::string& url) {
    const bool isLink = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    return isLink && HasWindow() && SDL_OpenURL(url.c_str()) == 0;
}

int Application::AddLowMemoryHandler(std::function<void()> handler) {
    // Numbers start at 1 and are not used again, even by a later engine in the same process, so an
    // old number cannot remove a newer handler.
    static int lastHandle = 0;
    Engine::Get().mLowMemoryHandlers.emplace(++lastHandle, std::move(handler));
    return lastHandle;
}

void Application::RemoveLowMemoryHandler(int handle) {
    Engine::Get().mLowMemoryHandlers.erase(handle);
}

void Application::NotifyLowMemory() {
    // Walks a copy, so that handlers may add or remove handlers meanwhile. One removed during the
    // round is still called in it.
    const auto handlers = Engine::Get().mLowMemoryHandlers;
    for (const auto& [handle, handler] : handlers) Guarded("low memory", handler);
}

void Application::NotifyFocus(bool focused) {
    HookLists::NotifyFocus(focused);
}

int Screen::width() {
    return Engine::Get().options().screenWidth;
}

int Screen::height() {
    return Engine::Get().options().screenHeight;
}

float Screen::dpi() {
    float dpi = 0;
    return HasWindow() && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : DEFAULT_DPI;
}

float Screen::magnification() {
    return HasWindow() ? Engine::Get().mWindow->magnification() : 1;
}

void Screen::Resize(int width, int height) {
    EngineOptions& options = Engine::Get().mOptions;
    // Raised to the minimum before the comparison, so asking for 1 x 1 on a 2 x 2 screen tells
    // nobody. The new size is stored before the handlers run, and they can read it.
    width = std::max(width, 2);
    height = std::max(height, 2);
    if (width == options.screenWidth && height == options.screenHeight) return;
    options.screenWidth = width;
    options.screenHeight = height;
    const auto handlers = Engine::Get().mResizeHandlers;
    for (const auto& [handle, handler] : handlers) Guarded("screen resize", handler);
}

int Screen::AddResizeHandler(std::function<void()> handler) {
    static int lastHandle = 0;
    Engine::Get().mResizeHandlers.emplace(++lastHandle, std::move(handler));
    return lastHandle;
}

void Screen::RemoveResizeHandler(int handle) {
    // May be called after the engine has ended, when Get would throw.
    if (Engine::Exists()) Engine::Get().mResizeHandlers.erase(handle);
}
