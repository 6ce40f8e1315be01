#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// Which chunks of a structure touch face to face, and which of them hold it to the ground.
// A chunk stands while a path of standing chunks leads from it to a standing anchor.
class SupportGraph {
public:
    struct Box {
        glm::vec3 min{0};
        glm::vec3 max{0};
    };
    // Boxes closer than this on one axis, and overlapping by more on the other two, touch.
    static constexpr float touchTolerance = 0.02f;

    // Links every pair of boxes that share a face (not just an edge or a corner).
    static SupportGraph fromBoxes(const std::vector<Box>& boxes, std::vector<bool> anchored);

    size_t size() const { return neighbours_.size(); }
    const std::vector<size_t>& neighbours(size_t chunk) const { return neighbours_[chunk]; }
    // The standing chunks that no path of standing chunks links to a standing anchor.
    std::vector<size_t> unsupported(const std::vector<bool>& standing) const;

private:
    std::vector<std::vector<size_t>> neighbours_;
    std::vector<bool> anchored_;
};

}  // namespace platform
