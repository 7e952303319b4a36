// The targets for binary files and streams.
#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "foundation/config/json_prefs.h"
#include "foundation/diagnostics/frames.h"
#include "foundation/toolbox/ciphers.h"
#include "foundation/toolbox/gameware.h"
#include "fuzz/fuzz_game.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/texture.h"
#include "platform/pack/package.h"
#include "platform/pack/signature.h"

namespace {

using Ostrel::AssetBundleManager;

// A header of a few bytes may rightly ask for a gigabyte of pixels.
constexpr int MOST_PIXELS_UNPACKED = 1 << 20;

// Reads each asset both as bytes and as a texture, then unloads the bundle. A null bundle is an
// input that was refused, which is fine.
void LoadEverything(const std::shared_ptr<AssetBundle>& bundle) {
    if (!bundle) return;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        Expect(bundle->ReadBytes(name).has_value(), "what a bundle lists can be read");
        const Hold<Texture> texture = bundle->LoadAsset<Texture>(name);
        // An asset that is no texture is skipped too. The size is compared before the image is
        // asked for; 1024 by 1024 is still let through.
        if (!texture || texture->width() * texture->height() > MOST_PIXELS_UNPACKED) continue;
        Expect(texture->image().width() == texture->width() && texture->image().height() == texture->height(),
               "a texture has the pixels of its size");
    }
    bundle->Unload(true);
}

// As a file of the update folder. Signed here, since no fuzzer gets past a signature.
void ReadPack(std::string_view input) {
    // Made once for the process, so all inputs are signed with the same pair.
    static const Pack::KeyPair KEYS = Pack::GenerateKeys();
    Pack::SetPublicKey(KEYS.publicKey);
    const std::string path = WriteData("signed", Pack::Sign(input, KEYS.privateKey));
    const auto pack = AssetBundleManager::OpenPkg(path);
    if (!pack) return;
    Ostrel::AssetInfoTable assets;
    AssetBundleManager::LoadPkg(assets, *pack, 0);
    // A second view of the same file to compare with. The index counts along with the entries, so
    // the library must number its files in the archive's order.
    const Pack::Archive archive(Pack::Format::Pack, Pack::Region::Open(path));
    int index = 0;
    for (const Pack::Archive::Entry& entry : archive.entries()) {
        Expect(AssetBundleManager::ReadPkgFile(*pack, index++).bytes() == archive.Read(entry),
               "the library gives a file as it is stored");
        // Each entry is also tried as a bundle that starts at its position within the pack.
        LoadEverything(AssetBundle::LoadFromFile(path, entry.position));
    }
    // Only after the last read through the handle. An input that was refused above has none to
    // close.
    Ostrel::PkgTools::PkgFunctions::Get().closePkg(pack->handle);
}

std::string Enciphered(std::string_view text) {
    std::string bytes(text);
    qn_gameware::Cipher(bytes, true);
    return bytes;
}

// Tries all four combinations of the flags on the same bytes. The results are not compared:
// reading just has to end without a failure.
void ReadToolboxFile(std::string_view stored) {
    WriteData("record", stored);
    for (const bool compressed : {false, true}) {
        for (const bool enciphered : {false, true}) qn_gameware::ReadFile("record", compressed, enciphered);
    }
}

// What loads must also bear being played on and written again.
constexpr std::string_view USE_SAVE = R"(
    local save = Import("game.save")
    save.Load()
    os.remove(Quorril.CONST.dataPath .. save.FILE .. ".unreadable-1")
    save.Win(save.Level(), save.TotalStars() % 4, select(2, save.Best(1)))
    save.Add("gold", 1)
    local gold = save.Count("gold")
    save.Flush()
    save.Load()
    assert(save.Count("gold") == gold, "a save that was written can be read"))";

// Feeds the bytes in pieces of at most atOnce, or less where the reader has less room: 10 bytes at
// 7 arrive as 7 and 3. Gives nothing once the reader refuses, even if messages came before. atOnce
// may be 0 only for an empty input, or the loop would not end.
std::optional<std::deque<GM_TOOL::TcpMessage>> Receive(std::string_view bytes, std::size_t atOnce) {
    GM_TOOL::FrameReader reader;
    std::deque<GM_TOOL::TcpMessage> messages;
    while (!bytes.empty()) {
        const std::span<char> room = reader.Room();
        Expect(!room.empty(), "there is always room");
        const std::size_t count = bytes.copy(room.data(), std::min(room.size(), atOnce));
        bytes.remove_prefix(count);
        if (!reader.Commit(count, messages)) return std::nullopt;
    }
    return messages;
}

}  // namespace

void FuzzArchive(std::string_view input) {
    const std::string path = WriteData("archive", input);
    Expect(!AssetBundle::LoadFromSignedFile(path), "a file without a true signature is refused");
    LoadEverything(AssetBundle::LoadFromFile(path));
    // Only what opens as an archive is worth signing and reading as a pack.
    if (Accepts<Pack::Error>([&] { Pack::Archive(Pack::Format::Pack, Pack::Region::Open(path)); })) ReadPack(input);
}

void FuzzPackage(std::string_view input) {
    std::optional<Pack::Package> package;
    if (!Accepts<Pack::Error>([&] { package.emplace(WriteData("package", input)); })) return;
    for (const auto& [name, member] : package->members()) {
        // An offset beyond the input makes substr throw, and a size beyond it yields a shorter
        // text that does not match, so either shows up.
        Expect(member.ReadAll() == input.substr(member.offset(), member.size()), "a member lies inside its package");
    }
}

void FuzzTexture(std::string_view input) {
    const Hold<Texture> texture = AssetBundleManager::LoadTexture("texture", input);
    if (!texture) return;
    // Strictly less, because a record needs some bytes besides its pixels.
    Expect(texture->image().pixels().size_bytes() < input.size(), "a record holds all its pixels");
    DestroyImmediate(texture);
}

// The input as each kind of record file: as it is stored, and as the text that is stored in one.
void FuzzRecords(std::string_view input) {
    // Enciphered first, so that the readers of the account and the order below get the input
    // itself as their text.
    const std::string enciphered = Enciphered(input);
    std::string deciphered = enciphered;
    qn_gameware::Cipher(deciphered, false);
    Expect(deciphered == input, "deciphering undoes enciphering");
    ReadToolboxFile(input);
    qn_gameware::StrUncompress(input);
    Ostrel::Encrypt::DecryptString(input);

    WriteData(qn_gameware::ACCOUNT_FILE, enciphered);
    qn_gameware::ReadAcct();
    // Writing comes after reading, so it has to cope with whatever the input left as the account
    // list.
    qn_gameware::WriteAcct(qn_gameware::ACCOUNT_FILE, "name", "password");

    WriteData("bill/order", enciphered);
    qn_gameware::CheckBill();

    struct Prefs : UJsonBaseC {
        // Naming Load through the derived class gives a pointer to the base's member, which can be
        // called on a base object even where Load is protected.
        static void Reload(UJsonBaseC& prefs) { (prefs.*&Prefs::Load)(); }
    };
    WriteData("cfg/JsonGamePrefs.txt", input);
    Prefs::Reload(JsonGamePrefs::GetInstance());

    // Encrypted, so that the save's reader gets to see the input as text.
    WriteData("save.dat", Ostrel::Encrypt::EncryptString(input));
    RunScript(USE_SAVE);
}

void FuzzDiagnostics(std::string_view input) {
    const auto whole = Receive(input, input.size());
    // One byte at a time splits every frame at every place. Two refusals compare equal, whatever
    // was read before them.
    for (const std::size_t atOnce : {1U, 7U, 1500U}) {
        Expect(Receive(input, atOnce) == whole, "frames do not depend on how the bytes arrive");
    }
}
