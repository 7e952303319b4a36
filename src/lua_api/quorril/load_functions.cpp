// Quorril's functions for the boot loader, scenes and assets.
#include "app/game_app.h"
#include "app/game_app_load.h"
#include "app/glue_screen.h"
#include "assets/asset_bundle_manager.h"
#include "assets/loading/raw_asset.h"
#include "assets/scenes/scene_load.h"
#include "lua_api/quorril/quorril.h"
#include "lua_core/lua_rgs_helper.h"
#include "ui/animation/camera_fade.h"

namespace {

using Ostrel::AssetBundleManager;

constexpr float FADE_SECONDS = 0.2f;

int TOLUA_PostRequest(lua_State* L) {
    const auto loader = GameAppLoad::instance();
    const int names = loader && lua_istable(L, 1) ? static_cast<int>(lua_objlen(L, 1)) : 0;
    int posted = 0;
    for (int position = 1; position <= names; ++position) {
        const LuaStackGuard guard(L);
        lua_rawgeti(L, 1, position);
        posted = loader->PostRequest(Lua::Get<std::string>(-1));
    }
    return Lua::Put(posted);
}

bool TOLUA_WaitRequest(int count) {
    const auto loader = GameAppLoad::instance();
    return !loader || loader->WaitRequest(count);
}

void TOLUA_SetLoadTicker(LuaSlot ticker) {
    if (const auto loader = GameAppLoad::instance()) loader->SetTicker(Lua::Get<LuaFunctionRef>(ticker.index));
}

void LoadScene(const std::string& id, bool blackFill, std::optional<int> glueMode) {
    if (glueMode) GlueScreen::SetNextMode(*glueMode);
    SceneLoad::Load(id, blackFill);
}

void StartAlphaFade(float from, float to, float delay, std::optional<std::function<void()>> onFinish) {
    CameraFade::StartAlphaFade(from, to, FADE_SECONDS, delay, onFinish.value_or(nullptr));
}

void LoadAsset(std::string_view name, const std::function<void(Ref<Object>)>& onLoaded) {
    if (const Hold<Object> asset = SceneLoad::GetPreloadAsset(name)) onLoaded(asset);
}

// A texture that was built from a pack's bytes is destroyed like any other object, at the end of the frame.
void UnloadAsset(std::string_view name) {
    const Ref<Object> asset = name.empty() ? nullptr : AssetBundleManager::GetAsset(name);
    if (!asset || asset.As<Ostrel::RawAsset>()) return;
    const Ostrel::Vlk3AssetInfo& info = AssetBundleManager::GetAssetInfo(name);
    const bool built =
        info.sourceType == Ostrel::SourceType::Package && info.fileType == Ostrel::Vlk3FileType::Texture2D;
    built ? Destroy(asset) : DestroyImmediate(asset);
}

}  // namespace

void GameMod::AddLoadFunctions(LuaScope& quorril) {
    quorril.FunctionX("LoadScene", LoadScene)
        .FunctionX("SceneLoad_GetProgress", SceneLoad::progress)
        .FunctionX("SceneLoad_IsLoading", SceneLoad::IsLoading)
        .FunctionX("SceneLoad_Preload", SceneLoad::Preload)
        .FunctionX("SceneLoad_PreloadClear", SceneLoad::PreloadClear)
        .FunctionX("CameraFade_StartAlphaFade", StartAlphaFade)
        .FunctionX("AppLoad_PostRequest", TOLUA_PostRequest)
        .FunctionX("AppLoad_WaitRequest", TOLUA_WaitRequest)
        .FunctionX("AppLoad_SetTicker", TOLUA_SetLoadTicker)
        .FunctionX("AppLoad_SetStarted", GameAppLoad::TOLUA_SetStarted)
        .FunctionX("AppLoad_GetInstance", GameApp::GetGameObject)
        .FunctionX("PoolManager_LoadData", GameAppLoad::GameObjectPool_LoadData);
}

void GameMod::LuaToLoadAsset::AddFunctions(LuaScope& quorril) {
    quorril
        .FunctionX("LoadAsset", LoadAsset,
                   {.invalid = "invalid arguments to method: LoadAsset",
                    .accepts = Lua::CheckTypes<std::string, LuaFunctionRef>})
        .FunctionX("UnloadAsset", UnloadAsset)
        .FunctionX("CacheAsset", AssetBundleManager::Cache);
}
