// Prefab libraries: files of prefabs a scene lists under "libraries" and uses as its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing::HasSubstr;
using testing_support::TestWorld;

namespace {

class Weight : public Behaviour {
public:
    float kg = 0;
    static void describe(TypeBuilder<Weight>& type) { type.field("kg", &Weight::kg); }
};

// Libraries are written beside the scene files, so a name such as "parts/Loads" stands for a file
// in a subfolder of the scenes folder.
class PrefabLibrary : public ::testing::Test {
protected:
    PrefabLibrary() { world.types().add<Weight>("Weight"); }

    void writeLibrary(const std::string& name, const std::string& json) const {
        world.dir().write("scenes/" + name + ".json", json);
    }
    // Returns -1 when no object has the path, so a missing object fails the comparison instead of
    // crashing. An object that is found must have a Weight.
    float weightOf(const std::string& path) {
        SceneObject* object = world.find(path);
        return object ? object->getComponent<Weight>()->kg : -1;
    }
    // Loads a scene using `libraries` and returns its one error line ("" when it loaded).
    std::string loadError(const std::string& libraries, const std::string& objects = "[]") {
        // Both arguments are pasted in as raw JSON and bring their own brackets, which lets a case
        // pass something that isn't a list.
        world.writeScene("Site", R"({"libraries": )" + libraries + R"(, "objects": )" + objects + "}");
        const bool loaded = world.scenes().loadNow("Site");
        const auto errors = world.errors();
        // A failed load must log an error and a successful one must not.
        EXPECT_EQ(loaded, errors.empty());
        return errors.empty() ? std::string() : errors.back();
    }

    TestWorld world;
};

TEST_F(PrefabLibrary, PrefabsOfSeveralLibrariesBuildTheScene) {
    std::string filler;  // a library of a level's size, not only a few lines
    for (int i = 0; i < 500; ++i) filler += "\"Spare" + std::to_string(i) + "\": {\"name\": \"Spare\"},\n";
    writeLibrary("parts/Loads", R"({"prefabs": {)" + filler + R"(
        "Load": {"name": "Load", "components": [{"type": "Weight", "kg": 5}]},
        "Pallet": {"name": "Pallet", "children": [{"prefab": "Load"}, {"prefab": "Load", "name": "Top"}]}}})");
    // A library's prefab may use another library's, and the scene's own prefabs may use both.
    writeLibrary("Yard", R"({"prefabs": {
        "Yard": {"name": "Yard", "children": [{"prefab": "Pallet"}, {"prefab": "Heavy"}]}}})");
    // The Yard library uses Heavy, which the scene defines, while Heavy builds on Load from the
    // other library. Names therefore have to be looked up across the libraries and the scene
    // together, not file by file. Heavy gives a new kg for the Weight it gets from Load, 40 in
    // place of 5.
    world.writeScene("Site", R"({"libraries": ["parts/Loads", "Yard"],
        "prefabs": {"Heavy": {"prefab": "Load", "name": "Heavy", "components": [{"type": "Weight", "kg": 40}]}},
        "objects": [{"prefab": "Yard", "position": [1, 0, 0]}]})");
    ASSERT_TRUE(world.scenes().loadNow("Site")) << world.logText();

    EXPECT_EQ(weightOf("Yard/Pallet/Load"), 5);
    EXPECT_EQ(weightOf("Yard/Pallet/Top"), 5);
    EXPECT_EQ(weightOf("Yard/Heavy"), 40);
    EXPECT_EQ(world.find("Yard")->transform().position().x, 1);
}

TEST_F(PrefabLibrary, FaultsNameTheFileAndPlace) {
    writeLibrary("Broken", "{\"prefabs\": {\n  \"A\": [1,}\n}}");
    writeLibrary("Stray", R"({"prefabs": {}, "objects": []})");
    // Box has text where a number belongs. The fault comes out when an object uses Box, here
    // through Crate, and the message gives the object's path in the scene but names the library as
    // its source.
    writeLibrary("Shapes", R"({"prefabs": {"Box": {"name": "Box", "components": [{"type": "Weight", "kg": "heavy"}]},
                                           "Crate": {"name": "Crate", "children": [{"prefab": "Box"}]}}})");
    // Defines Box a second time, which matters when this library is listed together with Shapes.
    writeLibrary("Again", R"({"prefabs": {"Box": {}}})");
    const std::string dir = world.dir().file("scenes");
    // Each error is a fragment to be found in the logged message. A name that climbs out of the
    // folder or is an absolute path is rejected as a name, unlike "Missing", which is well formed
    // and fails at reading. Faults inside a library name both its file and the scene that lists
    // it.
    const struct {
        std::string libraries, objects, error;
    } cases[] = {
        {R"(["Missing"])", "[]", "cannot read the library " + dir + "/Missing.json (No such file or directory)"},
        {R"(["../Site"])", "[]", "\"libraries\": \"../Site\" is not a library name"},
        {R"(["/etc/passwd"])", "[]", "\"libraries\": \"/etc/passwd\" is not a library name"},
        {R"("Shapes")", "[]", "\"libraries\" must be a list of library names"},
        {R"(["Shapes", "Shapes"])", "[]", dir + "/Shapes.json is listed twice"},
        {R"(["Broken"])", "[]", dir + "/Broken.json (a library of " + dir + "/Site.json): malformed JSON at line 2"},
        {R"(["Stray"])", "[]", dir + "/Stray.json (a library of " + dir + "/Site.json): unknown key \"objects\""},
        {R"(["Shapes", "Again"])", "[]", "the prefab \"Box\" is also defined in " + dir + "/Shapes.json"},
        {R"(["Shapes"])", R"([{"name": "Root", "children": [{"prefab": "Crate"}]}])",
         "object \"Root/Crate/Box\" (from " + dir + "/Shapes.json), component \"Weight\", field \"kg\""},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(loadError(c.libraries, c.objects), HasSubstr(c.error)) << c.libraries;
    }
    // A scene's own prefab of a library's name is a clash too.
    world.writeScene("Own", R"({"libraries": ["Shapes"], "prefabs": {"Crate": {}}, "objects": []})");
    EXPECT_FALSE(world.scenes().loadNow("Own"));
    // Here the scene's own file is named as the other place of definition.
    EXPECT_THAT(world.errors().back(), HasSubstr("the prefab \"Crate\" is also defined in " + dir + "/Own.json"));
}

TEST_F(PrefabLibrary, AnEditedLibraryIsReadAgain) {
    writeLibrary("Loads", R"({"prefabs": {"Load": {"name": "Load", "components": [{"type": "Weight", "kg": 5}]}}})");
    world.writeScene("Site", R"({"libraries": ["Loads"], "objects": [{"prefab": "Load"}]})");
    ASSERT_TRUE(world.scenes().loadNow("Site"));
    // The same file is overwritten between two loads in one world. A library kept in memory from
    // the first load would still give 5. The value 12.5 is exact in a float, so it can be compared
    // directly.
    writeLibrary("Loads", R"({"prefabs": {"Load": {"name": "Load", "components": [{"type": "Weight", "kg": 12.5}]}}})");
    ASSERT_TRUE(world.scenes().loadNow("Site"));
    EXPECT_EQ(weightOf("Load"), 12.5f);
}

}  // namespace
