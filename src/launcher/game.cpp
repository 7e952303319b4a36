#include "launcher/game.h"

#include "app/game_app.h"
#include "app/game_app_load.h"
#include "app/game_app_vers.h"
#include "app/services/sandbox_overlay.h"
#include "app/update/game_updater.h"
#include "assets/loading/asset_bundle_worker.h"
#include "assets/scenes/low_memory_manager.h"
#include "assets/scenes/scene_load.h"
#include "board/model/bubble_global.h"
#include "foundation/config/game_global.h"
#include "foundation/config/settings.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/strings.h"
#include "launcher/lua_registrations.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/core/log.h"
#include "platform/host/host.h"
#include "platform/pack/archive.h"
#include "platform/pack/package.h"
#include "ui/animation/camera_fade.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* FIRST_SCENE = "FirstScene";
constexpr auto LONGEST_START = std::chrono::seconds(60);

// The editor saves its package into "res/", where it wins over the installed one; the folder must be there at the
// start for that.
void PrepareEditorFolder(const fs::path& dataDir) {
    fs::create_directories(dataDir / "res" / BubbleGlobal::DEFAULT_FOLDER);
}

// The start reads these members: the resources, the bundles and packs that they list, and the version pack. Each
// must be whole, so that a damaged one ends the start with its name before any window opens.
std::shared_ptr<const Pack::Package> RequireStartMembers(const fs::path& path) {
    auto package = Pack::Package::Shared(fs::absolute(path));
    const auto open = [&](Pack::Format format, const std::string& name) {
        return Pack::Archive(format, package->Member(name));
    };
    const AssetBundle resources(open(Pack::Format::Bundle, std::string(Resources::BUNDLE)));
    const auto listed = [&](std::string_view list) {
        const std::optional<std::string> text = resources.ReadBytes(list);
        return text && !text->empty() ? SplitText(*text, "\n") : std::vector<std::string>();
    };
    for (const std::string& name : listed("ab_idx")) open(Pack::Format::Bundle, std::string(TrimText(name)));
    for (const std::string& name : listed("vlk3_idx")) open(Pack::Format::Pack, std::string(TrimText(name)));
    open(Pack::Format::Pack, GameAppVers::PACK_NAME);
    return package;
}

// The settings and the data folder are tried before any window opens. The settings file is read here once, since it
// may be a pipe.
LaunchOptions Prepared(LaunchOptions options, std::optional<DataFolderLock>& lock, std::string& settingsFromFile) {
    if (!options.settingsFile.empty()) settingsFromFile = Settings().ApplyFile(options.settingsFile);
    for (fs::path* path : {&options.engine.package, &options.engine.dataDir, &options.settingsFile}) {
        if (!path->empty()) *path = fs::absolute(*path);
    }
    fs::create_directories(options.engine.dataDir);
    lock.emplace(options.engine.dataDir);
    if (options.edit) PrepareEditorFolder(options.engine.dataDir);
    FWDebugUtil::EnableLog = options.log;
    EngineLog::ShowNotes(options.log);
    return options;
}

void CollectScriptGarbage() {
    if (LuaToAddonMgr::m_L) lua_gc(LuaToAddonMgr::m_L, LUA_GCCOLLECT, 0);
}

}  // namespace

Game::Game(LaunchOptions options)
    : mPackage(RequireStartMembers(options.engine.package)),
      mOptions(Prepared(std::move(options), mDataFolderLock, mSettingsFromFile)),
      mEngine(mOptions.engine) {
    InstallSettings();
    Host::Start(Settings::Get().host == "sandbox" ? Host::Kind::Sandbox : Host::Kind::Offline);
    if (mOptions.engine.frameSeconds > 0) Ostrel::AssetBundleWorker::MakeRepeatable();
    if (Host::IsSandbox()) SandboxOverlay::Show();
    InstallScreenFade();
    SceneLoad::SetScriptCollector(CollectScriptGarbage);
    LowMemoryManager::SetScriptCollector(CollectScriptGarbage);
    LuaToAddonMgr::SetRegistrations(LuaRegistrations(mOptions));
    WakeFirstScene();
}

void Game::InstallSettings() const {
    Settings settings;
    if (const auto packaged = Resources::ReadBytes("settings")) settings.Apply(*packaged);
    if (!mOptions.settingsFile.empty()) settings.ApplyFrom(mOptions.settingsFile, mSettingsFromFile);
    if (!mOptions.settingsText.empty()) settings.Apply(mOptions.settingsText);
    Settings::Install(std::move(settings));
}

// Its template is inactive, so that the options are in place when it wakes.
void Game::WakeFirstScene() {
    const Hold<GameObject> scene = Resources::Load<GameObject>(FIRST_SCENE);
    if (!scene) throw std::runtime_error(mOptions.engine.package.string() + " has no first scene");
    const Ref<GameObject> root = GameObject::Instantiate(scene);
    root->SetName(scene->name());
    mApp = root->GetComponent<GameApp>();
    mApp->gamePlay = mOptions.start.value_or(mApp->gamePlay);
    mApp->seed = mOptions.seed;
    root->SetActive(true);
}

void Game::RunFrame() {
    mEngine.RunFrame();
    if (mApp->startFailed) {
        const std::string why = mApp->startFailure.empty() ? "" : ": " + mApp->startFailure;
        throw std::runtime_error("the game could not start" + why);
    }
    // Scripts may mark the game started before their first screen, and may open one later still: a start that has
    // ended with nothing to show is logged, and the game goes on.
    const bool nothingToShow = IsStartOver() && !SceneLoad::HasScene();
    if (nothingToShow && !mNothingToShow) FWDebugUtil::LogError("The start has ended, and no screen is up");
    mNothingToShow = nothingToShow;
}

bool Game::IsStartOver() {
    return GameGlobal::IsAppStarted && !GameAppLoad::instance() && !GameUpdater::instance() && !SceneLoad::IsLoading();
}

void Game::RunToFirstScreen() {
    if (mApp->gamePlay == AppRoot::GameChoose::Browse) throw std::runtime_error("the browse mode opens no screen");
    const auto limit = std::chrono::steady_clock::now() + LONGEST_START;
    while (!IsStartOver()) {
        if (const auto updater = GameUpdater::instance(); updater && updater->hasStopped())
            throw std::runtime_error("the update script has stopped the start");
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("the first screen did not come up");
        RunFrame();
    }
    if (!SceneLoad::HasScene()) throw std::runtime_error("the scripts have opened no screen");
}

void Game::Run() {
    for (std::int64_t frame = 0; !mEngine.IsQuitting() && frame != mOptions.frames; ++frame) RunFrame();
}
