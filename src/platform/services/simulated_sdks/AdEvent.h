#pragma once

#include <functional>
#include <vector>

namespace platform {

// One event of an ad object: listeners are added, never removed, and all run on every raise in
// the order they were added (the game attaches a set per request, and each set runs).
template <class... Args>
class AdEvent {
public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }

    void raise(Args... args) const {
        // A listener may add another; that one waits for the next raise.
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace platform
