// The two ciphers of the game's own files. They keep a player from reading or editing a file by accident,
// no more; both are file formats (docs/formats.md) and must not change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The keyed cipher of the purchase and account records.
class qn_csm {
public:
    // In place, keeping the length. The key must not be empty.
    static void encode2(std::string& data, std::string_view key);
    static void decode2(std::string& data, std::string_view key);
};

namespace Ostrel {

// The keyless scrambler of the files that scripts save.
class Encrypt {
public:
    // The stored form: a random byte that picks the scrambling, then the text's bytes. Empty for an empty text.
    static std::string EncryptString(std::string_view text);
    // Takes the stored form. A result that is not UTF-8 is logged and gives the empty text.
    // The source, such as the file that held the text, is named in the error.
    static std::string DecryptString(std::string_view stored, std::string_view source = "the text");
};

}  // namespace Ostrel
