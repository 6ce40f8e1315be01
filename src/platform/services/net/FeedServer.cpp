#include "platform/services/net/FeedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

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

using Clock = std::chrono::steady_clock;

// A feed request is a GET of a short path: the request line and headers together fit in this,
// and a request that needs more is refused before it costs more.
constexpr size_t MaxRequestHead = 8 * 1024;
// A client gets this long from connecting to finishing its request, and a response this long to
// be taken; past either its connection is closed.
constexpr auto HeadTimeout = std::chrono::seconds(10);
constexpr auto WriteTimeout = std::chrono::seconds(5);
// Connections still sending their request; past this the oldest is dropped, since a client that
// takes longest is the likeliest to be holding connections on purpose.
constexpr size_t MaxPendingConnections = 256;
// Complete requests waiting for a worker; past this a new one is answered 503.
constexpr size_t MaxQueuedRequests = 256;
constexpr int WorkerCount = 4;
// What is left of a refused body is read and dropped up to this, so that the client gets the
// refusal rather than a reset.
constexpr size_t MaxDrainBytes = 1024 * 1024;
constexpr auto DrainTimeout = std::chrono::seconds(1);
constexpr auto DrainGap = std::chrono::milliseconds(50);

int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1000));
}

bool waitFor(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{socket, events, 0};
        const int ready = poll(&entry, 1, millisecondsUntil(deadline));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
        if (Clock::now() >= deadline) return false;
    }
}

bool headIsComplete(const std::string& head) {
    return head.find("\r\n\r\n") != std::string::npos || head.find("\n\n") != std::string::npos;
}

// A request whose head was read in full already: the library parses it from here, and can read
// nothing past it (feeds take no bodies). Writes share one deadline per response.
class HeadStream : public httplib::Stream {
public:
    HeadStream(int socket, std::string head) : socket_(socket), head_(std::move(head)) {}

    bool is_readable() const override { return read_ < head_.size(); }
    bool is_writable() const override { return waitFor(socket_, POLLOUT, deadline_); }
    ssize_t read(char* out, size_t size) override {
        const size_t count = std::min(size, head_.size() - read_);
        std::copy_n(head_.data() + read_, count, out);
        read_ += count;
        return static_cast<ssize_t>(count);
    }
    // Collected and sent by flush() in one write: a head and a body sent apart would leave
    // the body waiting on the client's delayed acknowledgement of the head.
    ssize_t write(const char* data, size_t size) override {
        out_.append(data, size);
        return static_cast<ssize_t>(size);
    }
    bool flush() {
        size_t written = 0;
        while (written < out_.size()) {
            if (!waitFor(socket_, POLLOUT, deadline_)) return false;
            const ssize_t sent = send(socket_, out_.data() + written, out_.size() - written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno != EINTR && errno != EAGAIN) return false;
            if (sent > 0) written += static_cast<size_t>(sent);
        }
        out_.clear();
        return true;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    void address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in where{};
        socklen_t length = sizeof where;
        char text[INET_ADDRSTRLEN] = {};
        if (get(socket_, reinterpret_cast<sockaddr*>(&where), &length) != 0 || where.sin_family != AF_INET) return;
        inet_ntop(AF_INET, &where.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(where.sin_port);
    }

    int socket_;
    std::string head_;
    size_t read_ = 0;
    std::string out_;
    Clock::time_point deadline_ = Clock::now() + WriteTimeout;
};

// Runs what the library hands its task queue at once, on the accepting thread: that is only
// the hand-over of a new connection below.
class InlineQueue : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// The library's server with a worker per connection: a client that trickles its request holds a
// worker for as long as it likes, and every header line it sends is kept. Here one thread reads
// every connection's request head without blocking, bounded in size and time, and a few workers
// answer only requests that arrived whole.
class BoundedServer : public httplib::Server {
public:
    BoundedServer() {
        new_task_queue = [] { return new InlineQueue; };
        set_payload_max_length(0);
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            const bool hasBody = request.has_header("Transfer-Encoding") ||
                                 (request.has_header("Content-Length") && request.get_header_value("Content-Length") != "0");
            if (!hasBody) return HandlerResponse::Unhandled;
            response.status = 413;
            response.set_content("feeds take no request body\n", "text/plain");
            return HandlerResponse::Handled;
        });
    }
    ~BoundedServer() override { stopWorkers(); }
    BoundedServer(const BoundedServer&) = delete;
    BoundedServer& operator=(const BoundedServer&) = delete;

    void startWorkers() {
        stopping_ = false;
        if (pipe2(wake_, O_CLOEXEC) != 0) throw FeedServerError("cannot start the feed server's reader");
        reader_ = std::thread([this] { readHeads(); });
        for (int i = 0; i < WorkerCount; ++i) workers_.emplace_back([this] { work(); });
    }

    void stopWorkers() {
        if (!reader_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wakeReader();
        reader_.join();
        ready_.notify_all();
        for (auto& worker : workers_) worker.join();
        workers_.clear();
        for (int fd : incoming_) ::close(fd);
        for (const auto& job : queued_) ::close(job.socket);
        incoming_.clear();
        queued_.clear();
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

private:
    struct Pending {
        int socket;
        std::string head;
        Clock::time_point deadline;
    };
    struct Job {
        int socket;
        std::string head;
    };

    bool process_and_close_socket(socket_t socket) override {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(socket);
        }
        wakeReader();
        return true;
    }

    void wakeReader() {
        const char byte = 0;
        [[maybe_unused]] const auto ignored = ::write(wake_[1], &byte, 1);
    }

    void readHeads() {
        std::deque<Pending> pending;
        std::vector<pollfd> polled;
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                for (int fd : incoming_) pending.push_back({fd, {}, Clock::now() + HeadTimeout});
                incoming_.clear();
            }
            while (pending.size() > MaxPendingConnections) {
                ::close(pending.front().socket);
                pending.pop_front();
            }
            Clock::time_point next = Clock::now() + std::chrono::seconds(1);
            polled.assign(1, pollfd{wake_[0], POLLIN, 0});
            for (const auto& connection : pending) {
                polled.push_back({connection.socket, POLLIN, 0});
                next = std::min(next, connection.deadline);
            }
            if (poll(polled.data(), polled.size(), millisecondsUntil(next)) < 0 && errno != EINTR) break;
            if (polled[0].revents != 0) {
                char drained[64];
                [[maybe_unused]] const auto ignored = ::read(wake_[0], drained, sizeof drained);
            }
            const auto now = Clock::now();
            std::deque<Pending> still;
            for (size_t i = 0; i < pending.size(); ++i) {
                auto& connection = pending[i];
                if (polled[i + 1].revents != 0 && !readMore(connection)) {
                    ::close(connection.socket);
                } else if (headIsComplete(connection.head)) {
                    dispatch({connection.socket, std::move(connection.head)});
                } else if (connection.head.size() > MaxRequestHead) {
                    dispatch({connection.socket, {}});
                } else if (now >= connection.deadline) {
                    ::close(connection.socket);
                } else {
                    still.push_back(std::move(connection));
                }
            }
            pending.swap(still);
        }
        for (const auto& connection : pending) ::close(connection.socket);
    }

    // False when the client has gone.
    static bool readMore(Pending& connection) {
        char buffer[4096];
        const size_t room = std::min(sizeof buffer, MaxRequestHead + 1 - connection.head.size());
        const ssize_t got = recv(connection.socket, buffer, room, MSG_DONTWAIT);
        if (got == 0) return false;
        if (got < 0) return errno == EAGAIN || errno == EINTR;
        connection.head.append(buffer, static_cast<size_t>(got));
        return true;
    }

    void dispatch(Job job) {
        {
            std::lock_guard lock(mutex_);
            if (queued_.size() < MaxQueuedRequests) {
                queued_.push_back(std::move(job));
                ready_.notify_one();
                return;
            }
        }
        static constexpr std::string_view busy = "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        send(job.socket, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(job.socket);
    }

    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
                if (stopping_) return;
                job = std::move(queued_.front());
                queued_.pop_front();
            }
            answer(job);
        }
    }

    void answer(const Job& job) {
        HeadStream stream(job.socket, job.head);
        if (job.head.empty()) {
            static constexpr std::string_view tooLarge =
                "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
            stream.write(tooLarge.data(), tooLarge.size());
        } else {
            bool closed = false;
            process_request(stream, true, closed, [](httplib::Request&) {});
        }
        // No segment of an answer waits to be joined by another.
        const int yes = 1;
        setsockopt(job.socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        stream.flush();
        closeAfterAnswer(job.socket);
    }

    // Closing with unread bytes (a refused body) would reset the connection, and the client
    // could lose the answer: those are read and dropped while they keep coming, within bounds.
    static void closeAfterAnswer(int socket) {
        shutdown(socket, SHUT_WR);
        const auto deadline = Clock::now() + DrainTimeout;
        char buffer[4096];
        for (size_t drained = 0; drained < MaxDrainBytes && Clock::now() < deadline;) {
            int unread = 0;
            if (ioctl(socket, FIONREAD, &unread) != 0) break;
            if (unread == 0 && (drained == 0 || !waitFor(socket, POLLIN, std::min(deadline, Clock::now() + DrainGap)))) break;
            const ssize_t got = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) break;
            if (got > 0) drained += static_cast<size_t>(got);
        }
        ::close(socket);
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    bool stopping_ = false;
    std::vector<int> incoming_;
    std::deque<Job> queued_;
    int wake_[2] = {-1, -1};
    std::thread reader_;
    std::vector<std::thread> workers_;
};

}  // namespace

struct FeedServer::Impl {
    std::filesystem::path root;
    BoundedServer server;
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
    impl_->server.startWorkers();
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
    impl_->server.stopWorkers();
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
