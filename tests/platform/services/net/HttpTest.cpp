/*
 * Drives Http against a cpp-httplib server that answers on its own thread, and checks what a
 * request shows on success, failure, timeout and cancellation. http.get() hands back a shared
 * request, and fetch() and finish() then run frames by hand until it is done, after which the
 * tests read its text, bytes, texture, progress or error. The last two tests use the Http system
 * inside an engine instead, where stepping the world or engine takes the place of beginFrame().
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/core/engine/Behaviour.h"
#include "platform/frontend/install/Install.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/net/Http.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/net/LoopbackServer.h"
#include "platform/core/time/Routine.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// The length is given because the first byte is zero: built from the literal alone, the string
// would be empty.
const std::string Bytes("\x00\x01\xfe\xff\x00z", 6);

// A loopback port that nothing listens on: bound and never listened on, so connections are
// refused and no other process can take the port while the test runs.
class ClosedPort {
public:
    ClosedPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The zeroed address asks for port 0, so the system picks a free one and getsockname()
        // reads back which.
        bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() { close(socket_); }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A loopback server on a free port with the answers the tests need. `/stall` sends half of its
// declared length, then holds the connection until the test ends.
class HttpTest : public ::testing::Test {
protected:
    HttpTest() {
        server.Get("/text", [](const auto&, auto& res) { res.set_content("hello feed", "text/plain"); });
        server.Get("/bytes", [](const auto&, auto& res) { res.set_content(Bytes, "application/octet-stream"); });
        server.Get("/broken", [](const auto&, auto& res) { res.status = 500; });
        server.Get("/big", [](const auto&, auto& res) { res.set_content(std::string(2000, 'x'), "text/plain"); });
        server.Get("/bigStream", [](const auto&, auto& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                // Offsets 0, 500, 1000 and 1500 each send 500 bytes; at 2000 the stream ends. No
                // total length is announced, unlike /big.
                if (offset >= 2000) sink.done();
                else sink.write(std::string(500, 'x').data(), 500);
                return true;
            });
        });
        server.Get("/picture.png", [this](const auto&, auto& res) { res.set_content(picture, "image/png"); });
        server.Get("/stall", [this](const auto&, auto& res) {
            res.set_content_provider(1000, "text/plain", [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset == 0) return sink.write(std::string(500, 'x').data(), 500);
                // Waits at most about 500 x 10 ms = 5 s, so the handler ends even if nothing
                // releases it. Returning false then breaks off the response.
                for (int i = 0; i < 500 && !released; ++i) std::this_thread::sleep_for(10ms);
                return false;
            });
        });
        loopback.start();
    }
    // Runs before the members are destroyed, so a handler held in /stall is let go before
    // LoopbackServer's destructor waits for the server thread.
    ~HttpTest() override { released = true; }

    std::string url(const std::string& path) const { return loopback.url(path); }

    std::shared_ptr<HttpRequest> fetch(const std::string& path) {
        auto request = http.get(url(path));
        finish(*request);
        return request;
    }

    // Frames until the request is done; a hang fails the test instead of blocking it.
    void finish(const HttpRequest& request) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            http.beginFrame();
            std::this_thread::sleep_for(1ms);
        }
        // ASSERT_TRUE returns only from this function, so after a recorded failure the caller goes
        // on with the unfinished request.
        ASSERT_TRUE(request.isDone()) << request.url();
    }

    HttpOptions options(double totalTimeout, int maxBody = 1 << 20, int maxTexture = 4096) {
        return {2.0, totalTimeout, maxBody, maxTexture};
    }

    // The handlers read picture and released while the server runs, so both are declared before
    // loopback and outlive it.
    std::string picture = readFile(CS_TEST_ASSETS_DIR "/feeds/tavrenstudioads/img/quarryhauler_icon.png");
    std::atomic<bool> released = false;
    net_testing::LoopbackServer loopback;
    httplib::Server& server = loopback.server;
    Http http;
};

TEST_F(HttpTest, BodyComesAsTextAndBytesWithFullProgress) {
    auto text = fetch("/text");
    EXPECT_EQ(text->error(), "");
    EXPECT_EQ(text->text(), "hello feed");
    EXPECT_EQ(text->progress(), 1.0);

    auto bytes = fetch("/bytes");
    EXPECT_EQ(std::string(bytes->bytes().begin(), bytes->bytes().end()), Bytes);
}

TEST_F(HttpTest, FailuresAreDoneWithAnErrorAndProgressBelowOne) {
    const ClosedPort closed;
    const struct {
        std::string url;
        // A fragment of the message; "onnect" matches with either case of its first letter.
        std::string errorPart;
    } cases[] = {
        {url("/missing"), "404"},
        {url("/broken"), "500"},
        {"http://127.0.0.1:" + std::to_string(closed.port()) + "/text", "onnect"},
    };
    for (const auto& example : cases) {
        auto request = http.get(example.url);
        finish(*request);
        EXPECT_NE(request->error().find(example.errorPart), std::string::npos) << request->error();
        EXPECT_NE(request->error().find(example.url), std::string::npos) << request->error();
        EXPECT_LT(request->progress(), 1.0) << example.url;
        // A failed request hands out empty text, whereas texture() on one throws HttpError.
        EXPECT_EQ(request->text(), "") << example.url;
    }
}

TEST_F(HttpTest, StalledDownloadShowsPartialProgressThenTimesOut) {
    // Half a second is far below the 5 s that /stall may hold on, so the client gives up first.
    http.setOptions(options(0.5));
    auto request = http.get(url("/stall"));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Frames run just until part of the body shows up, 500 of 1000 bytes, so progress is seen part
    // way before the timeout.
    while (request->progress() == 0 && !request->isDone() && std::chrono::steady_clock::now() < deadline)
        http.beginFrame();
    EXPECT_FALSE(request->isDone());
    EXPECT_GT(request->progress(), 0.0);
    EXPECT_LT(request->progress(), 1.0);
    finish(*request);
    EXPECT_NE(request->error().find("imed out"), std::string::npos) << request->error();
    EXPECT_LT(request->progress(), 1.0);
}

TEST_F(HttpTest, BodyOverTheCapFailsWithOrWithoutContentLength) {
    // Both routes give 2000 bytes against a cap of 1000. /big announces its length; for /bigStream
    // the excess shows only as the bytes arrive.
    http.setOptions(options(5, 1000));
    for (const char* path : {"/big", "/bigStream"}) {
        auto request = fetch(path);
        EXPECT_NE(request->error().find("net.maxBodyBytes (1000 bytes)"), std::string::npos) << path << ": "
                                                                                             << request->error();
        EXPECT_LT(request->progress(), 1.0);
    }
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetched) {
    for (const char* address : {"ftp://127.0.0.1/feed.xml", "file:///etc/passwd", "", "127.0.0.1/feed.xml"}) {
        // No frame runs here: a refused address must be done as soon as get() returns.
        auto request = http.get(address);
        EXPECT_TRUE(request->isDone()) << address;
        EXPECT_NE(request->error().find("only http and https"), std::string::npos) << request->error();
    }
}

TEST_F(HttpTest, PictureBodyDecodesIntoATexture) {
    auto request = fetch("/picture.png");
    auto texture = request->texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 128);
    EXPECT_EQ(texture->height(), 128);
    // Four bytes a pixel: 128 x 128 x 4 = 65536. Index 3 is the first pixel's alpha.
    EXPECT_EQ(texture->pixels().size(), 128u * 128u * 4u);
    EXPECT_EQ(texture->pixels()[3], 255);  // opaque RGBA from an RGB file
}

TEST_F(HttpTest, TextureErrorsAreClearExceptions) {
    auto notPicture = fetch("/text");
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the message and throws again, since EXPECT_THROW checks
                // only the type.
                notPicture->texture();
            } catch (const ImageError& error) {
                EXPECT_NE(std::string(error.what()).find("not a picture"), std::string::npos) << error.what();
                throw;
            }
        },
        ImageError);

    // The 128-pixel picture now exceeds the limit of 64, but its download must still succeed, or
    // texture() would throw HttpError instead.
    http.setOptions(options(5, 1 << 20, 64));
    auto oversized = fetch("/picture.png");
    EXPECT_THROW(
        {
            try {
                oversized->texture();
            } catch (const ImageError& error) {
                EXPECT_NE(std::string(error.what()).find("too large: 128 x 128 pixels, more than the limit of 64"),
                          std::string::npos)
                    << error.what();
                throw;
            }
        },
        ImageError);

    EXPECT_THROW(fetch("/missing")->texture(), HttpError);
}

// A routine that fetches a URL and keeps the body, as feed readers do.
class Fetcher : public Behaviour {
public:
    static void describe(TypeBuilder<Fetcher>&) {}
    // Takes url by value: the coroutine keeps its own copy, where a reference could dangle once
    // the routine suspends.
    Routine fetch(std::string url) {
        auto request = engine().system<Http>().get(std::move(url));
        // The routine pauses here across engine steps, and the shared pointer kept in its frame
        // holds the request alive meanwhile.
        co_await untilDone(request);
        body = request->text();
    }
    std::string body;
};

TEST_F(HttpTest, RoutineWaitsForTheEnginesHttpSystem) {
    testing_support::TestWorld world;
    world.types().add<Fetcher>("Fetcher");
    auto& fetcher = world.createObject("Fetcher").addComponent<Fetcher>();
    fetcher.startRoutine(fetcher.fetch(url("/text")));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (fetcher.body.empty() && std::chrono::steady_clock::now() < deadline) {
        // Stepping the world drives its engine's own Http, not the fixture's. A failed fetch
        // leaves the body empty, so it shows up as the deadline passing.
        world.step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(fetcher.body, "hello feed");
}

TEST_F(HttpTest, RequestsStillRunningWhenTheEngineEndsAreCancelled) {
    std::shared_ptr<HttpRequest> request;
    {
        Engine engine;
        platform::install(engine);
        // /stall gives no complete answer, so the request is still open when the Engine is
        // destroyed at the closing brace. The shared pointer outlives the engine, and the request
        // must already be done with no further frame.
        request = engine.system<Http>().get(url("/stall"));
        engine.step(0.016);
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_NE(request->error().find("cancelled"), std::string::npos) << request->error();
}

}  // namespace
