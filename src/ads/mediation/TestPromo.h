#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/TypeRegistry.h"

namespace ads {

// A test screen's buttons for the promotion interstitial: they act on the first active one.
class TestPromo : public platform::Behaviour {
public:
    void btnTavrenShowAds();
    void btnTavrenRequestAds();

    static void describe(platform::TypeBuilder<TestPromo>& type);
};

}  // namespace ads
