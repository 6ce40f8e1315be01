#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

struct Material;
struct Mesh;

// A model file that cannot be used; the message names the file and what is wrong.
class ModelError : public std::runtime_error {
public:
    explicit ModelError(const std::string& what) : std::runtime_error(what) {}
};

// A glTF 2.0 file in memory, in the engine's axes: its front (+Z in the file) faces the
// engine's forward, so the file's X is mirrored. Meshes and materials are shared by every
// object made from it.
struct Model {
    // One drawn piece of a node: a mesh with its material.
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<Material> material;
    };
    struct Node {
        std::string name;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        std::vector<Part> parts;
        std::vector<int> children;
    };

    std::string file;
    std::vector<Node> nodes;
    // The nodes of the file's scene that have no parent, in file order.
    std::vector<int> roots;

    // The first node of that name. Throws ModelError naming the file and its nodes.
    const Node& node(std::string_view name) const;

    // Reads a .glb, or a .gltf with its buffers and pictures beside it. Throws ModelError.
    static Model load(const std::string& path);
};

}  // namespace platform
