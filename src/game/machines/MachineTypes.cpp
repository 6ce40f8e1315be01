/*
 * Registers the machine components with the type registry, each under a string equal to its class
 * name.
 */
#include "game/machines/MachineTypes.h"

#include "game/machines/AttachOnCollision_QR2.h"
#include "game/machines/CraneControl_QR2.h"
#include "game/machines/DriveMarker.h"
#include "game/machines/ExcavatorControl.h"
#include "game/machines/FallDown.h"
#include "game/machines/HookFeedback.h"
#include "game/machines/LandingGuide.h"
#include "game/machines/MachineCamera.h"
#include "game/machines/MachineControls.h"
#include "game/machines/MachineSelector.h"
#include "game/machines/Notice.h"
#include "game/machines/PlayerFollower.h"
#include "game/machines/Ponit.h"
#include "game/machines/PoseReport.h"
#include "game/machines/RopeEnd.h"
#include "game/machines/Rotate.h"
#include "game/machines/TrackPath.h"
#include "game/machines/VehicleDriver.h"
#include "game/machines/WheelMover.h"

namespace game {

// A new component needs its header above and a line here. MotorSound has none because it is a
// plain helper held by a machine, not a Behaviour.
void addMachineTypes(platform::TypeRegistry& types) {
    // The string is separate from the C++ name: renaming a class leaves its registered name as it
    // was, and changing the string changes the name the registry knows. Odd spellings such as
    // Ponit therefore have to stay the same wherever the type is asked for by name.
    types.add<CraneControl_QR2>("CraneControl_QR2");
    types.add<AttachOnCollision_QR2>("AttachOnCollision_QR2");
    types.add<ExcavatorControl>("ExcavatorControl");
    types.add<WheelMover>("WheelMover");
    types.add<FallDown>("FallDown");
    types.add<TrackPath>("TrackPath");
    types.add<Rotate>("Rotate");
    types.add<PlayerFollower>("PlayerFollower");
    types.add<Ponit>("Ponit");
    types.add<VehicleDriver>("VehicleDriver");
    types.add<DriveMarker>("DriveMarker");
    types.add<RopeEnd>("RopeEnd");
    types.add<LandingGuide>("LandingGuide");
    types.add<PoseReport>("PoseReport");
    types.add<MachineControls>("MachineControls");
    types.add<MachineSelector>("MachineSelector");
    types.add<MachineCamera>("MachineCamera");
    types.add<Notice>("Notice");
    types.add<HookFeedback>("HookFeedback");
}

}  // namespace game
