/*
 * Gives each gender its lower-case word; a value outside the enumerators also comes out as
 * "unknown".
 */
#include "platform/ads/Analytics.h"

namespace platform {

std::string_view genderName(Gender gender) {
    switch (gender) {
        case Gender::Male:
            return "male";
        case Gender::Female:
            return "female";
        case Gender::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace platform
