#include "platform/services/net/FeedServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace platform {

namespace {

constexpr std::string_view LoopbackPrefix = "http://127.0.0.1:";
constexpr int DefaultHttpPort = 80;

std::string contentType(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".xml") return "application/xml";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

// A request path the directory may answer: relative, no "..", no backslashes or NULs.
bool isSafeRelative(const std::filesystem::path& relative, std::string_view raw) {
    if (raw.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    if (raw.find('\\') != std::string_view::npos || raw.find('\0') != std::string_view::npos) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

// True when `file` resolves, symbolic links followed, to somewhere inside `root`.
bool staysInside(const std::filesystem::path& root, const std::filesystem::path& file) {
    std::error_code error;
    const auto resolved = std::filesystem::weakly_canonical(file, error);
    if (error) return false;
    return std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end()).first == root.end();
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Shipped feeds name their pictures as "{{origin}}/...", so they work on whatever port the
// server got.
constexpr std::string_view originToken = "{{origin}}";

std::string withOrigin(std::string text, const std::string& origin) {
    for (size_t at = text.find(originToken); at != std::string::npos; at = text.find(originToken, at + origin.size()))
        text.replace(at, originToken.size(), origin);
    return text;
}

}  // namespace

struct FeedServer::Impl {
    std::filesystem::path root;
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> finished = false;
    std::string origin;

    void serve(const httplib::Request& request, httplib::Response& response) const {
        // Every request path starts with "/"; what follows must name a file below the root.
        const std::string raw = request.path.substr(1);
        const std::filesystem::path relative(raw);
        if (!isSafeRelative(relative, raw) || !staysInside(root, root / relative)) {
            response.status = 403;
            response.set_content("forbidden: " + request.path + "\n", "text/plain");
            return;
        }
        const auto file = root / relative;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            response.status = 404;
            response.set_content("not found: " + request.path + "\n", "text/plain");
            return;
        }
        const std::string type = contentType(file);
        response.set_content(type == "application/xml" ? withOrigin(readFile(file), origin) : readFile(file),
                             type.c_str());
    }
};

FeedServer::FeedServer(std::filesystem::path directory) : impl_(std::make_unique<Impl>()) {
    std::error_code error;
    impl_->root = std::filesystem::weakly_canonical(std::filesystem::absolute(directory), error);
    if (error) impl_->root = std::move(directory);
    // The library also sets SO_REUSEPORT, which would let a second server share a taken port.
    impl_->server.set_socket_options([](auto socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    impl_->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        impl_->serve(request, response);
    });
}

FeedServer::~FeedServer() { stop(); }

int FeedServer::start(int port) {
    if (impl_->thread.joinable()) throw FeedServerError("the feed server is already running");
    const int bound = port == 0 ? impl_->server.bind_to_any_port("127.0.0.1")
                                : (impl_->server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0)
        throw FeedServerError("cannot listen on 127.0.0.1:" + std::to_string(port) + " (is the port taken?)");
    impl_->origin = "http://127.0.0.1:" + std::to_string(bound);
    // A server, not game code: it answers on its own thread and touches no game state.
    impl_->finished = false;
    impl_->thread = std::thread([this] {
        impl_->server.listen_after_bind();
        impl_->finished = true;
    });
    return bound;
}

void FeedServer::stop() {
    if (!impl_->thread.joinable()) return;
    // stop() is ignored until the thread is inside listen: repeat until it has left.
    while (!impl_->finished) {
        impl_->server.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    impl_->thread.join();
}

std::optional<int> FeedServer::loopbackPort(std::string_view host) {
    if (host.ends_with('/')) host.remove_suffix(1);
    if (host == LoopbackPrefix.substr(0, LoopbackPrefix.size() - 1)) return DefaultHttpPort;
    if (!host.starts_with(LoopbackPrefix)) return std::nullopt;
    host.remove_prefix(LoopbackPrefix.size());
    int port = 0;
    auto [end, error] = std::from_chars(host.data(), host.data() + host.size(), port);
    if (error != std::errc() || end != host.data() + host.size() || port < 0 || port > 65535) return std::nullopt;
    return port;
}

}  // namespace platform
