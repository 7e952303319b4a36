// The strict UTF-8 codec that every data file goes through: a damaged text is seen as empty, not half read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Ostrel {

// May be used from any thread. A byte-order mark is a character like any other.
class UTF8 {
public:
    // The number of units written, or 0 for a malformed text. A sequence cut off by the end of the source is
    // dropped. A capacity of one unit a byte always suffices; a smaller one cuts the text.
    static int Decode(char16_t* pDest, int nDstLen, const char* pSrc, int nSrcLen);
    // The number of bytes written; four a unit always suffice. Surrogates are not checked.
    static int Convert(char* pDest, int nDstLen, const char16_t* pSrc, int nSrcLen);

    // The part of the bytes that Decode accepts: all, all but a cut-off last sequence, or nothing.
    static std::string_view Checked(std::string_view bytes);
    static std::string GetString(std::string_view bytes) { return std::string(Checked(bytes)); }
    static std::string GetString(const char* sp, int sc) {
        return sc > 0 ? GetString({sp, static_cast<std::size_t>(sc)}) : std::string();
    }
    // For text that must get through whatever it holds: each malformed sequence becomes U+FFFD.
    static std::string Repaired(std::string_view bytes);

    // Decode and Convert for whole texts.
    static std::u16string ToUtf16(std::string_view bytes);
    static std::string FromUtf16(std::u16string_view units);
    // The length of a well-formed text in 16-bit units.
    static std::size_t CountUnits(std::string_view text);

    // Replaces the file; makes no folders. Throws std::system_error.
    static void SaveText(const std::string& uri, std::string_view text);

    static bool checkTrailing(unsigned char toCheck) { return (toCheck & 0xC0) == 0x80; }
};

}  // namespace Ostrel
