#pragma once

#include <fstream>
#include <string>

#include "platform/services/simulated_sdks/Analytics.h"

namespace platform {

class Log;

// Analytics on the desktop: one JSON object a line, appended to a file that is opened (and
// its directory made) at once, so a bad path is told at start even in a run that records
// nothing:
//   {"type":"event","name":"LevelStart","parameters":{"level":"3"}}
//   {"type":"userProperty","name":"gender","value":"male"}
//   {"type":"userProperty","name":"birthYear","value":1990}
// A file that cannot be opened or written (a full disk) costs the records, not the game: one
// error line, then records are dropped.
class FileAnalytics : public Analytics {
public:
    FileAnalytics(std::string path, Log& log);

    const std::string& path() const { return path_; }

    void logEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override;
    void setUserGender(Gender gender) override;
    void setUserBirthYear(int year) override;

private:
    void append(const std::string& line);
    void open();
    void drop(const std::string& reason);

    std::string path_;
    Log& log_;
    std::ofstream file_;
};

}  // namespace platform
