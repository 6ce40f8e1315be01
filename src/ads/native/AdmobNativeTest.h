#pragma once

#include <string>
#include <vector>

#include "ads/native/NativeAdRequester.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"

namespace ads {

// A test row: asks for a content and an app-install ad of the studio's own unit, shows nothing
// and registers up to seven scene objects as the views of an arrived app-install ad.
class AdmobNativeTest : public platform::Behaviour {
public:
    AdmobNativeTest();

    // The studio's own native unit, setting ads.googlePlay.nativeTestId.
    const std::string AdUnitID;
    std::vector<platform::Handle<platform::SceneObject>> Cubes;

    void Request();

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(platform::TypeBuilder<AdmobNativeTest>& type);

private:
    NativeAdRequester requester;
};

}  // namespace ads
