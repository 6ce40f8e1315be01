/*
 * Starts a real FeedServer over a temporary folder and checks its answers from outside, across
 * loopback connections. Ordinary requests go through cpp-httplib, while RawClient uses a bare
 * socket for requests that are oversized, unfinished or slow. The fixture writes its files first
 * and starts the server last, then sends requests to the port that start() returned. Server and
 * tests share one process, so the memory test can judge the server by its own process's peak.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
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
    // secret.txt lies one level above the served root, so a request reaches it only by climbing
    // out or through link.xml, whose own path is inside the folder.
    FeedServerTest() {
        dir.write("feeds/ads/feed.xml", "<thumb>{{origin}}/thumb.png</thumb>");
        dir.write("feeds/thumb.png", "png bytes");
        dir.write("secret.txt", "keep out");
        std::filesystem::create_symlink(dir.path() / "secret.txt", dir.path() / "feeds/link.xml");
        port = server.start(0);
    }
    // The result converts to false when no response came back at all, which is different from an
    // error status.
    httplib::Result get(const std::string& path) {
        httplib::Client client("127.0.0.1", port);
        return client.Get(path.c_str());
    }
    testing_support::TempDir dir;
    // Declared after dir because its initializer reads dir.path(); it is also destroyed before
    // dir.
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
    // The cases climb by plain dots, by dots after a real folder, by %2e%2e (which decodes to ..),
    // by the secret's full path after an extra slash, through the link, and with backslashes. Each
    // must give 403, not a missing file's 404.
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

// A raw client, so a test can send what no well-behaved client would.
class RawClient {
public:
    explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Ten seconds in each direction, so a server that neither reads nor closes ends in a
        // failed call instead of a hung test.
        timeval timeout{10, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(socket_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }
    // False once the server has stopped taking bytes.
    bool send(std::string_view bytes) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the test process. A short count also counts as failure.
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Everything the server sends until it closes (or 10 s pass).
    std::string response() {
        std::string all;
        char buffer[4096];
        for (ssize_t got; (got = recv(socket_, buffer, sizeof buffer, 0)) > 0;) all.append(buffer, static_cast<size_t>(got));
        return all;
    }
    static int status(const std::string& response) {
        // The prefix is nine characters, so for "HTTP/1.1 413 ..." atoi starts at the 4 and gives
        // 413. An empty or foreign reply gives 0.
        return response.starts_with("HTTP/1.1 ") ? std::atoi(response.c_str() + 9) : 0;
    }

private:
    int socket_;
    bool connected_ = false;
};

// Reads the process's peak resident size from Linux's /proc. For "VmHWM:  5120 kB" the
// six-character label is cut, and stol skips the blanks and stops before the unit, giving 5120.
long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return -1;
}

// Writing 5 makes the kernel lower the recorded peak to the current resident size, so an earlier
// peak cannot hide new growth.
void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

TEST_F(FeedServerTest, RefusesRequestsItCannotHoldWithoutReadingThemWhole) {
    struct Case {
        const char* what;
        std::string head;
        size_t fillerBytes;  // sent after the head, as fast as the server takes them
        std::string filler;
        std::string tail = "\r\n\r\n";
    };
    // Chunk sizes are hexadecimal: 10000 announces 0x10000 = 65536 bytes of data, and a line break
    // closes the chunk.
    std::string chunk = "10000\r\n";
    chunk.append(0x10000, 'c').append("\r\n");
    std::string headerLine(1000, 'x');
    headerLine.append(": y\r\n");
    // Content-Length 67108864 equals 64 << 20, so that body is exactly 1024 fillers of 64 KiB. The
    // GET with 5 bytes must be refused for having a body at all, not for its size.
    const Case cases[] = {
        {"a large body", "POST /ads/feed.xml HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 67108864\r\n\r\n", 64u << 20,
         std::string(64 * 1024, 'b')},
        {"a body on a GET", "GET /ads/feed.xml HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\n", 5, "hello"},
        {"a chunked body", "GET /ads/feed.xml HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n", 64u << 20,
         chunk},
        {"many header lines", "GET /ads/feed.xml HTTP/1.1\r\nHost: 127.0.0.1\r\n", 16u << 20, headerLine},
        {"a long request line", "GET /", 16u << 20, std::string(64 * 1024, 'a')},
    };
    for (const auto& c : cases) {
        resetPeakResident();
        const long before = peakResidentKiB();
        RawClient client(port);
        ASSERT_TRUE(client.connected()) << c.what;
        // Sending runs beside reading because the server may answer and close before it has taken
        // everything. The thread borrows client and c, so it is joined before this pass ends.
        std::thread sender([&] {
            if (!client.send(c.head)) return;
            size_t sent = 0;
            while (sent < c.fillerBytes && client.send(c.filler)) sent += c.filler.size();
            if (sent >= c.fillerBytes) client.send(c.tail);
        });
        const std::string response = client.response();
        sender.join();
        const int status = RawClient::status(response);
        EXPECT_GE(status, 400) << c.what << ": " << response.substr(0, 80);
        EXPECT_LT(status, 500) << c.what;
        // The fillers were built before the first reading, so they do not count as growth. Holding
        // 16 or 64 MiB whole would exceed the 8 MiB allowed.
        EXPECT_LT(peakResidentKiB() - before, 8 * 1024) << c.what << " was held in memory";
    }
    EXPECT_EQ(get("/ads/feed.xml")->status, 200) << "the server still answers";
}

TEST_F(FeedServerTest, SlowClientsHoldOnlyTheirOwnConnections) {
    // More than any worker pool sized by the machine's cores.
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 100; ++i) {
        slow.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(slow.back()->connected());
        ASSERT_TRUE(slow.back()->send("GET /ads/feed.xml HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    }
    std::atomic<bool> trickling = true;
    std::thread trickler([&] {
        // A header byte every 100 ms from each, for longer than the normal client waits.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            // The bytes pile up into one header name, about 50 letters in five seconds, which the
            // ": 1" and blank line below finally complete.
            for (auto& client : slow) client->send("X");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        trickling = false;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    httplib::Client normal("127.0.0.1", port);
    // Both limits are shorter than the five seconds of trickling, so a server that waited for the
    // slow clients would make this Get fail.
    normal.set_connection_timeout(std::chrono::seconds(3));
    normal.set_read_timeout(std::chrono::seconds(3));
    auto response = normal.Get("/ads/feed.xml");
    // Read before the join, after which the flag is always false. The join in turn comes before
    // the next ASSERT, because returning early with a joinable thread would terminate the process.
    const bool answeredWhileTrickling = trickling;
    trickler.join();
    ASSERT_TRUE(response) << "a normal GET waited on the slow clients";
    EXPECT_EQ(response->status, 200);
    EXPECT_TRUE(answeredWhileTrickling);
    for (auto& client : slow) {
        ASSERT_TRUE(client->send(": 1\r\n\r\n"));
        EXPECT_EQ(RawClient::status(client->response()), 200) << "a slow client's own request still counts";
    }
}

TEST(FeedHosts, LoopbackPortAndFeedUrls) {
    EXPECT_EQ(FeedServer::loopbackPort("http://127.0.0.1:18470"), 18470);
    EXPECT_EQ(FeedServer::loopbackPort("http://127.0.0.1:18470/"), 18470);
    EXPECT_EQ(FeedServer::loopbackPort("http://127.0.0.1"), 80);
    EXPECT_EQ(FeedServer::loopbackPort("http://127.0.0.1:0"), 0) << "any free port";
    // nullopt covers a host that is not loopback as well as ports outside 0 to 65535, such as
    // 99999 and -1.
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
