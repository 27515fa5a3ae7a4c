/*
 * Checks the logger that queues lines as JSON and uploads them one after another, with retries
 * after a failure and a last flush when the game quits. Most tests swap the network for
 * ScriptedHttp, which records each upload and answers with a status chosen by the test. Start must
 * come before Script, because it builds new services and would discard the scripted client. The
 * last test talks to a real server process that checks signatures.
 */
#include "engine/scene/Time.h"
#include "game/telemetry/W86Logger.h"
#include "services/http/HttpClient.h"
#include "tests/support/OutsideTest.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using testing::DoubleNear;
using testing::HasSubstr;

/// Notes each upload and when it began, and answers it with `status`.
struct ScriptedHttp : HttpClient {
    void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override {
        bodies.push_back(std::move(request.body));
        times.push_back(Time::UnscaledNow());
        // The answer comes from within Send itself, so the logger has to cope with a callback that
        // runs before Send returns.
        if (onDone && status != 0) onDone({.status = status});
    }

    /// With 0 no answer comes.
    int status = 200;
    std::vector<std::string> bodies;
    std::vector<double> times;
};

class W86LoggerTest : public EngineTest {
protected:
    W86LoggerTest() {
        Assets::Mount(m_BuiltIn);
        settings.developerLog = {"example.invalid", "eu-west-1", "/prod/log", "KEY", "secret/+", 0.1};
    }
    ~W86LoggerTest() override {
        // The scene goes while the services and the built-in assets still exist, since its objects
        // may use both as they are destroyed.
        World::Reset();
        Assets::Unmount(m_BuiltIn);
        Clock::UseReal();
    }

    // Services are built from the settings as they stand now, so a test that changes a setting has
    // to call this again. The old scene is cleared before the services under it are replaced.
    W86Logger& Start() {
        World::Reset();
        services.emplace(settings);
        return *SceneObject::Create("Logger")->Add<W86Logger>();
    }

    // The services own the client; the reference holds only until the next Start or until the
    // services are reset.
    ScriptedHttp& Script(int status) {
        services->http = std::make_unique<ScriptedHttp>();
        auto& http = static_cast<ScriptedHttp&>(*services->http);
        http.status = status;
        return http;
    }

    Settings settings;
    std::optional<Services> services;

private:
    std::shared_ptr<AssetPack> m_BuiltIn = ShippedContent::OpenBuiltIn();
};

TEST_F(W86LoggerTest, ALineIsOneObjectOfEscapedValuesAroundItsPayload) {
    // Midnight UTC on 1 May less 210 minutes is 20:30 on 30 April, so the local date differs from
    // the UTC date and the offset reads -03:30.
    Clock::UseFake(std::chrono::sys_days(std::chrono::year(2024) / 5 / 1), -std::chrono::minutes(210));
    Start();
    const ScriptedHttp& http = Script(200);
    W86Logger::SetUID("a\"b\\\n");
    W86Logger::Log({{"cityID", "Tokyo \"New\""}});
    // An empty set of pairs makes no line, which is why a single body is expected.
    W86Logger::Log(std::span<const W86Logger::Pair>());
    RunSeconds(1);

    ASSERT_EQ(http.bodies.size(), 1);
    EXPECT_THAT(http.bodies[0],
                testing::StartsWith(R"({"timestamp": "2024-04-30T20:30:00.0000000-03:30", "device_id": )"));
    EXPECT_THAT(http.bodies[0], testing::EndsWith(R"(, "log": {"cityid":"Tokyo \"New\""}})" + std::string("\n")));
    EXPECT_EQ(nlohmann::json::parse(http.bodies[0])["uid"], "a\"b\\\n");
}

TEST_F(W86LoggerTest, AFailingLineBacksOffAndHoldsUpABoundedQueue) {
    const W86Logger& logger = Start();
    ScriptedHttp& http = Script(503);
    for (int level = 0; level < 200; ++level) W86Logger::Log(LevelUpLogLine{level});
    // No frame has run yet, so nothing has left the queue. Of 200 lines it holds 101, and the
    // oldest are among those kept, as level 1 shows below.
    EXPECT_EQ(logger.queuedCount(), 101);
    // Waits until upload attempt + 1 has begun and returns the gap before it, less the regular
    // period, which leaves the back-off alone.
    const auto waitAfter = [&](std::size_t attempt) {
        while (http.times.size() < attempt + 2) RunFrames();
        return http.times[attempt + 1] - http.times[attempt] - settings.developerLog.periodSeconds;
    };
    // The wait starts at 1 s and grows by half each time: 1.5 to the 7th is 17.09. The 11th power
    // would be 86.5, so the limit of 60 s applies.
    for (const auto& [attempt, seconds] : {std::pair{0, 1.0}, {1, 1.5}, {7, 17.09}, {11, 60.0}}) {
        EXPECT_THAT(waitAfter(attempt), DoubleNear(seconds, 0.05));
    }
    EXPECT_EQ(http.bodies.back(), http.bodies.front());

    http.status = 200;
    // Upload 13 succeeds and ends the back-off. Upload 14 is then the next line, level 1; it
    // fails, and its retry follows after 1 s again.
    waitAfter(12);
    http.status = 503;
    EXPECT_THAT(waitAfter(14), DoubleNear(1, 0.05));
    EXPECT_THAT(http.bodies.back(), HasSubstr(R"("level":1})"));
}

TEST_F(W86LoggerTest, QuittingSendsEveryLineOnce) {
    Start();
    // Without an answer the first line stays open. Quitting must send the waiting ones without
    // repeating it, and close with the session time.
    const ScriptedHttp& http = Script(0);
    for (const int level : {1, 2, 3}) W86Logger::Log(LevelUpLogLine{level});
    RunSeconds(1);
    World::Quit();
    EXPECT_THAT(http.bodies, testing::ElementsAre(HasSubstr(R"("level":1)"), HasSubstr(R"("level":2)"),
                                                  HasSubstr(R"("level":3)"), HasSubstr("sessiontime")));
}

TEST_F(W86LoggerTest, ARealServerAcceptsTheSignatureAndTheLastLineArrivesAfterTheQuit) {
    const TemporaryFolder folder;
    Settings::DeveloperLog& log = settings.developerLog;
    const ServerProcess server({"/usr/bin/python3", "tests/services/servers/signed_log.py", folder.path, log.region,
                                log.accessKey, log.secretKey});
    // The server picks its port and prints it as its first line, so reading it also waits until
    // the server has started.
    log.host = "127.0.0.1:" + server.ReadLine();
    const auto received = [&](const char* verdict) { return Files::Read(folder.path / verdict).value_or(""); };

    Start();
    std::optional<HttpResponse> untrusted;
    services->http->Send({.url = "https://" + log.host},
                         [&](HttpResponse response) { untrusted = std::move(response); });
    ASSERT_TRUE(RunFramesUntil([&] { return untrusted.has_value(); }));
    // The server's certificate is unknown until caFile names it, so this request must fail at the
    // connection.
    EXPECT_THAT(untrusted->connectionError, HasSubstr("certificate"));

    settings.network.caFile = folder.path / "certificate.pem";
    const W86Logger& logger = Start();
    W86Logger::Log({{"city", "東京"}});
    ASSERT_TRUE(RunFramesUntil([&] { return logger.queuedCount() == 0; }));
    World::Quit();
    // The services go right after the quit, yet the final line must still reach the server. Its
    // files are written by another process, hence the polling.
    services.reset();
    EXPECT_TRUE(RunFramesUntil([&] { return received("accepted").find("sessiontime") != std::string::npos; }));
    EXPECT_THAT(received("accepted"), HasSubstr("東京"));
    EXPECT_EQ(received("refused"), "");

    // Only the client's key changes; the server keeps the one it was started with, so the
    // signatures no longer agree.
    log.secretKey = "wrong";
    Start();
    W86Logger::Log({{"city", "London"}});
    EXPECT_TRUE(RunFramesUntil([&] { return !received("refused").empty(); }));
}

}  // namespace
