/*
 * Converts between text forms of data: separated lists into numbers or strings, bytes into hex or
 * Base64, and floats cut to a number of decimals. StrCompress deflates and then encodes in Base64;
 * StrUncompress goes the other way, through FromBase64 and json_decompress to BytesToStr. On this
 * way back, both decoders report input that they turn down as an empty result.
 */
#include <openssl/evp.h>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/text/utf8.h"
#include "foundation/toolbox/compression.h"
#include "foundation/toolbox/gameware.h"
#include "platform/pack/ascii.h"

namespace {

std::vector<std::string> Pieces(std::string_view text, std::string_view separator) {
    return text.empty() ? std::vector<std::string>() : SplitText(text, separator);
}

std::vector<int> Integers(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Pieces(text, separator)) numbers.push_back(ParseInt(qn_gameware::cast_0(piece)));
    return numbers;
}

std::string_view WithoutParentheses(std::string_view piece) {
    if (!piece.starts_with('(')) return piece;
    // Both ends are cut off, "(1.5)" to "1.5", which takes at least two characters.
    if (piece.size() < 2) throw FormatError("a parenthesis is not closed");
    return piece.substr(1, piece.size() - 2);
}

std::string Hex(std::string_view bytes, std::string_view prefix) {
    std::string text;
    // Without the cast, a byte from 0x80 up could be taken as negative.
    for (const char byte : bytes) text.append(prefix).append(ToText(static_cast<unsigned char>(byte), "x2"));
    return text;
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToBase64(std::string bytes) {
    // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock adds:
    // 5 bytes need 9, of which the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()))));
    return text;
}

// Skips white space. Empty for a text that is not Base64.
std::string FromBase64(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // For a text of nothing but padding, npos + 1 wraps round to 0 digits.
    const std::size_t digits = text.find_last_not_of('=') + 1;
    const auto isDigit = [](char c) { return IsAsciiLetterOrDigit(c) || c == '+' || c == '/'; };
    if (text.size() - digits > 2 || !std::ranges::all_of(std::string_view(text).substr(0, digits), isDigit)) return {};
    std::string bytes(text.size(), '\0');
    if (EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size())) < 0) return {};
    // EVP_DecodeBlock counts padding as decoded zero bytes, so the length comes from the digits:
    // "QUI=" has 3, which make the 2 bytes "AB".
    bytes.resize(digits * 3 / 4);
    return bytes;
}

}  // namespace

float qn_gameware::FixFloat(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Cuts toward zero instead of rounding: with one decimal, 1.29 gives 1.2 and -1.29 gives -1.2.
    return static_cast<float>(std::trunc(value * scale) / scale);
}

Vector3 qn_gameware::FixVector3(Vector3 value, int decimals) {
    return {FixFloat(value.x, decimals), FixFloat(value.y, decimals), FixFloat(value.z, decimals)};
}

std::vector<int> qn_gameware::load_int(std::string_view text) {
    return Integers(text, "*");
}

std::vector<int> qn_gameware::load_int_dot(std::string_view text) {
    return Integers(text, ",");
}

std::vector<std::string> qn_gameware::load_string(std::string_view text) {
    return Pieces(text, "*");
}

std::vector<std::string> qn_gameware::load_string_dot(std::string_view text) {
    return Pieces(text, ",");
}

std::vector<float> qn_gameware::load_float(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : Pieces(text, "*")) numbers.push_back(ParseFloat(cast_0(WithoutParentheses(piece))));
    return numbers;
}

bool qn_gameware::IsNumOrLetter(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsAsciiLetterOrDigit);
}

std::string qn_gameware::Md5Sum(std::string_view text) {
    std::string digest(16, '\0');
    if (!EVP_Digest(text.data(), text.size(), Bytes(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return Hex(digest, "");
}

std::string qn_gameware::UrlEncode(std::string_view text) {
    // Letters and digits are escaped too, which decodes to the same text: "a b" gives %61%20%62.
    return Hex(text, "%");
}

std::string qn_gameware::BytesToStr(std::string_view bytes) {
    return Ostrel::UTF8::Repaired(StrAdd0(bytes));
}

std::string qn_gameware::StrCompress(std::string_view text) {
    return ToBase64(qn_zlib::Deflated(text));
}

std::string qn_gameware::StrUncompress(std::string_view base64) {
    return BytesToStr(json_decompress(FromBase64(std::string(base64))).value_or(""));
}

std::optional<std::string> qn_gameware::json_decompress(std::string_view compressed) {
    const int size = qn_zlib::getplainsize(compressed);
    // A plain size of 0 gives nothing as well, which value_or in the callers turns into an empty
    // text.
    if (size <= 0) return {};
    std::string plain(static_cast<std::size_t>(size), '\0');
    // A result of another length is dropped whole, so no partly filled text gets out.
    if (qn_zlib::uncompress(compressed, plain) != size) return {};
    return plain;
}
