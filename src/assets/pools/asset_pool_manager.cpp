/*
 * Creates the asset pools under one game object and serves them from its Update and two
 * coroutines. Cache::LoadAsync adds unfinished loads to requests, and Update commits them to their
 * entries. Before Init the pool accessors give null, and Clear and Reset do nothing.
 */
#include "assets/pools/asset_pool_manager.h"

#include "assets/pools/idle_check.h"
#include "platform/engine/assets/material.h"
#include "platform/engine/parts/audio.h"

// The types found here are dereferenced, so they must be registered before Init runs.
AssetPoolManager::Pools::Pools(Ref<Transform> owner)
    : mPrefabPool(*TypeInfo::Find(typeid(GameObject)), owner),
      mMatsPool(*TypeInfo::Find(typeid(Material)), owner),
      mSoundsPool(*TypeInfo::Find(typeid(AudioClip)), owner),
      mTexturesPool(owner) {}

void AssetPoolManager::Init() {
    if (mInstance) return;
    mInstance = GameObject::Create("AssetPoolManager")->AddComponent<AssetPoolManager>();
    // Must precede the coroutines, which dereference mPools.
    mInstance->mPools.emplace(mInstance->transform());
    mInstance->StartCoroutine(mInstance->CheckIdle());
    mInstance->StartCoroutine(mInstance->CheckTexture());
}

void AssetPoolManager::Clear() {
    if (!mInstance) return;
    matsPool()->Clear();
    soundsPool()->Clear();
    texturesPool()->Clear();
}

void AssetPoolManager::Reset() {
    if (mInstance) mInstance->ResetResource();
}

void AssetPoolManager::ResetResource() {
    for (AssetPool* pool : mPools->all()) pool->Mgr_Reset();
    // Drops pending loads too, so that none is committed to an entry its pool has forgotten.
    requests.clear();
}

void AssetPoolManager::Update() {
    std::erase_if(requests, [](const CacheRequest& pending) {
        if (!pending.request->isDone()) return false;
        // asset() is null after a failure and for a raw file; either fails the entry.
        pending.cache->Commit(pending.request->asset());
        return true;
    });
}

Routine AssetPoolManager::CheckIdle() {
    co_await IdleCheck::FIRST_WAIT;
    while (true) {
        for (AssetPool* pool : mPools->all()) {
            // Each visit ends with a rest of 10 seconds, so a round through four pools takes at
            // least 40.
            co_await IdleCheck::CoVisit([pool](std::size_t index) { return pool->Mgr_CheckIdle(index); });
        }
    }
}

Routine AssetPoolManager::CheckTexture() {
    co_await IdleCheck::FIRST_WAIT;
    while (true) {
        co_await WaitForEndOfFrame{};
        mPools->mTexturesPool.Tick();
    }
}

REGISTER_TYPE(AssetPoolManager, Component, "AssetPoolManager") {}
