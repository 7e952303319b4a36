/*
 * Packs a text and an affix into one length-prefixed frame, and cuts a received byte stream back
 * into such messages. The receiver writes into Room, then reports the count to Commit, which
 * queues each message that is complete. Frames that fit are gathered in the fixed buffer; a larger
 * one moves to a shadow buffer of exactly its body's size until it is full.
 */
#include "foundation/diagnostics/frames.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "foundation/text/utf8.h"
#include "platform/pack/little_endian.h"

namespace GM_TOOL {
namespace {

constexpr std::size_t LENGTH_BYTES = sizeof(std::uint32_t);

void CheckLimitThenThrow(std::size_t count) {
    if (count > k_pkg_data_max) throw std::length_error("TCPStream data_max : " + std::to_string(count));
}

void AppendLength(std::string& frame, std::size_t length) {
    AppendLittleEndian(frame, static_cast<std::uint32_t>(length));
}

// Read without a sign, so a negative length is one over the limit.
std::size_t ReadLength(std::string_view bytes) {
    return ReadLittleEndian<std::uint32_t>(bytes.data());
}

TcpMessage MakeMessage(std::string_view body, std::size_t textSize) {
    return {Ostrel::UTF8::Repaired(body.substr(0, textSize)), std::string(body.substr(textSize))};
}

}  // namespace

std::string MakeSendData(std::string_view text, std::string_view affix) {
    // The text is judged by a bound of 3 for each unit and one unit more, not by its size: 10
    // units count as 33.
    CheckLimitThenThrow(3 * (Ostrel::UTF8::CountUnits(text) + 1));
    CheckLimitThenThrow(affix.size());
    std::string frame;
    // Both lengths come first, 4 bytes each: a text of 5 bytes with an affix of 3 makes a frame of
    // 16.
    AppendLength(frame, text.size());
    AppendLength(frame, affix.size());
    frame.append(text).append(affix);
    return frame;
}

std::span<char> FrameReader::Room() {
    return (m_buffer_shadow.empty() ? std::span<char>(m_buffer) : std::span<char>(m_buffer_shadow))
        .subspan(m_recv_size);
}

bool FrameReader::Commit(std::size_t count, std::deque<TcpMessage>& queue) {
    m_recv_size += count;
    if (m_buffer_shadow.empty()) return ParseBuffer(queue);
    // Room ends where this body ends, so no byte of the next frame can be in the shadow buffer.
    // Emptying it sends reading back to the fixed one.
    if (m_recv_size == m_buffer_shadow.size()) {
        queue.push_back(MakeMessage(std::exchange(m_buffer_shadow, {}), m_text_size));
        m_recv_size = 0;
    }
    return true;
}

bool FrameReader::ParseBuffer(std::deque<TcpMessage>& queue) {
    std::string_view held(m_buffer.data(), m_recv_size);
    while (held.size() >= k_pkg_head_size) {
        m_text_size = ReadLength(held);
        const std::size_t dataSize = ReadLength(held.substr(LENGTH_BYTES));
        // Checked before the lengths are added or used as a size, so a bad head never causes a
        // large allocation.
        if (m_text_size == 0 || m_text_size > k_pkg_data_max || dataSize > k_pkg_data_max) return false;

        const std::size_t bodySize = m_text_size + dataSize;
        // Only as much of the body as has arrived; substr stops at the end of what is held.
        const std::string_view body = held.substr(k_pkg_head_size, bodySize);
        if (k_pkg_head_size + bodySize > m_buffer.size()) {
            m_buffer_shadow.assign(body).resize(bodySize);
            m_recv_size = body.size();
            return true;
        }
        if (body.size() < bodySize) break;
        queue.push_back(MakeMessage(body, m_text_size));
        held.remove_prefix(k_pkg_head_size + bodySize);
    }
    // The unfinished rest moves to the front, and since it may overlap its new place, memcpy would
    // not do.
    std::memmove(m_buffer.data(), held.data(), held.size());
    m_recv_size = held.size();
    return true;
}

}  // namespace GM_TOOL
