/*
 * Looks up host names and measures round trips in milliseconds, by UDP and by ICMP echo. A lookup
 * runs either on a detached thread with a time limit, after which one address is drawn at random,
 * or on the calling thread for the first IPv4 address. The pings then note a start time, send
 * through a Socket and leave the waiting to AwaitReply, so the lookup is not counted. Echo packets
 * are built by Serialize and checksum, which must agree that the low byte of a word comes first.
 */
#include <netinet/in.h>
#include <poll.h>

#include <array>
#include <future>
#include <system_error>
#include <thread>

#include "foundation/log/debug_util.h"
#include "foundation/text/strings.h"
#include "foundation/toolbox/gameware.h"
#include "foundation/toolbox/socket.h"
#include "platform/engine/core/random.h"

namespace {

using RealClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds LOOKUP_LIMIT{4000};
constexpr int UDP_PROBES = 5;
constexpr int ICMP_HEADER_SIZE = 8;
constexpr std::uint8_t ICMP_ECHO_REQUEST = 8;
constexpr std::uint16_t ICMP_IDENTIFIER = 45;

// Failures are negative, so that they cannot be mistaken for a measured time.
constexpr int NO_ANSWER = -1;
constexpr int SEND_FAILED = -4;
constexpr int RECEIVE_FAILED = -5;
constexpr int TOO_LATE = -6;

int MillisecondsSince(RealClock::time_point start) {
    return ToInt(std::chrono::duration<double, std::milli>(RealClock::now() - start).count());
}

// The milliseconds from the start to the first datagram, or NO_ANSWER.
int AwaitReply(const Socket& socket, RealClock::time_point start, int timeout) {
    std::array<char, 256> reply;
    do {
        // A negative time would make poll wait without end, hence the outer bound of 0. With a
        // timeout of 1000 and 300 ms gone, it waits at most 700; with a timeout of 0, it still
        // looks once for a reply.
        socket.Wait(POLLIN, std::max(std::max(timeout, 0) - MillisecondsSince(start), 0));
        if (socket.Receive(reply)) return MillisecondsSince(start);
    } while (MillisecondsSince(start) < timeout);
    return NO_ANSWER;
}

// The resolver cannot be interrupted, so a lookup that takes too long is left to its thread.
std::vector<IpAddress> ResolveInTime(const std::string& host) {
    try {
        // The host is captured by value, since the thread may outlive this call.
        std::packaged_task lookup([host] {
            try {
                return ResolveHost(host);
            } catch (const std::runtime_error&) {
                return std::vector<IpAddress>();
            }
        });
        auto answer = lookup.get_future();
        std::thread(std::move(lookup)).detach();
        // A future from a packaged_task does not block when it is destroyed, unlike one from
        // std::async, so giving up returns at once.
        if (answer.wait_for(LOOKUP_LIMIT) == std::future_status::ready) return answer.get();
    } catch (const std::system_error& noThread) {
        FWDebugUtil::LogWarning(noThread.what());
    }
    return {};
}

std::optional<IpAddress> FirstIpv4(const std::string& host) {
    const auto addresses = ResolveHost(host);
    const auto found = std::ranges::find(addresses, false, &IpAddress::isV6);
    if (found == addresses.end()) return {};
    return *found;
}

std::string EchoRequest(const std::string& payload) {
    qn_gameware::IcmpPacket packet{.Type = ICMP_ECHO_REQUEST, .Identifier = ICMP_IDENTIFIER, .Data = payload};
    const int dataSize = static_cast<int>(payload.size());
    std::string bytes;
    qn_gameware::Serialize(packet, bytes, ICMP_HEADER_SIZE + dataSize, dataSize);
    std::vector<std::uint16_t> words((bytes.size() + 1) / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast to an unsigned byte keeps a negative char from filling the upper bits. An odd
        // last byte stays alone in the low half: "iep" makes 11 bytes and 6 words.
        words[i / 2] |= static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[i]) << 8 * (i % 2));
    }
    packet.CheckSum = qn_gameware::checksum(words);
    qn_gameware::Serialize(packet, bytes, ICMP_HEADER_SIZE + dataSize, dataSize);
    return bytes;
}

}  // namespace

// The lowest byte comes first: 0x0100007F gives 127.0.0.1.
std::string qn_gameware::IPToStr(std::uint32_t ip) {
    return Format("{0:d}.{1:d}.{2:d}.{3:d}", ip & 0xFF, ip >> 8 & 0xFF, ip >> 16 & 0xFF, ip >> 24);
}

// An address, IPv6 too, comes back unchanged. A name gives its first IPv4 address, or an empty
// text if it has none, and throws if it cannot be resolved.
std::string qn_gameware::gethostip(const std::string& host) {
    if (IpAddress::TryParse(host)) return host;
    const auto address = FirstIpv4(host);
    return address ? address->ToString() : "";
}

std::optional<IpAddress> qn_gameware::GetAddressFromHost(const std::string& host) {
    const auto start = RealClock::now();
    const auto addresses = ResolveInTime(host);
    std::optional<IpAddress> chosen;
    if (!addresses.empty()) {
        // Not the game's sequence: what the network answers must not change a replay.
        RandomSequence chance(static_cast<std::uint64_t>(start.time_since_epoch().count()));
        chosen = addresses[static_cast<std::size_t>(chance.Range(0, static_cast<int>(addresses.size())))];
    }
    FWDebugUtil::LogNote("dns rst diff: {0},{1}", MillisecondsSince(start), chosen ? chosen->ToString() : "");
    return chosen;
}

std::string qn_gameware::GetIPFromHost(const std::string& host) {
    const auto address = GetAddressFromHost(host);
    return address ? address->ToString() : "";
}

int qn_gameware::MyPingByUDP(const std::string& host, int timeout) {
    const auto parts = SplitText(host, ":", 2);
    const auto port = parts.size() == 2 ? TryParseInt(parts[1]) : std::nullopt;
    if (!port || !std::in_range<std::uint16_t>(*port)) return NO_ANSWER;
    const auto address = GetAddressFromHost(parts[0]);
    if (!address) return NO_ANSWER;

    try {
        const Socket socket(address->isV6() ? AF_INET6 : AF_INET, SOCK_DGRAM);
        const auto start = RealClock::now();
        const auto probe = [&] { socket.SendTo("req", *address, static_cast<std::uint16_t>(*port)); };
        // Outside the inner try: if not even this one can be sent, the result is NO_ANSWER.
        probe();
        try {
            for (int sent = 1; sent < UDP_PROBES; ++sent) probe();
        } catch (const std::system_error& failure) {
            // The first probe may still be answered.
            FWDebugUtil::Exception(failure);
        }
        return AwaitReply(socket, start, timeout);
    } catch (const std::runtime_error& failure) {
        FWDebugUtil::Exception(failure);
        return NO_ANSWER;
    }
}

int qn_gameware::Ping(const std::string& ip, int timeout) {
    const auto address = FirstIpv4(ip);
    if (!address) return NO_ANSWER;
    const Socket socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    const int neverFragment = IP_PMTUDISC_DO;
    setsockopt(socket.descriptor(), IPPROTO_IP, IP_MTU_DISCOVER, &neverFragment, sizeof neverFragment);
    const auto start = RealClock::now();
    socket.SendTo(EchoRequest("iep"), *address, 0);
    return AwaitReply(socket, start, timeout);
}

int qn_gameware::MyPing(const std::string& host, int timeout) {
    const Socket socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    // Moves on with each stage, so that the handler below returns the code of the one that threw:
    // -1 for the lookup, -4 for sending, -5 for receiving.
    int failure = NO_ANSWER;
    try {
        const auto address = FirstIpv4(host);
        if (!address) return NO_ANSWER;
        failure = SEND_FAILED;
        const auto start = RealClock::now();
        socket.SendTo(EchoRequest(std::string(24, '#')), *address, 0);
        failure = RECEIVE_FAILED;
        const int elapsed = AwaitReply(socket, start, timeout);
        if (elapsed == NO_ANSWER) return RECEIVE_FAILED;
        // A reply may be read just after the limit: 101 ms for a timeout of 100 gives TOO_LATE.
        return elapsed > timeout ? TOO_LATE : elapsed;
    } catch (const std::runtime_error&) {
        return failure;
    }
}

int qn_gameware::Serialize(const IcmpPacket& packet, std::string& buffer, int packetSize, int pingData) {
    // The buffer is left as it was here, while a wrong packetSize is found only after it has been
    // filled.
    if (pingData < 0 || std::cmp_greater(pingData, packet.Data.size())) return -1;
    buffer = {static_cast<char>(packet.Type), static_cast<char>(packet.SubCode)};
    for (const std::uint16_t word : {packet.CheckSum, packet.Identifier, packet.SequenceNumber}) {
        buffer += {static_cast<char>(word), static_cast<char>(word >> 8)};
    }
    buffer.append(packet.Data, 0, static_cast<std::size_t>(pingData));
    return std::cmp_equal(buffer.size(), packetSize) ? packetSize : -1;
}

std::uint16_t qn_gameware::checksum(std::span<const std::uint16_t> words) {
    std::uint32_t sum = 0;
    for (const std::uint16_t word : words) sum += word;
    // Folds the carries back in: 0xFFFF + 0x0002 is 0x10001, which folds to 2 and is inverted to
    // 0xFFFD. The first fold may carry again, as 0x1FFFF does, hence the second.
    sum = (sum >> 16) + (sum & 0xFFFF);
    sum += sum >> 16;
    return static_cast<std::uint16_t>(~sum);
}
