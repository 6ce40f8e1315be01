/*
 * Exercises platform::Notification when listeners change the subscriptions from inside a raise.
 * One test removes and adds other listeners, the second removes the listener that is running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine/Notification.h"

namespace {

// Listeners may come and go while a raise runs, as the game's goals do.
TEST(Notification, ARaiseCallsWhoWasSubscribedWhenItBeganAndIsStill) {
    platform::Notification<> notification;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, whose lambda captures it by reference; it holds the
    // real token by the time raise runs.
    platform::Notification<>::Token second = 0;
    const auto first = notification.subscribe([&] {
        calls.push_back("first");
        notification.unsubscribe(second);
        notification.subscribe([&] { calls.push_back("late"); });
    });
    second = notification.subscribe([&] { calls.push_back("second"); });
    EXPECT_TRUE(notification.hasListeners());
    notification.raise();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});

    notification.unsubscribe(first);
    // Removing a token that is already gone has to be harmless.
    notification.unsubscribe(first);
    calls.clear();
    notification.raise();
    EXPECT_EQ(calls, std::vector<std::string>{"late"});
    notification.clear();
    EXPECT_FALSE(notification.hasListeners());
}

TEST(Notification, AListenerMayUnsubscribeItselfWhileItRuns) {
    platform::Notification<int> notification;
    int seen = 0;
    platform::Notification<int>::Token token = 0;
    // The text is read after the unsubscribe, so the running callable must outlive its own
    // removal; 5 + 100 gives 105.
    token = notification.subscribe([&, text = std::string(100, 'x')](int value) {
        notification.unsubscribe(token);
        seen = value + static_cast<int>(text.size());
    });
    notification.raise(5);
    // A listener still subscribed would make seen 106.
    notification.raise(6);
    EXPECT_EQ(seen, 105);
    EXPECT_FALSE(notification.hasListeners());
}

}  // namespace
