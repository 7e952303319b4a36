// The little of the system's sockets that the pings and the diagnostics client need.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/toolbox/ip_address.h"

// Never blocks outside Wait, and never raises SIGPIPE. Failures throw std::system_error.
class Socket {
public:
    Socket(int family, int type, int protocol = 0);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int descriptor() const { return mDescriptor; }

    // Only begins a stream's connect; a socket is ready for POLLOUT once that has ended either way.
    void Connect(const IpAddress& address, std::uint16_t port) const;
    void ThrowIfFailed() const;
    // Whether one of poll's events, or a failure, came within the time.
    bool Wait(short events, int milliseconds) const;

    // How many bytes the system took.
    std::size_t Send(std::string_view bytes) const;
    void SendTo(std::string_view bytes, const IpAddress& address, std::uint16_t port) const;
    // Nothing while there is nothing to read; 0 at the end of a stream.
    std::optional<std::size_t> Receive(std::span<char> buffer) const;

private:
    int mDescriptor;
};

// Blocks for as long as the resolver likes. Throws for a name that it does not know.
std::vector<IpAddress> ResolveHost(const std::string& host);
