/*
 * Loads four templates by name into static holds, which keep them until shutdown.
 */
#include "assets/scenes/game_resident.h"

#include "assets/asset_bundle_manager.h"
#include "platform/engine/system/engine.h"

bool GameResident::LoadToGame() {
    using Ostrel::AssetBundleManager;
    WORDART_1002 = AssetBundleManager::Load<GameObject>(gURI_WORDART_1002);
    WORDART_1004 = AssetBundleManager::Load<GameObject>(gURI_WORDART_1004);
    WORDART_2002 = AssetBundleManager::Load<GameObject>(gURI_WORDART_2002);
    WORDART_2004 = AssetBundleManager::Load<GameObject>(gURI_WORDART_2004);
    // Static objects are destroyed only at program exit, so the holds are emptied while the engine
    // is shutting down.
    Engine::Get().AtShutdown([] { WORDART_1002 = WORDART_1004 = WORDART_2002 = WORDART_2004 = nullptr; });
    return true;
}
