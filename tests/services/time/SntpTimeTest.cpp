/*
 * Drives the SNTP client against scripted UDP servers on loopback and, where its binary exists,
 * against a real chronyd. A scripted server holds one canned reply and keeps the requests it
 * receives. It has no thread of its own: the fixture's Fetch polls the servers between frames, so
 * client and servers advance together until the callback brings an answer.
 */
#include <netinet/in.h>
#include <pwd.h>
#include <unistd.h>

#include "services/time/SntpTime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace std::chrono;
using Packet = std::vector<unsigned char>;

constexpr const char* k_Chronyd = "build/chrony/usr/sbin/chronyd";

// Forty zero bytes and the transmit time as two big-endian words make the 48 bytes of a plain SNTP
// packet. The first byte joins version 3 and the mode: 0x18 | 4 = 0x1C is a server's reply.
Packet Reply(std::uint32_t wholeSeconds, std::uint32_t fraction, unsigned char mode = 4) {
    Packet packet(40);
    packet[0] = 0x18U | mode;
    for (const std::uint32_t word : {wholeSeconds, fraction}) {
        for (const unsigned shift : {24U, 16U, 8U, 0U}) packet.push_back(word >> shift);
    }
    return packet;
}

/// A UDP port on loopback that gives every request the same reply, or none.
class ScriptedServer {
public:
    explicit ScriptedServer(std::optional<Packet> reply = {}) : m_Reply(std::move(reply)) {
        // The port stays 0, so the kernel picks a free one and getsockname reads it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        server = {"127.0.0.1", ntohs(address.sin_port)};
    }
    ~ScriptedServer() { close(m_Socket); }

    void Serve() {
        Packet request(100);
        sockaddr from{};
        socklen_t size = sizeof from;
        // Must not block, because the same thread runs the frames.
        const ssize_t count = recvfrom(m_Socket, request.data(), request.size(), MSG_DONTWAIT, &from, &size);
        if (count < 0) return;
        request.resize(count);
        requests.push_back(request);
        if (m_Reply) sendto(m_Socket, m_Reply->data(), m_Reply->size(), 0, &from, size);
    }

    Settings::TimeServer server;
    std::vector<Packet> requests;

private:
    std::optional<Packet> m_Reply;
    int m_Socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

class SntpTimeTest : public EngineTest {
protected:
    static std::optional<NetworkTime::Time> Fetch(SntpTime&& client, const std::vector<ScriptedServer*>& servers = {}) {
        // The outer optional tells whether the callback ran, the inner one whether it brought a
        // time.
        std::optional<std::optional<NetworkTime::Time>> answer;
        client.Fetch([&](auto time) { answer = time; });
        EXPECT_TRUE(RunFramesUntil([&] {
            for (ScriptedServer* server : servers) server->Serve();
            return answer.has_value();
        }));
        return answer.value_or(std::nullopt);
    }
};

TEST_F(SntpTimeTest, ReadsTheTransmitTimeOnBothSidesOf2036) {
    // NTP counts from 1900: 3'913'056'000 - 2'208'988'800 = 1'704'067'200, the Unix time of 1
    // January 2024, and 2^31 of 2^32 is half a second. The 32-bit count wraps at 06:28:16 on 7
    // February 2036, so the 1 below means one second later.
    EXPECT_EQ(SntpTime::ParseReply(Reply(3'913'056'000, 1U << 31U)), sys_days(2024y / 1 / 1) + 500ms);
    EXPECT_EQ(SntpTime::ParseReply(Reply(1, 0)), sys_days(2036y / 2 / 7) + 6h + 28min + 17s);
}

TEST_F(SntpTimeTest, MovesOnFromEveryBadReplyAndStopsAtTheFirstGoodOne) {
    const Packet good = Reply(3'913'056'000, 0);
    // The bad replies in turn: no bytes, 47 of the 48, a client's mode 3 instead of 4, and a
    // transmit time of zero.
    ScriptedServer empty(Packet{});
    ScriptedServer cut(Packet(good.begin(), good.end() - 1));
    ScriptedServer echo(Reply(3'000'000'000, 0, 3));
    ScriptedServer unset(Reply(0, 0));
    ScriptedServer sound(good);
    ScriptedServer spare(good);
    EXPECT_EQ(Fetch(SntpTime({empty.server, cut.server, echo.server, unset.server, sound.server, spare.server}),
                    {&empty, &cut, &echo, &unset, &sound, &spare}),
              sys_days(2024y / 1 / 1));
    Packet request(48);
    request[0] = 0x1B;
    EXPECT_THAT(sound.requests, testing::ElementsAre(request));
    EXPECT_THAT(spare.requests, testing::IsEmpty());
}

TEST_F(SntpTimeTest, GivesUpAfterTwoPassesOfSilence) {
    ScriptedServer silent;
    EXPECT_FALSE(Fetch(SntpTime({silent.server}, 400), {&silent}));
    EXPECT_EQ(silent.requests.size(), 2);
}

TEST_F(SntpTimeTest, QuittingDoesNotWaitForASilentServer) {
    const ScriptedServer silent;
    const auto start = steady_clock::now();
    // The client is a temporary, destroyed at the end of this statement with its request
    // unanswered. The callback must not run then, nor in the frame that follows.
    SntpTime({silent.server}, 60'000).Fetch([](auto) { ADD_FAILURE(); });
    RunFrames();
    EXPECT_LT(steady_clock::now() - start, 30s);
}

TEST_F(SntpTimeTest, AgreesWithARealTimeServer) {
    if (!std::filesystem::exists(k_Chronyd)) GTEST_SKIP() << "tools/unpack-chrony has not been run";
    const TemporaryFolder folder;
    // The temporary closes its socket at the end of this statement, which frees the port for
    // chronyd.
    const Settings::TimeServer server = ScriptedServer().server;
    // With -x it never touches the clock.
    const ServerProcess chronyd({k_Chronyd, "-x", "-d", "-L3", "-U", "-u", getpwuid(geteuid())->pw_name, "-4",
                                 fmt::format("port {}", server.port), "bindaddress 127.0.0.1", "allow 127.0.0.1",
                                 "local stratum 8", "cmdport 0", "bindcmdaddress /",
                                 "pidfile " + (folder.path / "pid").string()});
    const auto before = system_clock::now();
    std::optional<NetworkTime::Time> time;
    // It needs a moment to open its port.
    while (!time && system_clock::now() < before + 20s) time = Fetch(SntpTime({server}));
    ASSERT_TRUE(time);
    EXPECT_GE(*time, before - 10ms);
    EXPECT_LE(*time, system_clock::now() + 10ms);
}

}  // namespace
