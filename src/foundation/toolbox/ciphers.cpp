#include "foundation/toolbox/ciphers.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "foundation/log/debug_util.h"
#include "foundation/text/utf8.h"
#include "platform/engine/core/random.h"

namespace {

using Table = std::array<std::uint8_t, 256>;
using Nibbles = std::vector<std::uint8_t>;

// A shuffle by a fixed sequence. Any change here makes the stored records unreadable.
constexpr Table g_e = [] {
    Table table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x0B0BB1E5;
    for (std::size_t i = table.size() - 1; i > 0; --i) {
        state = state * 1664525 + 1013904223;
        std::swap(table[i], table[(state >> 16) % (i + 1)]);
    }
    return table;
}();

constexpr Table g_d = [] {
    Table table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[g_e[i]] = static_cast<std::uint8_t>(i);
    return table;
}();

Nibbles bit8_to_bit4array(std::string_view bytes) {
    Nibbles nibbles;
    for (const char byte : bytes) {
        nibbles.push_back(static_cast<std::uint8_t>(byte) >> 4);
        nibbles.push_back(byte & 0xF);
    }
    return nibbles;
}

std::uint8_t bit4to8(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::uint8_t>(high << 4 | low);
}

std::string bit4_to_bit8array(const Nibbles& nibbles) {
    std::string bytes;
    for (std::size_t i = 0; i < nibbles.size(); i += 2) bytes += static_cast<char>(bit4to8(nibbles[i], nibbles[i + 1]));
    return bytes;
}

// The byte made of a nibble and the next one; the last nibble pairs with the first.
std::uint8_t PairAt(const Nibbles& nibbles, std::size_t i) {
    return bit4to8(nibbles[i], nibbles[(i + 1) % nibbles.size()]);
}

void SetPairAt(Nibbles& nibbles, std::size_t i, std::uint8_t byte) {
    nibbles[i] = byte >> 4;
    nibbles[(i + 1) % nibbles.size()] = byte & 0xF;
}

std::uint8_t KeyAt(std::string_view key, std::size_t step) {
    return static_cast<std::uint8_t>(key[step % key.size()]);
}

// The pairs overlap, so each step carries its change into the next.
void _4bit_encode(Nibbles& nibbles, std::string_view key) {
    for (std::size_t i = 0; i < nibbles.size(); ++i) SetPairAt(nibbles, i, g_e[PairAt(nibbles, i) ^ KeyAt(key, i)]);
}

void _4bit_decode(Nibbles& nibbles, std::string_view key) {
    for (std::size_t i = nibbles.size(); i-- > 0;) SetPairAt(nibbles, i, g_d[PairAt(nibbles, i)] ^ KeyAt(key, i));
}

void RunTwice(void (*pass)(Nibbles&, std::string_view), std::string& data, std::string_view key) {
    if (key.empty()) throw std::invalid_argument("the cipher key is empty");
    Nibbles nibbles = bit8_to_bit4array(data);
    pass(nibbles, key);
    pass(nibbles, key);
    data = bit4_to_bit8array(nibbles);
}

// Inverts each byte and exchanges its lowest bits with as many of its highest. It is its own inverse.
std::string Scramble(std::string_view bytes, char choice) {
    const int count = static_cast<std::uint8_t>(choice) % 4 + 1;
    const int low = (1 << count) - 1;
    const int distance = 8 - count;
    std::string result;
    for (const char byte : bytes) {
        const int bits = ~byte & 0xFF;
        const int middle = bits & ~low & ~(low << distance);
        result += static_cast<char>((bits & low) << distance | middle | bits >> distance);
    }
    return result;
}

}  // namespace

void qn_csm::encode2(std::string& data, std::string_view key) {
    RunTwice(&_4bit_encode, data, key);
}

void qn_csm::decode2(std::string& data, std::string_view key) {
    RunTwice(&_4bit_decode, data, key);
}

namespace Ostrel {

std::string Encrypt::EncryptString(std::string_view text) {
    constexpr int CHOICES = 252;
    if (text.empty()) return {};
    // Only scripts save scrambled files, so a save takes its chance from their sequence and leaves the board's alone.
    const auto choice = static_cast<char>(Random::Scripts().Range(0, CHOICES));
    return choice + Scramble(text, choice);
}

std::string Encrypt::DecryptString(std::string_view stored, std::string_view source) {
    if (stored.empty()) return {};
    std::string text = Scramble(stored.substr(1), stored.front());
    // Decoded strictly, as every data file is: a text that is not UTF-8 gives nothing, never replacement characters.
    if (UTF8::Checked(text).size() == text.size()) return text;
    FWDebugUtil::LogError("DecryptString Error {0}.", fmt::format("{} is not UTF-8", source));
    return {};
}

}  // namespace Ostrel
