/*
 * Tests which URLs the device hands to its opener and how a quit request travels. The fixture
 * replaces the opener, the quit callback and the log sink with recorders, while the other cases
 * use an installed engine to check the real wiring and the behaviour without an opener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frontend/install/Install.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"

using namespace platform;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    DeviceTest() {
        log.addSink([this](const std::string& line) { lines.push_back(line); });
        device.setUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    Log log;
    bool quitAsked = false;
    // Built from log, which therefore has to be declared before it.
    Device device{log, [this] { quitAsked = true; }};
    std::vector<std::string> opened;
    std::vector<std::string> lines;
};

TEST_F(DeviceTest, OpensWebAndStoreUrlsOnly) {
    // The upper-case scheme shows that schemes are compared without regard to case.
    const std::vector<std::string> allowed{"http://example.test/a", "HTTPS://example.test/b",
                                           "market://details?id=com.tavren.sample"};
    for (const auto& url : allowed) device.openURL(url);
    EXPECT_EQ(opened, allowed);
    EXPECT_TRUE(lines.empty());

    // A refused URL leaves one error line and does not reach the opener, including the empty one
    // and one that merely contains "http:" further on.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "example.test/page", "-x http://a"})
        device.openURL(url);
    EXPECT_EQ(opened.size(), allowed.size());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "[0.000] error: openURL: refused 'file:///etc/passwd': only http, https and market URLs are opened");
}

TEST_F(DeviceTest, QuitAsksTheEngineToStop) {
    device.quit();
    EXPECT_TRUE(quitAsked);
    Engine engine;
    platform::install(engine);
    engine.device().quit();
    EXPECT_TRUE(engine.quitRequested());
}

TEST(DeviceDefaults, WithoutAnOpenerUrlsAreOnlyLogged) {
    Engine engine;
    platform::install(engine);
    std::vector<std::string> lines;
    engine.log().addSink([&](const std::string& line) { lines.push_back(line); });
    engine.device().openURL("https://example.test/");
    EXPECT_EQ(lines, std::vector<std::string>{"[0.000] Not opening URL on this run: https://example.test/"});
}

}  // namespace
