/*
 * Flattens each event into one line, its parameters following in the order the container yields
 * them.
 */
#include "platform/services/simulated_sdks/ScriptedAnalytics.h"

namespace platform {

void ScriptedAnalytics::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string call = "event " + name;
    for (const auto& [key, value] : parameters) call += " " + key + "=" + value;
    calls_.push_back(std::move(call));
}

}  // namespace platform
