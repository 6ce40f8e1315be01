#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "ads/mediation/MediationWorld.h"
#include "ads/native/NativePanelScene.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"

namespace native_testing {

// Ads as the SDK hands them over; without assets, with every text and picture filled in.
inline std::shared_ptr<platform::NativeAppInstallAd> appInstall(
    platform::NativeAppInstallAssets assets = {
        "App", "App body", "Install", "Store", "Free", 4, picture(8, 8), picture(2, 2), {picture(320, 180)}}) {
    return std::make_shared<platform::NativeAppInstallAd>(std::move(assets));
}

inline std::shared_ptr<platform::NativeContentAd> content(
    platform::NativeContentAssets assets = {
        "News", "News body", "Paper", "Read", picture(8, 8), picture(2, 2), {picture(320, 180)}}) {
    return std::make_shared<platform::NativeContentAd>(std::move(assets));
}

// The native panels' world: the mediation on the scripted SDK, whose native loader the test
// answers.
class NativeAdTest : public testing::Test {
protected:
    explicit NativeAdTest(bool developmentBuild = false) : ads({}, developmentBuild) {}

    // The native loader reports `ad` loaded; the panels see it in the next frame.
    template <class Ad>
    void deliver(const std::shared_ptr<Ad>& ad) {
        ads.scripted.mobileAds.reportLoaded(ads.scripted.mobileAds.nativeLoader(), ad);
    }
    testing_support::TestWorld& world() { return ads.world; }

    mediation_testing::MediationWorld ads;
};

}  // namespace native_testing
