#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace net_testing {

// A cpp-httplib server on a free port of 127.0.0.1, answering on its own thread while the
// object lives. Add routes to `server` before start().
class LoopbackServer {
public:
    ~LoopbackServer() {
        // stop() is ignored until the thread is inside listen: repeat until it has left.
        while (!finished_) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        thread_.join();
    }

    void start() {
        // Without it, replies written in two parts wait out the client's delayed acknowledgement.
        server.set_tcp_nodelay(true);
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] {
            server.listen_after_bind();
            finished_ = true;
        });
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    httplib::Server server;

private:
    std::thread thread_;
    std::atomic<bool> finished_ = false;
    int port_ = 0;
};

}  // namespace net_testing
