/*
 * Checks the pools that lend out spawned prefabs and loaded assets. The fixture starts the engine
 * on two prefabs and one picture for each test. The tests spawn, recycle and run frames, then tell
 * from object identity, and from references that turn false, whether something was reused, parked
 * or destroyed.
 */
#include "assets/package_test.h"
#include "assets/pools/prefab_pool.h"

namespace {

class Pools : public PackageTest {
protected:
    Pools() {
        Start({{"plain.prefab", R"({"scale": 3})"},
               {"guarded.prefab", R"({"components": {"PrefabDestroyer": {}}})"},
               {"red.png", Png(RED)}});
    }
};

struct RecyclesItself final : Component {
    void OnDisable() override { GreenRecycle(gameObject()); }
};

// The old lease belongs to the first use, so recycling through it must leave the second use alone.
// The spawn also sets the scale to 1, although the prefab has 3.
TEST_F(Pools, ARecycledObjectIsReusedAndItsOldLeaseStaysFalse) {
    const auto parent = GameObject::Create("Parent");
    const auto first = SpawnGameObject(nullptr, "plain");
    const Lease lease(first);
    EXPECT_TRUE(lease);
    GreenRecycle(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(Lease(first));

    ASSERT_EQ(Spawn(parent, "plain", {1, 2, 0}), first);
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_EQ(first->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(first->transform()->localScale(), Vector3(1));
    GreenRecycle(lease);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_TRUE(Lease(first));
}

// The next object is spawned before frames run, so it must not be one that is about to be
// destroyed.
TEST_F(Pools, ASecondRecycleDestroysUnlessGuarded) {
    for (const bool guarded : {false, true}) {
        const char* file = guarded ? "guarded" : "plain";
        const auto object = SpawnGameObject(nullptr, file);
        GreenRecycle(object);
        GreenRecycle(object);
        const auto next = SpawnGameObject(nullptr, file);
        RunFrames();
        EXPECT_EQ(static_cast<bool>(object), guarded);
        EXPECT_TRUE(next);
    }
}

// Disabling the object calls back into GreenRecycle before the first call is done. If that parked
// it twice, both spawns at the end would return the same object.
TEST_F(Pools, AHookThatRecyclesAgainParksTheObjectOnce) {
    const auto object = SpawnGameObject(nullptr, "plain");
    object->AddComponent<RecyclesItself>();
    GreenRecycle(object);
    RunFrames();
    EXPECT_EQ(SpawnGameObject(nullptr, "plain"), object);
    EXPECT_NE(SpawnGameObject(nullptr, "plain"), object);
}

// A picture is no prefab, so the spawn gives null, and its second failure stays silent. After the
// bare Restart there are no pools, hence the throws.
TEST_F(Pools, AMissingTemplateIsReportedOnceAndAMissingPoolThrows) {
    EXPECT_FALSE(SpawnGameObject(nullptr, "red"));
    EXPECT_FALSE(SpawnGameObject(nullptr, "red"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[PrefabPool] failed load asset red")));
    Restart();
    EXPECT_THROW(SpawnGameObject(nullptr, "plain"), NullReference);
    EXPECT_THROW(AudioSourceMgr::PlaySound(1), NullReference);
}

TEST_F(Pools, ARetryForgetsFailuresAndInstances) {
    const auto parked = SpawnGameObject(nullptr, "plain");
    const auto used = SpawnGameObject(nullptr, "plain");
    GreenRecycle(parked);
    SpawnGameObject(nullptr, "red");
    PrefabManager::objectsPool()->RetrySection();
    EXPECT_FALSE(parked);
    SpawnGameObject(nullptr, "red");
    EXPECT_EQ(TakeErrors().size(), 2);

    const auto fresh = SpawnGameObject(nullptr, "plain");
    // An object lent out before the retry is destroyed by its recycle; one spawned later is parked
    // and reused.
    GreenRecycle(used);
    GreenRecycle(fresh);
    RunFrames();
    EXPECT_FALSE(used);
    EXPECT_EQ(SpawnGameObject(nullptr, "plain"), fresh);
}

// The first clear meets a load under way and must let it finish; the second drops the asset.
TEST_F(Pools, AClearLeavesALoadUnderWayAndAResetForgetsTheEntry) {
    AssetPool& pool = *AssetPoolManager::texturesPool();
    const auto entry = pool.LoadAsync("red");
    EXPECT_EQ(pool.LoadAsync("red"), entry);
    AssetPoolManager::Clear();
    RunFrames(5);
    EXPECT_TRUE(entry->asset());
    AssetPoolManager::Clear();
    EXPECT_FALSE(entry->asset());
    AssetPoolManager::Reset();
    EXPECT_NE(pool.Load("red"), entry);
    EXPECT_TRUE(GameObject::Find("AssetPoolManager/Texture"));
}

TEST_F(Pools, ANameOfAnotherKindFailsInAPoolOfItsOwnType) {
    AssetPool& textures = *AssetPoolManager::texturesPool();
    EXPECT_FALSE(textures.Load("plain"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[AssetPool] failed load asset plain")));

    AssetPool& sounds = *AssetPoolManager::soundsPool();
    const auto entry = sounds.LoadAsync("red");
    ASSERT_TRUE(entry);
    RunFrames(5);
    EXPECT_TRUE(entry->isFail());
    // The failure is remembered by this pool alone: the textures pool still loads the same name.
    EXPECT_FALSE(sounds.LoadAsync("red"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(textures.Load("red")->state(), AssetPool::CacheState::Done);
}

// The parked object goes between 29 and 41 seconds after its recycle. The texture is still there
// after 29 + 12 + 75 = 116 seconds and gone after 166.
TEST_F(Pools, WhatLiesIdleIsLetGo) {
    const auto parked = SpawnGameObject(nullptr, "plain");
    const auto used = SpawnGameObject(nullptr, "plain");
    const auto texture = AssetPoolManager::texturesPool()->Load("red");
    GreenRecycle(parked);
    RunSeconds(29);
    EXPECT_TRUE(parked);
    RunSeconds(12);
    EXPECT_FALSE(parked);
    EXPECT_TRUE(used);
    RunSeconds(75);
    EXPECT_EQ(texture->state(), AssetPool::CacheState::Done);
    RunSeconds(50);
    EXPECT_EQ(texture->state(), AssetPool::CacheState::None);
}

}  // namespace
