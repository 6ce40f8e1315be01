#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class Gender { Male, Female, Unknown };

// "male", "female", "unknown".
std::span<const std::pair<Gender, std::string_view>> enumEntries(Gender);

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

// The analytics service: custom events and the user's profile.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void logEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
    virtual void setUserGender(Gender gender) = 0;
    virtual void setUserBirthYear(int year) = 0;
};

}  // namespace platform
