#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/frontend/render/GpuMesh.h"
#include "platform/frontend/render/Shader.h"
#include "platform/frontend/render/ShadowMap.h"

namespace platform {

class Camera;
class MeshRenderer;
struct Material;
class RenderWorld;
class TextCache;
class TextureCache;
class Frustum;

// Mesh renderers drawn and passed over in the last frame, and in the last shadow map drawn.
struct RenderStatistics {
    int meshesDrawn = 0;
    int meshesCulled = 0;
    // How often the colour and texture were set for the world's meshes.
    int materialChanges = 0;
    int castersDrawn = 0;
    int castersCulled = 0;
};

// The 3D view through the world's active camera: the mesh renderers lit by the sun, the sky
// where they leave the frame empty, then see-through meshes, sprite renderers, world texts and
// particles, all fading into the haze with distance; all from the RenderWorld's lists. Needs
// a current GL context.
class WorldRenderer {
public:
    WorldRenderer(RenderWorld& lists, TextureCache& textures, TextCache& text);

    // Clears the frame and draws the world; without a camera only the clear colour shows.
    void draw(glm::ivec2 screen);
    // Whether solid meshes cast the sun's shadows (on at first).
    void setShadowsEnabled(bool enabled) { shadows_ = enabled; }
    bool shadowsEnabled() const { return shadows_; }
    const RenderStatistics& statistics() const { return statistics_; }

private:
    struct Sun {
        glm::vec3 shining;
        glm::vec3 color;
        float ambient;
    };
    Sun sun();
    void setLight(const Sun& sun);
    // Draws the solid meshes' depth from the sun; false when nothing is there to cast.
    bool drawShadowMap(const std::vector<MeshRenderer*>& renderers, const Sun& sun, const Camera& camera);
    void findCasters(const std::vector<MeshRenderer*>& renderers);
    Bounds shadowRegion(const Bounds& casters, const Camera& camera);
    void setShadows(bool drawn);
    void drawSky(const glm::mat4& viewProjection);
    void drawMeshes(const std::vector<MeshRenderer*>& renderers, bool seeThrough, glm::vec2 thinRadius,
                    const Frustum& view);
    struct VisibleMesh {
        MeshRenderer* renderer;
        unsigned texture;
        const Material* material;
        const GpuMesh* gpu;
        bool round;
    };
    void findVisible(const std::vector<MeshRenderer*>& renderers, bool seeThrough, const Frustum& view);
    Bounds boundsOf(const MeshRenderer& renderer);
    void drawSprites();
    void drawTexts();
    void drawParticles(const Camera& camera);
    const GpuMesh& gpuMeshOf(const MeshRenderer& renderer);
    void dropUnusedMeshes();

    RenderWorld& lists_;
    TextureCache& textures_;
    TextCache& text_;
    Shader world_;
    Shader sky_;
    Shader depth_;
    ShadowMap shadowMap_;
    bool shadows_ = true;
    RenderStatistics statistics_;
    // The meshes of the pass being drawn; kept to spare an allocation a pass.
    std::vector<VisibleMesh> visible_;
    LightView lightView_;
    bool mapDrawn_ = false;
    std::uint64_t mapDigest_ = 0;
    // The shadow casters as of the last time a mesh renderer joined, left or moved, with the
    // box around them and their digest; kept while nothing of that changes.
    std::vector<MeshRenderer*> casters_;
    Bounds castersReach_;
    std::uint64_t castersWhich_ = 0;
    std::uint64_t castersDigest_ = 0;
    std::array<std::unique_ptr<GpuMesh>, 4> shapes_;
    GpuMesh skyQuad_;
    GpuMesh spriteQuad_;
    GpuMesh particles_;
    struct Uploaded {
        std::weak_ptr<const Mesh> mesh;
        std::unique_ptr<GpuMesh> gpu;
        Bounds bounds;
    };
    Uploaded& uploadedOf(const MeshRenderer& renderer);
    // Generated meshes by address; an entry whose mesh is gone is dropped after the frame.
    std::unordered_map<const Mesh*, Uploaded> generated_;
};

}  // namespace platform
