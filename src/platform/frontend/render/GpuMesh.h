#pragma once

#include <cstddef>

#include "platform/frontend/visual/Mesh.h"

namespace platform {

// A mesh in GL buffers, drawn as indexed triangles. Needs a current GL context.
class GpuMesh {
public:
    GpuMesh();
    explicit GpuMesh(const Mesh& mesh) : GpuMesh() { upload(mesh); }
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Replaces the contents; meshes that change every frame (particles) reuse their buffers.
    void upload(const Mesh& mesh);
    void draw() const;

private:
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::size_t indexCount_ = 0;
};

}  // namespace platform
