/*
 * Gives the text name of each show result, as a view of a static table that stays valid after the
 * call.
 */
#include "platform/services/simulated_sdks/OrviaAds.h"

#include <array>

namespace platform {

std::span<const std::pair<ShowResult, std::string_view>> enumEntries(ShowResult) {
    using enum ShowResult;
    static constexpr std::array<std::pair<ShowResult, std::string_view>, 3> entries{{
        {Failed, "failed"},
        {Skipped, "skipped"},
        {Finished, "finished"},
    }};
    return entries;
}

}  // namespace platform
