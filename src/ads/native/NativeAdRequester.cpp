/*
 * Creates a loader for each request and turns its callbacks into stored ads and raised flags,
 * which the owner reads through arrivals() in its own time. Loaders, arrivals and the failure
 * handler live in one shared state that callbacks reach only through a weak pointer.
 */
#include "ads/native/NativeAdRequester.h"

#include <algorithm>

#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/MobileAds.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Log.h"

namespace ads {

// `onFailed` is called without a check, so it must not be empty.
NativeAdRequester::NativeAdRequester(std::function<void(Arrivals&)> onFailed)
    : state_(std::make_shared<State>(State{{}, std::move(onFailed), {}, {}})) {}

void NativeAdRequester::request(platform::NativeAdType kind, const std::string& adUnit) {
    if (kind == platform::NativeAdType::CustomTemplate) return;
    platform::Engine& engine = platform::Engine::current();
    // A callback only notes its loader as reported; the loader is released here, at the next
    // request, and not by the callback it is still running.
    std::erase_if(state_->loaders, [&](const auto& loader) {
        return std::ranges::find(state_->reported, loader.get()) != state_->reported.end();
    });
    // Cleared together with the loaders, because a new loader could get the address of a released
    // one and would then count as reported too early.
    state_->reported.clear();

    const bool appInstall = kind == platform::NativeAdType::AppInstall;
    auto loader = engine.system<platform::Ads>().mobileAds().createNativeLoader(
        adUnit, {.appInstall = appInstall, .content = !appInstall, .customTemplateIds = {}});
    // A shared pointer here would form a cycle, state to loader to callback to state, and keep all
    // of them alive.
    const std::weak_ptr<State> weak = state_;
    const platform::NativeAdLoader* self = loader.get();
    // Wraps each action so that the loader is marked as reported before the action runs, even when
    // the ad delivered is null. `self` is only compared as an address, never followed.
    auto done = [weak, self, &log = engine.log()](auto&& action) {
        return [weak, self, &log, action](const auto& delivered) {
            const auto state = weak.lock();
            if (!state) return;
            state->reported.push_back(self);
            action(*state, log, delivered);
        };
    };
    if (appInstall)
        loader->onAppInstallAdLoaded.add(done([](State& state, platform::Log& log, const auto& ad) {
            if (!ad) return;
            log.info("App install ad loaded.");
            state.arrivals.appInstallAd = ad;
            state.arrivals.appInstallAdLoaded = true;
        }));
    else
        loader->onContentAdLoaded.add(done([](State& state, platform::Log& log, const auto& ad) {
            if (!ad) return;
            log.info("Content ad loaded.");
            state.arrivals.contentAdLoaded = true;
            state.arrivals.contentAd = ad;
        }));
    loader->onFailedToLoad.add(done([](State& state, platform::Log& log, const std::string& message) {
        log.info("Native ad failed to load: " + message);
        state.onFailed(state.arrivals);
    }));
    // The callbacks are attached by now, so a result delivered during load() is not lost.
    loader->load({});
    state_->loaders.push_back(std::move(loader));
}

}  // namespace ads
