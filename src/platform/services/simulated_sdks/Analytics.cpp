/*
 * Supplies the words for the Gender values from a static table, so the returned span stays valid
 * after the call.
 */
#include "platform/services/simulated_sdks/Analytics.h"

#include <array>

namespace platform {

std::span<const std::pair<Gender, std::string_view>> enumEntries(Gender) {
    using enum Gender;
    static constexpr std::array<std::pair<Gender, std::string_view>, 3> entries{{
        {Male, "male"},
        {Female, "female"},
        {Unknown, "unknown"},
    }};
    return entries;
}

}  // namespace platform
