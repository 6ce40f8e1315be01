#include "platform/services/simulated_sdks/FileAnalytics.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/engine/EnumNames.h"
#include "platform/core/engine/Log.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

std::string userProperty(const char* name, Json value) {
    return Json{{"type", "userProperty"}, {"name", name}, {"value", std::move(value)}}.dump();
}

}  // namespace

FileAnalytics::FileAnalytics(std::string path, Log& log) : path_(std::move(path)), log_(log) { open(); }

void FileAnalytics::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Json values = Json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    // Replace rather than throw on bad UTF-8: a record is worth more than a perfect one.
    append(Json{{"type", "event"}, {"name", name}, {"parameters", std::move(values)}}.dump(
        -1, ' ', false, Json::error_handler_t::replace));
}

void FileAnalytics::setUserGender(Gender gender) { append(userProperty("gender", std::string(enumName(gender)))); }

void FileAnalytics::setUserBirthYear(int year) { append(userProperty("birthYear", year)); }

void FileAnalytics::append(const std::string& line) {
    // The log shows the record too, so a scripted run can be read in one place.
    log_.info("analytics: " + line);
    if (!file_.is_open()) return;
    errno = 0;
    // Flushed per line: the records of a run that crashes are still there.
    if (file_ << line << '\n' << std::flush) return;
    drop(std::strerror(errno ? errno : EIO));
}

void FileAnalytics::open() {
    std::error_code error;
    const auto directory = std::filesystem::path(path_).parent_path();
    if (!directory.empty()) std::filesystem::create_directories(directory, error);
    errno = 0;
    file_.open(path_, std::ios::app);
    if (!file_.is_open()) drop(error ? error.message() : std::strerror(errno ? errno : EIO));
}

// Once: a disk that stays full would otherwise cost a line a record.
void FileAnalytics::drop(const std::string& reason) {
    file_.close();
    log_.error("analytics: cannot write '" + path_ + "' (" + reason + "); analytics records are dropped");
}

}  // namespace platform
