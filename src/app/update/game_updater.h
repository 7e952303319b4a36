// The update screen. It comes from the update bundle, runs the update script, and on that script's word starts the
// boot loader; it then follows the loading of the first scene, and destroys itself.
#pragma once

#include <optional>
#include <string>

#include "app/update/updater_state.h"
#include "platform/engine/scene.h"

class UILabel;
class UIProgressBar;

class GameUpdater final : public Component {
public:
    static constexpr const char* BUNDLE_NAME = "game_update.bytes";

    // Opens the bundle, a signed one of the update folder before the installed one, and starts loading its assets.
    static void PreloadUpdateBundle();
    // Brings the screen up once they have loaded. A second time it first takes the running game down.
    static void Init();
    // Empty while there is no screen.
    static Ref<GameUpdater> instance() { return mInstance; }
    // For the screen's buttons: tells the script, if it still runs.
    static void DialogButtonClick(const std::string& functionName);

    enum Logo { Chinese = 1, Other = 2, Japanese = 3 };
    // The logo for the device's language.
    static Logo IsCN();

    // Both can be sent as messages.
    void SendVoidOpRetryUpdate();
    void SendVoidOpSwitch2Game();

    // The update's 0 to 1 fills the first half of the bar, and more counts as 1; below 0 the bar stays as it is.
    void SetProgress(float percent, const std::string& text);
    void SetProgress(float percent);
    void SetVersionText(const std::string& text);
    // The script has asked to stop with a number of its own. The screen stays as it is, and the game will not start.
    bool hasStopped() const { return mStopped; }

private:
    friend TypeDescription<GameUpdater>;

    static Routine DoUpdaterRoutine();
    static bool LoadUpdateAssets();

    void Awake() override;
    void OnDestroy() override;
    void ToLuaInject() { m_luaState.emplace(); }
    void OnDestroyLua() { m_luaState.reset(); }
    void OnProgressChange();
    void ShowLogo();
    bool DoLoadUpdate();
    void GiveWay();

    Routine doLoadUpdate();
    Routine Waiting2Retry();
    Routine Waiting2Game();
    Routine Waiting2Glue();
    Routine CoAdvanceBar(float distance);

    static inline Ref<GameUpdater> mInstance;

    Ref<UILabel> m_VersionLabel;
    Ref<UILabel> m_ProgressText;
    Ref<UILabel> m_PromptTitle;
    Ref<UIProgressBar> m_ProgressBar;
    Ref<GameObject> m_LOGO_zh;
    Ref<GameObject> m_LOGO_us;
    Ref<GameObject> m_LOGO_jp;

    // Until the game is started.
    std::optional<UpdaterState> m_luaState;
    bool mStopped = false;
};
