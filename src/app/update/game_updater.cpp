#include "app/update/game_updater.h"

#include <filesystem>

#include "app/game_app.h"
#include "app/game_app_load.h"
#include "app/game_app_vers.h"
#include "assets/scenes/scene_load.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/config/game_global.h"
#include "foundation/coroutine_tool.h"
#include "foundation/log/debug_util.h"
#include "foundation/toolbox/gameware.h"
#include "lua_core/components/button_call_lua.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/engine_state.h"
#include "widgets/controls/ui_progress_bar.h"
#include "widgets/text/ui_label.h"

namespace {

// The share of the bar that the update fills; the first scene's loading fills the rest.
constexpr float UPDATE_SHARE = 0.5f;
constexpr float BAR_STEP = 0.1f;
constexpr float STEPS_PER_BAR = 10;
constexpr const char* PROTOCOL_ROUTINE = "CoroutineGameUpdater";

// Where the load of the first scene has got to: the update's half, and that share of the rest.
float LoadedShare() {
    return UPDATE_SHARE + (1 - UPDATE_SHARE) * SceneLoad::progress();
}

struct GxWrapBundleInfo {
    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<AssetRequest> request;
    // The update folder's file, when the bundle is that one.
    std::optional<std::string> updateFile;
};

struct UpdateFiles {
    // From the opening of the bundle until the screen's template is taken from it.
    std::optional<GxWrapBundleInfo> mUpdateBundleInfo;
    // Open while the screen lives.
    std::shared_ptr<AssetBundle> mBundleUpdater;
    // The bundle's scripts. Without an update script of its own, the version pack's serves.
    std::optional<std::string> scriptFile;
    std::optional<std::string> extraScript;
    std::optional<std::string> updateFile;
    int updaterLoadCount = 0;
};

UpdateFiles& Files() {
    return EngineState<UpdateFiles>();
}

// The bundle carries scripts, so the update folder's copy must be signed. One that is refused logs why.
GxWrapBundleInfo LoadUpdateBundle() {
    const std::string updated = Ostrel::AssetBundleUri::m_dir_update() + GameUpdater::BUNDLE_NAME;
    if (std::error_code unreachable;
        !Ostrel::AssetBundleUri::IsUpdateFolderStale() && std::filesystem::exists(updated, unreachable)) {
        if (auto bundle = AssetBundle::LoadFromSignedFile(updated)) return {.bundle = bundle, .updateFile = updated};
    }
    const std::string installed = qn_gameware::dataPath() + "!assets/" + GameUpdater::BUNDLE_NAME;
    auto bundle = AssetBundle::LoadFromFile(installed);
    if (!bundle) FWDebugUtil::LogError("[GameUpdater]load update bundle failed. {0}", installed);
    return {.bundle = bundle};
}

bool IsBundleLoading() {
    const auto& info = Files().mUpdateBundleInfo;
    return info && info->request && !info->request->isDone();
}

Hold<GameObject> DoLoadUpdatePrefab() {
    UpdateFiles& files = Files();
    const auto info = std::exchange(files.mUpdateBundleInfo, std::nullopt);
    if (!info || !info->bundle) return {};
    AssetBundle& bundle = *info->bundle;
    files.mBundleUpdater = info->bundle;
    files.scriptFile = bundle.ReadBytes("updateScript");
    files.extraScript = bundle.ReadBytes("extraScriptName");
    files.updateFile = info->updateFile;
    return bundle.LoadAsset<GameObject>("GameUpdater.prefab");
}

}  // namespace

REGISTER_TYPE(GameUpdater, Component, "GameUpdater") {
    type.Field("m_VersionLabel", &GameUpdater::m_VersionLabel)
        .Field("m_ProgressText", &GameUpdater::m_ProgressText)
        .Field("m_PromptTitle", &GameUpdater::m_PromptTitle)
        .Field("m_ProgressBar", &GameUpdater::m_ProgressBar)
        .Field("m_LOGO_zh", &GameUpdater::m_LOGO_zh)
        .Field("m_LOGO_us", &GameUpdater::m_LOGO_us)
        .Field("m_LOGO_jp", &GameUpdater::m_LOGO_jp)
        .Method("SendVoidOpRetryUpdate", &GameUpdater::SendVoidOpRetryUpdate)
        .Method("SendVoidOpSwitch2Game", &GameUpdater::SendVoidOpSwitch2Game)
        .Method("OnProgressChange", &GameUpdater::OnProgressChange);
}

void GameUpdater::PreloadUpdateBundle() {
    auto& info = Files().mUpdateBundleInfo;
    if (!info) info = LoadUpdateBundle();
    if (info->bundle) info->request = info->bundle->LoadAllAssetsAsync();
}

void GameUpdater::Init() {
    ++Files().updaterLoadCount;
    Application::SetNeverSleep(true);
    CoroutineToolX::X_StartBoostCoroutine(GameApp::instance(), "UpdaterWrap", DoUpdaterRoutine());
}

Routine GameUpdater::DoUpdaterRoutine() {
    if (Files().updaterLoadCount > 1)
        co_await CoroutineTool::SafeCoroutine("GameUpdater.UnloadAll", GameAppVers::UnloadAll());
    while (IsBundleLoading()) co_await NextFrame{};

    if (LoadUpdateAssets() && mInstance) {
        mInstance->SendVoidOpRetryUpdate();
    } else if (const auto app = GameApp::instance().As<GameApp>()) {
        app->startFailed = true;
    }
}

bool GameUpdater::LoadUpdateAssets() {
    const Hold<GameObject> screen = DoLoadUpdatePrefab();
    if (!screen) {
        FWDebugUtil::LogError("[GameUpdateBundle]load update object failed.");
        return false;
    }
    GameObject::Instantiate(screen)->SetName("GameUpdater");
    return true;
}

void GameUpdater::DialogButtonClick(const std::string& functionName) {
    if (mInstance && mInstance->m_luaState) mInstance->m_luaState->DialogButtonClick(functionName);
}

void GameUpdater::Awake() {
    mInstance = this;
    Application::SetNeverSleep(true);
    ButtonCallLua::sDialogButtonClick = DialogButtonClick;
    ToLuaInject();
}

void GameUpdater::OnDestroy() {
    OnDestroyLua();
    if (mInstance != Ref(this)) return;
    if (const auto bundle = std::exchange(Files().mBundleUpdater, nullptr)) bundle->Unload(true);
    mInstance = nullptr;
}

void GameUpdater::SetProgress(float percent) {
    m_ProgressBar->SetValue(percent * UPDATE_SHARE);
}

void GameUpdater::SetProgress(float percent, const std::string& text) {
    if (percent >= 0) SetProgress(std::min(percent, 1.0f));
    m_PromptTitle->SetText(text);
}

void GameUpdater::SetVersionText(const std::string& text) {
    m_VersionLabel->SetText(text);
}

void GameUpdater::OnProgressChange() {
    m_ProgressText->SetText(Format("{0:0%}", m_ProgressBar->value()));
}

GameUpdater::Logo GameUpdater::IsCN() {
    if (GameAppVers::DeviceSpeaks("zh")) return Chinese;
    return GameAppVers::DeviceSpeaks("ja") ? Japanese : Other;
}

void GameUpdater::ShowLogo() {
    const Logo logo = IsCN();
    m_LOGO_zh->SetActive(logo == Chinese);
    m_LOGO_jp->SetActive(logo == Japanese);
    m_LOGO_us->SetActive(logo == Other);
}

void GameUpdater::SendVoidOpRetryUpdate() {
    ShowLogo();
    SetVersionText("");
    // An attempt that is still under way would find the next one's stack.
    StopCoroutine(PROTOCOL_ROUTINE);
    if (!DoLoadUpdate()) return GiveWay();
    CoroutineToolX::X_StartBoostCoroutine(this, PROTOCOL_ROUTINE, doLoadUpdate());
}

bool GameUpdater::DoLoadUpdate() {
    const UpdateFiles& files = Files();
    const std::string script = files.scriptFile.value_or(GameAppVers::updateScript());
    if (script.empty()) FWDebugUtil::LogError("[GameUpdater] there is no update script");
    if (!m_luaState || script.empty()) return false;
    std::vector<std::string> sources;
    if (files.updateFile && (files.scriptFile || files.extraScript)) sources.push_back(*files.updateFile);
    if (!files.scriptFile && GameAppVers::updateScriptFile()) sources.push_back(*GameAppVers::updateScriptFile());
    m_luaState->SetUpdateFiles(std::move(sources));
    return m_luaState->Load(files.extraScript, script);
}

// As a damaged update file does, a failed update script gives way to the installed game, which the player can
// play; its errors are in the log. A script stopped as the game closes has nothing to give way to.
void GameUpdater::GiveWay() {
    if (Application::IsQuitAsked()) return;
    FWDebugUtil::LogWarning("[GameUpdater] the update has failed, and the game starts as it is");
    CoroutineToolX::X_StartBoostCoroutine(this, "Waiting2Game", Waiting2Game());
}

Routine GameUpdater::doLoadUpdate() {
    using enum UpdaterState::Verdict;
    co_await NextFrame{};
    UpdaterState::Verdict verdict = Run;
    while (verdict == Run && m_luaState->RunStep()) {
        co_await CoroutineTool::waitForFixedUpdate;
        verdict = m_luaState->Ask();
    }
    if (verdict == Retry) {
        CoroutineToolX::X_StartBoostCoroutine(this, "Waiting2Retry", Waiting2Retry());
    } else if (verdict == StartGame) {
        CoroutineToolX::X_StartBoostCoroutine(this, "Waiting2Game", Waiting2Game());
    } else if (verdict == Stop) {
        mStopped = true;
    } else {
        GiveWay();
    }
}

Routine GameUpdater::Waiting2Retry() {
    co_await CoroutineTool::waitForSeconds_0_5;
    gameObject()->SendMessage("SendVoidOpRetryUpdate");
}

// In whole steps, so it may overshoot.
Routine GameUpdater::CoAdvanceBar(float distance) {
    const float start = m_ProgressBar->value();
    const int steps = ToInt(std::ceil(distance * STEPS_PER_BAR));
    for (int step = 1; step <= steps; ++step) {
        co_await CoroutineTool::waitForSeconds_0_05;
        m_ProgressBar->SetValue(start + ToFloat(step) * BAR_STEP);
    }
}

Routine GameUpdater::Waiting2Game() {
    co_await CoAdvanceBar(UPDATE_SHARE - m_ProgressBar->value());
    m_ProgressBar->SetValue(UPDATE_SHARE);
    co_await NextFrame{};
    gameObject()->SendMessage("SendVoidOpSwitch2Game");
}

void GameUpdater::SendVoidOpSwitch2Game() {
    StopCoroutine(PROTOCOL_ROUTINE);
    OnDestroyLua();
    if (GameGlobal::IsAppStarted) return Destroy(gameObject());
    m_ProgressBar->SetValue(UPDATE_SHARE);
    CoroutineToolX::X_StartBoostCoroutine(this, "Waiting2Glue", Waiting2Glue());
    GameAppLoad::StartLoad();
}

// Step by step toward where the load has got to, looking again before each step, so that the bar stays within a step
// of the load also when one load ends and the scripts begin the next.
Routine GameUpdater::Waiting2Glue() {
    const auto behind = [bar = m_ProgressBar] { return bar->value() < LoadedShare(); };
    while (!SceneLoad::IsLoading()) co_await NextFrame{};
    while (SceneLoad::IsLoading()) {
        if (!behind()) {
            co_await NextFrame{};
            continue;
        }
        co_await CoroutineTool::waitForSeconds_0_05;
        if (behind()) m_ProgressBar->SetValue(m_ProgressBar->value() + BAR_STEP);
    }
    co_await CoroutineTool::waitForSeconds_0_15;
    Destroy(gameObject());
}
