/*
 * Checks how packs are built, signed, opened and read, and with what reason damaged ones are
 * refused. Most tests write bytes to one file in a temporary folder, open it through the function
 * table behind Get or directly as an Archive or Package, and compare what comes back. The public
 * key and the open packs are state outside the fixture, so its constructor sets a new key and its
 * destructor releases the packs. Damage is made by changing single bytes or words of a good file,
 * so that a refusal can be traced to that one change.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "platform/pack/archive.h"
#include "platform/pack/files.h"
#include "platform/pack/library.h"
#include "platform/pack/little_endian.h"
#include "platform/pack/package.h"
#include "platform/pack/signature.h"
#include "support/paths.h"

namespace Pack {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The cast is unchecked: Type has to be the signature that belongs to the function's number, or
// the call is undefined.
template <class Type>
Type Get(Function function) {
    return reinterpret_cast<Type>(getPkgFunction(static_cast<std::int32_t>(function)));
}

std::optional<std::string> Content(Handle pack, std::int32_t index) {
    // The pointer starts out as something other than null, so that a null after a failed call must
    // have been put there by the call itself.
    void* buffer = &index;
    const std::int32_t size = Get<GetFileContent>(Function::GetFileContent)(pack, index, &buffer);
    // A negative size means failure and comes with a null buffer. An entry of no bytes has size 0
    // and still gets a buffer, which has to be destroyed like the others.
    EXPECT_EQ(buffer == nullptr, size < 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<char*>(buffer), static_cast<std::size_t>(size));
    Get<DestroyBuffer>(Function::DestroyBuffer)(buffer);
    return bytes;
}

// The returned pointer carries no length, so the caller must not ask for more bytes than the index
// has. Four are there even for a closed handle, whose count is 0.
std::string IndexStart(Handle pack, std::size_t size) {
    void* buffer = Get<GetAllFileInfo>(Function::GetAllFileInfo)(pack);
    std::string bytes(static_cast<char*>(buffer), size);
    Get<DestroyBuffer>(Function::DestroyBuffer)(buffer);
    return bytes;
}

// Overwrites the four bytes at a position and keeps the length, so everything behind them stays
// where it was. The text is taken by value, which leaves the caller's good copy unchanged for the
// next case.
std::string WithWord(std::string bytes, std::size_t at, std::uint32_t value) {
    std::string word;
    AppendLittleEndian(word, value);
    return bytes.replace(at, word.size(), word);
}

// Covers a plain entry, one with neither name nor bytes, and one whose type is not 0.
const std::vector<Item> ITEMS{
    {"mb/a", "alpha"}, {"", ""}, {"t", "bundle", EntryType(FileType::Bundle, PREFAB_REF_KIND)}};

class PackTest : public testing::Test {
protected:
    PackTest() { SetPublicKey(mKeys.publicKey); }
    ~PackTest() override { Get<ReleaseAllPkg>(Function::ReleaseAllPkg)(); }

    // Each call replaces the same file, so a pack opened earlier no longer has its own file under
    // that name. The result is null when the file is refused, and LastOpenError() then tells why.
    Handle OpenUpdate(const std::string& bytes) {
        ReplaceFile(mFile, bytes);
        return Get<OpenPkg>(Function::OpenPkg)(mFile.c_str(), &mOffset);
    }
    std::string SignedPack(const std::vector<Item>& items = ITEMS) const {
        return Sign(Archive::Build(Format::Pack, items), mKeys.privateKey);
    }

    // Members are initialised in the order of declaration, and mFile is made from mDir, so mDir
    // has to come first.
    TempDir mDir;
    std::filesystem::path mFile = mDir / "file";
    KeyPair mKeys = GenerateKeys();
    std::int32_t mOffset = -1;
};

TEST_F(PackTest, APackIsReadInPlaceFromThePackage) {
    const std::string package =
        Package::Build({{{"other", "xyz"}, {"data.vlk3", Archive::Build(Format::Pack, ITEMS)}}});
    ReplaceFile(mFile, package);
    Get<InitPkgSystem>(Function::InitPkgSystem)(mFile.c_str());
    const auto open = Get<OpenPkgInAssets>(Function::OpenPkgInAssets);
    // The last of these names exists in the package, but its bytes are no archive.
    for (const char* name : {"", "missing.vlk3", "other"}) EXPECT_EQ(open(name, &mOffset), nullptr) << name;

    const Handle pack = open("data.vlk3", &mOffset);
    // After the count of three, an entry is its number in four bytes, its type, the length of its
    // name and the name. The s suffix keeps the zero bytes, at the first of which a plain literal
    // would end.
    const std::string index =
        "\3\0\0\0"
        "\0\0\0\0\0\4mb/a"
        "\1\0\0\0\0\0"
        "\2\0\0\0\x51\1t"s;
    EXPECT_EQ(IndexStart(pack, index.size()), index);
    EXPECT_EQ(Content(pack, 0), "alpha");
    EXPECT_EQ(Content(pack, 1), "");
    EXPECT_EQ(Content(pack, 3), std::nullopt);
    EXPECT_EQ(Content(pack, -1), std::nullopt);

    const auto position = Get<GetRawFileInfo>(Function::GetRawFileInfo);
    // The offset given at opening plus the entry's position is a place in the whole package file,
    // where the six bytes of the entry stand as they are.
    EXPECT_EQ(package.substr(static_cast<std::size_t>(mOffset + position(pack, 2)), 6), "bundle");
    EXPECT_LE(position(pack, 0), 0);
}

TEST_F(PackTest, AClosedHandleFailsAndIsNotReused) {
    const Handle first = OpenUpdate(SignedPack());
    Get<ClosePkg>(Function::ClosePkg)(first);
    Get<ClosePkg>(Function::ClosePkg)(first);
    const Handle second = OpenUpdate(SignedPack());
    EXPECT_EQ(Get<CountOfFileOpened>(Function::CountOfFileOpened)(), 1);
    // Both packs hold the same bytes, so a handle given out twice would show here as "alpha"
    // instead of nothing.
    EXPECT_EQ(Content(first, 0), std::nullopt);
    EXPECT_EQ(IndexStart(first, 4), "\0\0\0\0"s);
    EXPECT_EQ(Content(second, 0), "alpha");

    Get<ReleaseAllPkg>(Function::ReleaseAllPkg)();
    EXPECT_EQ(Content(second, 0), std::nullopt);
}

// What was checked is what is read, whatever becomes of the file afterwards.
TEST_F(PackTest, AnOpenPackServesTheBytesThatWereChecked) {
    const Handle replaced = OpenUpdate(SignedPack());
    // This second opening puts a new file in place of the one behind the first handle. The second
    // handle's own file is then changed in place below, so both ways of losing the checked bytes
    // are covered.
    const Handle changed = OpenUpdate(SignedPack());
    const std::string bytes = ReadFile(mFile);
    {
        // Opening for both reading and writing does not empty the file, and it changes the very
        // file that was opened, where ReplaceFile would put another in its place.
        std::fstream inPlace(mFile, std::ios::in | std::ios::out | std::ios::binary);
        inPlace.seekp(static_cast<std::streamoff>(bytes.find("alpha")));
        inPlace << "ALPHA";
    }
    ASSERT_NE(ReadFile(mFile), bytes);
    EXPECT_EQ(Content(changed, 0), "alpha");
    // Only 36 bytes remain, so a read that went back to the file could no longer find these
    // entries.
    std::filesystem::resize_file(mFile, 36);
    EXPECT_EQ(Content(changed, 0), "alpha");
    EXPECT_EQ(Content(changed, 2), "bundle");
    EXPECT_EQ(Content(replaced, 0), "alpha");
}

TEST_F(PackTest, ThreeThreadsReadOnePackWhileItIsClosed) {
    std::vector<Item> items;
    for (char c = 'a'; c <= 'z'; ++c) items.push_back({{c}, std::string(static_cast<std::size_t>(c) * 50, c)});
    const Handle pack = OpenUpdate(SignedPack(items));

    std::atomic<int> warmedUp = 0;
    const auto read = [&](std::size_t first) {
        // Up to and including the read numbered 500 a missing result is an error, since the pack
        // is closed only after all three threads have got that far. Later a missing result means
        // the close was seen and ends the thread. Until then the bytes must be whole, and as the
        // entries differ in letter and length, a mixture would be noticed.
        for (std::size_t count = 0;; ++count) {
            const std::size_t index = (first + count) % items.size();
            const auto bytes = Content(pack, static_cast<std::int32_t>(index));
            if (count == 500) ++warmedUp;
            if (!bytes && count > 500) return;
            EXPECT_TRUE(bytes == items[index].bytes);
        }
    };
    const std::jthread one(read, 0u), two(read, 7u), three(read, 13u);
    while (warmedUp < 3) std::this_thread::yield();
    // The threads are joined at the end of the scope, and they return only because reads begin to
    // fail after this call.
    Get<ClosePkg>(Function::ClosePkg)(pack);
}

TEST_F(PackTest, OnlyFilesSignedWithTheSetKeyOpen) {
    const std::string plain = Archive::Build(Format::Pack, ITEMS);
    const std::string foreign = Sign(plain, GenerateKeys().privateKey);
    EXPECT_EQ(OpenUpdate(plain), nullptr);
    EXPECT_THAT(LastOpenError(), HasSubstr("not signed"));
    EXPECT_EQ(OpenUpdate(foreign), nullptr);
    EXPECT_THAT(LastOpenError(), HasSubstr("does not match"));

    // Signing a file that is already signed replaces its signature instead of adding another, and
    // a line end after the key does no harm.
    const std::string good = Sign(foreign, mKeys.privateKey + "\n");
    EXPECT_EQ(good, SignedPack());
    EXPECT_NE(OpenUpdate(good), nullptr);
    // Flipping one bit always changes the byte, and the steps of three run through the body as
    // well as the trailer.
    for (std::size_t at = 0; at < good.size(); at += 3) {
        std::string changed = good;
        changed[at] ^= 1;
        EXPECT_EQ(OpenUpdate(changed), nullptr) << at;
    }

    // The length is right but g is no hexadecimal digit. The refused key also takes away the one
    // set before, so a file that has just opened is now refused.
    EXPECT_THROW(SetPublicKey(std::string(63, 'a') + "g"), std::invalid_argument);
    EXPECT_EQ(OpenUpdate(good), nullptr);
    EXPECT_THAT(LastOpenError(), HasSubstr("no public key"));
}

TEST_F(PackTest, ASignatureCoversAFileOfManyBlocks) {
    std::string bytes = SignedPack({{"big", std::string(2'500'000, 'x')}});
    EXPECT_NE(OpenUpdate(bytes), nullptr);
    // The changed byte lies near the end of the body, so a check that covered only the first
    // blocks would miss it.
    bytes[2'400'000] = 'y';
    EXPECT_EQ(OpenUpdate(bytes), nullptr);
}

// A file's size and trailer are looked at before its body is read, so a huge sparse file costs nothing.
TEST_F(PackTest, AnUpdateBodyIsReadOnlyOnceItsSizeAndTrailerPass) {
    const std::string good = SignedPack();
    const std::string trailer = good.substr(good.size() - 72);
    // The last field is how many bytes may be read before the refusal: none when the size alone
    // decides, and the 72 of the trailer when that has to be looked at.
    struct Case {
        std::uint64_t size;
        std::string tail;
        const char* reason;
        std::uint64_t read;
    };
    // The trailer takes 72 bytes, so LARGEST_ARCHIVE + 73 leaves a body just one byte over the
    // limit.
    for (const auto& c :
         {Case{std::uint64_t{20} << 30, trailer, "too large", 0}, Case{LARGEST_ARCHIVE + 73, trailer, "too large", 0},
          Case{std::uint64_t{1} << 30, "", "not signed", 72}}) {
        std::filesystem::remove(mFile);
        std::ofstream(mFile, std::ios::binary) << "";
        // Growing the file fills it with zeros that take no room on most file systems, and only
        // the tail is then written at its end.
        std::filesystem::resize_file(mFile, c.size);
        std::fstream(mFile, std::ios::in | std::ios::out | std::ios::binary)
                .seekp(static_cast<std::streamoff>(c.size - c.tail.size()))
            << c.tail;
        const std::uint64_t before = Region::BytesReadFromFiles();
        EXPECT_THAT([&] { OpenSigned(mFile); }, ThrowsMessage<Error>(HasSubstr(c.reason))) << c.size;
        EXPECT_EQ(Region::BytesReadFromFiles() - before, c.read) << c.size;
    }
    ReplaceFile(mFile, good);
    const std::uint64_t before = Region::BytesReadFromFiles();
    EXPECT_EQ(OpenSigned(mFile).ReadAll(), good.substr(0, good.size() - 72));
    // Trailer and body together are the file's size, so ReadAll() was served from the bytes
    // already checked and not by a second read.
    EXPECT_EQ(Region::BytesReadFromFiles() - before, good.size());
}

TEST_F(PackTest, ADamagedArchiveIsRefusedWithItsReason) {
    for (const Format format : {Format::Pack, Format::Bundle}) {
        const std::string good = Archive::Build(format, ITEMS);
        // The word at 12 is the number of entries: ITEMS has three, so 2 is too few and 0xffffffff
        // too many. Values close to 32 bits also test the sums in the bounds checks. 0xfffffff0 +
        // 20, for example, wraps round to 4, which would look like a place inside the file.
        const std::pair<std::string, const char*> cases[] = {
            {"", "cut short"},
            {good.substr(0, good.size() - 1), "cut short"},
            {Archive::Build(format == Format::Pack ? Format::Bundle : Format::Pack, ITEMS), "not a"},
            {WithWord(good, 4, 2), "unknown version 2"},
            {WithWord(good, 8, 0), "the index runs past the end"},
            {WithWord(good, 12, 0xffffffff), "more entries"},
            {WithWord(good, 12, 2), "fewer entries"},
            {WithWord(good, 16, 0xfffffff0), "the index runs past the end"},
            {WithWord(good, 16, 34), "a name runs past the index"},
            {WithWord(good, 20, 0), "lies outside"},
            {WithWord(good, 20, 0xffffffff), "lies outside"},
            {WithWord(good, 24, 0xffffffff), "lies outside"},
        };
        for (const auto& [bytes, reason] : cases) {
            ReplaceFile(mFile, bytes);
            EXPECT_THAT([&] { Archive(format, Region::Open(mFile)); },
                        ThrowsMessage<Error>(AllOf(HasSubstr(mFile.string()), HasSubstr(reason))));
        }
    }
    // The length of a name is stored in one byte, so 255 is the longest that fits.
    EXPECT_THROW(Archive::Build(Format::Pack, {{{std::string(256, 'n'), ""}}}), std::length_error);
}

TEST_F(PackTest, ADamagedPackageIsRefused) {
    const std::string good = Package::Build({{{"a", "alpha"}, {"b", "beta"}}});
    const std::size_t list = good.find("PK\1\2");
    const std::size_t end = good.find("PK\5\6");
    // A ZIP file states a member's method and sizes twice, and in the list each field stands two
    // bytes further from the start of its record. Changing both keeps them in agreement, so the
    // refusal cannot come from a mere difference between them. The position works as it is because
    // the first member's header starts at 0.
    const auto withBoth = [&](std::size_t inHeader, std::uint32_t value, const std::string& bytes) {
        return WithWord(WithWord(bytes, inHeader, value), list + 2 + inHeader, value);
    };
    // The count 0x00030003 sets two neighbouring 16-bit fields to 3 where there are two members.
    // The last record is 22 bytes long, so keeping 18 cuts off its end.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut in a member", good.substr(0, 40)},
        {"cut in the list", good.substr(0, end - 3)},
        {"cut in the last record", good.substr(0, end + 18)},
        {"count", WithWord(good, end + 8, 0x00030003)},
        {"list position", WithWord(good, end + 16, 5000)},
        {"member position", WithWord(good, list + 42, 7)},
        {"name length", WithWord(good, list + 28, 5000)},
        {"size", withBoth(18, 5000, withBoth(22, 5000, good))},
        {"compressed", withBoth(8, 8, good)},
    };
    for (const auto& [what, bytes] : cases) {
        ReplaceFile(mFile, bytes);
        EXPECT_THAT([&] { Package{mFile}; }, ThrowsMessage<Error>(HasSubstr(mFile.string()))) << what;
    }
    EXPECT_THROW(Package{mDir.path()}, Error);
}

TEST_F(PackTest, AMemberWhoseBytesDoNotMatchItsChecksumIsRefusedByName) {
    std::string bytes = Package::Build({{{"a", "alpha"}, {"b", "beta"}}});
    bytes[bytes.find("beta")] ^= 1;
    ReplaceFile(mFile, bytes);
    const auto package = Package::Shared(mFile);
    EXPECT_EQ(package->Member("a").ReadAll(), "alpha");
    // The second try shows that a failed check is not remembered as a member already checked.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_THAT([&] { package->Member("b"); },
                    ThrowsMessage<Error>(HasSubstr(mFile.string() + ": \"assets/b\" is damaged")));
    }
    EXPECT_EQ(Package::Shared(mFile), package) << "one package while it is held";

    // The old package is still held here, so a new one can come only from noticing that the file
    // has changed.
    ReplaceFile(mFile, Package::Build({{{"b", "beta"}}}));
    const auto changed = Package::Shared(mFile);
    EXPECT_NE(changed, package);
    EXPECT_EQ(changed->Member("b").ReadAll(), "beta");
}

}  // namespace
}  // namespace Pack
