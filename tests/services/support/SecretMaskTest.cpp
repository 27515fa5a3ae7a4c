/*
 * Checks that MaskSecret keeps a secret's length but hides all of it up to 11 characters, and from
 * 12 on leaves just the last four readable.
 */
#include <gmock/gmock.h>

#include "services/support/SecretMask.h"

namespace {

TEST(SecretMaskTest, ShowsAtMostTheLastFourCharactersOfALongSecret) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"1234", "****"},
        {"12345678901", "***********"},
        {"123456789012", "********9012"},
        {"9f2c4e1ab7d03e55aa17c0e93e1fe3d4", "****************************e3d4"},
    };
    for (const auto& [secret, shown] : cases) EXPECT_EQ(MaskSecret(secret), shown) << secret;
}

}  // namespace
