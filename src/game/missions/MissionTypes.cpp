#include "game/missions/MissionTypes.h"

#include "game/missions/CountedGoal.h"
#include "game/missions/EndMission1.h"
#include "game/missions/EndMissionNext.h"
#include "game/missions/Level4particle.h"
#include "game/missions/Mission1Comp.h"
#include "game/missions/RemoveBlack.h"
#include "game/missions/ShowFloor.h"
#include "game/missions/StartMission.h"
#include "game/missions/StartMission10.h"
#include "game/missions/StartMissiontemp.h"
#include "game/missions/StartMovie.h"
#include "game/missions/StopLevel3.h"
#include "game/missions/StopMovie.h"
#include "game/missions/endpart1.h"
#include "game/missions/startLevel5.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

void addMissionTypes(platform::TypeRegistry& types) {
    // Mission triggers and cut-scenes.
    types.add<StartMission>("StartMission");
    types.add<StartMission10>("StartMission10");
    types.add<startLevel5>("startLevel5");
    types.add<StartMissiontemp>("StartMissiontemp");
    types.add<EndMission1>("EndMission1");
    types.add<EndMissionNext>("EndMissionNext");
    types.add<endpart1>("endpart1");
    types.add<ShowFloor>("ShowFloor");
    types.add<Level4particle>("Level4particle");
    types.add<StartMovie>("StartMovie");
    types.add<StopMovie>("StopMovie");
    types.add<StopLevel3>("StopLevel3");
    types.add<RemoveBlack>("RemoveBlack");
    // The demolition goal, counting the fracturing chunks' detach requests.
    types.add<Mission1Comp>("Mission1Comp");
    // The end of a job its own behaviour leaves open, counted from scene data.
    types.add<CountedGoal>("CountedGoal");
}

}  // namespace game
