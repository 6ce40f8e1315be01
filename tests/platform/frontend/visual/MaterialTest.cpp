/*
 * Covers how a material gets from a JSON library file to a renderer. Material::loadLibrary fills
 * an Assets store by name, scene data picks materials from such a store through the MeshRenderer
 * component, and a renderer can take a copy of its own to recolour. Library tests expect faults as
 * MaterialError, while scene tests expect a refused load and a message in the world's log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/image/Texture.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

using platform::Material;
using platform::MaterialError;
using testing::HasSubstr;
using testing_support::TempDir;

// Writes a picture with four bytes a pixel, each of them 200; a row is width * 4 bytes with no
// padding. The assertion sits in a helper, so a failed write ends the helper but not the test that
// called it.
void writePng(const TempDir& dir, const std::string& name, int width, int height) {
    const std::vector<std::uint8_t> pixels(static_cast<size_t>(width * height * 4), 200);
    ASSERT_TRUE(stbi_write_png(dir.file(name).c_str(), width, height, 4, pixels.data(), width * 4));
}

TEST(MaterialLibrary, ReadsColoursAndTexturesByName) {
    TempDir dir;
    // Width and height differ, so swapping the two on the way in would show in the checks below.
    writePng(dir, "planks.png", 4, 2);
    dir.write("materials.json", R"({"materials": {
        "yellow": {"color": [1, 0.8, 0]},
        "glass": {"color": [0.5, 0.7, 0.9, 0.4], "texture": "planks.png"}}})");
    platform::Assets assets;
    Material::loadLibrary(dir.file("materials.json"), assets);

    const auto yellow = assets.find<Material>("yellow");
    ASSERT_TRUE(yellow);
    // Three numbers in the file leave alpha at 1; glass below gives a fourth, 0.4.
    EXPECT_EQ(yellow->color, (platform::Color{1, 0.8f, 0, 1}));
    EXPECT_FALSE(yellow->texture);
    const auto glass = assets.find<Material>("glass");
    ASSERT_TRUE(glass && glass->texture);
    EXPECT_EQ(glass->color.a, 0.4f);
    EXPECT_EQ(glass->texture->width(), 4);
    EXPECT_EQ(glass->texture->height(), 2);
}

TEST(MaterialLibrary, FaultsNameTheFileAndTheMaterial) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{", "malformed JSON at line 1: "},
        {R"({"yellow": {}})", "expected {\"materials\""},
        {R"({"materials": {"a": [1, 0, 0]}})", "material \"a\": expected an object"},
        {R"({"materials": {"a": {"color": [1, 0]}}})", "material \"a\": color: expected [r, g, b]"},
        {R"({"materials": {"a": {"colour": [1, 0, 0]}}})", "material \"a\": unknown key 'colour'"},
        {R"({"materials": {"a": {"texture": "missing.png"}}})", "material \"a\": texture: cannot read"},
        {R"({"materials": {"a": {"texture": "junk.png"}}})", "material \"a\": texture 'junk.png': not a picture"},
    };
    // A fresh folder and store for each fault keep one case from feeding the next. The junk
    // picture is written each time, though just the last case names it.
    for (const auto& fault : cases) {
        TempDir dir;
        dir.write("junk.png", "not a picture");
        dir.write("materials.json", fault.text);
        platform::Assets assets;
        try {
            Material::loadLibrary(dir.file("materials.json"), assets);
            ADD_FAILURE() << "no error for " << fault.text;
        } catch (const MaterialError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault.message)) << fault.text;
            EXPECT_THAT(error.what(), HasSubstr(dir.file(""))) << fault.text;
        }
    }
    platform::Assets assets;
    EXPECT_THROW(Material::loadLibrary("/nonexistent/materials.json", assets), MaterialError);
}

// The game's own file loads, so every scene may use its names.
TEST(MaterialLibrary, TheGamesMaterialsLoad) {
    platform::Assets assets;
    Material::loadLibrary(CS_TEST_ASSETS_DIR "/materials.json", assets);
    for (const char* name : {"yellow", "orange", "steel", "ground", "concrete", "glass"})
        EXPECT_TRUE(assets.find<Material>(name)) << name;
}

TEST(MeshRendererData, NamesItsShapeAndMaterialAndRefusesUnknownOnes) {
    testing_support::TestWorld world;
    // Registered by hand, so the scene's asset name resolves with no library file.
    world.assets().add("yellow", std::make_shared<Material>(Material{"yellow", {1, 1, 0, 1}, nullptr}));
    world.writeScene("Good", R"({"scene": "Good", "objects": [{"name": "Tower", "components": [
        {"type": "MeshRenderer", "mesh": "Cylinder", "material": {"asset": "yellow"}}]}]})");
    ASSERT_TRUE(world.scenes().loadNow("Good"));
    const auto* renderer = world.find("Tower")->getComponent<platform::MeshRenderer>();
    EXPECT_EQ(renderer->mesh, platform::PrimitiveShape::Cylinder);
    EXPECT_EQ(renderer->material->name, "yellow");

    world.writeScene("BadMaterial", R"({"scene": "BadMaterial", "objects": [{"name": "Tower", "components": [
        {"type": "MeshRenderer", "material": {"asset": "purple"}}]}]})");
    world.writeScene("BadMesh", R"({"scene": "BadMesh", "objects": [{"name": "Tower", "components": [
        {"type": "MeshRenderer", "mesh": "Cone"}]}]})");
    // A wrong name fails the whole load instead of falling back to a default shape or material;
    // both messages are then looked for in the one log.
    EXPECT_FALSE(world.scenes().loadNow("BadMaterial"));
    EXPECT_FALSE(world.scenes().loadNow("BadMesh"));
    const std::string log = world.logText();
    EXPECT_THAT(log, HasSubstr("no asset named \"purple\""));
    EXPECT_THAT(log, HasSubstr("field \"mesh\": expected one of Box, Cylinder, Sphere, Plane"));
}

TEST(MeshRendererData, AnOwnMaterialIsACopyMadeOnceAndASwappedInOneIsSharedAgain) {
    const auto shared = std::make_shared<Material>(Material{"stone", {0.5f, 0.5f, 0.5f, 1}, nullptr});
    platform::MeshRenderer renderer;
    renderer.material = shared;
    // own refers to the renderer's private copy, so the red written through it must not reach the
    // shared stone.
    Material& own = renderer.ownMaterial();
    own.color = {1, 0, 0, 1};
    EXPECT_EQ(&renderer.ownMaterial(), &own) << "copied once";
    EXPECT_EQ(own.name, "stone");
    EXPECT_EQ(shared->color, (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    // Putting the shared material back ends the private copy, and the next ownMaterial call has to
    // copy again. Were the renderer to remember just that it had copied once, it would hand out
    // the shared material, and recolouring that would change its other users.
    renderer.material = shared;
    EXPECT_NE(&renderer.ownMaterial(), shared.get());
    platform::MeshRenderer bare;
    EXPECT_EQ(bare.ownMaterial().color, platform::Color{}) << "white without a material";
}

}  // namespace
