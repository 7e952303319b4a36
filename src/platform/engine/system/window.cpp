#include "platform/engine/system/window.h"

#include <atomic>
#include <csignal>

#include "platform/engine/system/application.h"
#include "platform/engine/system/quiet_stderr.h"

namespace {

// SDL turns a SIGTERM into the quit event of the next pump of the events, which only the main thread does. The flag
// tells the other threads of it too, for when the main thread is held.
std::atomic<bool> gTerminated = false;
static_assert(std::atomic<bool>::is_always_lock_free);
struct sigaction gSdlTerminate = {};

void HearTerminate(int number) {
    gTerminated = true;
    gSdlTerminate.sa_handler(number);
}

// Only over SDL's own handler, so that a SIGTERM that would end the process still does.
void ChainTerminate() {
    struct sigaction current = {};
    if (sigaction(SIGTERM, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0) return;
    if (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN || current.sa_handler == HearTerminate) return;
    gSdlTerminate = current;
    struct sigaction chained = current;
    chained.sa_handler = HearTerminate;
    sigaction(SIGTERM, &chained, nullptr);
}

// SDL takes its handler away as the events close, if it is still there.
void UnchainTerminate() {
    struct sigaction current = {};
    if (sigaction(SIGTERM, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
        current.sa_handler == HearTerminate) {
        sigaction(SIGTERM, &gSdlTerminate, nullptr);
    }
}

// Leaves room for the title bar and the desktop's panels.
constexpr float SHARE_OF_DISPLAY = 0.92f;

[[noreturn]] void Fail() {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

glm::ivec2 FitToDisplay(Vector2 screen) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen;
    const Vector2 fit = Vector2(usable.w, usable.h) * SHARE_OF_DISPLAY / screen;
    return glm::round(screen * std::min({1.0f, fit.x, fit.y}));
}

std::optional<KeyCode> ToKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        default: return key > 0 && key <= SDLK_DELETE ? std::optional(static_cast<KeyCode>(key)) : std::nullopt;
    }
}

// SDL's number of each of the game's buttons.
constexpr std::array<Uint8, Input::MOUSE_BUTTONS> SDL_BUTTONS{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};

std::optional<std::size_t> ToMouseButton(Uint8 button) {
    const auto found = std::ranges::find(SDL_BUTTONS, button);
    return found == SDL_BUTTONS.end() ? std::nullopt : std::optional(std::size_t(found - SDL_BUTTONS.begin()));
}

// SDL's mask of buttons held, as a set of the game's.
std::bitset<Input::MOUSE_BUTTONS> ToButtons(Uint32 mask) {
    std::bitset<Input::MOUSE_BUTTONS> buttons;
    for (std::size_t button = 0; button < buttons.size(); ++button)
        buttons[button] = (mask & SDL_BUTTON(SDL_BUTTONS[button])) != 0;
    return buttons;
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's close may be answered with a question; a quit from outside, such as SIGTERM, ends the game.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const QuietStderr probing;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
    // With no display SDL falls back to drawing into the void, which nobody wants unless they asked for it.
    if (!SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: there is no display");
    }
    ChainTerminate();
}

Window::Video::~Video() {
    UnchainTerminate();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const EngineOptions& options) : mScreen(options.screenWidth, options.screenHeight) {
    const glm::ivec2 size = FitToDisplay(mScreen);
    mWindow.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (mWindow) mRenderer.reset(SDL_CreateRenderer(mWindow.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!mRenderer) Fail();
    mDensity = mScreen.y / ToFloat(size.y);
    // SDL then also reports the mouse and the fingers in the screen's terms.
    SDL_RenderSetLogicalSize(mRenderer.get(), options.screenWidth, options.screenHeight);
}

void Window::FollowWindow() {
    glm::ivec2 window;
    SDL_GetWindowSize(mWindow.get(), &window.x, &window.y);
    if (window.x <= 0 || window.y <= 0) return;
    const glm::ivec2 screen = glm::max(glm::ivec2(glm::round(Vector2(window) * mDensity)), glm::ivec2(2));
    if (Vector2(screen) == mScreen) return;
    mScreen = Vector2(screen);
    SDL_RenderSetLogicalSize(mRenderer.get(), screen.x, screen.y);
    Screen::Resize(screen.x, screen.y);
}

void Window::SetVerticalSync(bool on) {
    SDL_RenderSetVSync(mRenderer.get(), on);
}

float Window::magnification() const {
    float scale = 1;
    SDL_RenderGetScale(mRenderer.get(), &scale, nullptr);
    return scale;
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(mWindow.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_APP_LOWMEMORY: Application::NotifyLowMemory(); break;
            case SDL_RENDER_DEVICE_RESET: mUploads.clear(); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
            case SDL_FINGERDOWN: OnFinger(event.tfinger, TouchPhase::Began); break;
            case SDL_FINGERMOTION: OnFinger(event.tfinger, TouchPhase::Moved); break;
            case SDL_FINGERUP: OnFinger(event.tfinger, TouchPhase::Ended); break;
            case SDL_MOUSEWHEEL: Input::PostMouseScroll(event.wheel.preciseY); break;
            case SDL_MOUSEMOTION: OnMouseMotion(event.motion); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
            default: break;
        }
    }
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_CLOSE) Application::RequestClose();
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowWindow();
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Application::NotifyFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    // No press outlives the focus; one that went on outside ends when the pointer comes back without its button.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        for (std::size_t button = 0; button < mHeld.size(); ++button) SetButton(button, false);
    }
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_ENTER) FollowPointer();
}

// What the pointer really holds, wherever it is. A button that SDL takes for held and the pointer does not is stale.
// A press is never made up here: one that outlived the focus stays ended until its button goes down again.
void Window::FollowPointer() {
    const auto pointer = ToButtons(SDL_GetGlobalMouseState(nullptr, nullptr));
    const auto sdl = ToButtons(SDL_GetMouseState(nullptr, nullptr));
    for (std::size_t button = 0; button < mHeld.size(); ++button) {
        if (pointer[button]) continue;
        SetButton(button, false);
        if (sdl[button]) mStale[button] = true;
    }
}

void Window::SetButton(std::size_t button, bool down) {
    if (mHeld[button] == down) return;
    mHeld[button] = down;
    Input::PostMouseButton(static_cast<int>(button), down);
}

void Window::OnMouseButton(const SDL_MouseButtonEvent& event) {
    OnMouseAt(event.x, event.y);
    const auto button = ToMouseButton(event.button);
    if (!button) return;
    const bool down = event.state == SDL_PRESSED;
    // The release of a stale button ends the press that SDL did not report: the game sees both.
    if (!down && !mHeld[*button] && mStale[*button]) SetButton(*button, true);
    if (!down) mStale[*button] = false;
    SetButton(*button, down);
}

// SDL reports a stale button as held; whether the pointer holds it again, only the pointer knows.
void Window::OnMouseMotion(const SDL_MouseMotionEvent& event) {
    OnMouseAt(event.x, event.y);
    const auto stale = ToButtons(event.state) & mStale & ~mHeld;
    if (stale.none()) return;
    const auto pointer = ToButtons(SDL_GetGlobalMouseState(nullptr, nullptr));
    for (std::size_t button = 0; button < mHeld.size(); ++button) {
        if (!stale[button] || !pointer[button]) continue;
        mStale[button] = false;
        SetButton(button, true);
    }
}

// A repeated key press changes nothing but the typed text.
void Window::OnKey(const SDL_KeyboardEvent& event) {
    if (const auto key = ToKeyCode(event.keysym.sym)) Input::PostKey(*key, event.state == SDL_PRESSED);
}

void Window::OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) const {
    // A touch pad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input::PostTouch(event.fingerId, phase, Vector2(event.x, 1 - event.y) * mScreen);
}

void Window::OnMouseAt(int x, int y) const {
    Input::PostMouseMove({ToFloat(x), mScreen.y - 1 - ToFloat(y)});
}

SDL_Texture* Window::TextureFor(const Picture::Paint& paint) {
    if (!paint.texture) return nullptr;
    const Texture& source = *paint.texture;
    Upload& upload = mUploads[{source.objectId(), paint.gray}];
    if (upload.texture && upload.version == source.version()) return upload.texture.get();
    upload.version = source.version();

    // The pixels are unpacked, and a gray copy made, before the driver's storage is: a large picture is then held
    // twice at most, not three times, which sets the peak of the process's memory.
    Image gray = paint.gray ? source.image() : Image();
    for (Color32& pixel : gray.pixels()) pixel = Picture::ToGray(pixel);
    if (paint.gray) source.DropUnpackedPixels();
    const Image& image = paint.gray ? gray : source.image();
    if (!upload.texture) {
        upload.texture.reset(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               source.width(), source.height()));
        const bool sharp = source.filterMode() == FilterMode::Point;
        SDL_SetTextureScaleMode(upload.texture.get(), sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(upload.texture.get(), nullptr, image.pixels().data(), source.width() * 4);
    source.DropUnpackedPixels();
    return upload.texture.get();
}

void Window::Draw() {
    std::erase_if(mUploads, [](const auto& entry) { return !entry.first.first.IsAlive(); });
    if (minimised()) return;
    mPicture.ComposeScreen();

    SDL_Renderer* renderer = mRenderer.get();
    const Color32 background = mPicture.background().ToColor32();
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (const Picture::Batch& batch : mPicture.batches()) {
        SDL_Texture* texture = TextureFor(batch.paint);
        const SDL_BlendMode blend = batch.paint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(renderer, blend);
        if (texture) SDL_SetTextureBlendMode(texture, blend);

        const Picture::Vertex& first = mPicture.VerticesOf(batch).front();
        constexpr int STRIDE = sizeof(Picture::Vertex);
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x, STRIDE,
                              static_cast<int>(batch.count), nullptr, 0, 0);
    }
    SDL_RenderPresent(renderer);
}

bool Window::IsTerminateSignalled() {
    return gTerminated;
}
