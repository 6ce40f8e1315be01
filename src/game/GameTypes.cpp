#include "game/GameTypes.h"

#include "ads/promo/AutoType.h"
#include "ads/promo/TavrenAutoType.h"
#include "game/flow/DontDestroyOnLoad.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/SplashScene.h"
#include "game/flow/StayAwake.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

void registerGameTypes(platform::TypeRegistry& registry) {
    registry.add<SplashScene>("SplashScene");
    registry.add<LoadingScene>("LoadingScene");
    registry.add<DontDestroyOnLoad>("DontDestroyOnLoad");
    registry.add<StayAwake>("StayAwake");
    registry.add<ads::TavrenAutoType>("TavrenAutoType");
    registry.add<ads::AutoType>("AutoType");
}

}  // namespace game
