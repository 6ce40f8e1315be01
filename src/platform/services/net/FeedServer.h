#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class FeedServerError : public std::runtime_error {
public:
    explicit FeedServerError(const std::string& what) : std::runtime_error(what) {}
};

// Serves the files of one directory over HTTP on 127.0.0.1, so that the game's feeds work
// without the studio's server. Only files inside the directory are served: paths with "..",
// absolute paths and symbolic links that lead out of it are refused (403); a missing file is a
// 404. Content types: .xml, .png, .jpg/.jpeg; anything else is sent as bytes.
// Every request is bounded before it is held: its line and headers together take at most 8 KiB
// (else 431) and 10 s from connecting, a body of any size is refused (413) unread, a response
// gets 5 s to be taken, and one request is answered per connection. One thread reads every
// connection's request without blocking and four workers answer whole requests, so a client
// that trickles its bytes holds only its own connection.
class FeedServer {
public:
    explicit FeedServer(std::filesystem::path directory);
    ~FeedServer();
    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;

    // Listens on 127.0.0.1:`port` (0: any free port) and returns the port. Throws
    // FeedServerError when the port cannot be bound.
    int start(int port);
    // Waits for the server thread to end; also done by the destructor.
    void stop();

    // The port of a "feeds.host" value served from here: "http://127.0.0.1:18470" gives 18470,
    // "http://127.0.0.1:0" gives 0 (any free port); nullopt for any other host.
    static std::optional<int> loopbackPort(std::string_view host);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
