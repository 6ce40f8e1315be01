/*
 * Runs raw bytes through the animation clip and material library readers, which take a path, so
 * each input is first written to a file. The directories are static and reused from input to
 * input, while the Assets are new for each one. An exception other than the reader's own error
 * type escapes to the caller.
 */
#include "harnesses/Support.h"

#include "platform/core/engine/Assets.h"
#include "platform/frontend/visual/Material.h"
#include "platform/services/animation/AnimationClips.h"
#include "support/TestWorld.h"

namespace fuzzing {

void animations(Bytes input) {
    static const testing_support::TempDir dir;
    dir.write("animations.json", textOf(input));
    platform::Assets assets;
    try {
        platform::loadAnimationClips(assets, dir.file("animations.json"));
    } catch (const platform::AnimationClipError&) {
    }
}

// The library's folder holds one small picture, so a material's "texture" has one to find.
void materials(Bytes input) {
    static const testing_support::TempDir dir;
    // A static initialiser runs once, so the picture is copied for the first input and stays for
    // later ones.
    static const bool hasPicture = [] {
        dir.write("tile.png", fileText(CS_FUZZ_ASSETS_DIR "/feeds/tavrenstudioads/img/quarryhauler_icon.png"));
        return true;
    }();
    (void)hasPicture;
    dir.write("materials.json", textOf(input));
    platform::Assets assets;
    try {
        platform::Material::loadLibrary(dir.file("materials.json"), assets);
    } catch (const platform::MaterialError&) {
    }
}

}  // namespace fuzzing
