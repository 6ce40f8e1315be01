#include "platform/frontend/render/WorldRenderer.h"

#include "platform/frontend/render/FrameDigest.h"
#include "platform/frontend/render/Frustum.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <tuple>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine/Transform.h"
#include "platform/services/image/Texture.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/frontend/visual/Light.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/visual/ParticleSource.h"
#include "platform/frontend/visual/RenderWorld.h"
#include "platform/frontend/visual/SpriteRenderer.h"
#include "platform/frontend/render/TextCache.h"
#include "platform/frontend/render/TextureCache.h"
#include "platform/frontend/visual/WorldText.h"
#include "platform/frontend/visual/Sprite.h"

namespace platform {
namespace {

const glm::vec3 Horizon{0.80f, 0.86f, 0.92f};
const glm::vec3 Zenith{0.33f, 0.58f, 0.90f};
const glm::vec3 BelowHorizon{0.62f, 0.60f, 0.55f};
const glm::vec4 NoCameraColor{0.1f, 0.1f, 0.1f, 1};
const Color DefaultSurface{0.7f, 0.7f, 0.7f, 1};
const Color Dust{0.78f, 0.74f, 0.66f, 0.85f};
constexpr float ParticleSize = 0.15f;
// The haze thickens from a fifth of the visible distance to its end, capped so the edge of a
// large ground melts into the horizon.
constexpr float LongestHaze = 150;
// Mesh uvs have v up; pictures are stored top row first.
const glm::vec4 FlippedV{0, 1, 1, -1};

// The sun's depth map covers a level up to WholeLevelShadows across, else the stretch around
// what the camera looks at: beyond it the haze takes over anyway.
constexpr int ShadowTexels = 1024;
constexpr float ShadowReach = 50;
constexpr float WholeLevelShadows = 80;
constexpr int ShadowUnit = 1;
// Thin cylinders are drawn at least this many pixels across.
constexpr float ThinnestPixels = 1.5f;

// World texts are drawn at most this many pixels high, however large the scene asks for.
constexpr int MaxWorldTextPixels = 256;

// Where the aligned point lies on the label: (0, 0) top left, (1, 1) bottom right.
glm::vec2 alignmentAnchor(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

glm::vec4 toVec(Color color) { return {color.r, color.g, color.b, color.a}; }

Mesh spriteSquare() {
    Mesh mesh;
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
        mesh.vertices.push_back({glm::vec3(corner - 0.5f, 0), {0, 0, -1}, corner});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

Mesh skyTriangles() {
    Mesh mesh;
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
        mesh.vertices.push_back({glm::vec3(corner, 0), {0, 0, 1}, {}});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// The sprite's rectangle with v up, for the square's uvs.
glm::vec4 spriteUvs(const Sprite& sprite) {
    const float width = static_cast<float>(sprite.texture()->width());
    const float height = static_cast<float>(sprite.texture()->height());
    const Rect& cut = sprite.rect();
    return {cut.x / width, (cut.y + cut.height) / height, cut.width / width, -cut.height / height};
}

Bounds transformed(const Bounds& local, const glm::mat4& model) {
    Bounds world;
    for (int i = 0; i < 8; ++i)
        world.add(glm::vec3(model * glm::vec4(i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                                              i & 4 ? local.max.z : local.min.z, 1)));
    return world;
}

Bounds intersection(const Bounds& a, const Bounds& b) {
    Bounds both;
    both.min = glm::max(a.min, b.min);
    both.max = glm::min(a.max, b.max);
    if (glm::any(glm::greaterThan(both.min, both.max))) return {};
    return both;
}

bool seeThrough(const MeshRenderer& renderer) {
    return renderer.material && renderer.material->color.a < 1;
}

}  // namespace

WorldRenderer::WorldRenderer(RenderWorld& lists, TextureCache& textures, TextCache& text)
    : lists_(lists), textures_(textures), text_(text), world_(shaders::world), sky_(shaders::sky), depth_(shaders::shadow),
      shadowMap_(ShadowTexels), skyQuad_(skyTriangles()),
      spriteQuad_(spriteSquare()) {
    for (const auto& [shape, name] : enumEntries(PrimitiveShape{}))
        shapes_[static_cast<size_t>(shape)] = std::make_unique<GpuMesh>(Mesh::primitive(shape));
    // Model matrices and the shadow map's casters are kept until something moves.
    lists_.trackMoves();
}

void WorldRenderer::draw(glm::ivec2 screen) {
    lists_.prepareFrame();
    statistics_.meshesDrawn = statistics_.meshesCulled = statistics_.materialChanges = 0;
    const Camera* camera = lists_.activeCamera();
    static const std::vector<MeshRenderer*> none;
    const std::vector<MeshRenderer*>& renderers = camera ? lists_.meshRenderers() : none;
    const Sun light = sun();
    const bool shadowsDrawn = camera && shadows_ && drawShadowMap(renderers, light, *camera);
    glViewport(0, 0, screen.x, screen.y);
    glDepthMask(GL_TRUE);
    clearFrame(camera ? Color{Horizon.r, Horizon.g, Horizon.b, 1} : Color{NoCameraColor.r, NoCameraColor.g, NoCameraColor.b, 1});
    if (!camera) return;
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(std::max(screen.y, 1));
    const glm::mat4 projection = camera->projectionMatrix(aspect);
    const glm::mat4 viewProjection = projection * camera->viewMatrix();
    world_.use();
    world_.set("uViewProjection", viewProjection);
    world_.set("uCameraPosition", camera->transform().position());
    world_.set("uFogColor", Horizon);
    const float hazeEnd = std::min(camera->farClip, LongestHaze);
    world_.set("uFogRange", glm::vec2(hazeEnd / 5, hazeEnd));
    world_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    setLight(light);
    setShadows(shadowsDrawn);
    // A pixel is 2 / (projection[1][1] * height) metres: fixed for an orthographic view, per
    // metre of distance for a perspective one. The radius is half the width.
    const float radius = ThinnestPixels / (projection[1][1] * static_cast<float>(screen.y));
    const glm::vec2 thinRadius = camera->orthographic ? glm::vec2(radius, 0) : glm::vec2(0, radius);
    const Frustum view(viewProjection);
    drawMeshes(renderers, false, thinRadius, view);
    // After the solid meshes, so the sky is shaded only where they left the frame empty.
    drawSky(viewProjection);
    world_.use();
    drawMeshes(renderers, true, thinRadius, view);
    world_.set("uThinRadius", glm::vec2(0));
    drawSprites();
    drawTexts();
    drawParticles(*camera);
    dropUnusedMeshes();
}

WorldRenderer::Sun WorldRenderer::sun() {
    const Light* light = lists_.sun();
    if (!light) return {glm::normalize(glm::vec3(0.3f, -1, 0.5f)), glm::vec3(1), 0.35f};
    return {glm::normalize(light->transform().forward()),
            glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity, light->ambient};
}

void WorldRenderer::setLight(const Sun& sun) {
    world_.set("uToLight", -sun.shining);
    world_.set("uLightColor", sun.color);
    world_.set("uAmbient", sun.ambient);
}

// Which renderers cast, with their meshes, is checked every frame (a material may turn
// see-through); where they stand only when one moved, joined or left.
void WorldRenderer::findCasters(const std::vector<MeshRenderer*>& renderers) {
    std::vector<MeshRenderer*> casters;
    FrameDigest which;
    for (MeshRenderer* renderer : renderers) {
        // Planes are the grounds and markers things stand on: nothing lies under them to shade.
        if (seeThrough(*renderer) || (!renderer->generated && renderer->mesh == PrimitiveShape::Plane)) continue;
        casters.push_back(renderer);
        which.add(renderer);
        which.add(&gpuMeshOf(*renderer));
        which.add(renderer->generated.get());
    }
    const bool moved = lists_.takeMeshesChanged();
    if (!moved && which.value() == castersWhich_) return;
    castersWhich_ = which.value();
    casters_ = std::move(casters);
    castersReach_ = {};
    // Casters are compared to the millimetre, since resting bodies stir by less every step and
    // would draw the map every frame.
    FrameDigest where = which;
    for (MeshRenderer* renderer : casters_) {
        const glm::mat4& model = renderer->worldMatrix();
        castersReach_.add(transformed(boundsOf(*renderer), model));
        for (int column = 0; column < 4; ++column) where.add(glm::ivec4(glm::round(model[column] * 1000.0f)));
    }
    castersDigest_ = where.value();
}

bool WorldRenderer::drawShadowMap(const std::vector<MeshRenderer*>& renderers, const Sun& sun, const Camera& camera) {
    findCasters(renderers);
    if (castersReach_.empty()) return false;
    const Bounds region = shadowRegion(castersReach_, camera);
    if (region.empty()) return false;
    lightView_ = fitLightView(sun.shining, region, castersReach_, shadowMap_.texels());
    // The map is drawn again only when a caster or the sun's view changed: a camera moving
    // through a still level costs no depth pass.
    FrameDigest casting;
    casting.add(lightView_.viewProjection);
    casting.add(castersDigest_);
    if (FrameDigest* frame = FrameDigest::recording()) frame->add(casting.value());
    if (FrameDigest::recording() || (mapDrawn_ && casting.value() == mapDigest_)) return true;
    mapDrawn_ = true;
    mapDigest_ = casting.value();
    shadowMap_.begin();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Slope-scaled: a face at a grazing angle to the sun needs more room from its own depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    depth_.use();
    depth_.set("uLightViewProjection", lightView_.viewProjection);
    // A large level's map covers only the stretch around the camera.
    const Frustum lit(lightView_.viewProjection);
    statistics_.castersDrawn = statistics_.castersCulled = 0;
    for (MeshRenderer* renderer : casters_) {
        const glm::mat4& model = renderer->worldMatrix();
        if (!lit.mayContain(boundsOf(*renderer), model)) {
            ++statistics_.castersCulled;
            continue;
        }
        ++statistics_.castersDrawn;
        depth_.set("uModel", model);
        gpuMeshOf(*renderer).draw();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowMap_.end();
    return true;
}

// The whole level while it is small enough for the map's texels; else the stretch around what
// the camera looks at, moved in steps of a quarter so the map is not drawn again every frame.
Bounds WorldRenderer::shadowRegion(const Bounds& casters, const Camera& camera) {
    const glm::vec3 size = casters.max - casters.min;
    if (std::max(size.x, size.z) <= WholeLevelShadows) return casters;
    const float seen = std::min(camera.farClip, ShadowReach) / 2;
    const float step = seen / 2;
    const glm::vec3 looked = camera.transform().position() + camera.transform().forward() * seen;
    const glm::vec3 focus = glm::round(looked / step) * step;
    return intersection(casters, Bounds{focus - seen, focus + seen});
}

void WorldRenderer::setShadows(bool drawn) {
    world_.set("uShadows", drawn ? 1 : 0);
    if (!drawn) return;
    shadowMap_.bindTo(ShadowUnit);
    world_.set("uShadowMap", ShadowUnit);
    world_.set("uLightViewProjection", lightView_.viewProjection);
    world_.set("uShadowTexel", 1.0f / static_cast<float>(shadowMap_.texels()));
    world_.set("uShadowNormalOffset", lightView_.texel * 1.5f);
}

void WorldRenderer::drawSky(const glm::mat4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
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
void WorldRenderer::drawMeshes(const std::vector<MeshRenderer*>& renderers, bool seeThrough, glm::vec2 thinRadius,
                               const Frustum& view) {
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
    glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
    world_.set("uLit", 1);
    world_.set("uUvRect", FlippedV);
    findVisible(renderers, seeThrough, view);
    // Solid meshes go by texture, then material, then mesh, so each changes as seldom as it
    // can; see-through ones keep hierarchy order, which their blending shows.
    if (!seeThrough)
        std::stable_sort(visible_.begin(), visible_.end(), [](const VisibleMesh& a, const VisibleMesh& b) {
            return std::tie(a.texture, a.material, a.gpu) < std::tie(b.texture, b.material, b.gpu);
        });
    const VisibleMesh* previous = nullptr;
    for (const VisibleMesh& mesh : visible_) {
        if (!previous || mesh.material != previous->material || mesh.texture != previous->texture) {
            world_.set("uColor", toVec(mesh.material ? mesh.material->color : DefaultSurface));
            bindTexture2D(mesh.texture);
            ++statistics_.materialChanges;
        }
        if (!previous || mesh.round != previous->round) world_.set("uThinRadius", mesh.round ? thinRadius : glm::vec2(0));
        const glm::mat4& model = mesh.renderer->worldMatrix();
        world_.set("uModel", model);
        world_.set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(model))));
        mesh.gpu->draw();
        previous = &mesh;
    }
    glDepthMask(GL_TRUE);
}

void WorldRenderer::findVisible(const std::vector<MeshRenderer*>& renderers, bool seeThrough, const Frustum& view) {
    visible_.clear();
    for (MeshRenderer* renderer : renderers) {
        const Material* material = renderer->material.get();
        if ((material && material->color.a < 1) != seeThrough) continue;
        if (!view.mayContain(boundsOf(*renderer), renderer->worldMatrix())) {
            ++statistics_.meshesCulled;
            continue;
        }
        ++statistics_.meshesDrawn;
        const bool round = !renderer->generated && renderer->mesh == PrimitiveShape::Cylinder;
        visible_.push_back({renderer, textures_.glTexture(material ? material->texture : nullptr), material,
                            &gpuMeshOf(*renderer), round});
    }
}

WorldRenderer::Uploaded& WorldRenderer::uploadedOf(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.generated.get();
    Uploaded& uploaded = generated_[mesh];
    // A new mesh may sit where a freed one was: the weak pointer tells them apart.
    if (!uploaded.gpu || uploaded.mesh.lock() != renderer.generated) {
        uploaded.mesh = renderer.generated;
        uploaded.gpu = std::make_unique<GpuMesh>(*mesh);
        uploaded.bounds = {};
        for (const Vertex& vertex : mesh->vertices) uploaded.bounds.add(vertex.position);
    }
    return uploaded;
}

const GpuMesh& WorldRenderer::gpuMeshOf(const MeshRenderer& renderer) {
    if (!renderer.generated) return *shapes_[static_cast<size_t>(renderer.mesh)];
    return *uploadedOf(renderer).gpu;
}

// Every shape fits the unit cube.
Bounds WorldRenderer::boundsOf(const MeshRenderer& renderer) {
    if (!renderer.generated) return {glm::vec3(-0.5f), glm::vec3(0.5f)};
    return uploadedOf(renderer).bounds;
}

void WorldRenderer::dropUnusedMeshes() {
    std::erase_if(generated_, [](const auto& entry) { return entry.second.mesh.expired(); });
}

void WorldRenderer::drawSprites() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    world_.set("uLit", 0);
    for (const SpriteRenderer* renderer : lists_.spriteRenderers()) {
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
    for (const WorldText* label : lists_.worldTexts()) {
        const int pixels = std::clamp(label->fontSize, 1, MaxWorldTextPixels);
        const auto picture = text_.label(label->text, pixels, label->color, 0, label->alignment);
        if (!picture) continue;
        const float metresPerPixel = label->lineHeight / static_cast<float>(pixels);
        const glm::vec2 size{static_cast<float>(picture->width()) * metresPerPixel,
                             static_cast<float>(picture->height()) * metresPerPixel};
        // The square is centred on the origin; move it so the aligned point lands there.
        const glm::vec2 anchor = alignmentAnchor(label->alignment);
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
    const glm::vec3 right = camera.transform().right() * (ParticleSize / 2);
    const glm::vec3 up = camera.transform().up() * (ParticleSize / 2);
    for (const ParticleSource* source : lists_.particleSources())
        for (std::size_t i = 0; i < source->particleCount(); ++i) {
            const glm::vec3 position = source->particlePosition(i);
            const auto first = static_cast<std::uint32_t>(squares.vertices.size());
            for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
                squares.vertices.push_back({position + corner.x * right + corner.y * up, {0, 1, 0}, {}});
            squares.indices.insert(squares.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    if (squares.indices.empty()) return;
    particles_.upload(squares);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    world_.set("uLit", 0);
    world_.set("uModel", glm::mat4(1));
    world_.set("uNormalMatrix", glm::mat3(1));
    world_.set("uUvRect", glm::vec4(0, 0, 1, 1));
    world_.set("uColor", toVec(Dust));
    bindTexture2D(textures_.white());
    particles_.draw();
    glDepthMask(GL_TRUE);
}

}  // namespace platform
