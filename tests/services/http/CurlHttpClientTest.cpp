#include "services/Services.h"
#include "services/content/BundleCache.h"
#include "services/content/ContentDelivery.h"
#include "services/http/CurlHttpClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

class CurlHttpClientTest : public EngineTest {
protected:
    HttpResponse Get(HttpClient& client, const std::string& path, std::int64_t maxBytes = 0) const {
        std::optional<HttpResponse> answer;
        client.Send({.url = url + path, .maxBytes = maxBytes}, [&](HttpResponse response) { answer = response; });
        EXPECT_TRUE(RunFramesUntil([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }

    const ServerProcess server{{"/usr/bin/python3", "tests/services/servers/endless.py"}};
    const std::string url = "http://127.0.0.1:" + server.ReadLine();
};

TEST_F(CurlHttpClientTest, AnAnswerThatNeverEndsStopsAtItsLimit) {
    CurlHttpClient client("", std::int64_t{1} << 20);
    for (const char* path : {"/unannounced", "/announced"}) {
        const HttpResponse endless = Get(client, path);
        EXPECT_THAT(endless.connectionError, HasSubstr("longer than 1048576 bytes")) << path;
        EXPECT_TRUE(endless.body.empty()) << path;
        EXPECT_FALSE(endless.isOk()) << path;
    }
    EXPECT_THAT(Get(client, "/unannounced", 1000).connectionError, HasSubstr("longer than 1000 bytes"));
}

TEST_F(CurlHttpClientTest, ABundleFromAnEndlessHostFailsAtItsManifestSize) {
    const TemporaryFolder data;
    Settings settings;
    settings.content.url = url + "/";
    // So far that only the manifest's size can end it in time.
    settings.network.maxDownloadBytes = std::int64_t{1} << 40;
    Services services(std::move(settings), data.path, "");
    const BundleManifest::Entry bundle{"cards", std::string(32, 'a'), 4096};
    std::optional<ContentDelivery::FetchedBundle> fetched;
    services.content->FetchBundle(services.content->EndpointUrl("1.0.0"), bundle,
                                  [&](auto answer) { fetched = answer; });
    ASSERT_TRUE(RunFramesUntil([&] { return fetched.has_value(); }));
    EXPECT_FALSE(fetched->file);
    EXPECT_FALSE(fetched->isSpoilt);
    EXPECT_EQ(services.bundleCache->spaceOccupied(), 0);
}

}  // namespace
