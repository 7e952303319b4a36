// Ed25519 signatures, which every file of the update folder carries at its end. Keys are 64 hexadecimal digits.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/pack/region.h"

namespace Pack {

struct KeyPair {
    std::string privateKey;
    std::string publicKey;
};

KeyPair GenerateKeys();

// The bytes with their signature, in place of any they had. Throws std::invalid_argument for a malformed key.
std::string Sign(std::string_view bytes, std::string_view privateKey);

// The key that OpenSigned checks against, for the whole process. While it is empty no file is accepted.
// Throws std::invalid_argument for a malformed key, and then has none.
void SetPublicKey(std::string_view publicKey);

// What was signed: the very bytes that were checked, read once and held in memory. Throws Pack::Error; a file
// larger than the largest archive with its trailer, or without the trailer, is refused before its body is read.
Region OpenSigned(const std::filesystem::path& path);

}  // namespace Pack
