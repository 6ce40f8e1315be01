// Lists: a value of scene data repeated over the entries of a list file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::TestWorld;

namespace {

// Test component whose fields cover the kinds of value a repeated entry can fill: text, a number,
// and a list of references to other objects.
class Tally : public Behaviour {
public:
    std::string label;
    int count = 0;
    std::vector<Handle<SceneObject>> parts;
    // The strings given here are the keys the scene JSON uses, so renaming one means changing Yard
    // and the tables below as well.
    static void describe(TypeBuilder<Tally>& type) {
        type.field("label", &Tally::label).field("count", &Tally::count).field("parts", &Tally::parts);
    }
};

// Three entries over two columns make the last one wrap to a second row. Their order matters: the
// tests expect {number} to count from 1 and "index" from 0, so Blue is number 2 and index 1.
const char* const Crates = R"({"entries": [
    {"name": "Red", "kind": "wood", "weight": 5},
    {"name": "Blue", "kind": "steel", "weight": 7},
    {"name": "Green", "kind": "wood", "weight": 2}]})";

// A board whose parts and children come from the crate list, between two written children.
const char* const Yard = R"({"objects": [
    {"name": "Board", "components": [{"type": "Tally", "parts": [{"forEach": "yard/crates", "repeat": {"ref": "crate{number}"}}]}],
     "children": [
        {"name": "First"},
        {"forEach": "yard/crates", "places": {"columns": 2, "first": [10, 0], "step": [5, -2]},
         "repeat": {"id": "crate{number}", "name": "{name}", "position": [{"entry": "x"}, {"entry": "y"}, {"entry": "index"}],
                    "components": [{"type": "Tally", "label": "{name} of {kind}, {not a name} {", "count": {"entry": "weight"}}]}},
        {"name": "Last"}]}]})";

// Each test gets its own world and scene directory, writes its list and scene files there, then
// loads the scene "Site".
class SceneList : public ::testing::Test {
protected:
    // The type has to be known before any load, because the scenes name "Tally" as a component
    // type.
    SceneList() { world.types().add<Tally>("Tally"); }

    // The name may hold a folder: "yard/crates" becomes scenes/yard/crates.json, the file that a
    // forEach of "yard/crates" reads.
    void writeFile(const std::string& name, const std::string& json) const {
        world.dir().write("scenes/" + name + ".json", json);
    }
    // Gives the names of the direct children in sibling order, so a test can check where the
    // copies were put. The path must lead to an existing object, as the result of find is used at
    // once.
    std::vector<std::string> childrenOf(const std::string& path) {
        std::vector<std::string> names;
        for (const Transform* child : world.find(path)->transform().children())
            names.push_back(child->sceneObject().name());
        return names;
    }
    // Needs an object at the path that carries a Tally. Look it up afresh after each load rather
    // than keeping the reference, since a load replaces the scene's objects.
    Tally& tally(const std::string& path) { return *world.find(path)->getComponent<Tally>(); }
    // Loads `objects` as the scene "Site" and returns its one error line.
    std::string loadError(const std::string& objects) {
        // The argument is pasted in as the value of "objects", so it must be a complete JSON
        // array, brackets included.
        world.writeScene("Site", R"({"objects": )" + objects + "}");
        EXPECT_FALSE(world.scenes().loadNow("Site"));
        const auto errors = world.errors();
        // If the scene loads after all there may be no error line; the placeholder then makes the
        // caller's text match fail readably instead of calling back() on an empty list. Taking the
        // last line also keeps errors of earlier cases in the same world out of the result.
        return errors.empty() ? std::string("(loaded)") : errors.back();
    }

    TestWorld world;
};

TEST_F(SceneList, EachEntryGetsACopyInTheListsOrderWithItsValuesPutIn) {
    writeFile("yard/crates", Crates);
    world.writeScene("Site", Yard);
    ASSERT_TRUE(world.scenes().loadNow("Site")) << world.logText();

    // The copies stand where the forEach stood, so the written children keep their places before
    // and after them.
    EXPECT_THAT(childrenOf("Board"), ElementsAre("First", "Red", "Blue", "Green", "Last"));
    std::vector<std::string> parts;
    for (const auto& part : tally("Board").parts) parts.push_back(part->name());
    // The references use the ids "crate1" to "crate3", which the repetition under "children"
    // creates. They are written before those children in the file, so this also checks that a
    // reference may point forward.
    EXPECT_THAT(parts, ElementsAre("Red", "Blue", "Green"));
    // Places fill row by row from "first", adding "step" per column and row. Blue, index 1, is
    // column 1 of row 0: x = 10 + 5 = 15, y = 0. Green, index 2, is column 0 of row 1: x = 10, y =
    // 0 - 2 = -2. The z value is the index itself.
    EXPECT_EQ(world.find("Board/Blue")->transform().localPosition(), glm::vec3(15, 0, 1));
    EXPECT_EQ(world.find("Board/Green")->transform().localPosition(), glm::vec3(10, -2, 2));
    EXPECT_EQ(tally("Board/Red").label, "Red of wood, {not a name} {") << "braces that name nothing stay";
    EXPECT_EQ(tally("Board/Blue").count, 7) << "an {\"entry\": ...} value keeps its kind";

    // The checked scene is kept only until its list changes; an empty list leaves no copies.
    writeFile("yard/crates", R"({"entries": []})");
    // Only the list file was rewritten, not Site.json, so a result kept from the first load would
    // still show the three crates here.
    ASSERT_TRUE(world.scenes().loadNow("Site")) << world.logText();
    EXPECT_THAT(childrenOf("Board"), ElementsAre("First", "Last"));
    EXPECT_TRUE(tally("Board").parts.empty());
}

// The scene file itself holds no forEach; the repetition sits in a prefab of the library and has
// to be carried out when the scene uses that prefab.
TEST_F(SceneList, APrefabLibraryRepeatsOverAListToo) {
    writeFile("yard/crates", Crates);
    writeFile("yard/Rows", R"({"prefabs": {"Row": {"name": "Row", "children": [
        {"forEach": "yard/crates", "repeat": {"name": "{kind}{number}"}}]}}})");
    world.writeScene("Site", R"({"libraries": ["yard/Rows"], "objects": [{"prefab": "Row"}]})");
    ASSERT_TRUE(world.scenes().loadNow("Site")) << world.logText();
    // Two names in one string are both replaced, and {number} counts entries rather than kinds, so
    // the second wooden crate is wood3.
    EXPECT_THAT(childrenOf("Row"), ElementsAre("wood1", "steel2", "wood3"));
}

// Every fault fails the load with one line naming the scene or list file and the entry.
TEST_F(SceneList, AFaultyListOrRepetitionNamesItsFileAndEntry) {
    // Each case gives a list, the scene's objects and the pieces its error line must contain. The
    // message is split into pieces where text between them, such as a path, is not compared.
    const struct {
        const char* list;  // null: no list file
        const char* objects;
        std::vector<std::string> error;
    } cases[] = {
        {nullptr, R"([{"forEach": "yard/crates", "repeat": {}}])",
         {"Site.json: forEach \"yard/crates\": cannot read the list ", "yard/crates.json (No such file"}},
        {R"({"entries": [)", R"([{"forEach": "yard/crates", "repeat": {}}])",
         {"yard/crates.json (a list of ", "Site.json): malformed JSON at line 1"}},
        {R"({"levels": []})", R"([{"forEach": "yard/crates", "repeat": {}}])",
         {"yard/crates.json (a list of ", "a list holds one JSON object: {\"entries\": [...]}"}},
        {R"({"entries": [{"name": "Red"}, "Blue"]})", R"([{"forEach": "yard/crates", "repeat": {}}])",
         {"yard/crates.json (a list of ", "entry 2: an entry is an object of names and values, got string \"Blue\""}},
        {R"({"entries": [{"name": ["Red"]}]})", R"([{"forEach": "yard/crates", "repeat": {}}])",
         {"entry 1: \"name\": expected a string, a number, true or false, got array [\"Red\"]"}},
        {R"({"entries": [{"number": 4}]})", R"([{"forEach": "yard/crates", "repeat": {}}])",
         {"entry 1: \"number\" comes from the entry's place in the list; it cannot be given"}},
        {R"({"entries": [{"name": "Red"}, {"nam": "Blue"}]})", R"([{"forEach": "yard/crates", "repeat": {"name": "{name}"}}])",
         {"Site.json: forEach \"yard/crates\", entry 2: \"{name}\" names \"name\", which the entry has not (it has nam, "
          "number, index)"}},
        {R"({"entries": [{"name": "Red"}]})", R"([{"forEach": "yard/crates", "repeat": {"name": "Box", "layer": {"entry": "weight"}}}])",
         {"Site.json: forEach \"yard/crates\", entry 1 (\"Red\"): {\"entry\": \"weight\"} names \"weight\""}},
        {Crates, R"([{"name": "Board", "components": [{"type": "Tally", "parts": {"forEach": "yard/crates", "repeat": 1}}]}])",
         {"Site.json: a \"forEach\" stands only in a list, which takes its copies"}},
        {Crates, R"([{"forEach": "yard/crates", "repeat": {"children": [{"forEach": "yard/crates", "repeat": {}}]}}])",
         {"forEach \"yard/crates\", entry 1 (\"Red\"): a \"forEach\" cannot stand inside another's repeat"}},
        {Crates, R"([{"forEach": "yard/crates", "repeat": {}, "count": 2}])",
         {"forEach \"yard/crates\": unknown key \"count\" (expected forEach, repeat, places)"}},
        {Crates, R"([{"forEach": "yard/crates"}])", {"forEach \"yard/crates\": \"repeat\" is missing"}},
        {Crates, R"([{"forEach": "../crates", "repeat": {}}])", {"\"forEach\": \"../crates\" is not a list name"}},
        {Crates, R"([{"forEach": "yard/crates", "places": {"columns": 0}, "repeat": {}}])",
         {"forEach \"yard/crates\": \"places\": expected {\"columns\": n, \"first\": [x, y], \"step\": [x, y]}"}},
        // A copy is checked as the objects written out would be.
        {Crates, R"([{"forEach": "yard/crates", "repeat": {"name": "{name}", "id": "crate"}}])",
         {"object \"Blue\", field \"id\": duplicate id \"crate\" (first used by \"Red\")"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objects);
        // All cases share one world, so the list of the case before must go first, or a case
        // without a list would read it. Removing a file that does not exist is no error.
        std::filesystem::remove(world.dir().file("scenes/yard/crates.json"));
        if (c.list) writeFile("yard/crates", c.list);
        const std::string error = loadError(c.objects);
        // Every piece has to appear, but their order in the line is not checked.
        for (const std::string& part : c.error) EXPECT_THAT(error, HasSubstr(part));
    }
}

// A short list and a short repeat could stand for more than any scene holds: the copies of a
// file's repetitions, and the text they write out, are capped before the scene is laid out.
TEST_F(SceneList, CopiesOfAFilesListsAreBounded) {
    // Builds a list of empty entries: entries(2) gives {"entries": [{},{}]}. Empty ones are enough
    // because the repeats below name no value.
    const auto entries = [](size_t count) {
        std::string list = R"({"entries": [)";
        for (size_t i = 0; i < count; ++i) list += i ? ",{}" : "{}";
        return list + "]}";
    };
    std::string repeats = "[";
    // The bound is inclusive, giving 1001 repetitions of 1000 entries each. The first 1000 reach
    // exactly 1000000 copies, which is still allowed, and the last one goes past it. A repeat of
    // plain 1 keeps the text tiny, so the count limit is met before the text limit.
    for (int i = 0; i <= 1'000; ++i) repeats += std::string(i ? "," : "") + R"({"forEach": "yard/crates", "repeat": 1})";
    repeats += "]";
    // One copy is about 70012 bytes. 958 copies make 67071496 bytes, just under 64 MiB (67108864),
    // and the next brings 67141508, hence entry 959 in the expected error. Changing this width
    // moves that number.
    const std::string wide = R"({"name": ")" + std::string(70'000, 'w') + R"("})";
    // The fields own their strings because this text is built at run time, unlike the literals in
    // the table above.
    const struct {
        std::string list;
        std::string objects;
        std::string error;
    } cases[] = {
        {entries(1'000), repeats,
         "Site.json: forEach \"yard/crates\": 1000 copies would take the file's lists past 1000000 copies"},
        {entries(1'000), "[{\"forEach\": \"yard/crates\", \"repeat\": " + wide + "}]",
         "Site.json: forEach \"yard/crates\", entry 959: the copies' text passes 64 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        writeFile("yard/crates", c.list);
        // Checks the limits through the error line alone; loadError itself also expects the load
        // to fail.
        EXPECT_THAT(loadError(c.objects), HasSubstr(c.error));
    }
}

}  // namespace
