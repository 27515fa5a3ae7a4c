/*
 * Checks what the game keeps in local files between runs, the last build number and the table of
 * clear counts, and which store addresses it opens. Downloads are answered by CannedHttp, and the
 * tests put in broken data to see what the game falls back on.
 */
#include <fstream>

#include "engine/os/Device.h"
#include "engine/os/Dispatcher.h"
#include "game/app/ApplicationManager.h"
#include "game/app/BuildUtils.h"
#include "game/app/ClearUserCountCache.h"
#include "services/http/HttpClient.h"
#include "tests/support/RulesTest.h"

namespace {
/// Answers every request with one body.
class CannedHttp : public HttpClient {
public:
    explicit CannedHttp(std::string body) : m_Body(std::move(body)) {}

    void Send(HttpRequest, std::function<void(HttpResponse)> onDone) override {
        // The answer is posted and so comes after Send has returned, which is why callers have to
        // run frames. It carries its own copy of the body and does not need the client any more.
        Dispatcher::Post([onDone, body = m_Body] { onDone({.status = 200, .body = body}); });
    }

private:
    std::string m_Body;
};

class LocalFiles : public EngineTest {
protected:
    // The cache keeps static state that would otherwise reach the next test.
    ~LocalFiles() override { ClearUserCountCache::Forget(); }

    // Plays a new start of the game: the table in memory is forgotten, while the data folder stays
    // as the last run left it. The client has to be replaced before the cache is built.
    Ref<ClearUserCountCache> StartRunWithTable(const std::string& table) {
        ClearUserCountCache::Forget();
        services.http = std::make_unique<CannedHttp>(table);
        const auto cache = Build("<ClearUserCountCache/>")->Get<ClearUserCountCache>();
        RunFrames(5);
        return cache;
    }

    Services services{Settings{.content = {.clearCountsUrl = "http://127.0.0.1"}}};
};

using StorePage = RulesTest;
}  // namespace

// The first three fields make the version and the fourth is the build number, 310. A recorded 309
// still counts as updated; only after 310 is recorded does that end.
TEST_F(LocalFiles, ABuildCountsAsUpdatedUntilItsNumberIsRecorded) {
    AddAsset("text", "BuildVersion-AOS", "1|4|2|310|2025-01-01\n");
    EXPECT_EQ(BuildUtils::GetVersionInfoString(), "1.4.2");
    EXPECT_TRUE(BuildUtils::IsAppUpdated());
    BuildUtils::SavePlayBuildNumber(309);
    EXPECT_TRUE(BuildUtils::IsAppUpdated());
    BuildUtils::UpdatePlayBuildNumber();
    EXPECT_FALSE(BuildUtils::IsAppUpdated());

    // The file exists by now but holds a build number, so reading it as another type gives
    // nothing.
    EXPECT_FALSE(FileIO::Load<AssetBundleManifestHashInfo>("PlayBuildNumber"));
    // The JSON breaks off before its closing brace, and the number then reads as 0, not 31.
    std::ofstream(services.dataFolder / "PlayBuildNumber") << R"({"value":31)";
    EXPECT_EQ(BuildUtils::LoadPlayBuildNumber(), 0);
}

TEST_F(LocalFiles, AMalformedClearCountTableFallsBackToTheLastGoodOne) {
    float rate = 0;
    int count = 0;
    // A line with four fields is malformed, and there is no earlier table to fall back on yet.
    EXPECT_FALSE(StartRunWithTable("Moon,3,5,1")->TryGetRate("Moon", 3, rate));

    // Both kinds of line end and spaces around a number are accepted.
    const auto cache = StartRunWithTable("Moon,3,10\r\nMoon, 4 ,5\n");
    EXPECT_TRUE(cache->TryGetRate("Moon", 4, rate));
    EXPECT_FLOAT_EQ(rate, 0.6f);
    // Stage 9 is beyond the table, yet the call succeeds and gives a tiny rate instead of none.
    EXPECT_TRUE(cache->TryGetRate("Moon", 9, rate));
    EXPECT_FLOAT_EQ(rate, 0.0001f);

    StartRunWithTable("Moon,3,99\nMoon,four,5");
    EXPECT_TRUE(ClearUserCountCache::TryGetCount("Moon", 3, count));
    // One bad line rejects the whole table: the count stays at 10 although the line with 99 was
    // well formed.
    EXPECT_EQ(count, 10);
}

// Even the plain http address of the same host is refused; of the five only the https one reaches
// the device.
TEST_F(StorePage, OpensOnlyOverHttps) {
    std::vector<std::string> opened;
    Device::Override().openUrl = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"file:///etc/passwd", "http://example.com", "--help", "", "https://example.com/game"}) {
        Tables().etc.androidAppUrl = url;
        ApplicationManager::OpenMarketPage();
    }
    // The hook refers to the local list, so it is removed before the list goes out of scope.
    Device::Override().openUrl = {};
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/game"));
}
