/*
 * Opens bundles and turns their entries into engine objects on demand. A name is reduced to a key,
 * the key gives an index, and the index picks both the archive entry and the slot that remembers
 * the loaded object. Decoding a document can lead back into the same bundle through Resolve, or on
 * to the resolver or the built-in resources, so loading has to cope with cycles and with a bundle
 * that is unloaded halfway. Requests only wrap these same calls and run them on the caller's side.
 */
#include "platform/engine/assets/asset_bundle.h"

#include <filesystem>
#include <utility>

#include "platform/engine/assets/texture.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/time.h"
#include "platform/engine/parts/audio.h"
#include "platform/engine/system/engine.h"
#include "platform/pack/ascii.h"
#include "platform/pack/library.h"
#include "platform/pack/package.h"
#include "platform/pack/signature.h"

namespace {

AssetResolver gResolver;
// Set once opening has been tried; null when there are no resources.
std::optional<std::shared_ptr<AssetBundle>> gResources;

std::string_view WithoutPrefix(std::string_view path) {
    return path.starts_with(Pack::ASSET_PREFIX) ? path.substr(Pack::ASSET_PREFIX.size()) : path;
}

// Lower case comes first, because the prefix is compared in lower case: "Assets/Data/png/STAR.png"
// becomes "png/star.png".
std::string KeyOf(std::string_view name) {
    return std::string(WithoutPrefix(ToLowerAscii(name)));
}

// An offset selects a place in an open pack, and only without one is the uri searched for a
// separator. The last separator counts: "a.pkg!assets/b.bytes" is the member "b.bytes" of "a.pkg".
// Without a separator the uri is a plain file.
Pack::Region Locate(const std::string& uri, std::uint64_t offset) {
    if (offset > 0) {
        const auto region = Pack::FindInOpenPack(uri, offset);
        if (!region) throw Pack::Error(uri, "no open pack at " + std::to_string(offset));
        return *region;
    }
    const std::size_t separator = uri.rfind(Pack::Package::SEPARATOR);
    if (separator == std::string::npos) return Pack::Region::Open(uri);
    return Pack::Package::Shared(uri.substr(0, separator))
        ->Member(uri.substr(separator + Pack::Package::SEPARATOR.size()));
}

// Takes a function rather than a region, so that a failure to locate the bundle is caught here
// like a failure to read it. Exceptions other than Pack::Error pass through to the caller.
std::shared_ptr<AssetBundle> Open(const std::function<Pack::Region()>& locate) {
    try {
        return std::make_shared<AssetBundle>(Pack::Archive(Pack::Format::Bundle, locate()));
    } catch (const Pack::Error& failure) {
        EngineLog::Warning(std::string("Cannot open a bundle: ") + failure.what());
        return nullptr;
    }
}

Hold<Object> DecodePlain(const std::string& extension, std::string bytes) {
    if (extension == ".png") return Texture::FromPng(std::move(bytes));
    if (extension == ".wav") return AudioClip::FromWav(std::move(bytes));
    return Assets::Create<TextAsset>(std::move(bytes));
}

std::shared_ptr<AssetRequest> RequestOne(std::function<Hold<Object>()> load) {
    return std::make_shared<AssetRequest>([load = std::move(load)] {
        const Hold<Object> asset = load();
        return asset ? std::vector{asset} : std::vector<Hold<Object>>{};
    });
}

// Opening is tried once per engine. The emplace stores a null result beforehand, so a missing
// package or a failed opening is remembered and not tried again. The shutdown hook clears it for
// the next engine. Without an engine nothing is remembered.
std::shared_ptr<AssetBundle> ResourceBundle() {
    if (!Engine::Exists()) return nullptr;
    if (gResources) return *gResources;
    Engine::Get().AtShutdown([] { gResources.reset(); });
    gResources.emplace();
    const std::filesystem::path& package = Engine::Get().options().package;
    if (!package.empty())
        gResources = Open([&] { return Pack::Package::Shared(package)->Member(std::string(Resources::BUNDLE)); });
    return *gResources;
}

}  // namespace

AsyncOperation::AsyncOperation() : mStartFrame(Time::frameCount()) {}

// Only compares frames: it neither starts the load nor tells whether one has run.
bool AsyncOperation::isDone() const {
    return Time::frameCount() != mStartFrame;
}

Hold<Object> AssetRequest::asset() {
    return allAssets().empty() ? nullptr : mAssets.front();
}

const std::vector<Hold<Object>>& AssetRequest::allAssets() {
    // The load runs when the result is first asked for. mLoad is emptied before the call, so it
    // runs at most once, even if it throws or asks this request for its own result.
    if (mLoad) mAssets = std::exchange(mLoad, nullptr)();
    return mAssets;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& uri, std::uint64_t offset) {
    return Open([&] { return Locate(uri, offset); });
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromSignedFile(const std::string& path) {
    return Open([&] { return Pack::OpenSigned(path); });
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& uri, std::uint64_t offset) {
    // The bundle is opened right here; only isDone waits for the next frame.
    return std::make_shared<AssetBundleCreateRequest>(LoadFromFile(uri, offset));
}

void AssetBundle::SetResolver(AssetResolver resolver) {
    if (resolver) Engine::Get().AtShutdown([] { gResolver = nullptr; });
    gResolver = std::move(resolver);
}

// mSlots takes its size from mArchive, so mArchive must stay declared before it. From here on,
// slot i belongs to entry i.
AssetBundle::AssetBundle(Pack::Archive archive) : mArchive(std::move(archive)), mSlots(mArchive->entries().size()) {
    const auto& entries = mArchive->entries();
    mIndices.reserve(2 * entries.size());
    // Whole paths go in first, so that each asset can be reached whatever the others are called.
    for (std::size_t i = 0; i < entries.size(); ++i) mIndices.emplace(KeyOf(entries[i].name), i);
    // emplace leaves an existing key alone. With "star.png" and "star.wav", the short name "star"
    // gives whichever is listed first, and an entry listed as plain "star" keeps that key from the
    // first loop.
    for (std::size_t i = 0; i < entries.size(); ++i)
        mIndices.emplace(KeyOf(Pack::WithoutExtension(entries[i].name)), i);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!mArchive) return names;
    for (const auto& entry : mArchive->entries()) names.push_back(entry.name);
    return names;
}

bool AssetBundle::Contains(std::string_view name) const {
    return Find(name).has_value();
}

Hold<Object> AssetBundle::LoadAsset(std::string_view name) {
    const auto index = Find(name);
    return index ? Load(*index) : nullptr;
}

std::vector<Hold<Object>> AssetBundle::LoadAllAssets() {
    std::vector<Hold<Object>> assets;
    // The size is read anew each time round, so the loop ends if loading an asset unloads the
    // bundle.
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        if (const Hold<Object> asset = Load(i)) assets.push_back(asset);
    }
    return assets;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string name) {
    // The request shares ownership of the bundle until its load has run. This needs a bundle that
    // is already owned by a shared_ptr.
    return RequestOne([self = shared_from_this(), name = std::move(name)] { return self->LoadAsset(name); });
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAllAssetsAsync() {
    return std::make_shared<AssetRequest>([self = shared_from_this()] { return self->LoadAllAssets(); });
}

std::optional<std::string> AssetBundle::ReadBytes(std::string_view name) const {
    const auto index = Find(name);
    if (!index) return std::nullopt;
    return mArchive->Read(mArchive->entries()[*index]);
}

void AssetBundle::Unload(bool destroyLoadedObjects) {
    // The bundle is emptied and closed before any object is destroyed, so code that runs during a
    // destroy already finds it closed.
    const std::vector<Slot> slots = std::exchange(mSlots, {});
    mIndices.clear();
    mArchive.reset();
    if (!destroyLoadedObjects) return;
    for (const Slot& slot : slots) DestroyImmediate(slot.object);
}

std::optional<std::size_t> AssetBundle::Find(std::string_view name) const {
    const auto found = mIndices.find(KeyOf(name));
    if (found == mIndices.end()) return std::nullopt;
    return found->second;
}

// The slot keeps only a Ref, so the local Hold carries the new object to the caller. The entry is
// copied because an unload during the load drops the archive it came from. A failed load stores an
// empty slot, which also clears the loading mark, so the next call tries again.
Hold<Object> AssetBundle::Load(std::size_t index) {
    if (mSlots[index].object) return mSlots[index].object;
    const Pack::Archive::Entry entry = mArchive->entries()[index];
    // Still marked, so this call comes from within the asset's own load.
    if (mSlots[index].loading) {
        EngineLog::Error(entry.name + " needs itself in order to load");
        return nullptr;
    }

    mSlots[index].loading = true;
    Hold<Object> asset;
    Guarded("Loading an asset", [&] { asset = Decode(entry.name, mArchive->Read(entry)); });
    // The resolver may have unloaded the bundle meanwhile.
    if (mArchive) mSlots[index] = {.object = asset};
    return asset;
}

Hold<Object> AssetBundle::Decode(const std::string& path, std::string bytes) {
    // The name keeps its case and folders: "assets/data/ui/Panel.prefab" becomes "ui/Panel". Only
    // the extension is lowered for the comparisons.
    const std::string name(Pack::WithoutExtension(WithoutPrefix(path)));
    const std::string extension = ToLowerAscii(path.substr(Pack::WithoutExtension(path).size()));
    if (extension == ".prefab" || extension == ".asset" || extension == ".mat") {
        return LoadDocument(name, bytes, [this](const std::string& named) { return Resolve(named); });
    }
    const Hold<Object> asset = DecodePlain(extension, std::move(bytes));
    if (!asset) throw Pack::Error(name, "not a " + extension + " file");
    asset->SetName(std::filesystem::path(name).filename());
    return asset;
}

// A name listed in this bundle is not looked for elsewhere, even when its load fails. The resolver
// is called through a copy, so that it may replace or remove itself with SetResolver while it
// runs.
Hold<Object> AssetBundle::Resolve(const std::string& name) {
    if (const auto index = Find(name)) return Load(*index);
    if (!gResolver) return Resources::Load(name);
    return AssetResolver(gResolver)(name);
}

Hold<Object> Resources::Load(std::string_view name) {
    const auto bundle = ResourceBundle();
    return bundle ? bundle->LoadAsset(name) : nullptr;
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string name) {
    return RequestOne([name = std::move(name)] { return Load(name); });
}

std::optional<std::string> Resources::ReadBytes(std::string_view name) {
    const auto bundle = ResourceBundle();
    return bundle ? bundle->ReadBytes(name) : std::nullopt;
}
