// A warm spawn and recycle allocates nothing, and a look-up costs the same in a catalogue of any size.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "allocations.h"
#include "assets/asset_bundle_manager.h"
#include "assets/pools/prefab_manager.h"
#include "platform/engine/system/engine.h"
#include "platform/pack/files.h"
#include "platform/pack/package.h"
#include "support/paths.h"

namespace {

using Ostrel::AssetBundleManager;

std::string NameOf(std::int64_t number) {
    return fmt::format("addons/things/Thing{:06}", number);
}

// A package of that many small templates.
EngineOptions WithTemplates(const TempDir& dir, std::int64_t count) {
    std::vector<Pack::Item> templates;
    for (std::int64_t i = 0; i < count; ++i) {
        templates.push_back({fmt::format("assets/data/{}.prefab", NameOf(i)), R"({"children": [{"name": "Part"}]})"});
    }
    const Pack::Item list[] = {{"assets/data/ab_idx.txt", "game.bytes"}};
    const Pack::Item members[] = {{"resources.bytes", Pack::Archive::Build(Pack::Format::Bundle, list)},
                                  {"game.bytes", Pack::Archive::Build(Pack::Format::Bundle, templates)}};
    ReplaceFile(dir / "base.apk", Pack::Package::Build(members));
    return {.dataDir = dir.path(), .package = dir / "base.apk"};
}

void WarmSpawnAndRecycle(benchmark::State& state) {
    const TempDir dir;
    const Engine engine(WithTemplates(dir, 1));
    AssetBundleManager::Init();
    PrefabManager::Init();
    const auto parent = GameObject::Create("Parent");
    const std::string name = NameOf(0);
    GreenRecycle(SpawnGameObject(parent, name));

    const AllocationCounter allocations(state);
    for (auto _ : state) GreenRecycle(SpawnGameObject(parent, name));
}
BENCHMARK(WarmSpawnAndRecycle);

void CatalogueLookUp(benchmark::State& state) {
    constexpr std::size_t ASKED = 256;
    const TempDir dir;
    const Engine engine(WithTemplates(dir, state.range()));
    AssetBundleManager::Init();
    std::vector<std::string> names;
    while (names.size() < ASKED) names.push_back(NameOf(Random::Range(0, static_cast<int>(state.range()))));

    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(AssetBundleManager::Exists(names[next++ % ASKED]));
}
// Up to the catalogue's planned size; a larger one is a fault of the content, and logged as one.
BENCHMARK(CatalogueLookUp)->RangeMultiplier(10)->Range(1'000, 30'000);

}  // namespace
