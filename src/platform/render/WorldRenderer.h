#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/GpuMesh.h"
#include "platform/render/Shader.h"

namespace platform {

class Camera;
class Engine;
class MeshRenderer;
class TextCache;
class TextureCache;

// The 3D view through the active camera: the mesh renderers lit by the sun, the sky where
// they leave the frame empty, then see-through meshes, sprite renderers, world texts and particles, all
// fading into the haze with distance. Needs a current GL context.
class WorldRenderer {
public:
    WorldRenderer(Engine& engine, TextureCache& textures, TextCache& text);

    // The first active, enabled camera tagged "MainCamera", else the first active, enabled one.
    static Camera* activeCamera(Engine& engine);
    // Clears the frame and draws the world; without a camera only the clear colour shows.
    void draw(glm::ivec2 screen);

private:
    void setLight();
    void drawSky(const glm::mat4& viewProjection);
    void drawMeshes(const std::vector<MeshRenderer*>& renderers, bool seeThrough);
    void drawSprites();
    void drawTexts();
    void drawParticles(const Camera& camera);
    const GpuMesh& gpuMeshOf(const MeshRenderer& renderer);
    void dropUnusedMeshes();

    Engine& engine_;
    TextureCache& textures_;
    TextCache& text_;
    Shader world_;
    Shader sky_;
    std::array<std::unique_ptr<GpuMesh>, 4> shapes_;
    GpuMesh skyQuad_;
    GpuMesh spriteQuad_;
    GpuMesh particles_;
    struct Uploaded {
        std::weak_ptr<const Mesh> mesh;
        std::unique_ptr<GpuMesh> gpu;
    };
    // Generated meshes by address; an entry whose mesh is gone is dropped after the frame.
    std::unordered_map<const Mesh*, Uploaded> generated_;
};

}  // namespace platform
