/*
 * Collects a scene's root objects without duplicates and, at its end, silences the sounds before
 * destroying them.
 */
#include "assets/scenes/scene1.h"

#include <algorithm>

#include "assets/audio/audio_source_mgr.h"
#include "foundation/log/debug_util.h"

void Scene1::Add(Ref<GameObject> go) {
    if (std::ranges::find(mObjs, go) == mObjs.end()) mObjs.push_back(go);
}

void Scene1::EndScene() {
    ReSet();
    // The list is emptied before the loop, so an Add during the destruction cannot disturb it.
    for (const Ref<GameObject> root : std::exchange(mObjs, {})) Destroy(root);
}

// The scene must end whatever the sound player does.
void Scene1::ReSet() {
    try {
        AudioSourceMgr::Clear();
    } catch (const std::exception& failure) {
        FWDebugUtil::Exception(failure);
    }
}
