#pragma once

#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/TypeRegistry.h"

namespace ads {

// A button's way between the ad test screens: loads the scene it names.
class AdSceneLink : public platform::Behaviour {
public:
    std::string sceneName;

    void btnOpenScene();

    static void describe(platform::TypeBuilder<AdSceneLink>& type);
};

}  // namespace ads
