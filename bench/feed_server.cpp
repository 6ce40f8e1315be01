/*
 * Times whole HTTP requests against a FeedServer over the loopback interface, from connecting to
 * the server's closing of the connection. The benchmark writes one file of the chosen size into a
 * temporary directory, serves that directory from within the same process and fetches the file
 * once per iteration, so the cost of a new connection is part of each measurement.
 */
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/net/FeedServer.h"

namespace {

// One whole request, as the game's downloader makes it: connect, ask, read to the close.
size_t fetch(int port, const std::string& path) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    size_t received = 0;
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        // MSG_NOSIGNAL makes a send to a closed connection return an error instead of raising
        // SIGPIPE, which would end the benchmark process.
        if (send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buffer[16384];
            // The request asks for the connection to be closed, so a recv result of 0 marks the
            // end and no length needs parsing. The sum counts the response headers as well as the
            // body.
            for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) received += static_cast<size_t>(got);
        }
    }
    ::close(socket);
    return received;
}

// The feed files are a few kilobytes of XML and pictures of tens of kilobytes.
void feedFile(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "cs-bench-feeds-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    std::ofstream(dir + "/feed.png", std::ios::binary) << std::string(static_cast<size_t>(state.range(0)), 'x');
    {
        platform::FeedServer server(dir);
        const int port = server.start(0);
        for (auto _ : state) {
            // A failed connect or send yields 0 bytes and is caught here too. The test is for
            // fewer bytes, not for an exact number, because the headers add to the file's size.
            if (fetch(port, "/feed.png") < static_cast<size_t>(state.range(0))) {
                state.SkipWithError("the response was cut short");
                break;
            }
        }
        server.stop();
    }
    state.SetItemsProcessed(state.iterations());
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
// Real time is used because this thread mostly waits in recv while the server works, and its own
// CPU time would leave that out.
BENCHMARK(feedFile)->Arg(2048)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
