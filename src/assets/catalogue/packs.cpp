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

// Width and height at two bytes each, then format, mipmap count, filter mode and wrap mode at one
// byte each: 2 + 2 + 4 = 8.
constexpr std::size_t TEXTURE_HEADER_SIZE = 8;
constexpr int BIG_TEXTURE_PIXELS = 1024 * 1024;

// The cast is unchecked, so the type given must be the one that belongs to the index; the compiler
// does not notice a wrong pair.
template <class Function>
Function Resolve(Pack::Function index) {
    return reinterpret_cast<Function>(getPkgFunction(static_cast<std::int32_t>(index)));
}

// Reads a little-endian number and moves past it.
template <class Number>
Number Take(const char*& cursor) {
    static_assert(std::endian::native == std::endian::little);
    Number number;
    // Copied rather than read through a cast pointer, because names of any length leave the
    // numbers unaligned. There is no check for the end: the caller must know that enough bytes
    // remain.
    std::memcpy(&number, cursor, sizeof number);
    cursor += sizeof number;
    return number;
}

// The field of a 16-bit pixel that starts at bit `shift`, widened to a byte.
std::uint8_t Widen(std::uint16_t value, int shift, int bits) {
    const int top = (1 << bits) - 1;
    // Scales so that the largest field value becomes 255 and zero stays zero. For 5 bits top is
    // 31, and 16 gives 16 * 255 / 31 = 131, rounded down.
    return static_cast<std::uint8_t>(((value >> shift) & top) * 255 / top);
}

std::uint16_t Word(const std::uint8_t* bytes) {
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// The uncompressed pixel formats of texture records, by their codes. Their bytes run row by row from the top.
struct PixelFormat {
    std::uint8_t code;
    std::size_t size;
    Color32 (*decode)(const std::uint8_t* bytes);
};
// Searched by code, not indexed by it, so the codes may have gaps. `size` must match the number of
// bytes that `decode` reads, since it is also the step from pixel to pixel.
constexpr std::array<PixelFormat, 8> PIXEL_FORMATS = {{
    {1, 1, [](const std::uint8_t* p) { return Color32{255, 255, 255, p[0]}; }},
    {2, 2,
     [](const std::uint8_t* p) {
         const std::uint16_t v = Word(p);
         // Alpha sits in the top four bits: 0xF800 is opaque, with red 8 * 255 / 15 = 136.
         return Color32{Widen(v, 8, 4), Widen(v, 4, 4), Widen(v, 0, 4), Widen(v, 12, 4)};
     }},
    {3, 3, [](const std::uint8_t* p) { return Color32{p[0], p[1], p[2], 255}; }},
    {4, 4, [](const std::uint8_t* p) { return Color32{p[0], p[1], p[2], p[3]}; }},
    {5, 4, [](const std::uint8_t* p) { return Color32{p[1], p[2], p[3], p[0]}; }},
    {7, 2,
     [](const std::uint8_t* p) {
         const std::uint16_t v = Word(p);
         // Five bits of red, six of green and five of blue: 0xF800 is pure red.
         return Color32{Widen(v, 11, 5), Widen(v, 5, 6), Widen(v, 0, 5), 255};
     }},
    {13, 2,
     [](const std::uint8_t* p) {
         const std::uint16_t v = Word(p);
         // Alpha sits in the lowest four bits here: 0xF00F is opaque red.
         return Color32{Widen(v, 12, 4), Widen(v, 8, 4), Widen(v, 4, 4), Widen(v, 0, 4)};
     }},
    {14, 4, [](const std::uint8_t* p) { return Color32{p[2], p[1], p[0], p[3]}; }},
}};

template <class Mode>
Mode ModeOf(std::uint8_t code, Mode last, std::string_view what) {
    // Holds for enums that count up from zero without gaps, with `last` as the highest value. A
    // larger byte throws instead of becoming a value that the enum does not have.
    if (code > static_cast<std::uint8_t>(last)) throw std::runtime_error(fmt::format("unknown {} {}", what, code));
    return static_cast<Mode>(code);
}

// Only the picture itself is read of the pixels; the levels of a mip chain may follow it.
Hold<Texture> DecodeTextureRecord(std::string_view record) {
    // The caller must have checked that the record holds a whole header. The fields are taken one
    // statement at a time, since each Take moves the cursor for the next.
    const char* cursor = record.data();
    const auto width = Take<std::uint16_t>(cursor);
    const auto height = Take<std::uint16_t>(cursor);
    const auto code = Take<std::uint8_t>(cursor);
    const auto mipmaps = Take<std::uint8_t>(cursor);
    const FilterMode filter = ModeOf(Take<std::uint8_t>(cursor), FilterMode::Trilinear, "filter mode");
    const TextureWrapMode wrap = ModeOf(Take<std::uint8_t>(cursor), TextureWrapMode::MirrorOnce, "wrap mode");
    const auto format = std::ranges::find(PIXEL_FORMATS, code, &PixelFormat::code);
    if (format == PIXEL_FORMATS.end()) throw std::runtime_error(fmt::format("unknown texture format {}", code));

    const std::string_view pixels = record.substr(TEXTURE_HEADER_SIZE);
    // One side is widened first; two 16-bit numbers would be multiplied as int, which 65535 *
    // 65535 overflows.
    const std::size_t count = std::size_t{width} * height;
    // More bytes than needed are accepted, fewer are not: a 4x2 picture of format 3 needs 3 * 8 =
    // 24.
    if (count == 0 || pixels.size() < format->size * count) {
        throw std::runtime_error(fmt::format("{} bytes are no picture of {}x{} pixels", pixels.size(), width, height));
    }
    Image image(width, height);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
    for (std::size_t i = 0; i < count; ++i) image.pixels()[i] = format->decode(bytes + i * format->size);

    const Hold<Texture> texture = Assets::Create<Texture>(std::move(image));
    texture->SetFilterMode(filter);
    texture->SetWrapMode(wrap);
    // A record that states zero mipmaps counts as having one level, the picture itself.
    texture->SetMipmapCount(std::max<int>(mipmaps, 1));
    return texture;
}

std::optional<PackageInfo> Open(Pack::OpenPkg open, const std::string& name, const std::string& fileUri) {
    PackageInfo pack{.fileUri = fileUri};
    // The library writes the pack's start into `offset` while opening; StoredBundlePosition adds
    // it later.
    pack.handle = open(name.c_str(), &pack.offset);
    if (pack.handle) return pack;
    FWDebugUtil::LogWarning(Pack::LastOpenError());
    return std::nullopt;
}

}  // namespace

const PkgFunctions& PkgFunctions::Get() {
    using enum Pack::Function;
    // The initialisers follow the order of the struct's fields, so a new function needs the same
    // place in both. The language runs the initialisation of a local static once, also when
    // several threads arrive together.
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
    // fileUri is the package, not the pack's name, because the bytes lie in that file;
    // ReadInstalled recognises installed packs by it.
    return Open(PkgFunctions::Get().openPkgInAssets, pkgFileName, AssetBundleUri::mAppDataPath());
}

// The library has checked the pack, so its index can be trusted.
void AssetBundleManager::LoadPkg(AssetInfoTable& assetInfos, const PackageInfo& packageInfo, std::size_t number) {
    // Owned by a Buffer, so the index goes back to the library on each way out, also when an
    // insertion throws.
    const PkgTools::Buffer index(static_cast<char*>(PkgFunctions::Get().getAllFileInfo(packageInfo.handle)));
    if (!index) throw std::bad_alloc();
    const char* cursor = index.get();
    // The index is a 32-bit count, then for each record a 32-bit file number, a type byte, a
    // length byte and the name itself, without a terminator.
    for (auto records = Take<std::int32_t>(cursor); records > 0; --records) {
        const auto fileIndex = Take<std::int32_t>(cursor);
        const auto type = Take<std::uint8_t>(cursor);
        const auto nameLength = Take<std::uint8_t>(cursor);
        const auto [entry, isNew] = assetInfos.try_emplace(UTF8::GetString(cursor, nameLength));
        // Must come before the test for a known name; otherwise the next record would be read from
        // the middle of this name.
        cursor += nameLength;
        if (!isNew) continue;

        Vlk3AssetInfo& info = entry->second;
        info.name = entry->first;
        info.sourceType = SourceType::Package;
        info.sourceData = number;
        // One byte holds both kinds, the file type in the low half and the load type in the high
        // half: 0x51 is an AssetBundle that loads as a PrefabRef.
        info.fileType = static_cast<Vlk3FileType>(type & 0x0F);
        info.assetType = static_cast<LoadType>(type >> 4);
        info.fileData = fileIndex;
    }
}

RawData AssetBundleManager::ReadPkgFile(const PackageInfo& packageInfo, std::int32_t fileIndex) {
    void* buffer = nullptr;
    const std::int32_t size = PkgFunctions::Get().getFileContent(packageInfo.handle, fileIndex, &buffer);
    // A negative size is a failure and gives empty data. Zero is an empty file, and its buffer is
    // still taken over and returned to the library.
    if (size < 0) return {};
    return {PkgTools::Buffer(static_cast<char*>(buffer)), static_cast<std::size_t>(size)};
}

Hold<Texture> AssetBundleManager::LoadTexture(std::string_view file, std::string_view record) {
    // DecodeTextureRecord reads the header without looking at the length, so shorter records must
    // stop here.
    if (record.size() < TEXTURE_HEADER_SIZE) return {};
    try {
        const Hold<Texture> texture = DecodeTextureRecord(record);
        texture->SetName(std::string(file));
        // The limit counts pixels, not sides: 2048x512 is reported just as 1024x1024 is.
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
