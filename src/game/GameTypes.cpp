/*
 * Ties the game's component classes, and those of its ads, to the text names by which a type
 * registry knows them. It is one explicit list, filled in by a single call on the registry the
 * caller passes in. Nothing here creates a component; the function only records types.
 */
#include "game/GameTypes.h"

#include "ads/mediation/Sample.h"
#include "ads/mediation/TavrenSdk.h"
#include "ads/mediation/TavrenServerAds.h"
#include "ads/mediation/TestPromo.h"
#include "ads/promo/AutoType.h"
#include "ads/promo/CrossPromo.h"
#include "ads/promo/PromoIcon2.h"
#include "ads/promo/PromoReport.h"
#include "ads/promo/TavrenAutoType.h"
#include "game/flow/DontDestroyOnLoad.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/SplashScene.h"
#include "game/flow/StayAwake.h"
#include "game/machines/AttachOnCollision_QR2.h"
#include "game/machines/CraneControl_QR2.h"
#include "game/machines/DriveMarker.h"
#include "game/machines/ExcavatorControl.h"
#include "game/machines/FallDown.h"
#include "game/machines/PlayerFollower.h"
#include "game/machines/Ponit.h"
#include "game/machines/PoseReport.h"
#include "game/machines/RopeEnd.h"
#include "game/machines/Rotate.h"
#include "game/machines/TrackPath.h"
#include "game/machines/VehicleDriver.h"
#include "game/machines/WheelMover.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

// No class is picked up by itself: a new one needs its header above and a line here. The caller
// owns the registry, and anything that looks these types up in it must come after this call.
void registerGameTypes(platform::TypeRegistry& registry) {
    registry.add<SplashScene>("SplashScene");
    registry.add<LoadingScene>("LoadingScene");
    registry.add<DontDestroyOnLoad>("DontDestroyOnLoad");
    registry.add<StayAwake>("StayAwake");
    // The ads classes are entered without their namespace, so they share one set of names with the
    // game's own classes.
    registry.add<ads::TavrenAutoType>("TavrenAutoType");
    registry.add<ads::AutoType>("AutoType");
    registry.add<ads::TavrenSdk>("TavrenSdk");
    registry.add<ads::TavrenServerAds>("TavrenServerAds");
    registry.add<ads::Sample>("Sample");
    registry.add<ads::TestPromo>("TestPromo");
    registry.add<ads::CrossPromo>("CrossPromo");
    registry.add<ads::PromoIcon2>("PromoIcon2");
    registry.add<ads::PromoReport>("PromoReport");
    // The names are plain strings, so renaming a class in C++ does not change the name it is
    // registered under. Data that refers to a type by name depends on the string, and the two have
    // to be changed with that in mind.
    registry.add<CraneControl_QR2>("CraneControl_QR2");
    registry.add<AttachOnCollision_QR2>("AttachOnCollision_QR2");
    registry.add<ExcavatorControl>("ExcavatorControl");
    registry.add<WheelMover>("WheelMover");
    registry.add<FallDown>("FallDown");
    registry.add<TrackPath>("TrackPath");
    registry.add<Rotate>("Rotate");
    registry.add<PlayerFollower>("PlayerFollower");
    registry.add<Ponit>("Ponit");
    registry.add<VehicleDriver>("VehicleDriver");
    registry.add<DriveMarker>("DriveMarker");
    registry.add<RopeEnd>("RopeEnd");
    registry.add<PoseReport>("PoseReport");
}

}  // namespace game
