#include "foundation/text/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/engine/core/math.h"
#include "platform/pack/files.h"

namespace {

constexpr int HIGH_SURROGATE = 0xD800;
constexpr int LOW_SURROGATE = 0xDC00;
constexpr int FIRST_PAIRED = 0x10000;
constexpr int LAST_CODE_POINT = 0x10FFFF;
constexpr std::string_view REPLACEMENT = "\uFFFD";

// One sequence that begins with a byte of 80h or more.
struct Sequence {
    enum class State { Sound, Malformed, CutOff };

    State state;
    // Of one that is not sound, the bytes that could have begun a sound one, and at least 1.
    std::size_t length;
    int codePoint;
};

std::size_t TrailingCount(unsigned char lead) {
    if (lead < 0xC2 || lead > 0xFD) return 0;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    return lead < 0xFC ? 4 : 5;
}

// Rules out overlong forms, surrogates and whatever lies past the last code point.
bool MayFollow(unsigned char lead, unsigned char second) {
    switch (lead) {
        case 0xE0: return second >= 0xA0;
        case 0xED: return second <= 0x9F;
        case 0xF0: return second >= 0x90;
        case 0xF4: return second <= 0x8F;
        default: return lead < 0xF5;
    }
}

Sequence ReadSequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t trailing = TrailingCount(lead);
    int codePoint = lead & (0x3F >> trailing);
    std::size_t length = 1;
    for (; length <= trailing && length < bytes.size(); ++length) {
        const auto byte = static_cast<unsigned char>(bytes[length]);
        if (!Ostrel::UTF8::checkTrailing(byte) || (length == 1 && !MayFollow(lead, byte))) break;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    if (trailing >= bytes.size()) return {Sequence::State::CutOff, length, 0};
    const bool sound = trailing > 0 && length > trailing;
    return {sound ? Sequence::State::Sound : Sequence::State::Malformed, length, codePoint};
}

// How many ASCII bytes the text begins with, tested eight at a time.
std::size_t AsciiRun(std::string_view bytes) {
    std::size_t count = 0;
    for (std::uint64_t word; count + sizeof word <= bytes.size(); count += sizeof word) {
        std::memcpy(&word, bytes.data() + count, sizeof word);
        if (word & 0x8080808080808080) break;
    }
    while (count < bytes.size() && static_cast<unsigned char>(bytes[count]) < 0x80) ++count;
    return count;
}

int EncodedLength(int codePoint) {
    if (codePoint < 0x80) return 1;
    if (codePoint < 0x800) return 2;
    return codePoint < FIRST_PAIRED ? 3 : 4;
}

void Encode(char* out, int codePoint, int length) {
    constexpr int LEAD_BITS[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (int i = length - 1; i > 0; --i, codePoint >>= 6) out[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    out[0] = static_cast<char>(LEAD_BITS[length] | codePoint);
}

int Length(std::size_t size) {
    return ToInt(static_cast<double>(size));
}

}  // namespace

namespace Ostrel {

int UTF8::Decode(char16_t* pDest, int nDstLen, const char* pSrc, int nSrcLen) {
    if (nDstLen <= 0 || nSrcLen <= 0) return 0;
    std::string_view rest(pSrc, static_cast<std::size_t>(nSrcLen));
    char16_t* out = pDest;
    char16_t* const end = pDest + nDstLen;
    while (true) {
        const std::size_t run = AsciiRun(rest.substr(0, static_cast<std::size_t>(end - out)));
        out = std::copy_n(reinterpret_cast<const unsigned char*>(rest.data()), run, out);
        rest.remove_prefix(run);
        if (rest.empty() || out == end) break;

        const auto [state, length, codePoint] = ReadSequence(rest);
        if (state == Sequence::State::Malformed) return 0;
        if (state == Sequence::State::CutOff) break;
        if (codePoint < FIRST_PAIRED) {
            *out++ = static_cast<char16_t>(codePoint);
        } else {
            if (end - out < 2) break;
            *out++ = static_cast<char16_t>(HIGH_SURROGATE + ((codePoint - FIRST_PAIRED) >> 10));
            *out++ = static_cast<char16_t>(LOW_SURROGATE + (codePoint & 0x3FF));
        }
        rest.remove_prefix(length);
    }
    return static_cast<int>(out - pDest);
}

int UTF8::Convert(char* pDest, int nDstLen, const char16_t* pSrc, int nSrcLen) {
    int written = 0;
    for (int read = 0; read < nSrcLen && written < nDstLen;) {
        int codePoint = pSrc[read++];
        if (codePoint < 0x80) {
            pDest[written++] = static_cast<char>(codePoint);
            continue;
        }
        if (codePoint >= HIGH_SURROGATE && codePoint < LOW_SURROGATE) {
            if (read == nSrcLen) break;
            codePoint = ((codePoint - HIGH_SURROGATE) << 10) + pSrc[read++] - LOW_SURROGATE + FIRST_PAIRED;
            if (codePoint > LAST_CODE_POINT) codePoint = ' ';
        }
        const int length = EncodedLength(codePoint);
        if (length > nDstLen - written) break;
        Encode(pDest + written, codePoint, length);
        written += length;
    }
    return written;
}

std::string_view UTF8::Checked(std::string_view bytes) {
    std::size_t at = 0;
    while ((at += AsciiRun(bytes.substr(at))) < bytes.size()) {
        const Sequence sequence = ReadSequence(bytes.substr(at));
        if (sequence.state == Sequence::State::Malformed) return {};
        if (sequence.state == Sequence::State::CutOff) break;
        at += sequence.length;
    }
    return bytes.substr(0, at);
}

std::string UTF8::Repaired(std::string_view bytes) {
    std::string text;
    while (true) {
        const std::size_t run = AsciiRun(bytes);
        text += bytes.substr(0, run);
        bytes.remove_prefix(run);
        if (bytes.empty()) return text;
        const Sequence sequence = ReadSequence(bytes);
        text += sequence.state == Sequence::State::Sound ? bytes.substr(0, sequence.length) : REPLACEMENT;
        bytes.remove_prefix(sequence.length);
    }
}

std::u16string UTF8::ToUtf16(std::string_view bytes) {
    std::u16string units(bytes.size(), u'\0');
    const int count = Decode(units.data(), Length(units.size()), bytes.data(), Length(bytes.size()));
    units.resize(static_cast<std::size_t>(count));
    return units;
}

std::string UTF8::FromUtf16(std::u16string_view units) {
    std::string bytes(4 * units.size(), '\0');
    const int count = Convert(bytes.data(), Length(bytes.size()), units.data(), Length(units.size()));
    bytes.resize(static_cast<std::size_t>(count));
    return bytes;
}

std::size_t UTF8::CountUnits(std::string_view text) {
    std::size_t count = 0;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (!checkTrailing(byte)) count += byte >= 0xF0 ? 2 : 1;
    }
    return count;
}

void UTF8::SaveText(const std::string& uri, std::string_view text) {
    ReplaceFile(uri, text);
}

}  // namespace Ostrel
