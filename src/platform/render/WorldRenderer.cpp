/*
 * Draws one frame of the 3D scene in a fixed order of passes: solid meshes, sky, see-through
 * meshes, sprites, texts, particles. Each pass collects its live components afresh from the
 * engine, except that both mesh passes share one list. All but the sky use the world program, and
 * they rely on the camera, fog and light uniforms set at the start of draw. Depth testing and
 * blending set by one pass carry over to the next, so reordering passes needs care; a pass that
 * turns depth writes off turns them on again before it ends.
 */
#include "platform/render/WorldRenderer.h"

#include "platform/render/FrameDigest.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/image/Texture.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

const glm::vec3 Horizon{0.80f, 0.86f, 0.92f};
const glm::vec3 Zenith{0.33f, 0.58f, 0.90f};
const glm::vec3 BelowHorizon{0.62f, 0.60f, 0.55f};
const glm::vec4 NoCameraColor{0.1f, 0.1f, 0.1f, 1};
// The colour of a mesh without a material; its alpha of 1 puts such a mesh in the solid pass.
const Color DefaultSurface{0.7f, 0.7f, 0.7f, 1};
const Color Dust{0.78f, 0.74f, 0.66f, 0.85f};
constexpr float ParticleSize = 0.15f;
// The haze thickens from a fifth of the visible distance to its end, capped so the edge of a
// large ground melts into the horizon.
constexpr float LongestHaze = 150;
// Mesh uvs have v up; pictures are stored top row first.
const glm::vec4 FlippedV{0, 1, 1, -1};

// World texts are drawn at most this many pixels high, however large the scene asks for.
constexpr int MaxWorldTextPixels = 256;

// Where the aligned point lies on the label: (0, 0) top left, (1, 1) bottom right.
glm::vec2 alignmentAnchor(TextAlignment alignment) {
    // Reads the enumeration as rows of three, left to right and top to bottom, so its order
    // matters: value 5 is column 2 of row 1 and gives (1, 0.5).
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

glm::vec4 toVec(Color color) { return {color.r, color.g, color.b, color.a}; }

// A square of side 1 centred on the origin, so a transform's scale is its size in the world. Its
// uvs have v up, which the uv rectangles used with it must allow for.
Mesh spriteSquare() {
    Mesh mesh;
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
        mesh.vertices.push_back({glm::vec3(corner - 0.5f, 0), {0, 0, -1}, corner});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// These corners are already in clip space and cover the whole frame; the sky shader places them
// without a matrix.
Mesh skyTriangles() {
    Mesh mesh;
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
        mesh.vertices.push_back({glm::vec3(corner, 0), {0, 0, 1}, {}});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// The sprite's rectangle with v up, for the square's uvs.
glm::vec4 spriteUvs(const Sprite& sprite) {
    // The cut is in pixels from the top of the texture. In a 64 by 64 texture, a cut at (16, 0) of
    // 16 by 32 gives (0.25, 0.5, 0.25, -0.5): v 0 reads its lower edge at 0.5 and v 1 its upper
    // edge at 0.
    const float width = static_cast<float>(sprite.texture()->width());
    const float height = static_cast<float>(sprite.texture()->height());
    const Rect& cut = sprite.rect();
    return {cut.x / width, (cut.y + cut.height) / height, cut.width / width, -cut.height / height};
}

// Keeps the engine's object order, which decides the light and the fallback camera, as their
// callers take the first one found. The pointers are not owned, so the list is for use within the
// frame.
template <class T>
std::vector<T*> liveComponents(Engine& engine) {
    std::vector<T*> found;
    engine.forEachObject([&](SceneObject& object) {
        if (object.activeInHierarchy())
            for (T* component : object.getComponents<T>())
                if (component->isActiveAndEnabled()) found.push_back(component);
        return true;
    });
    return found;
}

}  // namespace

WorldRenderer::WorldRenderer(Engine& engine, TextureCache& textures, TextCache& text)
    : engine_(engine), textures_(textures), text_(text), world_(shaders::world), sky_(shaders::sky), skyQuad_(skyTriangles()),
      spriteQuad_(spriteSquare()) {
    // The enumeration's value is the index into shapes_, so a new shape needs a larger array there
    // and values that stay without gaps.
    for (const auto& [shape, name] : enumEntries(PrimitiveShape{}))
        shapes_[static_cast<size_t>(shape)] = std::make_unique<GpuMesh>(Mesh::primitive(shape));
}

Camera* WorldRenderer::activeCamera(Engine& engine) {
    if (Camera* main = Camera::main(engine)) return main;
    const auto cameras = liveComponents<Camera>(engine);
    return cameras.empty() ? nullptr : cameras.front();
}

void WorldRenderer::draw(glm::ivec2 screen) {
    glViewport(0, 0, screen.x, screen.y);
    // OpenGL clears depth only while depth writes are on, so this must come before clearFrame.
    glDepthMask(GL_TRUE);
    const Camera* camera = activeCamera(engine_);
    clearFrame(camera ? Color{Horizon.r, Horizon.g, Horizon.b, 1} : Color{NoCameraColor.r, NoCameraColor.g, NoCameraColor.b, 1});
    if (!camera) return;
    // A height of 0 is taken as 1, which avoids dividing by zero.
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(std::max(screen.y, 1));
    const glm::mat4 viewProjection = camera->projectionMatrix(aspect) * camera->viewMatrix();
    world_.use();
    world_.set("uViewProjection", viewProjection);
    world_.set("uCameraPosition", camera->transform().position());
    world_.set("uFogColor", Horizon);
    // A far clip of 1000 gives haze from 30 to 150; one of 100 gives 20 to 100.
    const float hazeEnd = std::min(camera->farClip, LongestHaze);
    world_.set("uFogRange", glm::vec2(hazeEnd / 5, hazeEnd));
    world_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    setLight();
    const auto renderers = liveComponents<MeshRenderer>(engine_);
    drawMeshes(renderers, false);
    // After the solid meshes, so the sky is shaded only where they left the frame empty.
    drawSky(viewProjection);
    // drawSky leaves its own program in use. The uniforms set on the world program earlier are
    // still there, since OpenGL keeps them with the program.
    world_.use();
    drawMeshes(renderers, true);
    drawSprites();
    drawTexts();
    drawParticles(*camera);
    dropUnusedMeshes();
}

// Must run while the world program is in use. The first live light counts as the sun and others
// have no effect; without one, a fixed slanting light from above is used.
void WorldRenderer::setLight() {
    const auto lights = liveComponents<Light>(engine_);
    const Light* sun = lights.empty() ? nullptr : lights.front();
    const glm::vec3 shining = sun ? sun->transform().forward() : glm::vec3(0.3f, -1, 0.5f);
    const Color color = sun ? sun->color : Color{};
    // The light shines along its forward direction, but the shader wants the way towards it, hence
    // the minus. It is normalized because the shader takes a plain dot product with it.
    world_.set("uToLight", -glm::normalize(shining));
    world_.set("uLightColor", glm::vec3(color.r, color.g, color.b) * (sun ? sun->intensity : 1.0f));
    world_.set("uAmbient", sun ? sun->ambient : 0.35f);
}

void WorldRenderer::drawSky(const glm::mat4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    // The sky's vertices lie at depth 1, the farthest value. Less-or-equal lets it pass where the
    // buffer still holds a cleared depth of 1, and fails it where a nearer mesh was drawn; a
    // strict less would hide it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    sky_.use();
    sky_.set("uInverseViewProjection", glm::inverse(viewProjection));
    sky_.set("uHorizon", Horizon);
    sky_.set("uZenith", Zenith);
    sky_.set("uGround", BelowHorizon);
    skyQuad_.draw();
    glDepthMask(GL_TRUE);
}

// Opaque meshes write depth; see-through ones, drawn after, blend over them.
void WorldRenderer::drawMeshes(const std::vector<MeshRenderer*>& renderers, bool seeThrough) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Faces are drawn from both sides: scene data mirrors objects with negative scales.
    glDisable(GL_CULL_FACE);
    if (seeThrough) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // See-through meshes are still tested against solid ones but write no depth, so one of them
    // does not cut out another drawn later behind it.
    glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
    world_.set("uLit", 1);
    world_.set("uUvRect", FlippedV);
    for (const MeshRenderer* renderer : renderers) {
        const Material* material = renderer->material.get();
        const Color color = material ? material->color : DefaultSurface;
        // Sends each mesh to exactly one of the two passes by the alpha of its colour: 1 is solid,
        // 0.99 see-through. Transparency in the texture plays no part in the choice.
        if ((color.a < 1) != seeThrough) continue;
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        world_.set("uModel", model);
        // The inverse transpose keeps normals at right angles to their surface when the scale
        // differs between axes; the model matrix itself would tilt them.
        world_.set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(model))));
        world_.set("uColor", toVec(color));
        bindTexture2D(textures_.glTexture(material ? material->texture : nullptr));
        gpuMeshOf(*renderer).draw();
    }
    glDepthMask(GL_TRUE);
}

// Prefers the generated mesh to the primitive shape and uploads it on first use. The cache holds
// the mesh weakly, so it does not keep geometry alive. The returned reference is meant for drawing
// at once, as dropUnusedMeshes may erase the entry.
const GpuMesh& WorldRenderer::gpuMeshOf(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.generated.get();
    if (!mesh) return *shapes_[static_cast<size_t>(renderer.mesh)];
    Uploaded& uploaded = generated_[mesh];
    // A new mesh may sit where a freed one was: the weak pointer tells them apart.
    if (!uploaded.gpu || uploaded.mesh.lock() != renderer.generated) {
        uploaded.mesh = renderer.generated;
        uploaded.gpu = std::make_unique<GpuMesh>(*mesh);
    }
    return *uploaded.gpu;
}

void WorldRenderer::dropUnusedMeshes() {
    // A mesh that is merely not drawn this frame keeps its upload as long as something still owns
    // it.
    std::erase_if(generated_, [](const auto& entry) { return entry.second.mesh.expired(); });
}

// Depth testing stays on from the mesh passes, so solid meshes in front hide sprites. The size
// comes from the transform alone, not from the picture's proportions.
void WorldRenderer::drawSprites() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    world_.set("uLit", 0);
    for (const SpriteRenderer* renderer : liveComponents<SpriteRenderer>(engine_)) {
        world_.set("uModel", renderer->transform().localToWorldMatrix());
        world_.set("uNormalMatrix", glm::mat3(1));
        world_.set("uColor", toVec(renderer->color));
        const Sprite* sprite = renderer->sprite.get();
        world_.set("uUvRect", sprite ? spriteUvs(*sprite) : glm::vec4(0, 0, 1, 1));
        bindTexture2D(textures_.glTexture(sprite ? sprite->texture() : nullptr));
        spriteQuad_.draw();
    }
    glDepthMask(GL_TRUE);
}

void WorldRenderer::drawTexts() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    world_.set("uLit", 0);
    world_.set("uNormalMatrix", glm::mat3(1));
    world_.set("uUvRect", FlippedV);
    for (const WorldText* label : liveComponents<WorldText>(engine_)) {
        const int pixels = std::clamp(label->fontSize, 1, MaxWorldTextPixels);
        const auto picture = text_.label(label->text, pixels, label->color, 0, label->alignment);
        if (!picture) continue;
        // Dividing by the clamped size keeps the world size: a fontSize of 1000 is drawn at 256
        // pixels, each then larger. With a lineHeight of 0.5 and 50 pixels, one pixel is 0.01, so
        // a 300 by 50 picture becomes 3 by 0.5.
        const float metresPerPixel = label->lineHeight / static_cast<float>(pixels);
        const glm::vec2 size{static_cast<float>(picture->width()) * metresPerPixel,
                             static_cast<float>(picture->height()) * metresPerPixel};
        // The square is centred on the origin; move it so the aligned point lands there.
        const glm::vec2 anchor = alignmentAnchor(label->alignment);
        // For a top left anchor and a size of 4 by 1 this is (2, -0.5): the label then reaches
        // from 0 to 4 across and from 0 down to -1.
        const glm::vec3 centre{(0.5f - anchor.x) * size.x, (anchor.y - 0.5f) * size.y, 0};
        const glm::mat4 model = glm::scale(glm::translate(label->transform().localToWorldMatrix(), centre),
                                           glm::vec3(size, 1));
        world_.set("uModel", model);
        // The label carries the colour; only its alpha is applied here.
        world_.set("uColor", glm::vec4(1, 1, 1, label->color.a));
        bindTexture2D(textures_.glTexture(picture));
        spriteQuad_.draw();
    }
    glDepthMask(GL_TRUE);
}

// Every particle is a small square facing the camera, all in one buffer.
void WorldRenderer::drawParticles(const Camera& camera) {
    Mesh squares;
    // The corners go from -1 to 1, so half the size on each side gives squares ParticleSize wide.
    const glm::vec3 right = camera.transform().right() * (ParticleSize / 2);
    const glm::vec3 up = camera.transform().up() * (ParticleSize / 2);
    for (const ParticleSystem* system : liveComponents<ParticleSystem>(engine_))
        for (const Particle& particle : system->particles()) {
            // Indices count from the start of the shared buffer, so each square's six are offset
            // by the vertices already there.
            const auto first = static_cast<std::uint32_t>(squares.vertices.size());
            for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
                squares.vertices.push_back({particle.position + corner.x * right + corner.y * up, {0, 1, 0}, {}});
            squares.indices.insert(squares.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    if (squares.indices.empty()) return;
    particles_.upload(squares);
    // The blend function is the one drawTexts set, so this pass has to follow it.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    world_.set("uLit", 0);
    // The corners were worked out in world space, so the model matrix is the identity.
    world_.set("uModel", glm::mat4(1));
    world_.set("uNormalMatrix", glm::mat3(1));
    world_.set("uUvRect", glm::vec4(0, 0, 1, 1));
    world_.set("uColor", toVec(Dust));
    bindTexture2D(textures_.white());
    particles_.draw();
    glDepthMask(GL_TRUE);
}

}  // namespace platform
