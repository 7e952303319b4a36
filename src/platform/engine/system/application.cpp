#include "platform/engine/system/application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/engine/scene/scheduler.h"
#include "platform/engine/system/window.h"

namespace {

constexpr int DEFAULT_FRAME_RATE = 60;
constexpr float DEFAULT_DPI = 160;

constexpr std::size_t LONGEST_LANGUAGE_CODE = 35;

bool HasWindow() {
    return Engine::Get().options().window;
}

}  // namespace

std::string Application::persistentDataPath() {
    std::string path = Engine::Get().options().dataDir;
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

std::string Application::packagePath() {
    return Engine::Get().options().package;
}

std::string Application::systemLanguage() {
    const std::string& chosen = Engine::Get().options().language;
    return chosen.empty() ? localeLanguage() : chosen;
}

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
    const auto letters = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    };
    const auto lettersOrDigits = [](std::string_view part) {
        return !part.empty() &&
               std::ranges::all_of(part, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    };
    if (code.size() > LONGEST_LANGUAGE_CODE) return false;
    const std::size_t first = std::min(code.find_first_of("_-"), code.size());
    if (first < 2 || first > 3 || !letters(code.substr(0, first))) return false;
    for (std::size_t at = first; at < code.size();) {
        const std::size_t next = std::min(code.find_first_of("_-", at + 1), code.size());
        if (!lettersOrDigits(code.substr(at + 1, next - at - 1))) return false;
        at = next;
    }
    return true;
}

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

bool Application::OpenUrl(const std::string& url) {
    const bool isLink = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    return isLink && HasWindow() && SDL_OpenURL(url.c_str()) == 0;
}

int Application::AddLowMemoryHandler(std::function<void()> handler) {
    static int lastHandle = 0;
    Engine::Get().mLowMemoryHandlers.emplace(++lastHandle, std::move(handler));
    return lastHandle;
}

void Application::RemoveLowMemoryHandler(int handle) {
    Engine::Get().mLowMemoryHandlers.erase(handle);
}

void Application::NotifyLowMemory() {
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
    if (Engine::Exists()) Engine::Get().mResizeHandlers.erase(handle);
}
