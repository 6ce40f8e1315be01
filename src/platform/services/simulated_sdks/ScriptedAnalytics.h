#pragma once

#include <string>
#include <vector>

#include "platform/services/simulated_sdks/Analytics.h"
#include "platform/core/engine/EnumNames.h"

namespace platform {

// Analytics for tests: records each call as a line, "event LevelStart level=3",
// "gender male", "birthYear 1990".
class ScriptedAnalytics : public Analytics {
public:
    const std::vector<std::string>& calls() const { return calls_; }

    void logEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override;
    void setUserGender(Gender gender) override { calls_.push_back("gender " + std::string(enumName(gender))); }
    void setUserBirthYear(int year) override { calls_.push_back("birthYear " + std::to_string(year)); }

private:
    std::vector<std::string> calls_;
};

}  // namespace platform
