/*
 * Keeps contact pairs as 64-bit keys and compares the running step's with the last one's.
 */
#include "platform/services/physics/detail/ContactTracker.h"

#include <algorithm>

namespace platform::detail {

std::uint64_t ContactTracker::key(std::uint32_t a, std::uint32_t b) {
    // Smaller id first, so (7, 3) and (3, 7) share one key.
    if (a > b) std::swap(a, b);
    return (std::uint64_t{a} << 32) | b;
}

bool ContactTracker::wasTouching(std::uint64_t pair) const {
    return std::binary_search(previous_.begin(), previous_.end(), pair);
}

bool ContactTracker::touch(std::uint64_t pair) {
    current_.push_back(pair);
    // A pair is touched once per contact point; enteredNow_ keeps later points from entering
    // again.
    if (wasTouching(pair) || std::find(enteredNow_.begin(), enteredNow_.end(), pair) != enteredNow_.end())
        return false;
    enteredNow_.push_back(pair);
    return true;
}

void ContactTracker::endStep() {
    // wasTouching needs previous_ sorted for its binary search.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    previous_.swap(current_);
    current_.clear();
    enteredNow_.clear();
}

void ContactTracker::forget(std::uint32_t id) {
    std::erase_if(previous_, [id](std::uint64_t pair) {
        return static_cast<std::uint32_t>(pair >> 32) == id || static_cast<std::uint32_t>(pair) == id;
    });
}

}  // namespace platform::detail
