/*
 * Signs byte strings and opens signed files, both over a SHA-512 digest of the contents. Sign
 * appends a trailer made of the signature and a mark, and OpenSigned expects the same trailer,
 * hashes what precedes it and checks it with the process-wide public key. SetPublicKey has to come
 * first, as OpenSigned refuses files while no key is set. A failing file ends in Pack::Error,
 * while a failure inside OpenSSL is mostly a std::runtime_error from Require.
 */
#include "platform/pack/signature.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "platform/pack/archive.h"

namespace Pack {
namespace {

constexpr std::string_view MARK = "vlksig01";
constexpr std::size_t SIGNATURE_SIZE = 64;
// 64 + 8 = 72 bytes: the signature first, then the mark, which ends the file.
constexpr std::size_t TRAILER_SIZE = SIGNATURE_SIZE + MARK.size();
// A block is hashed while it is still in the cache.
constexpr std::size_t READ_BLOCK = std::size_t{1} << 20;

using Key = std::array<unsigned char, 32>;
using Digest = std::array<unsigned char, 64>;
using KeyObject = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Guards gPublicKey, which is read and written only under it.
std::mutex gKeyLock;
std::optional<Key> gPublicKey;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the signature library failed");
}

Key ParseKey(std::string_view text) {
    // Drops the line end that a key read from a text file may carry. For blank text
    // find_last_not_of gives npos, npos + 1 is 0, and the empty rest fails the length check.
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    Key key{};
    bool valid = text.size() == 2 * key.size();
    for (std::size_t i = 0; valid && i < key.size(); ++i) {
        const char* digits = &text[2 * i];
        // Both characters must be used up: "0x" stops after the zero and "g1" at once, so either
        // makes the key invalid. The length was checked first, so the pairs stay inside the text.
        valid = std::from_chars(digits, digits + 2, key[i], 16).ptr == digits + 2;
    }
    if (!valid) throw std::invalid_argument("a key must be 64 hexadecimal digits");
    return key;
}

std::string ToText(const Key& key) {
    return fmt::format("{:02x}", fmt::join(key, ""));
}

Context NewContext() {
    Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Require(context != nullptr);
    return context;
}

KeyObject PrivateKeyObject(const Key& key) {
    KeyObject object(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), &EVP_PKEY_free);
    Require(object != nullptr);
    return object;
}

// Ed25519 wants its message whole, so the message is the file's digest, which can be taken block by block.
class Hasher {
public:
    // The context exists by now, because members are initialised before the constructor's body
    // runs.
    Hasher() { Require(EVP_DigestInit(mContext.get(), EVP_sha512()) == 1); }

    void Add(std::string_view bytes) { Require(EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size()) == 1); }
    // Ends the hash, so it may be called once, after the last Add.
    Digest Finish() {
        Digest digest{};
        Require(EVP_DigestFinal(mContext.get(), digest.data(), nullptr) == 1);
        return digest;
    }

private:
    Context mContext = NewContext();
};

// `signature` must hold at least 64 bytes, and what follows them is ignored, so a whole trailer
// can be passed. A key that OpenSSL refuses counts as a mismatch, not as an exception.
bool Verify(const Digest& digest, std::string_view signature, const Key& key) {
    const KeyObject object(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()),
                           &EVP_PKEY_free);
    const Context context = NewContext();
    return object && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, object.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), SIGNATURE_SIZE,
                            digest.data(), digest.size()) == 1;
}

// Returns a copy, so a check under way keeps its key even if SetPublicKey runs meanwhile.
std::optional<Key> PublicKey() {
    const std::lock_guard lock(gKeyLock);
    return gPublicKey;
}

}  // namespace

KeyPair GenerateKeys() {
    Key privateKey{};
    Key publicKey{};
    std::size_t size = publicKey.size();
    // Any 32 random bytes make an Ed25519 private key; the public key is then derived from them.
    Require(RAND_priv_bytes(privateKey.data(), static_cast<int>(privateKey.size())) == 1);
    Require(EVP_PKEY_get_raw_public_key(PrivateKeyObject(privateKey).get(), publicKey.data(), &size) == 1);
    return {ToText(privateKey), ToText(publicKey)};
}

std::string Sign(std::string_view bytes, std::string_view privateKey) {
    const KeyObject key = PrivateKeyObject(ParseKey(privateKey));
    // Signing again replaces the trailer instead of adding a second: signed input of 1072 bytes is
    // cut to 1000, and the result has 1072 again.
    if (bytes.size() >= TRAILER_SIZE && bytes.ends_with(MARK)) bytes.remove_suffix(TRAILER_SIZE);
    Hasher hasher;
    hasher.Add(bytes);
    const Digest digest = hasher.Finish();

    std::array<unsigned char, SIGNATURE_SIZE> signature{};
    std::size_t size = signature.size();
    const Context context = NewContext();
    Require(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    // Ed25519 in OpenSSL takes its message in this single call. `size` goes in as the room
    // available, and no digest is named above because the scheme does its own hashing.
    Require(EVP_DigestSign(context.get(), signature.data(), &size, digest.data(), digest.size()) == 1);
    return std::string(bytes).append(signature.begin(), signature.end()).append(MARK);
}

void SetPublicKey(std::string_view publicKey) {
    const std::lock_guard lock(gKeyLock);
    // Cleared before parsing, because ParseKey may throw and the former key must not stay in force
    // then.
    gPublicKey.reset();
    if (!publicKey.empty()) gPublicKey = ParseKey(publicKey);
}

// The file is read once, and the copy that was checked is what is served: a file changed after the check
// cannot slip other bytes in. Its size and trailer are looked at before its body, which is hashed as it is read.
Region OpenSigned(const std::filesystem::path& path) {
    const Region file = Region::Open(path);
    const std::optional<Key> key = PublicKey();
    if (!key) throw Error(path, "no public key is set, so no update is accepted");
    if (file.size() < TRAILER_SIZE) throw Error(path, "not signed");
    if (file.size() > LARGEST_ARCHIVE + TRAILER_SIZE) throw Error(path, "too large");

    const std::string trailer = file.Read(file.size() - TRAILER_SIZE, TRAILER_SIZE);
    if (!trailer.ends_with(MARK)) throw Error(path, "not signed");
    std::string body(file.size() - TRAILER_SIZE, '\0');
    Hasher hasher;
    // A body of 2.5 MiB is read as 1, 1 and 0.5 MiB. An empty body skips the loop, and the digest
    // of no bytes is checked.
    for (std::size_t at = 0; at < body.size(); at += READ_BLOCK) {
        const std::span<char> block = std::span(body).subspan(at, std::min(READ_BLOCK, body.size() - at));
        file.ReadInto(at, block);
        hasher.Add({block.data(), block.size()});
    }
    // Nothing of the body leaves this function before this check has passed.
    if (!Verify(hasher.Finish(), trailer, *key)) throw Error(path, "the signature does not match");
    return Region::InMemory(std::move(body), file.name());
}

}  // namespace Pack
