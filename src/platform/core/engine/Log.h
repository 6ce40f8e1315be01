#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The game's single log. Every line is "[<game time, 3 decimals>] <message>", with
// "error: " before the message of error lines, so scripts can match the texts exactly.
class Log {
public:
    using Sink = std::function<void(const std::string& line)>;
    using TimeSource = std::function<double()>;

    void info(std::string_view message);
    void error(std::string_view message);

    void setTimeSource(TimeSource source) { timeSource_ = std::move(source); }
    void setEchoToStdout(bool echo) { echo_ = echo; }
    // Throws std::runtime_error naming the file when it cannot be opened. A write that fails
    // later (a full disk) is told once on standard error, where it can still be read, and the
    // file is given up.
    void openFile(const std::string& path);
    int addSink(Sink sink);
    void removeSink(int id);

private:
    std::string stamped(std::string_view prefix, std::string_view message) const;
    void write(std::string_view prefix, std::string_view message);
    void writeToFile(const std::string& line);

    TimeSource timeSource_;
    bool echo_ = false;
    std::ofstream file_;
    std::string filePath_;
    std::vector<std::pair<int, Sink>> sinks_;
    int nextSinkId_ = 1;
};

}  // namespace platform
