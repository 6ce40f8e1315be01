/*
 * Finds the chunks left hanging when others are gone. Boxes are linked once into an adjacency
 * list; each query then floods from the standing anchors through standing neighbours and returns
 * what the flood missed. The graph keeps no standing state, so callers pass one flag per chunk.
 */
#include "platform/frontend/fracture/SupportGraph.h"

#include <algorithm>

namespace platform {
namespace {

// Boxes 0.99 wide with 0.01 gaps: side by side, the overlaps are -0.01, 0.99 and 0.99, so two axes
// count and they link; diagonally only one does.
bool shareAFace(const SupportGraph::Box& a, const SupportGraph::Box& b) {
    int overlapping = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float overlap = std::min(a.max[axis], b.max[axis]) - std::max(a.min[axis], b.min[axis]);
        if (overlap < -SupportGraph::touchTolerance) return false;
        if (overlap > SupportGraph::touchTolerance) ++overlapping;
    }
    return overlapping >= 2;
}

}  // namespace

SupportGraph SupportGraph::fromBoxes(const std::vector<Box>& boxes, std::vector<bool> anchored) {
    SupportGraph graph;
    graph.neighbours_.resize(boxes.size());
    graph.anchored_ = std::move(anchored);
    // Boxes without a flag count as not anchored.
    graph.anchored_.resize(boxes.size(), false);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (shareAFace(boxes[i], boxes[j])) {
                graph.neighbours_[i].push_back(j);
                graph.neighbours_[j].push_back(i);
            }
    return graph;
}

std::vector<size_t> SupportGraph::unsupported(const std::vector<bool>& standing) const {
    std::vector<bool> held(size(), false);
    std::vector<size_t> frontier;
    for (size_t chunk = 0; chunk < size(); ++chunk)
        if (anchored_[chunk] && standing[chunk]) {
            held[chunk] = true;
            frontier.push_back(chunk);
        }
    while (!frontier.empty()) {
        const size_t chunk = frontier.back();
        frontier.pop_back();
        for (size_t next : neighbours_[chunk])
            if (standing[next] && !held[next]) {
                // Marked when queued, so loops in the graph cannot queue a chunk twice.
                held[next] = true;
                frontier.push_back(next);
            }
    }
    std::vector<size_t> fallen;
    for (size_t chunk = 0; chunk < size(); ++chunk)
        if (standing[chunk] && !held[chunk]) fallen.push_back(chunk);
    return fallen;
}

}  // namespace platform
