/*
 * Draws one small scene and compares single pixels, first from an engine without a window and then
 * from a real SDL window. The window tests also push SDL events into the queue and run frames, so
 * that the engine picks them up as it would a user's. The remaining tests change materials, layers
 * and trails on the same scene, and one plays a sound with no device. Tests that need a window
 * skip themselves without a display and restart the engine with one.
 */
#include <SDL.h>

#include "platform/engine/assets/document.h"
#include "platform/engine/draw/camera.h"
#include "platform/engine/draw/renderer.h"
#include "platform/engine/parts/audio.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/input.h"
#include "support/engine_test.h"

namespace {

constexpr Color32 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};
constexpr Color32 BLACK{0, 0, 0, 255};

// 100 pixels to the unit, with the origin at pixel (100, 100).
constexpr const char* SCENE = R"({"components": {"Camera": {}}, "children": [
    {"name": "Sprite", "position": [-0.5, 0.5], "components": {"SpriteRenderer": {"material": {"mainTexture": "flag"}}}},
    {"name": "Burst", "position": [0.5, 0.5], "components": {"ParticleSystem":
        {"burst": 5, "duration": 0, "lifetime": [0.5, 0.5], "size": [0.2, 0.2], "startColor": "#00ff00"}}},
    {"name": "Line", "components": {"LineRenderer":
        {"positions": [[-1, -0.5], [1, -0.5]], "startWidth": 0.1, "endWidth": 0.1, "endColor": "#ffffff"}}},
    {"name": "Beyond", "position": [0, 0, 11], "components": {"SpriteRenderer": {"size": [2, 2]}}}]})";

class Drawing : public EngineTest {
protected:
    // 200 pixels at 100 to the unit show two units each way, from -1 to 1. The window tests ask
    // for the same size so that the same pixel checks hold.
    Drawing() : EngineTest({.screenWidth = 200, .screenHeight = 200}) {}

    // The sprite's texture is red below and blue above.
    Ref<Transform> BuildScene(FilterMode filter = FilterMode::Bilinear) {
        // The image is 2 wide and 8 high, so its first 8 pixels are the 4 top rows.
        Image flag(2, 8, RED);
        std::ranges::fill(flag.pixels().first(8), BLUE);
        // The scene refers to one asset, so the name is ignored and each request gets the flag.
        const auto resolve = [&](const std::string&) {
            const Hold<Texture> texture = Texture::FromPng(flag.EncodePng());
            texture->SetFilterMode(filter);
            return texture;
        };
        const auto root = GameObject::Instantiate(LoadDocument("scene", SCENE, resolve).As<GameObject>());
        RunFrames();
        return root->transform();
    }

    static void ExpectScene(const Image& screen) {
        // The sprite's centre (-0.5, 0.5) is pixel (50, 150), with y counted upwards, so blue lies
        // above 150 and red below.
        EXPECT_EQ(screen.At(50, 175), BLUE);
        EXPECT_EQ(screen.At(50, 125), RED);
        // The burst's particles are 0.2 units wide, which is 20 pixels around (150, 150): they
        // reach x 160, and 165 is clear of them. That pixel being black also shows that "Beyond",
        // large enough to cover the screen, is not drawn.
        EXPECT_EQ(screen.At(150, 150), GREEN);
        EXPECT_EQ(screen.At(165, 150), BLACK);
        // The line is 0.1 units wide around y -0.5, so it covers pixels 45 to 55: 53 is inside and
        // 57 outside.
        EXPECT_EQ(screen.At(100, 53), WHITE);
        EXPECT_EQ(screen.At(100, 57), BLACK);
    }
};

TEST_F(Drawing, ASpriteABurstAndALineShowWithoutADisplay) {
    BuildScene();
    ExpectScene(mEngine->CaptureScreen());
    // The particles live for 0.5 s and the burst does not repeat, so after 0.6 s their place is
    // empty.
    RunSeconds(0.6);
    EXPECT_EQ(mEngine->CaptureScreen().At(150, 150), BLACK);
}

// Where red meets blue, two pixels apart: blended, or sharp under a point filter.
void ExpectEdge(const Image& screen, FilterMode filter) {
    // Each of the texture's 8 rows is 12.5 pixels high on the screen, and the colours meet at 150.
    // A bilinear filter mixes the two rows between their centres, at 143.75 and 156.25, so 146 and
    // 153 are both mixed. A point filter leaves them pure.
    const bool sharp = filter == FilterMode::Point;
    EXPECT_EQ(screen.At(50, 146) == RED && screen.At(50, 153) == BLUE, sharp) << static_cast<int>(filter);
}

TEST_F(Drawing, APointFilterDrawsSharpPixels) {
    for (const FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
        const Ref<Transform> scene = BuildScene(filter);
        ExpectEdge(mEngine->CaptureScreen(), filter);
        // Without this the next scene would be drawn together with this one in the same place.
        DestroyImmediate(scene->gameObject());
    }
}

Image WindowPixels() {
    SDL_Renderer* renderer = nullptr;
    // The engine does not hand out its window, so it is looked up by SDL's ids. A restart can open
    // a window under a new id, hence the search; an id without a window gives null and the loop
    // goes on.
    for (Uint32 id = 1; !renderer && id < 10; ++id) renderer = SDL_GetRenderer(SDL_GetWindowFromID(id));
    Image screen(200, 200);
    // 800 is the length of a row in bytes: 200 pixels of 4 bytes. SDL delivers the top row first,
    // which is the order Image keeps.
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, screen.pixels().data(), 800), 0);
    return screen;
}

// ctest runs the tests named "...InAWindow" under a virtual display.
TEST_F(Drawing, TheSameShowsInAWindow) {
    SKIP_WITHOUT_A_DISPLAY();
    for (const FilterMode filter : {FilterMode::Bilinear, FilterMode::Point}) {
        Restart({.screenWidth = 200, .screenHeight = 200, .window = true});
        BuildScene(filter);
        RunFrames(2);
        const Image screen = WindowPixels();
        ExpectScene(screen);
        ExpectEdge(screen, filter);
    }
}

TEST_F(Drawing, KeysArriveInAWindow) {
    SKIP_WITHOUT_A_DISPLAY();
    Restart({.screenWidth = 200, .screenHeight = 200, .window = true});
    // Several SDL keys may stand for one engine key: the back key counts as Escape and the
    // keypad's Enter as Return.
    const std::pair<SDL_Keycode, KeyCode> keys[] = {{SDLK_ESCAPE, KeyCode::Escape},
                                                    {SDLK_AC_BACK, KeyCode::Escape},
                                                    {SDLK_KP_ENTER, KeyCode::Return},
                                                    {SDLK_LEFT, KeyCode::LeftArrow}};
    for (const auto& [symbol, key] : keys) {
        // The release is checked as well, and it has to work: Escape comes twice in the list, and
        // the second press means nothing if the first is still down.
        for (const bool down : {true, false}) {
            SDL_Event event{};
            event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = symbol;
            SDL_PushEvent(&event);
            RunFrames();
            EXPECT_EQ(Input::GetKey(key), down) << SDL_GetKeyName(symbol);
        }
    }
}

// A press whose release the window does not hear ends all the same: when the window loses the focus, or when the
// pointer comes back holding no button (the virtual display's pointer holds none). The next press is a press.
TEST_F(Drawing, NoPressOutlivesItsButtonInAWindow) {
    SKIP_WITHOUT_A_DISPLAY();
    Restart({.screenWidth = 200, .screenHeight = 200, .window = true});
    // Each event gets a frame of its own, because GetMouseButtonDown is asked about the frame in
    // which the press arrived.
    const auto push = [this](SDL_Event event) {
        SDL_PushEvent(&event);
        RunFrames();
    };
    const auto button = [](bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // SDL_Event is a union, and this assignment replaces the whole button part including the
        // type in its first bytes. The type must therefore be given again, or it would become 0.
        event.button = {
            .type = event.type, .button = SDL_BUTTON_LEFT, .state = Uint8(down ? SDL_PRESSED : SDL_RELEASED)};
        return event;
    };
    for (const SDL_WindowEventID end : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_ENTER}) {
        push(button(true));
        ASSERT_TRUE(Input::GetMouseButtonDown(0));
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .event = Uint8(end)};
        push(event);
        EXPECT_FALSE(Input::GetMouseButton(0)) << int(end);
        // The real release may still come late. It must do no harm, and the press after it must
        // count as a new one.
        push(button(false));
        push(button(true));
        EXPECT_TRUE(Input::GetMouseButtonDown(0)) << int(end);
        push(button(false));
        EXPECT_FALSE(Input::GetMouseButton(0));
    }
}

// The window's close asks the handler, which may keep the game open; without one it quits. A quit from outside, as
// SIGTERM sends, asks nobody.
TEST_F(Drawing, TheWindowsCloseMayAskFirstInAWindow) {
    SKIP_WITHOUT_A_DISPLAY();
    const auto push = [this](SDL_Event event) {
        SDL_PushEvent(&event);
        RunFrames(2);
    };
    SDL_Event close{};
    close.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE};
    for (const bool asks : {true, false}) {
        Restart({.screenWidth = 200, .screenHeight = 200, .window = true});
        int asked = 0;
        // Returning true tells the engine that the handler has dealt with the request, so the game
        // stays open. The count shows that one close asks once.
        if (asks) Application::SetCloseHandler([&] { return ++asked > 0; });
        push(close);
        EXPECT_EQ(mEngine->IsQuitting(), !asks);
        EXPECT_EQ(asked, asks ? 1 : 0);
    }
    Restart({.screenWidth = 200, .screenHeight = 200, .window = true});
    // This handler would keep the game open if it were asked, so quitting shows that SDL_QUIT
    // passes it by.
    Application::SetCloseHandler([] { return true; });
    push({.type = SDL_QUIT});
    EXPECT_TRUE(mEngine->IsQuitting());
}

// A resized window gives the screen its shape at once: what lays the screen out hears of it in the same frame.
TEST_F(Drawing, TheScreenTakesTheWindowsShapeInAWindow) {
    SKIP_WITHOUT_A_DISPLAY();
    Restart({.screenWidth = 200, .screenHeight = 200, .window = true});
    BuildScene();
    std::vector<glm::ivec2> heard;
    // The size is read inside the handler, so the list records what a listener sees at that
    // moment, not what the screen settles on later.
    Screen::AddResizeHandler([&] { heard.emplace_back(Screen::width(), Screen::height()); });
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; !window && id < 10; ++id) window = SDL_GetWindowFromID(id);
    SDL_SetWindowSize(window, 300, 150);
    // The window system may answer a resize late. The loop waits at most 100 times 10 ms, about a
    // second, and stops at the first news.
    for (int frame = 0; frame < 100 && heard.empty(); ++frame) {
        SDL_Delay(10);
        RunFrames();
    }
    // Comparing the whole list also checks that the one resize was reported once.
    EXPECT_EQ(heard, std::vector{glm::ivec2(300, 150)});
    EXPECT_EQ(Camera::main()->pixelWidth(), 300);
}

TEST_F(Drawing, ATrailFollowsItsObjectAndRunsOut) {
    const auto line = BuildScene()->Find("Line");
    const auto trail = line->gameObject()->AddComponent<TrailRenderer>();
    trail->startWidth = trail->endWidth = 0.1f;
    // A frame after each position lets the trail take in both points. Together they give a stroke
    // from pixel x 50 to 150 at y 80, away from the line itself.
    for (const float x : {-0.5f, 0.5f}) {
        line->SetPosition({x, -0.2f, 0});
        RunFrames();
    }
    EXPECT_NE(mEngine->CaptureScreen().At(140, 80), BLACK);
    // The object now rests, so no new piece is added, and the last one is older than the trail's
    // time.
    RunSeconds(trail->time + 0.1);
    EXPECT_EQ(mEngine->CaptureScreen().At(140, 80), BLACK);
}

TEST_F(Drawing, MaterialsChangeTheLook) {
    const auto material = BuildScene()->Find("Sprite")->GetComponent<Renderer>()->material();
    // Each call captures the screen anew, so a change to the material shows without running a
    // frame.
    const auto pixel = [&](int x, int y) { return mEngine->CaptureScreen().At(x, y); };

    material->shader = Shader::Find("Unlit/GrayShader");
    // Pixel (50, 125) is pure red, and the usual luma weight for red, 0.299, turns 255 into 76.
    EXPECT_EQ(pixel(50, 125), (Color32{76, 76, 76, 255}));

    material->shader = Shader::Find("Particles/Sheet");
    // The sheet is cut into two frames, one above the other, and the chosen one fills the whole
    // sprite. Frame 1 therefore brings red to the upper half, and frame 0 brings blue to the
    // lower.
    material->SetFloat("_SizeY", 2);
    material->SetFloat("_Index", 1);
    EXPECT_EQ(pixel(50, 175), RED) << "the second frame is the lower half";
    material->SetFloat("_Index", 0);
    EXPECT_EQ(pixel(50, 125), BLUE) << "the next picture shows the first frame";
    material->SetFloat("_Index", 1);

    material->shader = Shader::Find("Unlit/EffectFlowLight");
    material->color = {0.5f, 0.5f, 0.5f};
    // Pixel y 175 is at 0.75 of the texture's height. With 1.5 added it is 2.25, which repeats to
    // 0.25, in the red half; the colour 0.5 then halves 255 to 128.
    material->mainTextureOffset = {0, 1.5f};
    EXPECT_EQ(pixel(50, 175), (Color32{128, 0, 0, 255})) << "the texture repeats";
    material->SetFloat("_IsOpenFlowLight", 1);
    // The light is a band, not a wash: it must brighten the sprite's middle and leave x 5, near
    // the left edge, at 128.
    material->SetFloat("_FlowLightOffset", 0.575f);
    EXPECT_GT(pixel(50, 175).r, 200);
    EXPECT_EQ(pixel(5, 175).r, 128);

    material->shader = Shader::Find("Unlit/BrightShader");
    EXPECT_GT(pixel(5, 175).r, 140);
}

// Pooled effects come and go all through a level, and the sweep of unused assets waits for the next scene.
TEST_F(Drawing, ARenderersOwnMaterialGoesWithItUnlessHeld) {
    for (const bool held : {false, true}) {
        const auto sprite = BuildScene()->Find("Sprite");
        const Ref<Material> shared = sprite->GetComponent<Renderer>()->sharedMaterial();
        const Ref<Material> own = sprite->GetComponent<Renderer>()->material();
        // Asking for material() gives the renderer a material of its own, apart from the shared
        // one. The test would prove nothing if the two were the same.
        ASSERT_TRUE(own && own != shared);
        // An empty Ref makes an empty Hold, so in the first pass nothing but the renderer keeps
        // the material.
        const Hold<Material> holder = held ? own : Ref<Material>();
        Destroy(sprite->gameObject());
        RunFrames(2);
        EXPECT_EQ(bool(own), held);
        // No sweep has run, so the shared material is still there.
        EXPECT_TRUE(shared);
    }
}

TEST_F(Drawing, ACameraDrawsOneLayerOffScreen) {
    const auto root = BuildScene();
    root->Find("Line")->gameObject()->SetLayer(11);
    Camera::main()->cullingMask = 1 << 11;
    // The trip through PNG checks that the transparency survives being saved, too.
    const Image image = Image::Decode(Camera::main()->RenderToImage().EncodePng()).value();
    EXPECT_EQ(image.At(100, 50), WHITE);
    // The sprite is not on layer 11, and where nothing is drawn the image stays transparent,
    // unlike the black screen.
    EXPECT_EQ(image.At(50, 125).a, 0);
}

TEST_F(Drawing, WithoutASoundDeviceSourcesStillEndOnTime) {
    // The driver is chosen when audio starts, so this must come before the restart. The 1 replaces
    // a value that the environment may already have.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Restart({.audio = true});
    const auto source = GameObject::Create("sound")->AddComponent<AudioSource>();
    source->clip = Assets::Create<AudioClip>("", 0.5f);
    source->Play();
    // The clip lasts 0.5 s, which is 30 frames. 20 of them play, the 60 paused frames do not
    // count, and 9 more make 29, so the source is still playing; 2 more make 31 and it has ended.
    RunFrames(20);
    source->Pause();
    RunFrames(60);
    source->Play();
    RunFrames(9);
    EXPECT_TRUE(source->isPlaying());
    RunFrames(2);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
