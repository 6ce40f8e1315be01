#pragma once

#include <cstdint>
#include <vector>

namespace platform::detail {

// Which collider pairs touch, step by step, so that a pair enters once until it separates.
class ContactTracker {
public:
    static std::uint64_t key(std::uint32_t a, std::uint32_t b);

    bool wasTouching(std::uint64_t pair) const;
    // Marks the pair as touching in this step; true when that is new since the last step.
    bool touch(std::uint64_t pair);
    // This step's pairs become the ones to compare the next step with.
    void endStep();
    // A collider left the world: its pairs will enter afresh.
    void forget(std::uint32_t id);

private:
    std::vector<std::uint64_t> previous_;  // sorted
    std::vector<std::uint64_t> current_;
    std::vector<std::uint64_t> enteredNow_;
};

}  // namespace platform::detail
