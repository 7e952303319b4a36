// The desktop window: it turns SDL's events into input, and shows the screen's picture scaled to its size. The
// screen takes the window's shape whenever that changes.
// Only the engine's own sources include this.
#pragma once

#include <SDL.h>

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
};
