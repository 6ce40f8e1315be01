#pragma once

#include "game/tasks/PlacementTarget.h"

namespace game {

// The four glass panes of a crane job.
class PlaceThings2 : public PlacementTarget {
public:
    PlaceThings2();

    static void describe(platform::TypeBuilder<PlaceThings2>& type);
};

}  // namespace game
