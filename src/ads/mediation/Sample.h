#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Text.h"

namespace platform {
class RewardedVideoAd;
}

namespace ads {

// A test screen whose buttons drive the ad mediation and analytics by hand.
class Sample : public platform::Behaviour {
public:
    platform::Handle<platform::Text> text;
    platform::Handle<platform::Text> txtRewarded;
    platform::Handle<platform::SceneObject> pnDone;

    void ButtonClick();
    void resetDone();
    void btnReward();
    void btnShowNative();
    void btnHideNative();
    void btnOpenStore();
    void btnReloadScene();
    void btnLoadNextScene();

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(platform::TypeBuilder<Sample>& type);

private:
    void hearRewards();

    int count = 0;
    // The coins of every rewarded video watched to the end, shown in txtRewarded.
    int money = 0;
    const platform::RewardedVideoAd* rewardsFrom_ = nullptr;
};

}  // namespace ads
