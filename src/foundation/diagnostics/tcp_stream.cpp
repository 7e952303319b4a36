#include "foundation/diagnostics/tcp_stream.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "foundation/log/debug_util.h"

namespace GM_TOOL {

TcpStream::TcpStream(std::unique_ptr<Socket> socket)
    : m_socket(std::move(socket)), mWakeUp(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (mWakeUp < 0) throw std::system_error(errno, std::generic_category(), "cannot make an event");
    mThread = std::thread(&TcpStream::Serve, this);
}

TcpStream::~TcpStream() {
    Close();
    mThread.join();
    close(mWakeUp);
}

bool TcpStream::Connected() const {
    const std::scoped_lock lock(mLock);
    return mOpen;
}

std::optional<TcpMessage> TcpStream::Peek() {
    const std::scoped_lock lock(mLock);
    if (m_msgqueue.empty()) return {};
    TcpMessage oldest = std::move(m_msgqueue.front());
    m_msgqueue.pop_front();
    const bool wasFull = mUnread >= MOST_UNREAD;
    mUnread -= HeldSize(oldest);
    if (wasFull && mUnread < MOST_UNREAD) eventfd_write(mWakeUp, 1);
    return oldest;
}

std::size_t TcpStream::Unread() const {
    const std::scoped_lock lock(mLock);
    return mUnread;
}

void TcpStream::SendText(std::string_view text, std::string_view affix) {
    const std::string frame = MakeSendData(text, affix);
    bool firstDrop = false;
    {
        const std::scoped_lock lock(mLock);
        if (!mOpen) return;
        if (mUnsent.size() + frame.size() > MOST_UNSENT) {
            firstDrop = !std::exchange(mDropped, true);
        } else {
            mUnsent += frame;
            Flush();
            if (!mUnsent.empty()) eventfd_write(mWakeUp, 1);
        }
    }
    // Without the lock, since the log line comes back here; it finds no room either.
    if (firstDrop) {
        FWDebugUtil::LogWarning("The diagnostics server reads too slowly: lines are dropped while {0} MiB wait",
                                static_cast<int>(MOST_UNSENT >> 20));
    }
}

std::size_t TcpStream::Unsent() const {
    const std::scoped_lock lock(mLock);
    return mUnsent.size();
}

void TcpStream::Close() {
    const std::scoped_lock lock(mLock);
    CloseLocked();
}

void TcpStream::Serve() {
    std::unique_lock lock(mLock);
    while (mOpen) {
        const bool reading = mUnread < MOST_UNREAD;
        const auto wanted = static_cast<short>((reading ? POLLIN : 0) | (mUnsent.empty() ? 0 : POLLOUT));
        // A socket with nothing wanted of it is left out, since its hang-up would end every wait at once.
        pollfd requests[] = {{wanted ? m_socket->descriptor() : -1, wanted, 0}, {mWakeUp, POLLIN, 0}};
        lock.unlock();
        poll(requests, std::size(requests), -1);
        eventfd_t wakeUps = 0;
        eventfd_read(mWakeUp, &wakeUps);
        lock.lock();
        if (mOpen && reading) Receive();
        Flush();
    }
}

void TcpStream::Receive() {
    try {
        const std::size_t queued = m_msgqueue.size();
        const auto count = m_socket->Receive(mReader.Room());
        if (count && (*count == 0 || !mReader.Commit(*count, m_msgqueue))) return CloseLocked();
        for (std::size_t i = queued; i < m_msgqueue.size(); ++i) mUnread += HeldSize(m_msgqueue[i]);
    } catch (const std::exception&) {
        CloseLocked();
    }
}

void TcpStream::Flush() {
    try {
        if (!mUnsent.empty()) mUnsent.erase(0, m_socket->Send(mUnsent));
    } catch (const std::system_error&) {
        CloseLocked();
    }
}

void TcpStream::CloseLocked() {
    if (!std::exchange(mOpen, false)) return;
    // The thread may not be waiting on the socket, so it is woken for itself. The descriptor stays ours until the
    // thread has ended.
    shutdown(m_socket->descriptor(), SHUT_RDWR);
    eventfd_write(mWakeUp, 1);
    m_msgqueue.clear();
    mUnread = 0;
    mUnsent.clear();
}

}  // namespace GM_TOOL
