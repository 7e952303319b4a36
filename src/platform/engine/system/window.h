// The desktop window: it turns SDL's events into input, and shows the screen's picture scaled to its size. The
// screen takes the window's shape whenever that changes.
// Only the engine's own sources include this.
#pragma once

#include <SDL.h>

#include <bitset>
#include <map>
#include <memory>

#include "platform/engine/draw/picture.h"
#include "platform/engine/system/engine.h"
#include "platform/engine/system/input.h"

class Window {
public:
    // Throws when there is no display.
    explicit Window(const EngineOptions& options);

    void PumpEvents();
    // Does nothing while the window is minimised.
    void Draw();
    void SetVerticalSync(bool on);
    float magnification() const;
    bool minimised() const;
    // True once a SIGTERM has come while SDL hears it. Safe on any thread.
    static bool IsTerminateSignalled();

private:
    struct Video {
        Video();
        ~Video();
    };
    struct Upload {
        std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
        int version = -1;
    };

    void OnWindowEvent(const SDL_WindowEvent& event);
    void FollowWindow();
    void OnKey(const SDL_KeyboardEvent& event);
    void OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) const;
    void OnMouseAt(int x, int y) const;
    void OnMouseButton(const SDL_MouseButtonEvent& event);
    void OnMouseMotion(const SDL_MouseMotionEvent& event);
    void SetButton(std::size_t button, bool down);
    void FollowPointer();
    SDL_Texture* TextureFor(const Picture::Paint& paint);

    Vector2 mScreen;
    // The screen's pixels to one of the window's, as the window opened, which a resize keeps.
    float mDensity = 1;
    Video mVideo;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> mWindow{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> mRenderer{nullptr, SDL_DestroyRenderer};
    // By texture, and whether it is the gray copy.
    std::map<std::pair<ObjectId, bool>, Upload> mUploads;
    Picture mPicture;
    // The buttons that the game was told are held.
    std::bitset<Input::MOUSE_BUTTONS> mHeld;
    // Buttons that SDL still takes for held, though the pointer has let them go where the window did not hear it:
    // SDL then drops their next press, and reports only its release.
    std::bitset<Input::MOUSE_BUTTONS> mStale;
};
