#include "services/Services.h"
#include "services/content/BundleCache.h"
#include "services/content/ContentDelivery.h"
#include "services/http/HttpClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

class ContentDeliveryTest : public EngineTest {
protected:
    BundleManifest::Entry Ship(const std::string& name, const std::string& bytes) const {
        EXPECT_FALSE(Files::Replace(shipped.path / "AssetBundles/Linux" / name, bytes));
        return {name, BundleManifest::HashOfBytes(bytes)};
    }

    std::optional<std::string> Fetch(const BundleManifest::Entry& bundle) const {
        std::optional<std::string> bytes;
        services.content->FetchBundle(services.content->shippedUrl(), bundle, [&](const auto& fetched) {
            if (fetched.file) bytes = Files::Read(*fetched.file);
        });
        RunFrames();
        return bytes;
    }

    TemporaryFolder shipped;
    Services services{{}, shipped.path};
};

TEST_F(ContentDeliveryTest, AManifestWithOneBadLineIsRefused) {
    const std::string hash(32, 'a');
    const std::string good = "good\t" + hash + "\r\n";
    EXPECT_EQ(BundleManifest::Parse(good).value().HashOf("good"), hash);
    EXPECT_FALSE(BundleManifest::Parse(""));
    for (const std::string name : {"", "..", "../up", "a/b", "/root", ".hidden", "a?b", "a%2fb", "a b", "good"}) {
        EXPECT_FALSE(BundleManifest::Parse(good + name + "\t" + hash)) << name;
    }
    for (const std::string line : {"a", "a\tabc", "a\t../../../../../../../../../../ab"}) {
        EXPECT_FALSE(BundleManifest::Parse(good + line)) << line;
    }
}

TEST_F(ContentDeliveryTest, OnlyBytesThatMatchAPlainNameAndTheirHashEnterTheCache) {
    const auto bundle = Ship("monster", "real");
    Ship("monster", "fake");
    EXPECT_FALSE(Fetch(bundle));
    EXPECT_FALSE(Fetch(Ship("../outside", "real")));
    EXPECT_EQ(services.bundleCache->spaceOccupied(), 0);

    Ship("monster", "real");
    EXPECT_EQ(Fetch(bundle), "real");
    Ship("monster", "fake");
    EXPECT_EQ(Fetch(bundle), "real");
}

TEST_F(ContentDeliveryTest, AFileThatWentBadInTheCacheIsFetchedAgain) {
    const auto bundle = Ship("monster", "real");
    ASSERT_FALSE(Files::Replace(*BundleCache(services.dataFolder / "bundles").Add(bundle, "real"), "re"));
    EXPECT_EQ(Fetch(bundle), "real");
}

TEST_F(ContentDeliveryTest, TheClientSpeaksPlainHttpToThisMachineOnly) {
    for (const char* url : {"http://example.invalid/", "file:///etc/hostname", "ftp://127.0.0.1/"}) {
        HttpResponse response;
        services.http->Send({.url = url}, [&](HttpResponse answer) { response = std::move(answer); });
        RunFrames();
        EXPECT_EQ(response.connectionError, "the address is not https") << url;
    }
}

}  // namespace
