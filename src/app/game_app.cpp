/*
 * Runs the life of the application from its root component. Awake seeds the random numbers and
 * sets up the services, and Start then takes the path for the chosen way of playing. Update turns
 * held back keys into quit events, FixedUpdate regularly cleans up the interface's frames, and the
 * quit and destroy hooks between them take down the HTTP manager that Awake created.
 */
#include "app/game_app.h"

#include "app/game_app_load.h"
#include "app/game_app_vers.h"
#include "app/iap.h"
#include "app/services/advertising.h"
#include "app/services/analytics.h"
#include "app/services/consent.h"
#include "app/services/http_wrap_mgr.h"
#include "assets/scenes/low_memory_manager.h"
#include "foundation/config/game_global.h"
#include "foundation/diagnostics/tcp_client.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/engine_state.h"
#include "platform/engine/system/input.h"
#include "platform/host/ads.h"
#include "platform/host/analytics.h"
#include "platform/tween/tween.h"
#include "ui/frames/w4ui_2d_parent.h"

namespace {

constexpr int TWEEN_CAPACITY = 800;
constexpr int SEQUENCE_CAPACITY = 200;
constexpr unsigned STEPS_PER_FRAME_CLEAN_UP = 30;
constexpr std::array QUIT_KEYS{KeyCode::Home, KeyCode::Escape, KeyCode::Menu};

// Shared by every root of a run of the engine, so that a later root neither restarts nor repeats the count.
struct FixedSteps {
    unsigned sinceCleanUp = 0;
};

}  // namespace

REGISTER_TYPE(GameApp, AppRoot, "GameApp") {}

int GameApp::GetFPS() {
    return Application::targetFrameRate();
}

void GameApp::SetFPS(int fps) {
    Application::SetTargetFrameRate(fps);
    mSaveFPS = fps;
}

void GameApp::LoadFPS() {
    Application::SetTargetFrameRate(GameGlobal::FPS);
    // Reads the rate back from Application, so that what is kept is the rate in force.
    mSaveFPS = GetFPS();
}

unsigned GameApp::FixedStepsSinceCleanUp() {
    return EngineState<FixedSteps>().sinceCleanUp;
}

void GameApp::PreQualityDoInit() {
    Application::SetVerticalSync(true);
    Application::SetTargetFrameRate(GameGlobal::FPS);
    Application::SetNeverSleep(true);
}

void GameApp::PreIAPDoInit() {
    iap::Init();
    GoogleGDPRMgr::Init();
    GoogleFirebaseMgr::Init();
    GoogleAdMobMgr::Init();
}

void GameApp::Awake() {
    AppRoot::Awake();
    // A given seed makes a run's random numbers repeatable; without one they differ with the tick
    // count.
    Random::Seed(seed.value_or(Clock::TickCount()));
    Application::SetTargetFrameRate(GameGlobal::FPS);
    Tweens::SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    LowMemoryManager::Load(gameObject());
    GM_TOOL::TcpClient::Load(gameObject());
    FWDebugUtil::LogNote("GameApp Awake");
    Ostrel::HTTPWrapMgr::Create();
    if (gamePlay == GameChoose::Updater) GameAppVers::PreloadUpdateBundle();
}

void GameApp::Start() {
    // The updater goes its own way and never reaches the configuration check. Any choice other
    // than Updater or Develop starts nothing here.
    if (gamePlay == GameChoose::Updater) return GameAppVers::StartUpdate();
    if (gamePlay != GameChoose::Develop) return;
    // A failed check is recorded in startFailed, and the loader is then not started.
    startFailed = !GameAppVers::CheckAndLoadConfig();
    if (!startFailed) GameAppLoad::StartLoad();
}

void GameApp::Update() {
    const bool held = std::ranges::any_of(QUIT_KEYS, Input::GetKey);
    // A full-screen ad keeps the back key from the screens beneath it, also once it has closed under the key.
    if (HostAds::Get().showsFullScreenAd()) mIsBackKeyTheAds = held;
    // The mark lasts only as long as a key is held. If Escape is held while an ad closes, the mark
    // stays and no event is raised; a frame without a held key clears it, and the next press
    // counts again.
    mIsBackKeyTheAds = mIsBackKeyTheAds && held;
    if (held && !mIsBackKeyTheAds) W4UI2DParent::CallOnEvent(QUIT_EVENT);
}

void GameApp::FixedUpdate() {
    unsigned& steps = EngineState<FixedSteps>().sinceCleanUp;
    // The order of the tests matters: until the app has started, steps are not even counted. After
    // that the 30th step gets through, and the count goes back to 0, so between steps it reads 0
    // to 29.
    if (!GameGlobal::IsAppStarted || ++steps < STEPS_PER_FRAME_CLEAN_UP) return;
    steps = 0;
    W4UI2DParent::gc();
}

void GameApp::OnApplicationQuit() {
    // Set first, because OnDestroy reads it to see that the HTTP manager has already been
    // destroyed here.
    GameGlobal::IsAppExit = true;
    Ostrel::HTTPWrapMgr::Destroy();
    HostAnalytics::Get().Release();
}

void GameApp::OnDestroy() {
    // For a root that is destroyed while the application goes on, when OnApplicationQuit has not
    // done this.
    if (!GameGlobal::IsAppExit) Ostrel::HTTPWrapMgr::Destroy();
}
