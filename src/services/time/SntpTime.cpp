/*
 * Asks the servers one after another on a worker thread and posts the first usable time, or none,
 * through the replies. Each attempt resolves the host, sends one datagram and waits for one
 * answer. Both waits are cut into short turns that look at the stop token, because destruction
 * joins the worker.
 */
#include "services/time/SntpTime.h"

#include <array>
#include <cmath>
#include <future>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono;

namespace {

constexpr std::size_t k_PacketSize = 48;
// In bits 00 011 011: version 3, and mode 3 for a client.
constexpr unsigned char k_Version3Client = 0x1B;
constexpr unsigned char k_ModeMask = 0x07;
constexpr unsigned char k_ServerMode = 4;
constexpr std::size_t k_TransmitOffset = 40;
constexpr milliseconds k_StopCheckPeriod(20);

using Address = std::shared_ptr<addrinfo>;

/// Closes its socket on every path.
struct Socket {
    // The descriptor is negative when this fails; connect then fails too, and the attempt ends
    // there.
    explicit Socket(int family) : descriptor(socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (descriptor >= 0) close(descriptor);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    const int descriptor;
};

std::uint64_t ReadBigEndian(std::span<const unsigned char> bytes) {
    std::uint64_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8U | byte;
    return value;
}

/// Waits in short turns of `isReady`, so that quitting the game never waits out a silent server.
bool Await(int timeoutMilliSec, const std::stop_token& stop, const std::function<bool()>& isReady) {
    const auto deadline = steady_clock::now() + milliseconds(timeoutMilliSec);
    while (!stop.stop_requested() && steady_clock::now() < deadline) {
        if (isReady()) return true;
    }
    return false;
}

Address Resolve(const Settings::TimeServer& server, int timeoutMilliSec, const std::stop_token& stop) {
    // The server is captured by value, since the detached thread may outlive the caller and its
    // settings.
    std::packaged_task<Address()> lookup([server] {
        const addrinfo hints{.ai_socktype = SOCK_DGRAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &hints, &found) != 0)
            return Address();
        // The shared pointer frees the list even when nobody waits for the result any more.
        return Address(found, freeaddrinfo);
    });
    std::future<Address> result = lookup.get_future();
    // A lookup cannot be interrupted, so one that takes too long is left to end by itself.
    std::thread(std::move(lookup)).detach();
    const auto isResolved = [&] { return result.wait_for(k_StopCheckPeriod) == std::future_status::ready; };
    return Await(timeoutMilliSec, stop, isResolved) ? result.get() : Address();
}

}  // namespace

void SntpTime::Fetch(TimeCallback onDone) {
    // Capturing `this` holds because the workers are destroyed, and their threads joined, before
    // the other members.
    m_Workers.Run([this, onDone = std::move(onDone)](const std::stop_token& stop) mutable {
        m_Replies.Post(std::move(onDone), TryGetNetworkUtcTime(stop));
    });
}

std::optional<NetworkTime::Time> SntpTime::ParseReply(std::span<const unsigned char> reply) {
    if (reply.size() < k_PacketSize || (reply[0] & k_ModeMask) != k_ServerMode) return std::nullopt;
    std::uint64_t wholeSeconds = ReadBigEndian(reply.subspan(k_TransmitOffset, 4));
    const std::uint64_t fraction = ReadBigEndian(reply.subspan(k_TransmitOffset + 4, 4));
    if (wholeSeconds == 0 && fraction == 0) return std::nullopt;

    // The count wraps in February 2036; its lower half would otherwise mean the years before 1968.
    if (wholeSeconds < 1ULL << 31U) wholeSeconds += 1ULL << 32U;
    // The count starts in 1900: 3,913,056,000 seconds is 1 January 2024. The fraction is in units
    // of 2^-32 seconds, so 0x80000000 gives 500 milliseconds.
    return sys_days(1900y / January / 1) + milliseconds(wholeSeconds * 1000 + (fraction * 1000 >> 32U));
}

std::optional<NetworkTime::Time> SntpTime::TryGetNetworkUtcTime(const std::stop_token& stop) const {
    // By default servers get 3000 milliseconds in the first pass and about 3900 in the second. The
    // lookup and the reply may each use that much.
    auto timeout = static_cast<float>(m_FirstTimeoutMilliSec);
    for (int pass = 0; pass < NetworkRetryMax; ++pass, timeout *= NetworkBackoff) {
        for (const Settings::TimeServer& server : m_Servers) {
            if (stop.stop_requested()) return std::nullopt;
            if (const auto time = GetNetworkUtcTime(server, static_cast<int>(timeout), stop)) return time;
        }
    }
    return std::nullopt;
}

std::optional<NetworkTime::Time> SntpTime::GetNetworkUtcTime(const Settings::TimeServer& ntpServer, int timeoutMilliSec,
                                                             const std::stop_token& stop) {
    const Address address = Resolve(ntpServer, timeoutMilliSec, stop);
    if (!address) return std::nullopt;

    const Socket link(address->ai_family);
    std::array<unsigned char, k_PacketSize> packet{k_Version3Client};
    // Connecting a datagram socket sends nothing; it fixes the peer, so that datagrams from other
    // addresses are not delivered.
    if (connect(link.descriptor, address->ai_addr, address->ai_addrlen) != 0) return std::nullopt;
    if (send(link.descriptor, packet.data(), packet.size(), 0) < 0) return std::nullopt;

    pollfd watch{.fd = link.descriptor, .events = POLLIN};
    if (!Await(timeoutMilliSec, stop, [&] { return poll(&watch, 1, k_StopCheckPeriod.count()) > 0; })) {
        return std::nullopt;
    }
    // Does not block if the datagram that poll announced is gone after all. A reply shorter than a
    // packet is refused by ParseReply.
    const ssize_t received = recv(link.descriptor, packet.data(), packet.size(), MSG_DONTWAIT);
    return received < 0 ? std::nullopt : ParseReply(std::span(packet).first(received));
}
