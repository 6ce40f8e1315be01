#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/net/FeedServer.h"
#include "platform/services/net/Url.h"
#include "platform/core/settings/Settings.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// A feed folder with a secret beside it and a symbolic link that leads to the secret.
class FeedServerTest : public ::testing::Test {
protected:
    FeedServerTest() {
        dir.write("feeds/ads/feed.xml", "<thumb>{{origin}}/thumb.png</thumb>");
        dir.write("feeds/thumb.png", "png bytes");
        dir.write("secret.txt", "keep out");
        std::filesystem::create_symlink(dir.path() / "secret.txt", dir.path() / "feeds/link.xml");
        port = server.start(0);
    }
    httplib::Result get(const std::string& path) {
        httplib::Client client("127.0.0.1", port);
        return client.Get(path.c_str());
    }
    testing_support::TempDir dir;
    FeedServer server{dir.path() / "feeds"};
    int port = 0;
};

TEST_F(FeedServerTest, ServesFilesWithTheirContentType) {
    auto feed = get("/ads/feed.xml");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->status, 200);
    EXPECT_EQ(feed->body, "<thumb>http://127.0.0.1:" + std::to_string(port) + "/thumb.png</thumb>")
        << "feeds name their pictures on whatever port the server got";
    EXPECT_EQ(feed->get_header_value("Content-Type"), "application/xml");
    EXPECT_EQ(get("/thumb.png")->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(get("/ads/missing.xml")->status, 404);
    EXPECT_EQ(get("/ads")->status, 404);
}

TEST_F(FeedServerTest, RefusesPathsThatLeaveTheFolder) {
    const std::string secret = (dir.path() / "secret.txt").string();
    for (const std::string& path : std::vector<std::string>{"/../secret.txt", "/ads/../../secret.txt", "/%2e%2e/secret.txt", "/" + secret,
                                   "/link.xml", "/ads\\..\\..\\secret.txt"}) {
        auto response = get(path);
        ASSERT_TRUE(response) << path;
        EXPECT_EQ(response->status, 403) << path;
        EXPECT_EQ(response->body.find("keep out"), std::string::npos) << path;
    }
}

TEST_F(FeedServerTest, TakenPortIsAClearError) {
    FeedServer second(dir.path() / "feeds");
    try {
        second.start(port);
        FAIL() << "a second server bound the same port";
    } catch (const FeedServerError& error) {
        EXPECT_NE(std::string(error.what()).find("127.0.0.1:" + std::to_string(port)), std::string::npos);
    }
}

TEST(FeedHosts, LoopbackPortAndFeedUrls) {
    EXPECT_EQ(FeedServer::loopbackPort("http://127.0.0.1:18470"), 18470);
    EXPECT_EQ(FeedServer::loopbackPort("http://127.0.0.1:18470/"), 18470);
    EXPECT_EQ(FeedServer::loopbackPort("http://127.0.0.1"), 80);
    EXPECT_EQ(FeedServer::loopbackPort("http://127.0.0.1:0"), 0) << "any free port";
    EXPECT_EQ(FeedServer::loopbackPort("http://feeds.example.test:18470"), std::nullopt);
    EXPECT_EQ(FeedServer::loopbackPort("http://127.0.0.1:99999"), std::nullopt);
    EXPECT_EQ(FeedServer::loopbackPort("http://127.0.0.1:-1"), std::nullopt);

    Settings settings;
    declareFeedSettings(settings);
    EXPECT_EQ(feedUrl(settings, "/ads/feed.xml"), "http://127.0.0.1:0/ads/feed.xml")
        << "the game puts the port its feed server got in place of the 0";
    settings.set("feeds.host=https://feeds.example.test/");
    EXPECT_EQ(feedUrl(settings, "/ads/feed.xml"), "https://feeds.example.test/ads/feed.xml");
}

}  // namespace
