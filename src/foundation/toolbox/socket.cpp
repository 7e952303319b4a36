/*
 * Wraps a non-blocking socket and the system's resolver. Host names, and the addresses given to
 * Connect and SendTo, go through LookUp, whose list frees itself. Failed system calls become
 * std::system_error, while Send and Receive report a call that may be tried again as 0 or nothing,
 * after which the caller can Wait.
 */
#include "foundation/toolbox/socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// The default argument reads errno at the call, so nothing that may change it can come between the
// failed system call and this one.
[[noreturn]] void Fail(const char* action, int error = errno) {
    throw std::system_error(error, std::generic_category(), action);
}

bool MayTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

AddressList LookUp(const std::string& host, std::uint16_t port, int flags) {
    addrinfo hints{};
    hints.ai_flags = flags | AI_NUMERICSERV;
    // Without a type, getaddrinfo would list an address once for each type of socket.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        throw std::runtime_error("cannot resolve " + host + ": " + gai_strerror(error));
    }
    return {found, &freeaddrinfo};
}

AddressList Endpoint(const IpAddress& address, std::uint16_t port) {
    return LookUp(address.ToString(), port, AI_NUMERICHOST);
}

}  // namespace

std::optional<IpAddress> IpAddress::TryParse(const std::string& text) {
    in6_addr parsed{};
    // inet_pton would stop at the zero and accept what stands before it.
    if (text.find('\0') != std::string::npos) return {};
    if (inet_pton(AF_INET, text.c_str(), &parsed) != 1 && inet_pton(AF_INET6, text.c_str(), &parsed) != 1) return {};
    return IpAddress(text);
}

std::vector<IpAddress> ResolveHost(const std::string& host) {
    const AddressList list = LookUp(host, 0, 0);
    std::vector<IpAddress> addresses;
    for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        // If this fails, the text stays empty and TryParse turns it down, so the entry is skipped.
        getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
        if (const auto address = IpAddress::TryParse(text.data())) addresses.push_back(*address);
    }
    return addresses;
}

Socket::Socket(int family, int type, int protocol)
    : mDescriptor(socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol)) {
    if (mDescriptor < 0) Fail("cannot open a socket");
}

Socket::~Socket() {
    close(mDescriptor);
}

void Socket::Connect(const IpAddress& address, std::uint16_t port) const {
    const AddressList peer = Endpoint(address, port);
    // EINPROGRESS is how a non-blocking connect normally begins.
    if (connect(mDescriptor, peer->ai_addr, peer->ai_addrlen) != 0 && errno != EINPROGRESS) Fail("cannot connect");
}

void Socket::ThrowIfFailed() const {
    int error = 0;
    socklen_t size = sizeof error;
    // Reading SO_ERROR also clears it, so a failure is reported once.
    if (getsockopt(mDescriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    if (error != 0) Fail("the connection failed", error);
}

bool Socket::Wait(short events, int milliseconds) const {
    pollfd request{mDescriptor, events, 0};
    // An interrupted poll also gives false, before the time is up.
    return poll(&request, 1, milliseconds) > 0;
}

std::size_t Socket::Send(std::string_view bytes) const {
    const ssize_t sent = send(mDescriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<std::size_t>(sent);
    if (!MayTryAgain()) Fail("cannot send");
    return 0;
}

void Socket::SendTo(std::string_view bytes, const IpAddress& address, std::uint16_t port) const {
    const AddressList peer = Endpoint(address, port);
    // Unlike in Send, a full buffer or an interruption throws here too.
    if (sendto(mDescriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL, peer->ai_addr, peer->ai_addrlen) < 0) {
        Fail("cannot send");
    }
}

std::optional<std::size_t> Socket::Receive(std::span<char> buffer) const {
    const ssize_t count = recv(mDescriptor, buffer.data(), buffer.size(), 0);
    // An empty datagram gives 0, not nothing.
    if (count >= 0) return static_cast<std::size_t>(count);
    if (!MayTryAgain()) Fail("cannot receive");
    return {};
}
