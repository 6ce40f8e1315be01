#include "ads/mediation/TestPromo.h"

#include "ads/promo/CrossPromo.h"
#include "platform/core/engine/Engine.h"

namespace ads {

namespace {

// No promotion in the scenes is a broken test screen: the press ends with an error line.
CrossPromo& firstPromo(const platform::Engine& engine) {
    return platform::Handle<CrossPromo>(engine.findComponent<CrossPromo>()).require();
}

}  // namespace

void TestPromo::btnTavrenShowAds() { firstPromo(engine()).showTavrenAds(); }

void TestPromo::btnTavrenRequestAds() { firstPromo(engine()).requestTavrenAds(); }

void TestPromo::describe(platform::TypeBuilder<TestPromo>& type) {
    type.method("btnTavrenShowAds", &TestPromo::btnTavrenShowAds)
        .method("btnTavrenRequestAds", &TestPromo::btnTavrenRequestAds);
}

}  // namespace ads
