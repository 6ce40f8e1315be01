#pragma once

#include "game/tasks/PlacementTarget.h"

namespace game {

// The base and the four rods of a crane job.
class PlaceThings : public PlacementTarget {
public:
    PlaceThings();

    static void describe(platform::TypeBuilder<PlaceThings>& type);
};

}  // namespace game
