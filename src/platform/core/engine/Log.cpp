/*
 * Turns each message into one stamped line, then passes it to stdout if echo is on, to the sinks
 * in the order they were added, and to the file if one is open. The file comes last, so a write
 * failure is reported after the line itself has reached the sinks.
 */
#include "platform/core/engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace platform {

void Log::info(std::string_view message) { write("", message); }

void Log::error(std::string_view message) { write("error: ", message); }

void Log::openFile(const std::string& path) {
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_) throw std::runtime_error("cannot open log file '" + path + "' for writing");
    filePath_ = path;
}

int Log::addSink(Sink sink) {
    // Ids count up from 1 and are not reused, so removing an old id again cannot hit a newer sink.
    sinks_.emplace_back(nextSinkId_, std::move(sink));
    return nextSinkId_++;
}

void Log::removeSink(int id) {
    std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

std::string Log::stamped(std::string_view prefix, std::string_view message) const {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%.3f] ", timeSource_ ? timeSource_() : 0.0);
    std::string line;
    line.reserve(sizeof stamp + prefix.size() + message.size());
    line.append(stamp).append(prefix).append(message);
    return line;
}

void Log::write(std::string_view prefix, std::string_view message) {
    const std::string line = stamped(prefix, message);
    if (echo_) std::cout << line << '\n';
    // A sink must not add or remove sinks here, as that changes the vector being walked.
    for (const auto& [id, sink] : sinks_) sink(line);
    if (file_.is_open()) writeToFile(line);
}

void Log::writeToFile(const std::string& line) {
    // Cleared so that an earlier call's error is not given as the reason.
    errno = 0;
    file_ << line << '\n' << std::flush;
    if (file_) return;
    const std::string reason = errno ? std::strerror(errno) : "write failed";
    // Closed, so a disk that stays full costs one line, not one a frame.
    file_.close();
    const std::string failure =
        stamped("error: ", "cannot write log file '" + filePath_ + "' (" + reason + "); the log goes on without it");
    std::cerr << failure << std::endl;
    for (const auto& [id, sink] : sinks_) sink(failure);
}

}  // namespace platform
