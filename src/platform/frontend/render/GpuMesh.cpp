/*
 * Holds one mesh's vertices and indices on the GPU. The constructor fixes the vertex layout once,
 * upload() replaces the contents and notes the index count, and draw() relies on both. While a
 * frame is digested, upload() feeds the digest as well as GL, but draw() feeds only the digest.
 */
#include "platform/frontend/render/GpuMesh.h"

#include "platform/frontend/render/FrameDigest.h"

#include <epoxy/gl.h>

namespace platform {

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    // Bound before the attributes are set, because each attribute pointer captures the current
    // array buffer. The vertex array also remembers the index buffer, so upload() and draw() need
    // not bind it again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // Locations 0, 1 and 2 are position, normal and uv; the shaders' inputs must match them.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Uploads reach GL even while a frame is digested: the caches keep what they upload.
void GpuMesh::upload(const Mesh& mesh) {
    if (FrameDigest* digest = FrameDigest::recording()) {
        // draw() digests only the vertex array's name, so new contents under the same name show up
        // in the digest through these bytes.
        digest->add(mesh.vertices.data(), mesh.vertices.size() * sizeof(Vertex));
        digest->add(mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t));
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    indexCount_ = mesh.indices.size();
}

void GpuMesh::draw() const {
    // An empty mesh, or one not yet uploaded, draws nothing and leaves the digest unchanged.
    if (indexCount_ == 0) return;
    if (FrameDigest* digest = FrameDigest::recording()) return digest->add(vertexArray_);
    glBindVertexArray(vertexArray_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace platform
