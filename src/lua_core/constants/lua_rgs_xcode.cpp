/*
 * Turns the text of a constant file into pairs of name and number in two passes. The Scanner cuts
 * the text into tokens, and the Parser walks them with a single position that moves only forward.
 * Store keeps each value twice, in a map that later terms look names up in and in the ordered
 * result. Names stay views into the text until they are copied into the result, so the text must
 * outlive the parse. Since lookups see just what is stored so far, a name has to be defined before
 * it is used.
 */
#include "lua_core/constants/lua_rgs_xcode.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "foundation/log/debug_util.h"
#include "platform/pack/ascii.h"

namespace GameMod {
namespace {

enum class TokenType { None, Define, Enum, Name, Digit, Eq, Add, Sub, Mul, Div, Semi, Comma, LCurly, RCurly };

// mValue counts for Digit alone, and mName is filled for Name and Enum.
struct TokenData {
    TokenType mType = TokenType::None;
    double mValue = 0;
    std::string_view mName;
};

constexpr std::pair<char, TokenType> PUNCTUATION[] = {
    {'=', TokenType::Eq},    {'+', TokenType::Add},    {'-', TokenType::Sub},
    {'*', TokenType::Mul},   {'/', TokenType::Div},    {';', TokenType::Semi},
    {',', TokenType::Comma}, {'{', TokenType::LCurly}, {'}', TokenType::RCurly}};

[[noreturn]] void DbgReport(const char* text) {
    FWDebugUtil::LogError(text);
    throw std::runtime_error(text);
}

bool IsName(char letter) {
    return IsAsciiLetterOrDigit(letter) || letter == '_';
}

// A letter that is no digit is found at npos, which is above either base. The letter b is found at
// 11, so it counts in base 16 and ends a number in base 10.
std::optional<std::uint32_t> DigitValue(char letter, std::uint32_t base) {
    const std::size_t value = std::string_view("0123456789abcdef").find(LowerLetter(letter));
    return value < base ? std::optional(static_cast<std::uint32_t>(value)) : std::nullopt;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : mRest(text) {}

    // The last token is None.
    std::vector<TokenData> Scan() {
        while (!mRest.empty()) ScanNext();
        // At reads the current token without a bounds check. This closing token is what stops the
        // Parser, and no rule consumes it.
        m_Tokens.emplace_back();
        return std::move(m_Tokens);
    }

private:
    bool ScanText(std::string_view word) {
        if (!mRest.starts_with(word)) return false;
        mRest.remove_prefix(word.size());
        return true;
    }

    void ScanNext() {
        // The longer openings come first. Otherwise "//" would give two Div tokens, and "0x10" the
        // number 0 followed by the name x10.
        if (ScanText("/*")) return ScanComment();
        if (ScanText("//")) return SkipLine();
        if (ScanText("#define")) return m_Tokens.push_back({.mType = TokenType::Define});
        if (ScanText("0x")) return AddValue(16);
        const char letter = mRest.front();
        if (letter == '#') DbgReport("bad format.");
        if (IsAsciiDigit(letter)) {
            AddValue(10);
            // Drops at most one suffix letter, so 10L reads as 10.
            if (!ScanText("L") && !ScanText("U")) ScanText("f");
            return;
        }
        if (IsName(letter)) return AddName();
        mRest.remove_prefix(1);
        const auto* sign = std::ranges::find(PUNCTUATION, letter, &std::pair<char, TokenType>::first);
        if (sign != std::end(PUNCTUATION)) m_Tokens.push_back({.mType = sign->second});
    }

    void ScanComment() {
        const std::size_t end = mRest.find("*/");
        // A zero character inside the comment counts as the end of the text, so the comment is
        // taken as unclosed.
        if (end == std::string_view::npos || mRest.substr(0, end).find('\0') != std::string_view::npos) {
            DbgReport("unknown comment format.");
        }
        mRest.remove_prefix(end + 2);
    }

    // The length 3 makes the zero character one of the line ends. On a last line without an end,
    // npos is cut down to what remains.
    void SkipLine() { mRest.remove_prefix(std::min(mRest.find_first_of({"\r\n\0", 3}), mRest.size())); }

    // Numbers wrap around at 32 bits.
    void AddValue(std::uint32_t base) {
        std::uint32_t value = 0;
        for (; !mRest.empty(); mRest.remove_prefix(1)) {
            const auto digit = DigitValue(mRest.front(), base);
            if (!digit) break;
            value = value * base + *digit;
        }
        // The bits are read as signed: 0xFFFFFFFF gives -1, and 4294967297 has already wrapped to
        // 1.
        m_Tokens.push_back(
            {.mType = TokenType::Digit, .mValue = static_cast<double>(static_cast<std::int32_t>(value))});
    }

    // Any name that begins with the keyword counts as the keyword.
    void AddName() {
        constexpr std::string_view ENUM = "enum";
        // The size test leaves a bare "enum" at the very end of the text an ordinary name.
        const bool isKeyword = mRest.starts_with(ENUM) && mRest.size() > ENUM.size();
        const std::string_view name(mRest.begin(), std::ranges::find_if_not(mRest, IsName));
        m_Tokens.push_back({.mType = isKeyword ? TokenType::Enum : TokenType::Name, .mName = name});
        mRest.remove_prefix(name.size());
    }

    std::string_view mRest;
    std::vector<TokenData> m_Tokens;
};

class Parser {
public:
    explicit Parser(std::vector<TokenData> tokens) : m_TokenData(std::move(tokens)) {}

    LuaRgsXCode::Constants Parse() {
        while (!At(TokenType::None)) {
            if (Token_Skip(TokenType::Define)) {
                Token_InsertValue(Token_Scan(TokenType::Name).mName, false);
            } else if (Token_Skip(TokenType::Enum)) {
                ParseEnum();
            } else {
                DbgReport("bad token.");
            }
        }
        return std::move(mConstants);
    }

private:
    bool At(TokenType type) const { return m_TokenData[m_TokenPos].mType == type; }
    bool Token_Skip(TokenType type) {
        if (!At(type)) return false;
        ++m_TokenPos;
        return true;
    }
    const TokenData& Token_Scan(TokenType type, const char* report = "missing token.") {
        if (!At(type)) DbgReport(report);
        return m_TokenData[m_TokenPos++];
    }

    void ParseEnum() {
        // The enumeration's own name is optional and is not stored.
        Token_Skip(TokenType::Name);
        Token_Scan(TokenType::LCurly);
        // Store moves this count after a #define too, so each enumeration has to start it again.
        m_EnumValue = 0;
        while (!Token_Skip(TokenType::RCurly)) {
            const std::string_view name = Token_Scan(TokenType::Name, "bad enum value name.").mName;
            if (Token_Skip(TokenType::Eq)) {
                Token_InsertValue(name, true);
            } else if (Token_Skip(TokenType::Comma) || At(TokenType::RCurly)) {
                Token_AppendValue(name);
            } else {
                DbgReport("bad enum");
            }
        }
        Token_Scan(TokenType::Semi);
    }

    // A value is a sum of terms. In an enumeration even terms that stand side by side are added.
    void Token_InsertValue(std::string_view name, bool inEnum) {
        // Defines and the values of all enumerations share one set of names.
        RefuseDuplicate(name);
        double sum = 0;
        do {
            sum += ParseTerm();
        } while (inEnum ? !At(TokenType::Comma) && !At(TokenType::RCurly) : At(TokenType::Add) || At(TokenType::Sub));
        Store(name, sum);
    }

    void Token_AppendValue(std::string_view name) {
        RefuseDuplicate(name);
        Store(name, m_EnumValue);
    }

    // The sign belongs to the term, so subtracting is adding a negative term: with A at 10, A - 2
    // is 10 + -2 = 8. Just one sign is taken, and a second in a row is an error.
    double ParseTerm() {
        const double sign = At(TokenType::Sub) ? -1 : 1;
        if (!Token_Skip(TokenType::Sub)) Token_Skip(TokenType::Add);
        if (At(TokenType::Digit)) return sign * m_TokenData[m_TokenPos++].mValue;
        return sign * Token_GetValue(Token_Scan(TokenType::Name, "bad value token.").mName);
    }

    double Token_GetValue(std::string_view name) const {
        const auto defined = m_kValues.find(name);
        if (defined == m_kValues.end()) throw std::out_of_range(Format("{0} is used before it is defined", name));
        return defined->second;
    }

    void RefuseDuplicate(std::string_view name) const {
        if (m_kValues.contains(name)) DbgReport("dup name.");
    }

    void Store(std::string_view name, double value) {
        m_kValues.emplace(name, value);
        mConstants.emplace_back(name, value);
        // The next plain name counts on from here: with A at 10, Y = A + 2 stores 12 and the Z
        // after it gets 13.
        m_EnumValue = value + 1;
        // The comma is still there after an explicit value, because the loop over terms stops in
        // front of it.
        Token_Skip(TokenType::Comma);
    }

    std::vector<TokenData> m_TokenData;
    std::size_t m_TokenPos = 0;
    double m_EnumValue = 0;
    std::unordered_map<std::string_view, double> m_kValues;
    LuaRgsXCode::Constants mConstants;
};

}  // namespace

LuaRgsXCode::Constants LuaRgsXCode::Parse(std::string_view text) {
    return Parser(Scanner(text).Scan()).Parse();
}

}  // namespace GameMod
