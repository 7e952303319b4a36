// The frames of the diagnostics connection: two 32-bit little-endian lengths, a UTF-8 text and raw data.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>

namespace GM_TOOL {

inline constexpr std::size_t k_pkg_head_size = 8;
// The limit of each of a frame's two parts.
inline constexpr std::size_t k_pkg_data_max = 2097152;

struct TcpMessage {
    std::string text;
    std::string data;

    bool operator==(const TcpMessage&) const = default;
};

// What a received message holds in memory, near enough: what the limits on unread frames count.
inline std::size_t HeldSize(const TcpMessage& message) {
    return sizeof(TcpMessage) + message.text.size() + message.data.size();
}

// Throws std::length_error for a part over the limit. A text counts three bytes for each 16-bit unit.
std::string MakeSendData(std::string_view text, std::string_view affix = {});

// Splits received bytes into messages. A frame too large for its own buffer gets one of the exact size.
class FrameReader {
public:
    // Where the next bytes belong; never empty.
    std::span<char> Room();
    // Takes so many bytes written to Room and queues the frames that they complete. False for a bad header,
    // after which the reader is of no use.
    bool Commit(std::size_t count, std::deque<TcpMessage>& queue);

private:
    bool ParseBuffer(std::deque<TcpMessage>& queue);

    std::array<char, 4000> m_buffer{};
    std::string m_buffer_shadow;
    std::size_t m_recv_size = 0;
    std::size_t m_text_size = 0;
};

}  // namespace GM_TOOL
