/*
 * Gives each show result its lower-case word; a value outside the enumerators also comes out as
 * "finished".
 */
#include "platform/ads/OrviaAds.h"

namespace platform {

std::string_view showResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "failed";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Finished:
            break;
    }
    return "finished";
}

}  // namespace platform
