/*
 * Checks that urlScheme returns a URL's scheme in lower case, or an empty string.
 */
#include "platform/core/engine/UrlScheme.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(UrlScheme, IsTheLowerCasedTextBeforeTheFirstColon) {
    EXPECT_EQ(urlScheme("HTTPS://example.test/a"), "https");
    EXPECT_EQ(urlScheme("market://details?id=com.tavren.sample"), "market");
    EXPECT_EQ(urlScheme("svn+ssh://host/repo"), "svn+ssh");
}

TEST(UrlScheme, IsEmptyWhenTheUrlHasNone) {
    // These lack a colon, have nothing before it, start without a letter or contain a space.
    for (const char* url : {"", "example.test/page", ":x", "1http://a", "-x http://a", "a b:c"})
        EXPECT_EQ(urlScheme(url), "") << url;
}

}  // namespace
}  // namespace platform
