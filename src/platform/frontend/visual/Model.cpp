/*
 * Loads a .glb or .gltf file through tinygltf and converts it to the engine's Model. Model::load
 * checks the path, gives the library its own picture decoder and file callbacks, and passes the
 * parsed result to a Reader. The Reader builds nodes, meshes and materials, checks the file's
 * indices and byte ranges on the way, and throws ModelError at the first fault. Conversion also
 * mirrors X and flips the texture v, so positions, normals, tangents, winding and node transforms
 * have to change together.
 */
#include "platform/frontend/visual/Model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <span>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/Mesh.h"
#include "platform/services/image/Texture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Pictures = std::vector<std::shared_ptr<const Texture>>;

// Pictures go through the game's own decoder (PNG and JPEG, size-capped), not the library's.
bool decodePicture(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                   const unsigned char* bytes, int size, void* pictures) {
    // The library calls this for an image it has the bytes of; `pictures` is the pointer that
    // load() gave to SetImageLoader.
    try {
        auto texture = std::make_shared<const Texture>(Texture::fromImageBytes(
            std::span(bytes, static_cast<size_t>(size)), Texture::MaxAssetSize));
        // The library's image gets only the size; the pixels stay in the Texture.
        image->width = texture->width();
        image->height = texture->height();
        auto& decoded = *static_cast<Pictures*>(pictures);
        // Grown up to the index: if image 2 is decoded first, slots 0 and 1 stay null until their
        // own pictures arrive. pictureOf tests for such gaps.
        if (decoded.size() <= static_cast<size_t>(index)) decoded.resize(static_cast<size_t>(index) + 1);
        decoded[static_cast<size_t>(index)] = std::move(texture);
        return true;
    } catch (const ImageError& error) {
        // The library learns of a failure from the return value and the text, so the exception
        // ends here.
        if (err) *err += "image " + std::to_string(index) + ": " + error.what();
        return false;
    }
}

// The files a model names (buffers, pictures) must lie in its own folder: no "..", no
// absolute paths, no "~" expansion.
struct ModelFolder {
    fs::path folder;
    // A path the file named that climbs out of the folder, for the error.
    std::string refused;

    bool holds(const std::string& path) const {
        // Both paths are made absolute and normalised first. With the folder /m, /m/tex/a.png
        // becomes tex/a.png and is held, while /m/../a.png becomes ../a.png and is not. The result
        // is empty when no relative path exists, as between two Windows drives.
        const fs::path relative = fs::absolute(path).lexically_normal().lexically_relative(fs::absolute(folder).lexically_normal());
        return !relative.empty() && *relative.begin() != "..";
    }
};

bool fileExists(const std::string& path, void* folder) {
    auto& files = *static_cast<ModelFolder*>(folder);
    if (!files.holds(path)) {
        // The library also looks in the working folder; only a path that climbs is the file's fault.
        if (path.find("..") != std::string::npos) files.refused = path;
        return false;
    }
    // This overload reports a file system error as "not a regular file" instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string samePath(const std::string& path, void*) { return path; }

bool readWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* folder) {
    std::ifstream in;
    if (static_cast<ModelFolder*>(folder)->holds(path)) in.open(path, std::ios::binary);
    if (!in) {
        *err += "cannot read it\n";
        return false;
    }
    out->assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

bool refuseWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    *err += "models are never written\n";
    return false;
}

// Makes text such as "VEC3 of float" for error messages; a value missing from the tables appears
// as its number.
std::string elementTypeName(int type, int componentType) {
    static const std::map<int, const char*> types = {
        {TINYGLTF_TYPE_SCALAR, "SCALAR"}, {TINYGLTF_TYPE_VEC2, "VEC2"}, {TINYGLTF_TYPE_VEC3, "VEC3"},
        {TINYGLTF_TYPE_VEC4, "VEC4"}, {TINYGLTF_TYPE_MAT4, "MAT4"}};
    static const std::map<int, const char*> components = {
        {TINYGLTF_COMPONENT_TYPE_BYTE, "byte"}, {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, "unsigned byte"},
        {TINYGLTF_COMPONENT_TYPE_SHORT, "short"}, {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, "unsigned short"},
        {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, "unsigned int"}, {TINYGLTF_COMPONENT_TYPE_FLOAT, "float"}};
    const auto name = [](const std::map<int, const char*>& names, int value) {
        const auto found = names.find(value);
        return found == names.end() ? std::to_string(value) : std::string(found->second);
    };
    return name(types, type) + " of " + name(components, componentType);
}

// Numbers in one element. The 0 for other types does not reach the size arithmetic, since
// elementsOf first compares the accessor with the type its caller wants, and callers ask only for
// scalars and vectors.
int componentCount(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR: return 1;
        case TINYGLTF_TYPE_VEC2: return 2;
        case TINYGLTF_TYPE_VEC3: return 3;
        case TINYGLTF_TYPE_VEC4: return 4;
        default: return 0;
    }
}

// Bytes in one number of an element.
int componentSize(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
        case TINYGLTF_COMPONENT_TYPE_INT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
        default: return 0;
    }
}

// The bytes of one accessor's elements, checked against its view and buffer.
struct Elements {
    // Points into the parsed file's buffer, so it is valid only while that file is alive.
    const unsigned char* first = nullptr;
    // Bytes from one element's start to the next, which is more than the element's size when
    // attributes are interleaved.
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;

    const unsigned char* at(size_t i) const { return first + i * stride; }
};

// The file's colour factors are linear; the renderer takes colours as they are shown (as the
// materials file and pictures give them), so each is encoded as sRGB.
float displayValue(double linear) {
    // The sRGB curve has a straight piece near black and a power curve above it: linear 0.5 gives
    // about 0.735. The clamp below also brings factors outside 0 to 1 back into range.
    const double shown = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<float>(std::clamp(shown, 0.0, 1.0));
}

// X is mirrored: the file's axes are right-handed, the engine's left-handed.
glm::vec3 mirrored(glm::vec3 v) { return {-v.x, v.y, v.z}; }
// A turn about X looks the same in the mirror, while turns about Y and Z reverse; hence the two
// signs. The constructor takes w first.
glm::quat mirrored(glm::quat q) { return {q.w, q.x, -q.y, -q.z}; }

// Converts one parsed file. It is used for a single read(), during which the parsed file must stay
// alive.
class Reader {
public:
    // The two caches get one empty slot per mesh and material and are not resized later, so
    // references into them stay valid while others are filled.
    Reader(const tinygltf::Model& gltf, std::string file, Pictures pictures)
        : gltf_(gltf), file_(std::move(file)), pictures_(std::move(pictures)),
          meshes_(gltf.meshes.size()), materials_(gltf.materials.size()) {}

    Model read() {
        // Only extensions the file declares as required stop the load; one it merely uses is
        // ignored.
        for (const std::string& extension : gltf_.extensionsRequired)
            fail("needs the extension " + extension + ", which is not supported");
        Model model;
        model.file = file_;
        model.nodes.resize(gltf_.nodes.size());
        // Node i of the file becomes node i of the model, so child and root numbers carry over
        // unchanged. This loop must run before rootsOf and checkTree, which index by child numbers
        // that nodeOf has checked.
        for (size_t i = 0; i < gltf_.nodes.size(); ++i) model.nodes[i] = nodeOf(static_cast<int>(i));
        model.roots = rootsOf();
        checkTree(model);
        return model;
    }

    [[noreturn]] void fail(const std::string& what) const { throw ModelError(file_ + ": " + what); }

private:
    template <class T>
    void checkIndex(int index, const std::vector<T>& list, const std::string& what, const std::string& where) const {
        // An index of -1 stands for "none" in the parsed file, and it fails here too. Callers for
        // which none is allowed test for it first.
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            fail(where + ": " + what + " " + std::to_string(index) + " does not exist (the file has " +
                 std::to_string(list.size()) + ")");
    }

    Model::Node nodeOf(int index) {
        const tinygltf::Node& node = gltf_.nodes[static_cast<size_t>(index)];
        const std::string where = "node " + std::to_string(index) + " \"" + node.name + "\"";
        Model::Node made;
        // A nameless node 3 becomes "Node3". Names need not be unique.
        made.name = node.name.empty() ? "Node" + std::to_string(index) : node.name;
        // A node gives either a whole matrix or separate parts; the matrix wins when it is there.
        if (node.matrix.size() == 16) {
            glm::mat4 matrix = glm::make_mat4(node.matrix.data());
            const glm::mat4 mirror = glm::scale(glm::mat4(1), {-1, 1, 1});
            // The mirror is its own inverse, so mirroring on both sides expresses the same
            // transform in the engine's axes: a move by (2, 0, 0) becomes (-2, 0, 0).
            matrix = mirror * matrix * mirror;
            glm::vec3 skew;
            glm::vec4 perspective;
            if (!glm::decompose(matrix, made.scale, made.rotation, made.position, skew, perspective))
                fail(where + ": its matrix is not a transform");
        } else {
            // A part the file leaves out keeps the default of Model::Node.
            if (node.translation.size() == 3)
                made.position = mirrored(glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
            // The file stores x, y, z, w, while the quaternion's constructor wants w first.
            if (node.rotation.size() == 4)
                made.rotation = mirrored(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                                   static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
            // Scale is not mirrored: the two flips of X cancel out in it.
            if (node.scale.size() == 3) made.scale = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
        }
        if (node.skin != -1) fail(where + ": skinning is not supported (parts move as whole nodes)");
        // Only -1 means "no mesh". Other negative numbers go on to checkIndex and fail there,
        // instead of passing as a node without parts.
        if (node.mesh >= 0 || node.mesh < -1) {
            checkIndex(node.mesh, gltf_.meshes, "mesh", where);
            made.parts = partsOf(node.mesh);
        }
        for (int child : node.children) {
            checkIndex(child, gltf_.nodes, "child node", where);
            made.children.push_back(child);
        }
        return made;
    }

    std::vector<int> rootsOf() const {
        // Without scenes, the roots are the nodes that no other node lists as a child.
        if (gltf_.scenes.empty()) {
            std::vector<bool> isChild(gltf_.nodes.size());
            for (const auto& node : gltf_.nodes)
                for (int child : node.children) isChild[static_cast<size_t>(child)] = true;
            std::vector<int> roots;
            for (size_t i = 0; i < isChild.size(); ++i)
                if (!isChild[i]) roots.push_back(static_cast<int>(i));
            return roots;
        }
        // Without a default scene the first one is used.
        const int scene = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
        checkIndex(scene, gltf_.scenes, "scene", "the default scene");
        for (int root : gltf_.scenes[static_cast<size_t>(scene)].nodes) checkIndex(root, gltf_.nodes, "node", "scene");
        return gltf_.scenes[static_cast<size_t>(scene)].nodes;
    }

    // Each node must hang from one place only, or placing the model would never end.
    void checkTree(const Model& model) const {
        // Walks the tree with its own stack, so a deep tree cannot exhaust the call stack. With
        // root 0, children 1 and 2 of 0, and 2 again under 1, node 2 comes up a second time and
        // fails. A root listed twice fails the same way, and a loop ends at its first repeat.
        std::vector<bool> reached(model.nodes.size());
        std::vector<int> pending = model.roots;
        while (!pending.empty()) {
            const int node = pending.back();
            pending.pop_back();
            if (reached[static_cast<size_t>(node)])
                fail("node " + std::to_string(node) + " \"" + model.nodes[static_cast<size_t>(node)].name +
                     "\" is reached twice in the node tree");
            reached[static_cast<size_t>(node)] = true;
            const auto& children = model.nodes[static_cast<size_t>(node)].children;
            pending.insert(pending.end(), children.begin(), children.end());
        }
    }

    std::vector<Model::Part> partsOf(int meshIndex) {
        auto& parts = meshes_[static_cast<size_t>(meshIndex)];
        // A later node with the same mesh gets the parts already made, without converting the
        // geometry again.
        if (parts) return *parts;
        const tinygltf::Mesh& mesh = gltf_.meshes[static_cast<size_t>(meshIndex)];
        // Marks the mesh as made even if it has no primitives.
        parts.emplace();
        for (size_t i = 0; i < mesh.primitives.size(); ++i) {
            const std::string where = "mesh " + std::to_string(meshIndex) + " \"" + mesh.name + "\" primitive " +
                                      std::to_string(i);
            const tinygltf::Primitive& primitive = mesh.primitives[i];
            parts->push_back({std::make_shared<const Mesh>(meshOf(primitive, where)), materialOf(primitive.material)});
        }
        return *parts;
    }

    Elements elementsOf(int accessorIndex, int type, std::initializer_list<int> componentTypes,
                        const std::string& where) const {
        // The checks go from accessor to view to buffer, each index being tested before it is
        // used. `where` names the part of the file that an error is about.
        checkIndex(accessorIndex, gltf_.accessors, "accessor", where);
        const tinygltf::Accessor& accessor = gltf_.accessors[static_cast<size_t>(accessorIndex)];
        const std::string named = where + ": accessor " + std::to_string(accessorIndex);
        if (accessor.sparse.isSparse) fail(named + ": sparse accessors are not supported");
        // Several component types may be allowed, but the message suggests only the first in the
        // list.
        if (accessor.type != type || std::find(componentTypes.begin(), componentTypes.end(),
                                               accessor.componentType) == componentTypes.end())
            fail(named + ": " + elementTypeName(accessor.type, accessor.componentType) + " is not supported here (" +
                 elementTypeName(type, *componentTypes.begin()) + " is)");
        // An accessor without a buffer view has -1 here and is refused.
        checkIndex(accessor.bufferView, gltf_.bufferViews, "buffer view", named);
        const tinygltf::BufferView& view = gltf_.bufferViews[static_cast<size_t>(accessor.bufferView)];
        checkIndex(view.buffer, gltf_.buffers, "buffer", named);
        const tinygltf::Buffer& buffer = gltf_.buffers[static_cast<size_t>(view.buffer)];
        // The offset is compared first, so the subtraction cannot wrap round; adding offset and
        // length could overflow.
        if (view.byteOffset > buffer.data.size() || view.byteLength > buffer.data.size() - view.byteOffset)
            fail(named + ": its buffer view runs past the end of buffer " + std::to_string(view.buffer));
        const size_t elementSize = static_cast<size_t>(componentCount(type) * componentSize(accessor.componentType));
        // A stride of 0 means tightly packed: three floats are 12 bytes apart.
        const size_t stride = view.byteStride ? view.byteStride : elementSize;
        // Must come before the test below, where count - 1 would wrap round for 0. As an example
        // of that test, a 48-byte view with offset 12 and packed 12-byte elements allows (48 - 12
        // - 12) / 12 = 2 steps, so three elements.
        if (accessor.count == 0) fail(named + ": it has no elements");
        // The last element must end inside the view: offset + (count - 1) * stride + size.
        const bool fits = stride >= elementSize && accessor.byteOffset <= view.byteLength &&
                          view.byteLength - accessor.byteOffset >= elementSize &&
                          accessor.count - 1 <= (view.byteLength - accessor.byteOffset - elementSize) / stride;
        if (!fits) fail(named + ": " + std::to_string(accessor.count) + " elements run past the end of its buffer view");
        return {buffer.data.data() + view.byteOffset + accessor.byteOffset, stride, accessor.count, accessor.componentType};
    }

    template <int N>
    std::vector<glm::vec<N, float>> floats(int accessorIndex, int type, const std::string& where) const {
        // N has to agree with `type`: the loop copies N floats per element, while the range was
        // checked for the size of `type`.
        const Elements elements = elementsOf(accessorIndex, type, {TINYGLTF_COMPONENT_TYPE_FLOAT}, where);
        std::vector<glm::vec<N, float>> values(elements.count);
        // Copied bytewise because the buffer gives no promise of alignment for floats, and
        // elements may lie further apart than their size.
        for (size_t i = 0; i < elements.count; ++i) std::memcpy(&values[i], elements.at(i), sizeof(values[i]));
        return values;
    }

    std::vector<std::uint32_t> indicesOf(int accessorIndex, size_t vertexCount, const std::string& where) const {
        // Without indices the vertices are used in order: six of them make the triangles 0-1-2 and
        // 3-4-5.
        if (accessorIndex == -1) {
            std::vector<std::uint32_t> all(vertexCount);
            for (size_t i = 0; i < vertexCount; ++i) all[i] = static_cast<std::uint32_t>(i);
            return all;
        }
        const Elements elements = elementsOf(accessorIndex, TINYGLTF_TYPE_SCALAR,
                                             {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                              TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT},
                                             where + " indices");
        // Widened to 32 bits whatever the file stores, as Mesh has one index type.
        std::vector<std::uint32_t> indices(elements.count);
        for (size_t i = 0; i < elements.count; ++i) {
            const unsigned char* at = elements.at(i);
            std::uint16_t shortIndex = 0;
            switch (elements.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: indices[i] = *at; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                    std::memcpy(&shortIndex, at, sizeof shortIndex);
                    indices[i] = shortIndex;
                    break;
                // Only unsigned int is left here, since elementsOf refused other types.
                default: std::memcpy(&indices[i], at, sizeof indices[i]);
            }
            // Tested here so that addFaceNormals can index the vertices directly.
            if (indices[i] >= vertexCount)
                fail(where + ": index " + std::to_string(indices[i]) + " is past its " + std::to_string(vertexCount) +
                     " vertices");
        }
        return indices;
    }

    Mesh meshOf(const tinygltf::Primitive& primitive, const std::string& where) const {
        if (!primitive.targets.empty()) fail(where + ": morph targets are not supported");
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            fail(where + ": mode " + std::to_string(primitive.mode) + " is not supported (triangles only)");
        // Gives the accessor's number, or -1 when the primitive lacks the attribute.
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        if (attribute("POSITION") == -1) fail(where + ": it has no POSITION");
        // Read first: the number of positions is the vertex count that indices and other
        // attributes are held to.
        const auto positions = floats<3>(attribute("POSITION"), TINYGLTF_TYPE_VEC3, where + " POSITION");
        // The loops below copy by position in the list, so a longer attribute would write past the
        // end of the vertices.
        const auto sameCount = [&](const auto& values, const char* name) {
            if (values.size() != positions.size())
                fail(where + ": " + name + " has " + std::to_string(values.size()) + " elements, POSITION " +
                     std::to_string(positions.size()));
        };
        Mesh mesh;
        mesh.indices = indicesOf(primitive.indices, positions.size(), where);
        // Seven indices, for example, would leave one over after two triangles.
        if (mesh.indices.size() % 3 != 0)
            fail(where + ": " + std::to_string(mesh.indices.size()) + " indices are not whole triangles");
        // New vertices have uv (0, 0), which stays if the file gives no texture coordinates.
        mesh.vertices.resize(positions.size());
        for (size_t i = 0; i < positions.size(); ++i) mesh.vertices[i].position = positions[i];
        if (attribute("NORMAL") != -1) {
            const auto normals = floats<3>(attribute("NORMAL"), TINYGLTF_TYPE_VEC3, where + " NORMAL");
            sameCount(normals, "NORMAL");
            for (size_t i = 0; i < normals.size(); ++i) mesh.vertices[i].normal = normals[i];
        } else {
            // Needs the positions and indices set above. The normals are made in the file's axes
            // and mirrored later with the rest.
            addFaceNormals(mesh);
        }
        if (attribute("TEXCOORD_0") != -1) {
            const auto uvs = floats<2>(attribute("TEXCOORD_0"), TINYGLTF_TYPE_VEC2, where + " TEXCOORD_0");
            sameCount(uvs, "TEXCOORD_0");
            // The file's v runs down from the picture's top; the engine's runs up.
            for (size_t i = 0; i < uvs.size(); ++i) mesh.vertices[i].uv = {uvs[i].x, 1 - uvs[i].y};
        }
        // Tangents are optional; the list stays empty without them.
        if (attribute("TANGENT") != -1) {
            mesh.tangents = floats<4>(attribute("TANGENT"), TINYGLTF_TYPE_VEC4, where + " TANGENT");
            sameCount(mesh.tangents, "TANGENT");
        }
        // Comes last, once positions, normals, indices and tangents are filled in, so that they
        // are mirrored together and exactly once.
        toEngineAxes(mesh);
        return mesh;
    }

    // A file without normals asks for flat ones; shared vertices get the mean of their faces'.
    static void addFaceNormals(Mesh& mesh) {
        // Clears the default upward normal, which would otherwise tilt the sums.
        for (Vertex& vertex : mesh.vertices) vertex.normal = glm::vec3(0);
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Vertex& a = mesh.vertices[mesh.indices[i]];
            Vertex& b = mesh.vertices[mesh.indices[i + 1]];
            Vertex& c = mesh.vertices[mesh.indices[i + 2]];
            // Left at its full length, twice the triangle's area, so large faces count for more at
            // a shared vertex: legs of 1 and 1 add a length of 1, legs of 2 and 2 a length of 4.
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            a.normal += face;
            b.normal += face;
            c.normal += face;
        }
        // A vertex that no triangle uses, or whose faces cancel out or have no area, has a sum of
        // zero. Normalising that would divide by zero, so it points up instead.
        for (Vertex& vertex : mesh.vertices)
            vertex.normal = glm::length(vertex.normal) > 0 ? glm::normalize(vertex.normal) : glm::vec3(0, 1, 0);
    }

    // Mirroring turns the winding over, so each triangle is turned back.
    static void toEngineAxes(Mesh& mesh) {
        for (Vertex& vertex : mesh.vertices) {
            vertex.position = mirrored(vertex.position);
            vertex.normal = mirrored(vertex.normal);
        }
        // Swapping the last two corners turns 0-1-2 into 0-2-1, which is counter-clockwise again
        // after the mirroring.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
        // Mirroring and turning v over each reverse the bitangent: w stays.
        for (glm::vec4& tangent : mesh.tangents) tangent.x = -tangent.x;
    }

    // The picture a material's texture slot names; -1 is an empty slot.
    std::shared_ptr<const Texture> pictureOf(int textureIndex, const std::string& slot, const std::string& where) const {
        if (textureIndex == -1) return nullptr;
        checkIndex(textureIndex, gltf_.textures, slot + " texture", where);
        // A texture only refers to an image, and several textures may share one; `pictures_` is
        // numbered by image.
        const int image = gltf_.textures[static_cast<size_t>(textureIndex)].source;
        checkIndex(image, gltf_.images, "image", where + ": " + slot + " texture " + std::to_string(textureIndex));
        // Where a slot that decodePicture left empty is reported, and only for an image that a
        // material names.
        if (static_cast<size_t>(image) >= pictures_.size() || !pictures_[static_cast<size_t>(image)])
            fail(where + ": " + slot + " texture " + std::to_string(textureIndex) + ": image " + std::to_string(image) +
                 " \"" + gltf_.images[static_cast<size_t>(image)].uri + "\" could not be read");
        return pictures_[static_cast<size_t>(image)];
    }

    std::shared_ptr<Material> materialOf(int index) {
        if (index == -1) {
            // Primitives without a material share one default material, made when the first of
            // them turns up.
            if (!plain_) plain_ = std::make_shared<Material>();
            return plain_;
        }
        checkIndex(index, gltf_.materials, "material", "a primitive");
        // A reference to the cache slot, filled in at the end once the material has passed its
        // checks.
        auto& made = materials_[static_cast<size_t>(index)];
        if (made) return made;
        const tinygltf::Material& source = gltf_.materials[static_cast<size_t>(index)];
        const std::string where = "material " + std::to_string(index) + " \"" + source.name + "\"";
        const auto& pbr = source.pbrMetallicRoughness;
        auto material = std::make_shared<Material>();
        material->name = source.name;
        const auto& factor = pbr.baseColorFactor;
        // Alpha is an opacity and not an amount of light, so it skips the sRGB encoding.
        material->color = {displayValue(factor[0]), displayValue(factor[1]), displayValue(factor[2]),
                           static_cast<float>(factor[3])};
        material->texture = pictureOf(pbr.baseColorTexture.index, "base colour", where);
        // The renderer has no use for these yet; they are checked so a broken file fails now.
        pictureOf(pbr.metallicRoughnessTexture.index, "metallic-roughness", where);
        pictureOf(source.normalTexture.index, "normal", where);
        pictureOf(source.occlusionTexture.index, "occlusion", where);
        pictureOf(source.emissiveTexture.index, "emissive", where);
        // Only blended surfaces are drawn see-through; a masked one draws whole, as the renderer
        // has no cut-off.
        if (source.alphaMode == "OPAQUE" || source.alphaMode == "MASK") material->color.a = 1;
        else if (source.alphaMode != "BLEND") fail(where + ": alpha mode \"" + source.alphaMode + "\" is not supported");
        made = std::move(material);
        return made;
    }

    const tinygltf::Model& gltf_;
    // Starts each error message from fail() and becomes the model's `file`.
    std::string file_;
    Pictures pictures_;
    // Made once per file: every node using a mesh or material shares it.
    std::vector<std::optional<std::vector<Model::Part>>> meshes_;
    // Null means not made yet. Meshes need an optional instead, because an empty list of parts is
    // a valid result there.
    std::vector<std::shared_ptr<Material>> materials_;
    std::shared_ptr<Material> plain_;
};

}  // namespace

const Model::Node& Model::node(std::string_view name) const {
    // The first match wins when several nodes share a name. The search is linear, so keep the
    // result rather than asking each frame.
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const Node& node) { return node.name == name; });
    if (found != nodes.end()) return *found;
    // Lists the names the file does have, so a misspelt one is easy to correct.
    std::string names;
    for (const Node& node : nodes) names += (names.empty() ? "" : ", ") + node.name;
    throw ModelError(file + ": no node \"" + std::string(name) + "\" (nodes: " + names + ")");
}

Model Model::load(const std::string& path) {
    ModelFolder folder{fs::path(path).parent_path(), {}};
    // A bare file name has no parent path; its folder is then the working one.
    if (folder.folder.empty()) folder.folder = ".";
    Pictures pictures;
    tinygltf::TinyGLTF loader;
    // The loader keeps plain pointers to `pictures` and `folder`, so both must outlive its load
    // call.
    loader.SetImageLoader(decodePicture, &pictures);
    loader.SetFsCallbacks({fileExists, samePath, readWholeFile, refuseWrite, &folder});
    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    // The comparison is case-sensitive, so "Pump.GLB" is refused below.
    const bool binary = fs::path(path).extension() == ".glb";
    if (!binary && fs::path(path).extension() != ".gltf")
        throw ModelError(path + ": a model is a .glb or .gltf file");
    std::error_code ignored;
    // Asked before the library runs, so that a missing model gets a short message of its own.
    if (!fs::is_regular_file(path, ignored)) throw ModelError(path + ": no such file");
    const bool read = binary ? loader.LoadBinaryFromFile(&gltf, &error, &warning, path)
                             : loader.LoadASCIIFromFile(&gltf, &error, &warning, path);
    if (!read) {
        // The library may fail with only a warning to explain it.
        std::string reason = error.empty() ? warning : error;
        // Cuts trailing line breaks. For a text that is empty or nothing but breaks, the search
        // gives npos, and npos + 1 is 0, so the whole text goes.
        reason.erase(reason.find_last_not_of('\n') + 1);
        // Added only when the load has failed.
        if (!folder.refused.empty()) reason += " ('" + folder.refused + "' lies outside the model's folder)";
        throw ModelError(path + ": " + reason);
    }
    // `gltf` lives until read() returns, which covers the Reader's reference to it.
    return Reader(gltf, path, std::move(pictures)).read();
}

}  // namespace platform
