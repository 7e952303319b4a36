// The asset manager's work on the pack library, and the two records of packs that it decodes itself.
#include <cstring>

#include "assets/asset_bundle_manager.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/utf8.h"
#include "platform/engine/assets/texture.h"

namespace Ostrel {
namespace {

using PkgTools::PkgFunctions;

constexpr std::size_t TEXTURE_HEADER_SIZE = 8;
// Four bytes a pixel, row by row from the top.
constexpr std::uint8_t RGBA32_FORMAT = 4;
constexpr int BIG_TEXTURE_PIXELS = 1024 * 1024;

template <class Function>
Function Resolve(Pack::Function index) {
    return reinterpret_cast<Function>(getPkgFunction(static_cast<std::int32_t>(index)));
}

// Reads a little-endian number and moves past it.
template <class Number>
Number Take(const char*& cursor) {
    static_assert(std::endian::native == std::endian::little);
    Number number;
    std::memcpy(&number, cursor, sizeof number);
    cursor += sizeof number;
    return number;
}

// The mip count, filter and wrap mode of the header mean nothing to the engine.
Image DecodeTextureRecord(std::string_view record) {
    const char* cursor = record.data();
    const auto width = Take<std::uint16_t>(cursor);
    const auto height = Take<std::uint16_t>(cursor);
    const auto format = Take<std::uint8_t>(cursor);
    if (format != RGBA32_FORMAT) throw std::runtime_error(fmt::format("unknown texture format {}", format));

    const std::string_view pixels = record.substr(TEXTURE_HEADER_SIZE);
    const std::size_t size = sizeof(Color32) * width * height;
    if (size == 0 || pixels.size() < size) {
        throw std::runtime_error(fmt::format("{} bytes are no picture of {}x{} pixels", pixels.size(), width, height));
    }
    Image image(width, height);
    std::memcpy(image.pixels().data(), pixels.data(), size);
    return image;
}

std::optional<PackageInfo> Open(Pack::OpenPkg open, const std::string& name, const std::string& fileUri) {
    PackageInfo pack{.fileUri = fileUri};
    pack.handle = open(name.c_str(), &pack.offset);
    if (pack.handle) return pack;
    FWDebugUtil::LogWarning(Pack::LastOpenError());
    return std::nullopt;
}

}  // namespace

const PkgFunctions& PkgFunctions::Get() {
    using enum Pack::Function;
    static const PkgFunctions functions{
        Resolve<Pack::InitPkgSystem>(InitPkgSystem),     Resolve<Pack::OpenPkg>(OpenPkg),
        Resolve<Pack::OpenPkgInAssets>(OpenPkgInAssets), Resolve<Pack::ClosePkg>(ClosePkg),
        Resolve<Pack::GetAllFileInfo>(GetAllFileInfo),   Resolve<Pack::GetFileContent>(GetFileContent),
        Resolve<Pack::GetRawFileInfo>(GetRawFileInfo),   Resolve<Pack::DestroyBuffer>(DestroyBuffer),
        Resolve<Pack::ReleaseAllPkg>(ReleaseAllPkg),     Resolve<Pack::CountOfFileOpened>(CountOfFileOpened),
    };
    return functions;
}

std::optional<PackageInfo> AssetBundleManager::OpenPkg(const std::string& file) {
    return Open(PkgFunctions::Get().openPkg, file, file);
}

std::optional<PackageInfo> AssetBundleManager::OpenPkgInAssets(const std::string& pkgFileName) {
    return Open(PkgFunctions::Get().openPkgInAssets, pkgFileName, AssetBundleUri::mAppDataPath());
}

// The library has checked the pack, so its index can be trusted.
void AssetBundleManager::LoadPkg(AssetInfoTable& assetInfos, const PackageInfo& packageInfo, std::size_t number) {
    const PkgTools::Buffer index(static_cast<char*>(PkgFunctions::Get().getAllFileInfo(packageInfo.handle)));
    if (!index) throw std::bad_alloc();
    const char* cursor = index.get();
    for (auto records = Take<std::int32_t>(cursor); records > 0; --records) {
        const auto fileIndex = Take<std::int32_t>(cursor);
        const auto type = Take<std::uint8_t>(cursor);
        const auto nameLength = Take<std::uint8_t>(cursor);
        const auto [entry, isNew] = assetInfos.try_emplace(UTF8::GetString(cursor, nameLength));
        cursor += nameLength;
        if (!isNew) continue;

        Vlk3AssetInfo& info = entry->second;
        info.name = entry->first;
        info.sourceType = SourceType::Package;
        info.sourceData = number;
        info.fileType = static_cast<Vlk3FileType>(type & 0x0F);
        info.assetType = static_cast<LoadType>(type >> 4);
        info.fileData = fileIndex;
    }
}

RawData AssetBundleManager::ReadPkgFile(const PackageInfo& packageInfo, std::int32_t fileIndex) {
    void* buffer = nullptr;
    const std::int32_t size = PkgFunctions::Get().getFileContent(packageInfo.handle, fileIndex, &buffer);
    if (size < 0) return {};
    return {PkgTools::Buffer(static_cast<char*>(buffer)), static_cast<std::size_t>(size)};
}

Hold<Texture> AssetBundleManager::LoadTexture(std::string_view file, std::string_view record) {
    if (record.size() < TEXTURE_HEADER_SIZE) return {};
    try {
        const Hold<Texture> texture = Assets::Create<Texture>(DecodeTextureRecord(record));
        texture->SetName(std::string(file));
        if (texture->width() * texture->height() >= BIG_TEXTURE_PIXELS) {
            FWDebugUtil::LogNote("Big Texture {0}x{1}, rawSize={2}, {3}", texture->width(), texture->height(),
                                 record.size(), file);
        }
        return texture;
    } catch (const std::exception& failure) {
        FWDebugUtil::LogError("LoadTexture error : {0}", failure.what());
        return {};
    }
}

}  // namespace Ostrel
