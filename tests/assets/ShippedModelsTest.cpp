// The committed models, read as bytes: every .glb is a whole glTF 2.0 binary whose data lies
// inside it and whose nodes are the ones the game will drive, within its triangle budget.
// The reader is the test's own, so a fault in the engine's loader cannot hide one here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path modelsDir = fs::path(CS_TEST_ASSETS_DIR) / "models";
// 30 MiB, that is 31,457,280 bytes, for all the files under the models folder together.
constexpr std::uintmax_t folderBudget = 30u * 1024 * 1024;
// Chunk types as little-endian words: the bytes in the file spell "JSON" here and "BIN" with a
// closing zero byte below.
constexpr std::uint32_t jsonChunk = 0x4E4F534A;
constexpr std::uint32_t binChunk = 0x004E4942;

// The two parts of a container. bin stays empty when the file has no binary chunk, which readGlb
// accepts; expectDataInside then fails on any buffer with a length.
struct Glb {
    json gltf;
    std::string bin;
};

// The caller must have checked that four bytes exist at this offset. Copying them avoids an
// unaligned read through a cast pointer.
std::uint32_t word(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);  // glTF is little-endian, as is every target
    return value;
}

// Throws with what is wrong, so a failure names the fault.
Glb readGlb(const std::string& bytes) {
    // 12 bytes of header plus 8 of the first chunk's header. This comes first because the reads at
    // offsets 4 and 8 below rely on it.
    if (bytes.size() < 20) throw std::runtime_error("shorter than a header and one chunk");
    if (bytes.compare(0, 4, "glTF") != 0) throw std::runtime_error("magic is not glTF");
    if (word(bytes, 4) != 2) throw std::runtime_error("version " + std::to_string(word(bytes, 4)));
    // Must match exactly, so a cut-off file and one with bytes added at the end are both refused.
    if (word(bytes, 8) != bytes.size())
        throw std::runtime_error("header length " + std::to_string(word(bytes, 8)) + " but file has " +
                                 std::to_string(bytes.size()) + " bytes");
    Glb glb;
    bool first = true;
    // Chunks start after the 12-byte header. The body moves the offset on, while the loop's own
    // step only clears first once a chunk has been read.
    for (std::size_t at = 12; at < bytes.size(); first = false) {
        if (bytes.size() - at < 8) throw std::runtime_error("chunk header cut off at " + std::to_string(at));
        const std::uint32_t length = word(bytes, at), type = word(bytes, at + 4);
        if (length % 4 != 0) throw std::runtime_error("chunk length " + std::to_string(length) + " not 4-aligned");
        // Compared by subtraction: the check above guarantees at least 8 bytes left, so the right
        // side cannot wrap below zero, and a huge stated length cannot overflow a sum.
        if (length > bytes.size() - at - 8) throw std::runtime_error("chunk at " + std::to_string(at) + " runs past the end");
        const std::string body = bytes.substr(at + 8, length);
        // One comparison covers both faults: a first chunk that is not JSON gives true != false,
        // and a later chunk that is JSON gives false != true.
        if (first != (type == jsonChunk)) throw std::runtime_error("the JSON chunk must come first, and only once");
        if (type == jsonChunk) glb.gltf = json::parse(body);  // throws on bad JSON
        // Chunks of other types are passed over without an error.
        if (type == binChunk) glb.bin = body;
        at += 8 + length;
    }
    // A missing asset becomes an empty object, whose version then reads as an empty string and is
    // refused below.
    const json asset = glb.gltf.value("asset", json::object());
    if (!asset.is_object() || asset.value("version", "") != "2.0") throw std::runtime_error("asset.version is not 2.0");
    return glb;
}

// A file that cannot be opened gives an empty string, which readGlb refuses as too short, so a
// missing model fails its test by name.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Nodes without a name all fall together as one empty string, and repeated names count once.
std::set<std::string> nodeNames(const json& gltf) {
    std::set<std::string> names;
    for (const auto& node : gltf.value("nodes", json::array())) names.insert(node.value("name", ""));
    return names;
}

// Triangles drawn, counting a mesh once for every node that uses it.
std::size_t triangles(const json& gltf) {
    std::size_t count = 0;
    for (const auto& node : gltf["nodes"]) {
        // Nodes without a mesh only group or place others, so they add nothing.
        if (!node.contains("mesh")) continue;
        for (const auto& primitive : gltf["meshes"][node["mesh"].get<std::size_t>()]["primitives"]) {
            // glTF takes a missing mode as 4, a triangle list. In a strip or fan, dividing the
            // indices by three would give the wrong count.
            EXPECT_EQ(primitive.value("mode", 4), 4) << "only triangle lists are drawn";
            // Three indices make a triangle, so an index accessor with a count of 36 adds 12.
            // Every primitive is expected to be indexed.
            count += gltf["accessors"][primitive["indices"].get<std::size_t>()]["count"].get<std::size_t>() / 3;
        }
    }
    return count;
}

// glTF component types: 5120 and 5121 are bytes, 5122 and 5123 shorts; what remains is the 32-bit
// unsigned integer and the float.
std::size_t componentBytes(int componentType) {
    switch (componentType) {
        case 5120: case 5121: return 1;
        case 5122: case 5123: return 2;
        default: return 4;
    }
}

// Values per element for each accessor type. It is read with at(), so a type not listed here
// throws and fails the test instead of counting as zero.
const std::map<std::string, std::size_t> components{{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};

// Every view inside the binary chunk, every accessor inside its view, every picture embedded.
void expectDataInside(const Glb& glb, const std::string& file) {
    const json& gltf = glb.gltf;
    // An assertion, because the next lines read buffer 0. It leaves only this function; the
    // calling test goes on to its node and triangle checks.
    ASSERT_EQ(gltf["buffers"].size(), 1u) << file;
    EXPECT_FALSE(gltf["buffers"][0].contains("uri")) << file << ": the buffer must be the binary chunk";
    // Not an equality: the chunk is padded to a multiple of four, so a buffer of 10 bytes sits in
    // a chunk of 12.
    EXPECT_LE(gltf["buffers"][0]["byteLength"].get<std::size_t>(), glb.bin.size()) << file;
    for (const auto& view : gltf["bufferViews"])
        EXPECT_LE(view.value("byteOffset", 0u) + view["byteLength"].get<std::size_t>(), glb.bin.size()) << file;
    for (const auto& accessor : gltf["accessors"]) {
        const auto& view = gltf["bufferViews"][accessor["bufferView"].get<std::size_t>()];
        // Bytes in one element: a VEC3 of floats is 4 * 3 = 12.
        const std::size_t element = componentBytes(accessor["componentType"]) * components.at(accessor["type"]);
        // Without a byteStride the elements are packed one after another.
        const std::size_t stride = view.value("byteStride", element);
        // The last element needs only its own size, not a whole stride. 24 VEC3 floats at stride
        // 32 from offset 0 end at 23 * 32 + 12 = 748, so they fit a view of 748 bytes, though 24 *
        // 32 is 768.
        const std::size_t end = accessor.value("byteOffset", 0u) + (accessor["count"].get<std::size_t>() - 1) * stride + element;
        EXPECT_LE(end, view["byteLength"].get<std::size_t>()) << file << ": accessor " << accessor.value("name", "") << " runs past its view";
    }
    for (const auto& image : gltf.value("images", json::array())) {
        EXPECT_TRUE(image.contains("bufferView")) << file << ": picture " << image.value("name", "") << " is not embedded";
        EXPECT_EQ(image.value("mimeType", ""), "image/png") << file;
    }
}

// What one file must hold. The nodes are a minimum, since extra ones are allowed; the budget is
// the highest triangle count accepted.
struct ModelPromise {
    std::string file;
    std::vector<std::string> nodes;
    std::size_t triangleBudget;
};

constexpr std::size_t machineBudget = 15000;
constexpr std::size_t sceneryBudget = 3000;
constexpr std::size_t figureBudget = 3000;
constexpr std::size_t propBudget = 1000;

// Both of the first two tests read this list, one from list to folder and the other from folder to
// list. A model added to the folder therefore needs an entry here, and an entry needs its file.
const std::vector<ModelPromise> promises{
    {"truck.glb", {"Truck", "Chassis", "Cab", "CabGlass", "Bed", "WheelFL", "WheelFR", "WheelRL", "WheelRR"}, machineBudget},
    {"mixer.glb", {"Mixer", "Chassis", "Cab", "CabGlass", "DrumFrame", "DrumMount", "Drum", "Chute", "WheelFL", "WheelFR", "WheelRL", "WheelRR"}, machineBudget},
    {"glass_truck.glb", {"GlassTruck", "Chassis", "Cab", "CabGlass", "Deck", "Rack", "Pane1", "Pane2", "Pane3", "Pane4", "WheelFL", "WheelFR", "WheelRL", "WheelRR"}, machineBudget},
    {"site_office.glb", {"SiteOffice", "Cabin", "Windows", "Door"}, sceneryBudget},
    {"tree.glb", {"Tree", "Trunk", "Crown"}, sceneryBudget},
    {"worker.glb", {"Worker", "Body", "Head", "Helmet", "ArmL", "ArmR", "LegL", "LegR"}, figureBudget},
    {"boss.glb", {"Boss", "Body", "Head", "Helmet", "ArmL", "ArmR", "LegL", "LegR"}, figureBudget},
    {"excavator.glb", {"Excavator", "TrackLeft", "TrackRight", "Undercarriage", "Body", "Cab", "CabGlass", "BoomMount", "Boom", "Arm", "Bucket",
                       "BoomRamBarrel", "BoomRamRod", "ArmRamBarrel", "ArmRamRod", "BucketRamBarrel", "BucketRamRod"}, machineBudget},
    {"crane.glb", {"Crane", "Base", "Mast", "Top", "Jib", "CounterJib", "Cab", "CabGlass", "Apex", "Trolley"}, machineBudget},
    {"hook.glb", {"HookBlock", "Block", "Hook"}, machineBudget},
    {"cone.glb", {"Cone"}, propBudget},
    {"barrel.glb", {"Barrel"}, propBudget},
    {"pallet.glb", {"Pallet"}, propBudget},
    {"fence.glb", {"Fence", "Panel", "Feet"}, propBudget},
    {"gate.glb", {"Gate", "Posts", "LeafL", "LeafR"}, propBudget},
    {"glass_pane.glb", {"GlassPane", "Glass", "Frame"}, propBudget},
    {"brick.glb", {"Brick"}, propBudget},
    {"cement_bag.glb", {"CementBag"}, propBudget},
    {"sand_pile.glb", {"SandPile"}, propBudget},
    {"gravel_pile.glb", {"GravelPile"}, propBudget},
};

TEST(ShippedModelsTest, EveryModelIsAWholeGlbWithItsNodesWithinBudget) {
    for (const auto& promise : promises) {
        SCOPED_TRACE(promise.file);
        Glb glb;
        // A file that cannot be read ends the whole test, so models later in the list go unchecked
        // until it is mended. The expectations after it let the loop carry on.
        ASSERT_NO_THROW(glb = readGlb(readFile(modelsDir / promise.file)));
        expectDataInside(glb, promise.file);
        const auto names = nodeNames(glb.gltf);
        for (const auto& node : promise.nodes) EXPECT_TRUE(names.count(node)) << "no node " << node;
        EXPECT_LE(triangles(glb.gltf), promise.triangleBudget);
    }
}

TEST(ShippedModelsTest, EveryFileInTheFolderIsAPromisedModelAndTheFolderFitsItsBudget) {
    std::set<std::string> promised;
    for (const auto& promise : promises) promised.insert(promise.file);
    std::uintmax_t total = 0;
    // Walks subfolders too, but compares bare file names, so a promised model is accepted at any
    // depth here, while the test above opens it directly in the models folder.
    for (const auto& entry : fs::recursive_directory_iterator(modelsDir)) {
        if (!entry.is_regular_file()) continue;
        // Counted before the name is checked, so files without an entry use up the budget too.
        total += entry.file_size();
        EXPECT_TRUE(promised.count(entry.path().filename().string()))
            << entry.path().filename() << " has no entry in this test's list of models and their nodes";
    }
    EXPECT_LE(total, folderBudget);
}

// Returns the first node with the name as a reference into gltf, so the caller must keep that json
// alive; the tests hold it in a local for this reason.
const json& node(const json& gltf, const std::string& name) {
    for (const auto& candidate : gltf["nodes"])
        if (candidate.value("name", "") == name) return candidate;
    throw std::runtime_error("no node " + name);
}

// Local bounds of a node's mesh, from its positions' min and max.
std::pair<json, json> bounds(const json& gltf, const json& meshNode) {
    // Starts inside out, so the first primitive replaces all six values and later ones can only
    // widen the box.
    json low = {1e9, 1e9, 1e9}, high = {-1e9, -1e9, -1e9};
    // Joins all primitives of this one mesh. The node's own translation and its children are left
    // out, so 0 on each axis is the node's origin.
    for (const auto& primitive : gltf["meshes"][meshNode["mesh"].get<std::size_t>()]["primitives"]) {
        const auto& positions = gltf["accessors"][primitive["attributes"]["POSITION"].get<std::size_t>()];
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i].get<double>(), positions["min"][i].get<double>());
            high[i] = std::max(high[i].get<double>(), positions["max"][i].get<double>());
        }
    }
    return {low, high};
}

// What the behaviours will rely on: front towards +Z, the bed turning on its back hinge.
TEST(ShippedModelsTest, TruckBedTipsOnItsBackHinge) {
    const json gltf = readGlb(readFile(modelsDir / "truck.glb")).gltf;
    // Index 2 of a translation is Z; 0 is X and 1 is Y.
    EXPECT_GT(node(gltf, "Cab")["translation"][2].get<double>(), 1.0) << "the cab is at the front, +Z";

    const json& bed = node(gltf, "Bed");
    EXPECT_LT(bed["translation"][2].get<double>(), -1.5) << "the hinge is at the back";
    // Measured from the bed's own origin, which is the hinge, so the limits below are distances
    // from it. The small negative ones leave room for geometry around the hinge.
    const auto [low, high] = bounds(gltf, bed);
    EXPECT_GT(low[2].get<double>(), -0.15) << "nothing of the bed behind its hinge";
    EXPECT_GT(high[2].get<double>(), 2.0) << "the bed reaches forwards from the hinge";
    EXPECT_GT(low[1].get<double>(), -0.1) << "the bed rests on its hinge, not below it";
}

// Boom, arm and bucket reach along +X from the pin their origin sits on, each child on the end
// of its parent, so turning one about Z swings everything beyond it.
TEST(ShippedModelsTest, ExcavatorJointsSitOnTheirPins) {
    const json gltf = readGlb(readFile(modelsDir / "excavator.glb")).gltf;
    // The least distance each part must extend along +X from its pin.
    for (const auto& [name, reach] : std::vector<std::pair<std::string, double>>{{"Boom", 2.8}, {"Arm", 2.0}, {"Bucket", 0.8}}) {
        SCOPED_TRACE(name);
        const json& part = node(gltf, name);
        // A node without a rotation keeps its axes in line with its parent's, so Z stays the
        // common turning axis down the chain.
        EXPECT_FALSE(part.contains("rotation"));
        const auto [low, high] = bounds(gltf, part);
        EXPECT_GT(low[0].get<double>(), -0.5) << "the part starts at its pin";
        EXPECT_GT(high[0].get<double>(), reach);
    }
    // Translations are relative to the parent node, so this is the distance along the boom and the
    // next one the distance along the arm.
    EXPECT_NEAR(node(gltf, "Arm")["translation"][0].get<double>(), 3.0, 1e-4) << "the arm hangs on the boom's end";
    EXPECT_NEAR(node(gltf, "Bucket")["translation"][0].get<double>(), 2.2, 1e-4) << "the bucket hangs on the arm's end";
}

// The top turns on the mast's axis and the trolley runs along the top's +X under the jib.
TEST(ShippedModelsTest, CraneTopTurnsOnTheMastAndTheTrolleyRunsAlongX) {
    const json gltf = readGlb(readFile(modelsDir / "crane.glb")).gltf;
    const json& top = node(gltf, "Top");
    EXPECT_FALSE(top.contains("rotation"));
    // No offset in X or Z, so turning the top about Y spins it in place instead of swinging it
    // round the mast.
    EXPECT_NEAR(top["translation"][0].get<double>(), 0.0, 1e-4);
    EXPECT_NEAR(top["translation"][2].get<double>(), 0.0, 1e-4);
    EXPECT_GT(top["translation"][1].get<double>(), 10.0) << "the top is up on the mast";
    const auto [jibLow, jibHigh] = bounds(gltf, node(gltf, "Jib"));
    EXPECT_GT(jibHigh[0].get<double>(), 12.0) << "the jib reaches along +X";
    const json& trolley = node(gltf, "Trolley");
    // With no rotation of its own, the trolley's X runs the same way as its parent's.
    EXPECT_FALSE(trolley.contains("rotation"));
    EXPECT_LT(trolley["translation"][1].get<double>(), jibLow[1].get<double>()) << "the trolley hangs under the jib";
}

// A door or gate leaf reaches one way along X from its hinge, so turning it about Y opens it.
TEST(ShippedModelsTest, DoorsAndLeavesHangOnTheirHinges) {
    struct Leaf {
        std::string file, node;
        double reach;  // signed: which way along X the leaf goes from its hinge
    };
    const std::vector<Leaf> leaves{{"site_office.glb", "Door", 0.8}, {"gate.glb", "LeafL", 1.8}, {"gate.glb", "LeafR", -1.8}};
    for (const auto& leaf : leaves) {
        SCOPED_TRACE(leaf.file + " " + leaf.node);
        const json gltf = readGlb(readFile(modelsDir / leaf.file)).gltf;
        const auto [low, high] = bounds(gltf, node(gltf, leaf.node));
        // A leaf that goes towards -X is mirrored so that both kinds meet the same limits. For
        // LeafR, bounds of -1.9 to 0.02 become a near end of -0.02 and a far end of 1.9, which
        // passes a reach of -1.8.
        const double nearEnd = leaf.reach > 0 ? low[0].get<double>() : -high[0].get<double>();
        const double farEnd = leaf.reach > 0 ? high[0].get<double>() : -low[0].get<double>();
        EXPECT_GT(nearEnd, -0.05) << "nothing on the far side of the hinge";
        EXPECT_GT(farEnd, std::abs(leaf.reach));
    }
}

// A part that spins (wheels, the drum) turns about one local axis, so its node carries no
// rotation of its own and its mesh is centred on that axis.
TEST(ShippedModelsTest, SpinningPartsAreCentredOnTheirAxis) {
    // axis is the index of the turning axis: 0 for X, as on the wheels, and 2 for Z, as on the
    // drum.
    struct Spinner {
        std::string file, node;
        int axis;
    };
    const std::vector<Spinner> spinners{
        {"truck.glb", "WheelFL", 0}, {"truck.glb", "WheelFR", 0}, {"truck.glb", "WheelRL", 0}, {"truck.glb", "WheelRR", 0},
        {"mixer.glb", "WheelFL", 0}, {"mixer.glb", "WheelRR", 0}, {"mixer.glb", "Drum", 2},
        {"glass_truck.glb", "WheelFL", 0}, {"glass_truck.glb", "WheelRR", 0},
    };
    for (const auto& spinner : spinners) {
        SCOPED_TRACE(spinner.file + " " + spinner.node);
        const json gltf = readGlb(readFile(modelsDir / spinner.file)).gltf;
        const json& part = node(gltf, spinner.node);
        EXPECT_FALSE(part.contains("rotation"));
        const auto [low, high] = bounds(gltf, part);
        for (int axis = 0; axis < 3; ++axis) {
            // The extent along the turning axis is free, since shifting a part along it causes no
            // wobble.
            if (axis == spinner.axis) continue;
            // Centred means equal reach on both sides: -0.45 to 0.45 passes, while -0.43 to 0.45
            // is off by 0.02 and fails.
            EXPECT_NEAR(low[axis].get<double>(), -high[axis].get<double>(), 0.01) << "off its axis along " << axis;
        }
    }
}

// The figures' limbs hang from shoulder and hip, and the head sits on its neck, so turning a
// part about its origin moves it as a joint would.
TEST(ShippedModelsTest, FigurePartsTurnAtTheirJoints) {
    for (const char* file : {"worker.glb", "boss.glb"}) {
        const json gltf = readGlb(readFile(modelsDir / file)).gltf;
        for (const char* limb : {"ArmL", "ArmR", "LegL", "LegR"}) {
            SCOPED_TRACE(std::string(file) + " " + limb);
            // Y is measured from the limb's origin, its joint: at most 0.1 may rise above it, and
            // the limb must reach more than 0.45 below.
            const auto [low, high] = bounds(gltf, node(gltf, limb));
            EXPECT_LT(high[1].get<double>(), 0.1) << "nothing above the joint";
            EXPECT_LT(low[1].get<double>(), -0.45) << "the limb hangs down from it";
        }
        const auto [low, high] = bounds(gltf, node(gltf, "Head"));
        EXPECT_GT(low[1].get<double>(), -0.1) << file << ": the head stands on its neck";
        EXPECT_GT(high[1].get<double>(), 0.2) << file;
    }
}

// Builds the smallest container readGlb accepts, with one JSON chunk and no binary one. The
// lengths always fit the text, so a bad version or bad JSON is the only fault in what it returns.
std::string glbOf(const std::string& jsonText, std::uint32_t version = 2) {
    // Chunk lengths must be multiples of four, and trailing spaces are harmless in JSON. The 27
    // characters of the good text below become 28, for a file of 48 bytes.
    std::string body = jsonText;
    while (body.size() % 4) body += ' ';
    std::string bytes = "glTF";
    // Writes the number in the machine's own byte order, which matches what word() reads back.
    auto put = [&bytes](std::uint32_t value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
    put(version);
    put(static_cast<std::uint32_t>(20 + body.size()));
    put(static_cast<std::uint32_t>(body.size()));
    put(jsonChunk);
    return bytes + body;
}

// The reader must refuse broken files, or the test above would pass on them.
TEST(ShippedModelsTest, ReaderRefusesBrokenContainers) {
    const std::string good = glbOf(R"({"asset":{"version":"2.0"}})");
    // Shows first that the unbroken container is accepted, so each refusal below comes from the
    // one change made to it.
    ASSERT_NO_THROW(readGlb(good));
    std::string wrongMagic = good;
    wrongMagic[0] = 'X';
    // Four extra bytes, while the header still states the old length: 52 against 48.
    std::string longer = good + "    ";
    const std::vector<std::pair<std::string, std::string>> broken{
        {"truncated", good.substr(0, good.size() - 4)},
        {"wrong magic", wrongMagic},
        {"version 1", glbOf(R"({"asset":{"version":"2.0"}})", 1)},
        {"bytes after the stated length", longer},
        {"JSON that does not parse", glbOf(R"({"asset":)")},
        {"asset version 1.0", glbOf(R"({"asset":{"version":"1.0"}})")},
    };
    // Any exception will do, since bad JSON throws the json library's own type and not
    // runtime_error.
    for (const auto& [what, bytes] : broken) EXPECT_ANY_THROW(readGlb(bytes)) << what;
}

}  // namespace
