#pragma once

#include <memory>
#include <string>

#include "platform/core/engine/Assets.h"
#include "platform/frontend/visual/ModelLibrary.h"
#include "platform/services/animation/AnimationClips.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/frontend/visual/Material.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace testing_support {

// The clips, materials and models the game loads before any scene, since the levels name them.
inline void loadShippedAssets(TestWorld& world) {
    platform::loadAnimationClips(world.assets(), CS_TEST_ASSETS_DIR "/animations.json");
    platform::Material::loadLibrary(CS_TEST_ASSETS_DIR "/materials.json", world.assets());
    world.assets().add(std::string(platform::ModelLibrary::AssetName),
                       std::make_shared<platform::ModelLibrary>(CS_TEST_ASSETS_DIR "/models"));
}

// The game's own "GamePlay" at `level`, loaded as the game loads it (clips and materials first,
// since the levels name them) and stepped once, so the level is live; false when it fails to load.
inline bool loadShippedGamePlay(TestWorld& world, int level) {
    world.usePrefs();
    world.prefs().setInt("level", level);
    loadShippedAssets(world);
    world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
    if (!world.scenes().loadNow("GamePlay")) return false;
    world.step();
    return true;
}

// The game's own "GamePlay" with every level waiting inactive, as it loads before a level is
// chosen; false when it fails to load.
inline bool loadShippedLevels(TestWorld& world) {
    world.usePrefs();
    loadShippedAssets(world);
    world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
    return world.scenes().loadNow("GamePlay");
}

}  // namespace testing_support
