/*
 * Holds callbacks until deliver() runs them as one batch.
 */
#include "platform/services/simulated_sdks/AdEventQueue.h"

#include <exception>
#include <string>

#include "platform/core/engine/Log.h"

namespace platform {

void AdEventQueue::post(std::function<void()> event) { pending_.push_back(std::move(event)); }

void AdEventQueue::deliver() {
    // Events may post more while they run; taking the batch out first keeps this loop's iterators
    // valid.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& event : due) {
        try {
            event();
        } catch (const std::exception& error) {
            log_.error(std::string("ad event listener: ") + error.what());
        }
    }
}

}  // namespace platform
