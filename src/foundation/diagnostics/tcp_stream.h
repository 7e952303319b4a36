// Frames over a connected socket. A thread of the stream's own receives, and sends what the system would
// not take at once, so no caller ever waits for the network.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "foundation/diagnostics/frames.h"
#include "foundation/toolbox/socket.h"

namespace GM_TOOL {

// May be used from any thread. A bad header, an error or the peer's close ends it silently and for good.
class TcpStream {
public:
    // The most bytes that wait for a peer that reads slowly or not at all; a frame that would pass it is dropped
    // whole. Several of the largest frames fit.
    static constexpr std::size_t MOST_UNSENT = std::size_t{16} << 20;
    // The most that received frames not yet taken may hold (HeldSize), give or take one receive. Past it the stream
    // reads nothing until some are taken, so a server that sends without end waits on the network instead.
    static constexpr std::size_t MOST_UNREAD = std::size_t{1} << 20;

    // Begins receiving.
    explicit TcpStream(std::unique_ptr<Socket> socket);
    ~TcpStream();

    bool Connected() const;
    // Takes the oldest frame received; nothing when there is none or the stream is closed.
    std::optional<TcpMessage> Peek();
    // What the received frames not yet taken hold, as MOST_UNREAD counts it.
    std::size_t Unread() const;
    // Throws as MakeSendData does. Frames of different threads never interleave. The first frame that is dropped
    // for want of room is logged.
    void SendText(std::string_view text, std::string_view affix = {});
    // The bytes that wait to be sent.
    std::size_t Unsent() const;
    // Drops the frames not yet taken or sent.
    void Close();

private:
    void Serve();
    // These need the lock.
    void Receive();
    void Flush();
    void CloseLocked();

    const std::unique_ptr<Socket> m_socket;
    // An event that tells the thread of bytes left to send.
    const int mWakeUp;
    mutable std::mutex mLock;
    bool mOpen = true;
    FrameReader mReader;
    std::deque<TcpMessage> m_msgqueue;
    std::size_t mUnread = 0;
    std::string mUnsent;
    bool mDropped = false;
    std::thread mThread;
};

}  // namespace GM_TOOL
