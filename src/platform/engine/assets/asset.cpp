/*
 * Registers the basic asset types, makes assets by type, and destroys those that nothing holds any
 * more. New assets are handed to the ObjectTable, and a sweep picks its candidates from that same
 * table. A sweep asked for during a frame waits in a shared list until SweepAskedFor runs;
 * otherwise it happens within the call.
 */
#include "platform/engine/assets/asset.h"

#include "platform/engine/assets/mesh.h"
#include "platform/engine/core/object_table.h"
#include "platform/engine/scene.h"
#include "platform/engine/system/engine.h"

REGISTER_TYPE(Asset, Object, "Kestrix.Asset") {}

REGISTER_TYPE(TextAsset, Asset, "Kestrix.TextAsset") {}

REGISTER_TYPE(Mesh, Asset, "Kestrix.Mesh") {
    type.Field("isReadable", &Mesh::isReadable);
}

namespace {

// Of the game objects only the root of a template counts, so a template is judged as a whole.
bool IsSweepable(const Ref<Object>& object) {
    const Ref<GameObject> node = object.As<GameObject>();
    return node ? node->isTemplate() && !node->transform()->parent() : static_cast<bool>(object.As<Asset>());
}

// The sweeps asked for in this frame. Never destroyed, like the object table.
std::vector<std::shared_ptr<UnloadOperation>>& AskedFor() {
    static auto* const operations = new std::vector<std::shared_ptr<UnloadOperation>>;
    return *operations;
}

}  // namespace

Ref<Asset> Assets::Adopt(std::unique_ptr<Asset> asset) {
    return ObjectTable::Adopt(std::move(asset));
}

Hold<Asset> Assets::Create(const TypeInfo& type) {
    // This check is what makes the static_cast below valid.
    if (!type.IsA(*TypeInfo::Find(typeid(Asset)))) throw std::invalid_argument(type.name() + " is no asset");
    return Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(type.Create().release())));
}

std::shared_ptr<const UnloadOperation> Assets::UnloadUnused() {
    auto operation = std::make_shared<UnloadOperation>();
    if (Engine::Exists() && Engine::Get().IsRunningFrame()) {
        AskedFor().push_back(operation);
    } else {
        operation->mSwept = Sweep();
        operation->mDone = true;
    }
    return operation;
}

void Assets::SweepAskedFor() {
    if (AskedFor().empty()) return;
    // The list is emptied before the sweep, so a request that joins it meanwhile waits for the
    // next call.
    const std::vector<std::shared_ptr<UnloadOperation>> operations = std::exchange(AskedFor(), {});
    const int swept = Sweep();
    for (const auto& operation : operations) {
        operation->mSwept = swept;
        operation->mDone = true;
    }
}

int Assets::Sweep() {
    std::vector<Ref<Object>> assets = ObjectTable::All();
    std::erase_if(assets, std::not_fn(IsSweepable));
    const std::size_t destroyedEarlier = ObjectTable::DestroyedCount();
    int swept = 0;
    // Ends with the first pass that destroys nothing. If only an unheld asset A holds B, one pass
    // destroys A, and B can go once A is freed.
    for (int before = -1; before != swept;) {
        before = swept;
        for (const Ref<Object>& asset : assets) {
            if (!asset || ObjectTable::IsHeld(*asset)) continue;
            DestroyImmediate(asset);
            ++swept;
        }
        // Freeing them lets go of what they held.
        ObjectTable::FreeDestroyed(destroyedEarlier);
    }
    return swept;
}
