// Models read from glTF files the tests write themselves, placed by scene data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/engine/Assets.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/Mesh.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/visual/Model.h"
#include "platform/frontend/visual/ModelLibrary.h"
#include "platform/services/image/Texture.h"
#include "support/TestWorld.h"

namespace {

using Json = nlohmann::json;
using platform::MeshRenderer;
using platform::Model;
using platform::ModelError;
using platform::ModelLibrary;
using testing::HasSubstr;
using testing_support::TempDir;

constexpr int UnsignedShort = 5123;
constexpr int Float = 5126;

// A glTF document and its one binary buffer, built up piece by piece.
struct Gltf {
    // The one buffer starts as an empty object; glb() fills in its byteLength, and a test that
    // writes a .gltf adds a uri.
    Json doc = {{"asset", {{"version", "2.0"}}}, {"buffers", Json::array({Json::object()})}};
    std::string bin;

    // Appends data to the buffer and returns the index of the new view. Zeros first bring the
    // offset to a multiple of 4, as floats need: indices ending at byte 102 push the next view to
    // 104. The offset is read before the append, so the order of the two matters.
    int view(const void* data, size_t size) {
        while (bin.size() % 4) bin.push_back('\0');
        doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", bin.size()}, {"byteLength", size}});
        bin.append(static_cast<const char*>(data), size);
        return static_cast<int>(doc["bufferViews"].size()) - 1;
    }
    // size is in bytes and count in elements: three VEC3 floats are 36 bytes and count 3. An
    // accessor gets a view of its own here and so needs no byteOffset.
    int accessor(const void* data, size_t size, int componentType, size_t count, const char* type) {
        doc["accessors"].push_back(
            {{"bufferView", view(data, size)}, {"componentType", componentType}, {"count", count}, {"type", type}});
        return static_cast<int>(doc["accessors"].size()) - 1;
    }

    // One triangle in the XY plane, facing +Z in the file's axes; normals only when asked.
    int triangle(bool withNormals = true, int material = -1, bool withTangents = false) {
        const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
        const float uvs[] = {0, 0, 1, 0, 0, 1};
        const std::uint16_t indices[] = {0, 1, 2};
        // Braced lists are evaluated left to right, so in a new document POSITION is accessor 0
        // and TEXCOORD_0 accessor 1; normals and tangents follow if asked for, and indices come
        // last. The bad-file cases below reach for accessors by these numbers.
        Json attributes = {{"POSITION", accessor(positions, sizeof positions, Float, 3, "VEC3")},
                           {"TEXCOORD_0", accessor(uvs, sizeof uvs, Float, 3, "VEC2")}};
        if (withNormals) attributes["NORMAL"] = accessor(normals, sizeof normals, Float, 3, "VEC3");
        // Each tangent points along +X, the way u grows, and its fourth number is the sign of the
        // bitangent.
        const float tangents[] = {1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1};
        if (withTangents) attributes["TANGENT"] = accessor(tangents, sizeof tangents, Float, 3, "VEC4");
        Json primitive = {{"attributes", attributes}, {"indices", accessor(indices, sizeof indices, UnsignedShort, 3, "SCALAR")}};
        // A negative index leaves the key out, which in glTF means the default material.
        if (material >= 0) primitive["material"] = material;
        doc["meshes"].push_back({{"name", "Triangle"}, {"primitives", Json::array({primitive})}});
        return static_cast<int>(doc["meshes"].size()) - 1;
    }

    // Returns the node's index. A parent lists its children by index, so a child is added before
    // its parent.
    int node(Json node) {
        doc["nodes"].push_back(std::move(node));
        return static_cast<int>(doc["nodes"].size()) - 1;
    }
    void scene(std::vector<int> roots) { doc["scenes"] = Json::array({{{"nodes", roots}}}); }

    // Packs a binary glTF: a 12-byte header, then a JSON chunk and a binary chunk, each behind 8
    // bytes of length and type. Chunks must end on a multiple of 4, so the JSON is filled up with
    // spaces, which a parser skips, and the binary with zeros. It also changes the members: bin is
    // padded and byteLength is set in doc.
    std::string glb() {
        while (bin.size() % 4) bin.push_back('\0');
        // Set before the dump, or the JSON would carry no buffer length.
        doc["buffers"][0]["byteLength"] = bin.size();
        std::string json = doc.dump();
        while (json.size() % 4) json.push_back(' ');
        std::string out;
        // Copies the number as it lies in memory, which on a little-endian machine is the byte
        // order the format asks for.
        const auto word = [&out](std::uint32_t value) { out.append(reinterpret_cast<const char*>(&value), 4); };
        out = "glTF";
        word(2);
        word(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
        word(static_cast<std::uint32_t>(json.size()));
        out += "JSON" + json;
        word(static_cast<std::uint32_t>(bin.size()));
        // The length is given because the type's fourth byte is zero, and a plain literal would
        // stop short of it.
        out += std::string("BIN\0", 4) + bin;
        return out;
    }
};

// Encodes the picture in memory: the writer hands its bytes to the callback, which appends them to
// the string passed as context.
std::string pngBytes(int width, int height) {
    const std::vector<std::uint8_t> pixels(static_cast<size_t>(width * height * 4), 180);
    std::string png;
    stbi_write_png_to_func([](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), static_cast<size_t>(size)); },
                           &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

// A body turned a quarter about Y and scaled, carrying a bed placed by a matrix.
Gltf truck() {
    // Bed is added first, so it is node 0 and Body node 1. The matrix runs column by column, which
    // puts its translation (0, 1, -2) in the last four numbers; the rotation is in the order x, y,
    // z, w. In the file's axes Body scales the bed's offset to (0, 2, -4), turns it to (-4, 2, 0)
    // and moves it by (1, 2, 3) to (-3, 4, 3).
    Gltf gltf;
    const int mesh = gltf.triangle();
    const int bed = gltf.node({{"name", "Bed"}, {"mesh", mesh},
                               {"matrix", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, -2, 1}}});
    const float half = std::sqrt(0.5f);
    const int body = gltf.node({{"name", "Body"}, {"children", {bed}}, {"translation", {1, 2, 3}},
                                {"rotation", {0, half, 0, half}}, {"scale", {2, 2, 2}}});
    gltf.scene({body});
    return gltf;
}

// A world whose model library is a temp folder.
struct ModelWorld {
    // Declared before the world, so it is destroyed after it and the folder stays as long as the
    // world lives.
    testing_support::TempDir models;
    testing_support::TestWorld world;
    ModelWorld() {
        world.assets().add(std::string(ModelLibrary::AssetName), std::make_shared<ModelLibrary>(models.path().string()));
    }
    // objects is a list of JSON objects with commas between them. The load is expected to succeed
    // even when a model in it is bad; that shows up in the world's errors instead, which the last
    // test relies on.
    void load(const std::string& objects) {
        world.writeScene("Yard", R"({"scene": "Yard", "objects": [)" + objects + "]}");
        ASSERT_TRUE(world.scenes().loadNow("Yard")) << world.logText();
    }
};

// more is spliced in after the components, so it has to start with a comma when given.
std::string placed(const std::string& name, const std::string& file, const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "ModelRenderer", "model": ")" + file + R"("}])" +
           more + "}";
}

// Turning by a rounded square root leaves small errors, so places are compared within a tolerance.
void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(ModelPlacing, NodesBecomeChildObjectsWithTheirTransformsInTheEngineAxes) {
    ModelWorld yard;
    yard.models.write("truck.glb", truck().glb());
    yard.load(placed("Truck", "truck.glb",
                     R"(, "children": [{"name": "Body", "tag": "Player", "children": [{"name": "Collider"}]}])"));

    platform::SceneObject* body = yard.world.find("Truck/Body");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->tag(), "Player") << "the child scene data gave is the node";
    // One child, not two: the file's Body must take over the object of that name from scene data,
    // not stand beside it.
    EXPECT_EQ(yard.world.find("Truck")->transform().children().size(), 1u);
    EXPECT_TRUE(yard.world.find("Truck/Body/Collider")) << "a child that is no node stays as it is";
    // Body's x of 1 in the file becomes -1, because the engine's axes mirror X.
    expectNear(body->transform().localPosition(), {-1, 2, 3});
    // In the file the bed sits at (-3, 4, 3): a quarter turn takes its -Z offset to -X.
    platform::SceneObject* bed = yard.world.find("Truck/Body/Bed");
    ASSERT_TRUE(bed);
    expectNear(bed->transform().position(), {3, 4, 3});
    // The file's quarter turn takes +Z to +X; mirrored, it takes +Z to -X.
    expectNear(body->transform().rotation() * glm::vec3(0, 0, 1), {-1, 0, 0});
    // Body has no mesh in the file and gets no renderer; Bed has one.
    EXPECT_FALSE(body->getComponent<MeshRenderer>());
    ASSERT_TRUE(bed->getComponent<MeshRenderer>());
}

// Each triangle must face the way the engine's own shapes do: winding and normal agree.
float windingAgainstNormal(const platform::Mesh& mesh) {
    // Looks at the first triangle. The result is above zero when the cross product of its edges
    // points the normal's way, and below zero when it points against it.
    const auto& v = mesh.vertices;
    const auto& i = mesh.indices;
    const glm::vec3 face = glm::cross(v[i[1]].position - v[i[0]].position, v[i[2]].position - v[i[0]].position);
    return glm::dot(face, v[i[0]].normal);
}

TEST(ModelMeshes, AreMirroredWithTheEngineWindingUvsAndNormalsMadeWhenMissing) {
    TempDir dir;
    Gltf gltf;
    // Given brings normals and tangents; Made has neither.
    gltf.node({{"name", "Given"}, {"mesh", gltf.triangle(true, -1, true)}});
    gltf.node({{"name", "Made"}, {"mesh", gltf.triangle(false)}});
    dir.write("pane.glb", gltf.glb());
    const Model model = Model::load(dir.file("pane.glb"));

    // Taken from the engine's own box, so the test compares signs and fixes no winding itself.
    // Mirroring X alone turns the triangle over: corners (0, 0, 0), (-1, 0, 0), (0, 1, 0) in file
    // order give a cross product of (0, 0, -1) against a normal of +Z. The indices must be
    // reordered to undo that, while the vertices keep the file's order.
    const float engineWinding = windingAgainstNormal(platform::Mesh::primitive(platform::PrimitiveShape::Box));
    for (const char* name : {"Given", "Made"}) {
        SCOPED_TRACE(name);
        const platform::Mesh& mesh = *model.node(name).parts.at(0).mesh;
        ASSERT_EQ(mesh.vertices.size(), 3u);
        expectNear(mesh.vertices[1].position, {-1, 0, 0});
        expectNear(mesh.vertices[0].normal, {0, 0, 1});
        // v is turned over as 1 - v: vertex 2 goes from (0, 1) to (0, 0), and vertex 1 from (1, 0)
        // to (1, 1).
        EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(0, 0)) << "the picture's bottom row";
        EXPECT_EQ(mesh.vertices[1].uv, glm::vec2(1, 1)) << "the picture's top row";
        EXPECT_GT(windingAgainstNormal(mesh) * engineWinding, 0);
    }
    // The tangent still runs along +u and w * cross(normal, tangent) along +v, in the engine's
    // axes and uvs: from vertex 0 to 1 u grows; from 0 to 2, v grows.
    const platform::Mesh& given = *model.node("Given").parts.at(0).mesh;
    ASSERT_EQ(given.tangents.size(), 3u);
    const auto& v = given.vertices;
    // From vertex 0 to 1 u grows by 1 along -X, so the tangent must point to -X. From 0 to 2 v
    // falls by 1 along +Y, so the bitangent must point to -Y. cross(+Z, -X) is already -Y, so w
    // stays above zero: the mirrored axis and the turned v cancel out.
    const glm::vec3 tangent(given.tangents[0]);
    const glm::vec3 bitangent = given.tangents[0].w * glm::cross(v[0].normal, tangent);
    EXPECT_GT(glm::dot(tangent, v[1].position - v[0].position) * (v[1].uv.x - v[0].uv.x), 0);
    EXPECT_GT(glm::dot(bitangent, v[2].position - v[0].position) * (v[2].uv.y - v[0].uv.y), 0);
    // Missing normals are made, missing tangents are not.
    EXPECT_TRUE(model.node("Made").parts.at(0).mesh->tangents.empty());
}

TEST(ModelMaterials, BaseColourAndTextureReachTheRenderersMaterial) {
    TempDir dir;
    Gltf gltf;
    const std::string png = pngBytes(4, 2);
    // The picture lives in the buffer itself, so the .glb needs no second file.
    gltf.doc["images"] = Json::array({{{"bufferView", gltf.view(png.data(), png.size())}, {"mimeType", "image/png"}}});
    gltf.doc["textures"] = Json::array({{{"source", 0}}});
    // The materials differ in alphaMode; Paint leaves it out, which glTF reads as opaque. The
    // primitives below point at them by index.
    gltf.doc["materials"] = {
        {{"name", "Paint"}, {"pbrMetallicRoughness", {{"baseColorFactor", {1, 0.5, 0.25, 0.5}}, {"baseColorTexture", {{"index", 0}}}}}},
        {{"name", "Glass"}, {"alphaMode", "BLEND"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0.6, 0.8, 1, 0.3}}}}},
        {{"name", "Leaves"}, {"alphaMode", "MASK"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0, 1, 0, 0.2}}}}}};
    gltf.node({{"name", "Paint"}, {"mesh", gltf.triangle(true, 0)}});
    gltf.node({{"name", "Glass"}, {"mesh", gltf.triangle(true, 1)}});
    gltf.node({{"name", "Leaves"}, {"mesh", gltf.triangle(true, 2)}});
    gltf.node({{"name", "Bare"}, {"mesh", gltf.triangle(true)}});
    dir.write("cab.glb", gltf.glb());
    const Model model = Model::load(dir.file("cab.glb"));

    const auto& paint = *model.node("Paint").parts.at(0).material;
    EXPECT_EQ(paint.name, "Paint");
    // The file's colours are linear, the renderer's as shown.
    EXPECT_FLOAT_EQ(paint.color.r, 1);
    // This is the sRGB curve: 1.055 * 0.5^(1/2.4) - 0.055 is 0.7354, and 0.25 gives 0.5371.
    EXPECT_NEAR(paint.color.g, 0.7354f, 1e-4f);
    EXPECT_NEAR(paint.color.b, 0.5371f, 1e-4f);
    EXPECT_EQ(paint.color.a, 1) << "an opaque surface draws whole";
    ASSERT_TRUE(paint.texture);
    EXPECT_EQ(paint.texture->width(), 4);
    EXPECT_EQ(paint.texture->height(), 2);
    // Alpha counts for BLEND and goes over unconverted; the 0.2 of the masked surface becomes 1,
    // like Paint's 0.5.
    EXPECT_FLOAT_EQ(model.node("Glass").parts.at(0).material->color.a, 0.3f);
    EXPECT_FLOAT_EQ(model.node("Leaves").parts.at(0).material->color.a, 1);
    // A primitive without a material still gets one, plain white.
    const auto& bare = *model.node("Bare").parts.at(0).material;
    EXPECT_EQ(bare.color, (platform::Color{1, 1, 1, 1}));
    EXPECT_FALSE(bare.texture);
}

TEST(ModelSharing, InstancesShareTheMeshesAndMaterialsOfOneRead) {
    ModelWorld yard;
    Gltf gltf;
    gltf.doc["materials"] = {{{"name", "Rubber"}}};
    // Both nodes use this one mesh, so two wheels in each of two trucks make four renderers that
    // must hold the same pointers.
    const int wheel = gltf.triangle(true, 0);
    gltf.node({{"name", "Wheel"}, {"mesh", wheel}});
    gltf.node({{"name", "Wheel"}, {"mesh", wheel}});
    yard.models.write("wheels.glb", gltf.glb());
    yard.load(placed("TruckA", "wheels.glb") + "," + placed("TruckB", "wheels.glb"));

    std::vector<const MeshRenderer*> renderers;
    for (const char* truck : {"TruckA", "TruckB"}) {
        const auto& wheels = yard.world.find(truck)->transform().children();
        ASSERT_EQ(wheels.size(), 2u) << "nodes of one name are an object each";
        for (const platform::Transform* wheel : wheels)
            renderers.push_back(wheel->sceneObject().getComponent<MeshRenderer>());
    }
    for (const MeshRenderer* renderer : renderers) {
        // The first round checks renderers[0] itself, before the lines below follow it.
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->generated, renderers[0]->generated);
        EXPECT_EQ(renderer->material, renderers[0]->material);
    }
    // Read once: a file changed on disk afterwards is not read again in this run.
    yard.models.write("wheels.glb", "not a model");
    auto& library = *yard.world.assets().find<ModelLibrary>(ModelLibrary::AssetName);
    // Another spelling of the same name must find the model already read; a second read would meet
    // the junk just written and fail.
    EXPECT_EQ(library.load("./wheels.glb")->nodes.size(), 2u);
}

TEST(ModelFiles, AGltfReadsItsBufferAndPicturesFromBesideIt) {
    TempDir dir;
    Gltf gltf = truck();
    const std::string png = pngBytes(2, 2);
    dir.write("paint.png", png);
    gltf.doc["images"] = Json::array({{{"uri", "paint.png"}}});
    gltf.doc["textures"] = Json::array({{{"source", 0}}});
    gltf.doc["materials"] = {{{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}};
    gltf.doc["meshes"][0]["primitives"][0]["material"] = 0;
    gltf.doc["buffers"][0]["uri"] = "truck.bin";
    // Called for what it leaves behind, not for its result: it pads bin and sets byteLength, so it
    // has to run before either is written out.
    gltf.glb();
    dir.write("truck.bin", gltf.bin);
    dir.write("truck.gltf", gltf.doc.dump());

    const Model model = Model::load(dir.file("truck.gltf"));
    // Body is the root, and truck() adds it second, after Bed.
    EXPECT_EQ(model.roots, std::vector<int>{1});
    EXPECT_EQ(model.node("Bed").parts.at(0).material->texture->width(), 2);
    try {
        (void)model.node("Drum");
        ADD_FAILURE() << "a missing node was found";
    } catch (const ModelError& error) {
        EXPECT_THAT(error.what(), HasSubstr(dir.file("truck.gltf") + ": no node \"Drum\" (nodes: Bed, Body)"));
    }
}

// Each bad file gives one error that names it and what is wrong.
TEST(ModelFiles, BadFilesNameTheFileAndTheFault) {
    const struct {
        const char* fault;
        std::function<std::string(TempDir&)> file;  // writes the file, gives its name
        const char* message;
    } cases[] = {
        {"missing", [](TempDir&) { return "absent.glb"; }, "no such file"},
        {"truncated", [](TempDir& dir) { dir.write("m.glb", truck().glb().substr(0, 60)); return "m.glb"; }, "Invalid glTF binary"},
        {"wrong magic", [](TempDir& dir) { dir.write("m.glb", "glTX" + truck().glb().substr(4)); return "m.glb"; }, "Invalid magic"},
        {"not a model file", [](TempDir& dir) { dir.write("m.obj", "v 0 0 0"); return "m.obj"; }, "a model is a .glb or .gltf file"},
        {"missing buffer", [](TempDir& dir) {
             // The whole buffer entry is replaced, and the file it now names is not written.
             Gltf gltf = truck();
             gltf.doc["buffers"][0] = {{"uri", "gone.bin"}, {"byteLength", 4}};
             dir.write("m.gltf", gltf.doc.dump());
             return "m.gltf"; }, "gone.bin"},
        {"buffer outside the folder", [](TempDir& dir) {
             // No such file is written here either, yet the error must speak of the place and not
             // of a missing file.
             Gltf gltf = truck();
             gltf.doc["buffers"][0] = {{"uri", "../m.bin"}, {"byteLength", 4}};
             dir.write("m.gltf", gltf.doc.dump());
             return "m.gltf"; }, "outside the model's folder"},
        {"bad accessor index", [](TempDir& dir) {
             // truck() makes accessors 0 to 3, so 9 is past the last.
             Gltf gltf = truck();
             gltf.doc["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = 9;
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "mesh 0 \"Triangle\" primitive 0 POSITION: accessor 9 does not exist"},
        {"accessor count past its view", [](TempDir& dir) {
             // Accessor 0 is the positions: 3 elements of 12 bytes fill its view of 36 bytes,
             // while 1000 would need 12000.
             Gltf gltf = truck();
             gltf.doc["accessors"][0]["count"] = 1000;
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "accessor 0: 1000 elements run past the end of its buffer view"},
        {"buffer view past its buffer", [](TempDir& dir) {
             Gltf gltf = truck();
             gltf.glb();
             // The next glb() sets the buffer's length again, 104 bytes here, but leaves the views
             // as they are, so view 0 claims far more than there is.
             gltf.doc["bufferViews"][0]["byteLength"] = 100000;
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "POSITION: accessor 0: its buffer view runs past the end of buffer 0"},
        {"index past the vertices", [](TempDir& dir) {
             // Built by hand, since triangle() writes fixed indices; three positions allow just 0
             // to 2.
             Gltf gltf;
             const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
             const std::uint16_t indices[] = {0, 1, 7};
             gltf.doc["meshes"] = Json::array({{{"primitives", Json::array({{{"attributes", {{"POSITION", gltf.accessor(positions, sizeof positions, Float, 3, "VEC3")}}},
                                                                             {"indices", gltf.accessor(indices, sizeof indices, UnsignedShort, 3, "SCALAR")}}})}}});
             gltf.node({{"name", "Pane"}, {"mesh", 0}});
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "index 7 is past its 3 vertices"},
        {"missing texture", [](TempDir& dir) {
             Gltf gltf = truck();
             // The document has no textures, so index 3 has nothing behind it.
             gltf.doc["materials"] = {{{"name", "Paint"}, {"normalTexture", {{"index", 3}}}}};
             gltf.doc["meshes"][0]["primitives"][0]["material"] = 0;
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "material 0 \"Paint\": normal texture 3 does not exist"},
        {"picture that is not one", [](TempDir& dir) {
             Gltf gltf = truck();
             const std::string junk = "junk bytes";
             // The bytes are declared a PNG. No material uses the picture, so it has to be read
             // even when unused.
             gltf.doc["images"] = Json::array({{{"bufferView", gltf.view(junk.data(), junk.size())}, {"mimeType", "image/png"}}});
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "image 0: "},
        {"required extension", [](TempDir& dir) {
             Gltf gltf = truck();
             // Both lists get the extension, since glTF wants a required one listed as used too.
             gltf.doc["extensionsUsed"] = gltf.doc["extensionsRequired"] = {"KHR_draco_mesh_compression"};
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "needs the extension KHR_draco_mesh_compression, which is not supported"},
        {"lines, not triangles", [](TempDir& dir) {
             Gltf gltf = truck();
             // Mode 1 is lines in glTF; triangle() writes no mode, which means triangles.
             gltf.doc["meshes"][0]["primitives"][0]["mode"] = 1;
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "mode 1 is not supported (triangles only)"},
        {"skinned node", [](TempDir& dir) {
             Gltf gltf = truck();
             // The document has no skins at all, so the key on the node is enough for a refusal.
             gltf.doc["nodes"][0]["skin"] = 0;
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "node 0 \"Bed\": skinning is not supported"},
        {"uvs of another type", [](TempDir& dir) {
             Gltf gltf = truck();
             // Accessor 1 is TEXCOORD_0, written right after the positions.
             gltf.doc["accessors"][1]["componentType"] = UnsignedShort;
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "TEXCOORD_0: accessor 1: VEC2 of unsigned short is not supported here (VEC2 of float is)"},
        {"node in a loop", [](TempDir& dir) {
             Gltf gltf = truck();
             // Bed now lists Body, which already lists Bed, so a walk down from the root comes
             // back to it.
             gltf.doc["nodes"][0]["children"] = {1};
             dir.write("m.glb", gltf.glb());
             return "m.glb"; }, "is reached twice in the node tree"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempDir dir;
        // c.file runs first and writes the file; the name it returns then becomes the full path
        // that the error must start with.
        const std::string path = dir.file(c.file(dir));
        try {
            (void)Model::load(path);
            ADD_FAILURE() << "loaded";
        } catch (const ModelError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(path + ": "));
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(ModelLibraryNames, StayInsideTheModelsFolder) {
    TempDir dir;
    ModelLibrary library(dir.path().string());
    // The second name starts inside the folder but goes one down and two up, so looking at its
    // start alone would miss it.
    for (const char* name : {"../truck.glb", "trucks/../../truck.glb", "/etc/truck.glb", ""}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(library.load(name), ModelError);
    }
}

TEST(ModelPlacing, ABadModelOrAChildGivenAwayFromItsNodeIsOneErrorNamingTheObjectAndTheFile) {
    // In the second case Bed is given right under Truck, while the file has it under Body.
    const struct {
        const char* fault;
        const char* children;
        const char* model;
        const char* message;
    } cases[] = {
        {"missing file", "", "trucks/absent.glb", "trucks/absent.glb: no such file"},
        {"a node given at another place", R"(, "children": [{"name": "Bed"}])", "truck.glb",
         "truck.glb: scene data gives \"Bed\", but the model's node \"Bed\" is at \"Body/Bed\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        ModelWorld yard;
        yard.models.write("truck.glb", truck().glb());
        yard.load(placed("Truck", c.model, c.children));
        const auto errors = yard.world.errors();
        // One fault gives one error. An ASSERT, because errors[0] is read next and an empty list
        // has none.
        ASSERT_EQ(errors.size(), 1u) << yard.world.logText();
        EXPECT_THAT(errors[0], HasSubstr("ModelRenderer.onCreate on \"Truck\""));
        EXPECT_THAT(errors[0], HasSubstr(c.message));
        // The object stays in the scene even though its model could not be placed.
        EXPECT_TRUE(yard.world.find("Truck"));
    }
}

}  // namespace
