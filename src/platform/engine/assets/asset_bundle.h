// Asset bundles, and the built-in resources of the installed package.
//
// A bundle lists an asset as "assets/data/" + name + extension. The extension decides what it becomes:
// ".png" a Texture, ".wav" an AudioClip, ".prefab" a template, ".asset" and ".mat" a data asset (document.h),
// anything else a TextAsset. A name inside a document is looked for in the same bundle, then through the
// resolver, or among the built-in resources while there is no resolver.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/document.h"
#include "platform/pack/archive.h"

// A load that is done from the frame after it was started. Asking for its result earlier finishes it at once.
class AsyncOperation {
public:
    bool isDone() const;

protected:
    AsyncOperation();

private:
    int mStartFrame;
};

class AssetRequest final : public AsyncOperation {
public:
    using Load = std::function<std::vector<Hold<Object>>()>;

    explicit AssetRequest(Load load) : mLoad(std::move(load)) {}

    // The first of allAssets, or nothing.
    Hold<Object> asset();
    // Those that loaded.
    const std::vector<Hold<Object>>& allAssets();

private:
    Load mLoad;
    std::vector<Hold<Object>> mAssets;
};

class AssetBundleCreateRequest;

// Dropping the last pointer to a bundle is an unload that keeps its objects.
class AssetBundle final : public std::enable_shared_from_this<AssetBundle> {
public:
    // These give null, and log the reason as a warning, when the bundle is missing or refused.
    // `uri` is a file, or a package's path + "!assets/" + a member. With an offset, the bundle lies there in the file
    // of an open pack.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& uri, std::uint64_t offset = 0);
    // For a file of the update folder, which must carry a valid signature.
    static std::shared_ptr<AssetBundle> LoadFromSignedFile(const std::string& path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& uri,
                                                                       std::uint64_t offset = 0);

    // For the asset manager. It lasts until the engine ends; an empty one removes it.
    static void SetResolver(AssetResolver resolver);

    explicit AssetBundle(Pack::Archive archive);

    // As listed: "assets/data/png/STAR.png".
    std::vector<std::string> GetAllAssetNames() const;
    // Names ignore case, and may leave off the extension, "assets/data/" or both.
    bool Contains(std::string_view name) const;

    // The same object for as long as it lives, then a fresh one. Nothing for an unknown name, and for a damaged
    // asset, which is logged as an error.
    Hold<Object> LoadAsset(std::string_view name);
    template <class T>
    Hold<T> LoadAsset(std::string_view name) {
        return LoadAsset(name).As<T>();
    }
    std::vector<Hold<Object>> LoadAllAssets();
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string name);
    std::shared_ptr<AssetRequest> LoadAllAssetsAsync();
    // An asset's stored bytes, without making an object of them. Throws Pack::Error when they cannot be read.
    std::optional<std::string> ReadBytes(std::string_view name) const;

    // Closes the bundle, which is empty from then on. Clones of its templates stay in either case.
    void Unload(bool destroyLoadedObjects);

private:
    struct Slot {
        Ref<Object> object;
        bool loading = false;
    };

    std::optional<std::size_t> Find(std::string_view name) const;
    Hold<Object> Load(std::size_t index);
    Hold<Object> Decode(const std::string& path, std::string bytes);
    Hold<Object> Resolve(const std::string& name);

    std::optional<Pack::Archive> mArchive;
    std::vector<Slot> mSlots;
    std::unordered_map<std::string, std::size_t> mIndices;
};

class AssetBundleCreateRequest final : public AsyncOperation {
public:
    explicit AssetBundleCreateRequest(std::shared_ptr<AssetBundle> bundle) : mBundle(std::move(bundle)) {}

    // Null when it did not open.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return mBundle; }

private:
    std::shared_ptr<AssetBundle> mBundle;
};

// The bundle "resources.bytes" of the engine's package, there before any asset system is: the settings, the first
// scene, the fonts, and the lists "ab_idx" and "vlk3_idx". Without a package there are no resources.
class Resources {
public:
    static constexpr std::string_view BUNDLE = "resources.bytes";

    static Hold<Object> Load(std::string_view name);
    template <class T>
    static Hold<T> Load(std::string_view name) {
        return Load(name).As<T>();
    }
    static std::shared_ptr<AssetRequest> LoadAsync(std::string name);
    static std::optional<std::string> ReadBytes(std::string_view name);
};
