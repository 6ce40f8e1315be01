#include "platform/core/engine/Log.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>

namespace platform {

void Log::info(std::string_view message) { write("", message); }

void Log::error(std::string_view message) { write("error: ", message); }

void Log::openFile(const std::string& path) {
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_) throw std::runtime_error("cannot open log file '" + path + "' for writing");
}

int Log::addSink(Sink sink) {
    sinks_.emplace_back(nextSinkId_, std::move(sink));
    return nextSinkId_++;
}

void Log::removeSink(int id) {
    std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

void Log::write(std::string_view prefix, std::string_view message) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%.3f] ", timeSource_ ? timeSource_() : 0.0);
    std::string line;
    line.reserve(sizeof stamp + prefix.size() + message.size());
    line.append(stamp).append(prefix).append(message);
    if (echo_) std::cout << line << '\n';
    if (file_.is_open()) file_ << line << '\n' << std::flush;
    for (const auto& [id, sink] : sinks_) sink(line);
}

}  // namespace platform
