#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ads/mediation/TavrenSdk.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/ScriptedMobileAds.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/settings/Settings.h"
#include "support/TestWorld.h"

namespace mediation_testing {

inline const std::string RunningApp = "com.tavren.constructionsite";

// A promotion panel that never fetches its feed (its behaviour starts disabled, and the feeds
// host is no web address), so the promotion shows nothing and the tests make no traffic.
inline const std::string PromoPrefab = R"("promo": { "name": "Promo", "components": [ { "type": "Canvas" } ],
    "children": [ { "name": "Panel", "components": [ { "type": "CanvasGroup" }, { "type": "CrossPromo", "enabled": false } ] } ] })";

// A headless world on the scripted ad back ends, running as the game's Android build.
class MediationWorld {
public:
    explicit MediationWorld(const std::vector<std::string>& settings = {}, bool developmentBuild = false)
        : scripted(world.system<platform::Ads>().useScripted()) {
        auto values = world.settings();
        values.set("feeds.host=test://feeds");
        for (const auto& setting : settings) values.set(setting);
        world.setSettings(values);
        world.device().setIdentity({RunningApp, developmentBuild, platform::PlatformKind::Android});
    }

    // Scene `name` with one TavrenSdk object "Ads" whose component has `fields` (JSON members),
    // followed by `objects` (JSON objects, each with a leading comma).
    void writeSdkScene(const std::string& name, const std::string& fields, const std::string& objects = "") {
        world.writeScene(name, R"({ "prefabs": { )" + PromoPrefab + R"( }, "objects": [
            { "name": "Ads", "components": [ { "type": "TavrenSdk", "TavrenCrossPromo": { "prefab": "promo" }, )" +
                                   fields + " } ] }" + objects + " ] }");
    }
    // Loads such a scene and runs its first frame.
    void loadSdk(const std::string& fields) {
        writeSdkScene("Ads", fields);
        world.scenes().loadNow("Ads");
        world.step();
    }
    ads::TavrenSdk& sdk() { return *ads::TavrenSdk::Instance(); }

    // The log from line `from` on, without the time stamps.
    std::vector<std::string> messages(size_t from = 0) const {
        std::vector<std::string> result;
        for (size_t i = from; i < world.lines().size(); ++i) {
            const std::string& line = world.lines()[i];
            result.push_back(line.substr(line.find("] ") + 2));
        }
        return result;
    }
    size_t mark() const { return world.lines().size(); }
    int calls(const std::string& call) const {
        const auto& made = scripted.mobileAds.calls();
        return static_cast<int>(std::count(made.begin(), made.end(), call));
    }

    testing_support::TestWorld world;
    platform::ScriptedAds scripted;
};

}  // namespace mediation_testing
