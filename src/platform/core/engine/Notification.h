#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A list of listeners that a class raises, C# event style: subscribe returns a token that
// unsubscribes. A raise calls the listeners subscribed when it began, in subscription order,
// skipping any that a listener unsubscribed meanwhile; one subscribed during a raise is first
// called by the next raise.
template <class... Args>
class Notification {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token subscribe(Listener listener) {
        const Token token = nextToken_++;
        listeners_.push_back({token, std::make_shared<Listener>(std::move(listener))});
        return token;
    }
    // An unknown or already used token does nothing.
    void unsubscribe(Token token) {
        std::erase_if(listeners_, [token](const Entry& entry) { return entry.token == token; });
    }
    bool hasListeners() const { return !listeners_.empty(); }
    void clear() { listeners_.clear(); }

    void raise(Args... args) {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot)
            if (subscribed(entry.token)) (*entry.listener)(args...);
    }

private:
    struct Entry {
        Token token;
        // Shared, so a listener that unsubscribes itself is not destroyed while it runs.
        std::shared_ptr<Listener> listener;
    };

    bool subscribed(Token token) const {
        return std::any_of(listeners_.begin(), listeners_.end(), [token](const Entry& entry) { return entry.token == token; });
    }

    std::vector<Entry> listeners_;
    Token nextToken_ = 1;
};

}  // namespace platform
