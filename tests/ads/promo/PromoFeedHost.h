#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/device/Device.h"
#include "platform/services/net/Http.h"
#include "platform/services/net/LoopbackServer.h"
#include "platform/core/settings/Settings.h"
#include "support/TestWorld.h"

namespace promo_testing {

inline const std::string RunningApp = "com.tavren.constructionsite";

// One game of a test feed; its title is its name, its picture "/img/<name>.png".
struct FeedGame {
    std::string id;
    std::string name;
    bool runningApp = false;
};

// A feed host on loopback: the tests write the files it serves and read what was asked of it.
// Any "/img/*.png" is a real picture unless the test wrote that path itself; "/slow/*" is one
// that takes 0.6 s.
class FeedHost {
public:
    FeedHost() {
        host_.server.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            requests_.push_back(request.path);
            if (request.path.starts_with("/slow/")) {
                std::this_thread::sleep_for(std::chrono::milliseconds(600));
                response.set_content(picture_, "image/png");
            } else if (auto file = files_.find(request.path); file != files_.end())
                response.set_content(file->second, "text/xml");
            else if (request.path.starts_with("/img/"))
                response.set_content(picture_, "image/png");
            else
                response.status = 404;
        });
        host_.start();
    }

    void write(const std::string& path, const std::string& body) {
        std::lock_guard lock(mutex_);
        files_[path] = body;
    }
    void remove(const std::string& path) {
        std::lock_guard lock(mutex_);
        files_.erase(path);
    }
    int requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(requests_.begin(), requests_.end(), path));
    }
    std::string url(const std::string& path) const { return host_.url(path); }

    // <count id="..."/> for each of `counts`, then the games.
    std::string feed(const std::vector<std::string>& counts, const std::vector<FeedGame>& games) const {
        std::string xml = "<?xml version=\"1.0\"?>\n<games>\n";
        for (const auto& count : counts) xml += "  <count id=\"" + count + "\"/>\n";
        for (const auto& game : games)
            xml += "  <game id=\"" + game.id + "\"><promoText>" + game.name + "</promoText><thumbURL>" +
                   pictureUrl(game.name) + "</thumbURL><Link>" + storeLink(game) + "</Link></game>\n";
        return xml + "</games>\n";
    }
    std::string pictureUrl(const std::string& name) const { return url("/img/" + name + ".png"); }
    static std::string storeLink(const FeedGame& game) {
        return "https://store.example.test/details?id=" + (game.runningApp ? RunningApp : "com.other." + game.name);
    }

private:
    std::string picture_ = [] {
        std::ifstream in(CS_TEST_ASSETS_DIR "/feeds/tavrenstudioads/img/quarryhauler_icon.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> requests_;
    net_testing::LoopbackServer host_;
};

// A test world whose feeds host is `host`, running as the game on Android, whose opened URLs go
// to `opened`, and whose downloads land in the first frame that begins after they start.
inline void useFeedHost(testing_support::TestWorld& world, const FeedHost& host, std::vector<std::string>* opened) {
    auto settings = world.settings();
    settings.set("feeds.host=" + host.url(""));
    world.setSettings(settings);
    world.device().setIdentity({RunningApp, false, platform::PlatformKind::Android});
    world.device().setUrlOpener([opened](const std::string& url) { opened->push_back(url); });
    world.system<platform::Http>().setWaitForTransfers(true);
}

}  // namespace promo_testing
