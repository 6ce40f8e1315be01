/*
 * Times how long ModelLibrary takes to load a binary glTF model, both with a new library each time
 * and with one that already holds the model. The model is generated, not shipped: writeGround
 * builds a mesh and a PNG texture in memory, packs them into a single buffer and writes the file
 * to a temporary directory. Mesh data passes through addAccessor, which relies on addView for the
 * bytes, while the picture needs only a view.
 */
#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>
#include <tiny_gltf.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "platform/frontend/visual/Mesh.h"
#include "platform/frontend/visual/Model.h"
#include "platform/frontend/visual/ModelLibrary.h"

namespace {

// Appends `values` to the model's one buffer as a view of their own.
template <class T>
int addView(tinygltf::Model& model, const std::vector<T>& values) {
    // Each view starts at a multiple of 4, as float data needs, even after 16-bit indices or a PNG
    // of odd length. A buffer of 10 bytes gets two zeros and the next view starts at 12.
    auto& bytes = model.buffers[0].data;
    while (bytes.size() % 4) bytes.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    // The offset has to be taken after the padding and before the resize, while the buffer's size
    // is still where the new data will begin.
    view.byteOffset = bytes.size();
    view.byteLength = values.size() * sizeof(T);
    bytes.resize(bytes.size() + view.byteLength);
    std::memcpy(bytes.data() + view.byteOffset, values.data(), view.byteLength);
    model.bufferViews.push_back(view);
    return static_cast<int>(model.bufferViews.size()) - 1;
}

// Stores `values` as a view and describes how to read it; the index returned is what a primitive
// refers to. `count` is in elements, not in numbers: 1681 positions come from 5043 floats.
template <class T>
int addAccessor(tinygltf::Model& model, const std::vector<T>& values, int componentType, int type, size_t count) {
    tinygltf::Accessor accessor;
    accessor.bufferView = addView(model, values);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size()) - 1;
}

// A ground of `cells` x `cells` quads under a 256-pixel texture, split over ten nodes that
// share one mesh: about the size of one machine.
std::string writeGround(const bench::TempDir& dir, int cells) {
    tinygltf::Model model;
    // addView writes to buffers[0], so the buffer must exist before the first accessor is added.
    model.buffers.resize(1);
    std::vector<float> positions, normals, uvs;
    // A grid of quads has one more vertex than cells along each side: 40 cells give 41 x 41 = 1681
    // vertices. The heights run from 0 to 0.6, so the ground is not flat.
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            positions.insert(positions.end(), {static_cast<float>(x), 0.1f * static_cast<float>((x * z) % 7), static_cast<float>(z)});
            normals.insert(normals.end(), {0, 1, 0});
            uvs.insert(uvs.end(), {static_cast<float>(x) / static_cast<float>(cells), static_cast<float>(z) / static_cast<float>(cells)});
        }
    std::vector<std::uint16_t> indices;
    // Vertices are numbered row by row: with 40 cells, (1, 2) is 2 * 41 + 1 = 83. The indices are
    // 16-bit, so a larger grid must keep its last one in range; at 100 cells it is 10200.
    const auto at = [cells](int x, int z) { return static_cast<std::uint16_t>(z * (cells + 1) + x); };
    // Two triangles per cell, both wound so that they face up, in agreement with the normals: 40
    // cells make 3200 triangles and 100 make 20000.
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x)
            indices.insert(indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z), at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
    const size_t vertices = positions.size() / 3;
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = addAccessor(model, positions, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, vertices);
    primitive.attributes["NORMAL"] = addAccessor(model, normals, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, vertices);
    primitive.attributes["TEXCOORD_0"] = addAccessor(model, uvs, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, vertices);
    primitive.indices = addAccessor(model, indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, indices.size());
    primitive.material = 0;

    // The pattern repeats every 251 bytes while a row has 1024, so successive rows differ and the
    // PNG does not shrink to almost nothing as a plain colour would.
    std::vector<std::uint8_t> pixels(256 * 256 * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>((i * 37) % 251);
    std::vector<unsigned char> png;
    // stb takes a plain function pointer, so the lambda captures nothing and gets the vector
    // through the context pointer. It appends, so output arriving in several pieces would still be
    // whole.
    stbi_write_png_to_func([](void* out, void* data, int size) {
        auto* bytes = static_cast<unsigned char*>(data);
        static_cast<std::vector<unsigned char>*>(out)->insert(static_cast<std::vector<unsigned char>*>(out)->end(), bytes, bytes + size);
    }, &png, 256, 256, 4, pixels.data(), 256 * 4);
    tinygltf::Image image;
    // The picture lives in the same buffer as the mesh, with no file name to go by, so the MIME
    // type states its format.
    image.bufferView = addView(model, png);
    image.mimeType = "image/png";
    model.images.push_back(image);
    tinygltf::Texture texture;
    texture.source = 0;
    model.textures.push_back(texture);
    tinygltf::Material material;
    material.name = "Gravel";
    material.pbrMetallicRoughness.baseColorTexture.index = 0;
    model.materials.push_back(material);

    tinygltf::Mesh mesh;
    mesh.primitives.push_back(primitive);
    model.meshes.push_back(mesh);
    tinygltf::Scene scene;
    // Each node is shifted by the width of the ground, so the ten copies lie side by side: with 40
    // cells they start at x = 0, 40, up to 360.
    for (int i = 0; i < 10; ++i) {
        tinygltf::Node node;
        node.name = "Part" + std::to_string(i);
        node.mesh = 0;
        node.translation = {static_cast<double>(i * cells), 0, 0};
        model.nodes.push_back(node);
        scene.nodes.push_back(i);
    }
    model.scenes.push_back(scene);
    model.defaultScene = 0;
    model.asset.version = "2.0";
    tinygltf::TinyGLTF writer;
    // The flags leave image embedding off, as the picture is already in the buffer, embed the
    // buffer, skip pretty printing and choose the binary format.
    if (!writer.WriteGltfSceneToFile(&model, dir.file("ground.glb"), false, true, false, true))
        throw std::runtime_error("the benchmark's model could not be written");
    return "ground.glb";
}

// Reading a model of a few thousand triangles and a texture, as a level's first use of it does:
// a fresh library each time, so nothing is cached.
void BM_ModelLoad(benchmark::State& state) {
    bench::TempDir dir;
    const std::string name = writeGround(dir, static_cast<int>(state.range(0)));
    size_t triangles = 0;
    for (auto _ : state) {
        // The library is made and destroyed inside the loop, so both are part of the measured
        // time.
        platform::ModelLibrary library(dir.path());
        const auto model = library.load(name);
        // Counts the one shared mesh, not its ten uses, so the counter shows what was read and not
        // what would be drawn.
        triangles = model->nodes[0].parts[0].mesh->indices.size() / 3;
        benchmark::DoNotOptimize(model);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_ModelLoad)->Arg(40)->Arg(100)->Unit(benchmark::kMillisecond);

// The second and later uses of a model in a run: a look-up in the library.
void BM_ModelLoadCached(benchmark::State& state) {
    bench::TempDir dir;
    const std::string name = writeGround(dir, 40);
    platform::ModelLibrary library(dir.path());
    // This untimed load fills the library; without it the first iteration would measure reading
    // the file.
    library.load(name);
    for (auto _ : state) benchmark::DoNotOptimize(library.load(name));
}
BENCHMARK(BM_ModelLoadCached);

}  // namespace

BENCHMARK_MAIN();
