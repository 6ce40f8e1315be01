/*
 * Keeps a list of raw pointers per kind of visual component and hands a back end those lists,
 * sorted into hierarchy order on the first read after something joined. Beside them one flag
 * records whether any mesh joined, left or moved. With tracking on, a back end calls prepareFrame
 * before takeMeshesChanged, since that is when moves are reported. The latest world constructed is
 * the one current() returns.
 */
#include "platform/frontend/visual/RenderWorld.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Transform.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/frontend/visual/Light.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/visual/ParticleSource.h"
#include "platform/frontend/visual/SpriteRenderer.h"
#include "platform/frontend/visual/WorldText.h"

namespace platform {
namespace {

RenderWorld* currentWorld = nullptr;

// Where objects stand in hierarchy order; each parent's children are counted once per sort,
// so a level of thousands of siblings sorts in one pass over them.
class HierarchyOrder {
public:
    explicit HierarchyOrder(const Scene& first) : first_(first) {}

    // Compared as sequences: a parent comes before its children, and those before its next
    // sibling, as a depth-first visit meets them.
    std::vector<int> key(const SceneObject& object) {
        std::vector<int> key;
        // Walks from the object up to its root, then adds the scene, so the reversal puts the
        // widest level first. The third child of the active scene's first root gets {0, 0, 2}; the
        // root itself gets {0, 0}, a prefix, and so sorts before it.
        for (const Transform* at = &object.transform(); at; at = at->parent()) key.push_back(indexOf(*at));
        key.push_back(&object.scene() == &first_ ? 0 : 1);
        std::reverse(key.begin(), key.end());
        return key;
    }

private:
    int indexOf(const Transform& transform) {
        // A miss numbers the whole sibling group at once, so later siblings are found without
        // another scan.
        if (const auto found = index_.find(&transform); found != index_.end()) return found->second;
        if (const Transform* parent = transform.parent()) {
            const auto& children = parent->children();
            for (std::size_t i = 0; i < children.size(); ++i) index_.emplace(children[i], static_cast<int>(i));
        } else {
            const auto& roots = transform.sceneObject().scene().roots();
            for (std::size_t i = 0; i < roots.size(); ++i) index_.emplace(&roots[i]->transform(), static_cast<int>(i));
        }
        return index_[&transform];
    }

    const Scene& first_;
    std::unordered_map<const Transform*, int> index_;
};

template <class T>
T* firstOf(const std::vector<T*>& items) {
    return items.empty() ? nullptr : items.front();
}

}  // namespace

RenderWorld::RenderWorld(Engine& engine) : engine_(engine) { currentWorld = this; }

RenderWorld::~RenderWorld() {
    // A newer world may have taken the place since; destroying this one must not unset it.
    if (currentWorld == this) currentWorld = nullptr;
}

RenderWorld* RenderWorld::current() { return currentWorld; }

template <class T>
const std::vector<T*>& RenderWorld::ordered(RenderList<T>& list) {
    // Joining appends; the order is settled only when a back end reads the list.
    if (list.joinedSinceSort())
        list.reorder([&](std::vector<T*>& items) {
            // Made anew for each sort, because its cached sibling indices go stale once the
            // hierarchy changes.
            HierarchyOrder order(engine_.activeScene());
            std::vector<std::pair<std::vector<int>, T*>> keyed;
            keyed.reserve(items.size());
            for (T* item : items) keyed.emplace_back(order.key(item->sceneObject()), item);
            // Compares keys alone, so components on one object, whose keys are equal, keep their
            // present order in the list.
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
        });
    return list.items();
}

Camera* RenderWorld::mainCamera() {
    for (Camera* camera : cameras())
        if (camera->sceneObject().compareTag("MainCamera")) return camera;
    return nullptr;
}

Camera* RenderWorld::activeCamera() {
    if (Camera* main = mainCamera()) return main;
    return firstOf(cameras());
}

Light* RenderWorld::sun() { return firstOf(lights()); }

const std::vector<Camera*>& RenderWorld::cameras() { return ordered(cameras_); }
const std::vector<MeshRenderer*>& RenderWorld::meshRenderers() { return ordered(meshes_); }
const std::vector<Light*>& RenderWorld::lights() { return ordered(lights_); }
const std::vector<SpriteRenderer*>& RenderWorld::spriteRenderers() { return ordered(sprites_); }
const std::vector<WorldText*>& RenderWorld::worldTexts() { return ordered(texts_); }
// Not passed through ordered(): a ParticleSource has no scene object to build a key from.
const std::vector<ParticleSource*>& RenderWorld::particleSources() { return particles_.items(); }

void RenderWorld::add(Camera& camera) { cameras_.add(camera); }
void RenderWorld::remove(Camera& camera) { cameras_.remove(camera); }
void RenderWorld::add(Light& light) { lights_.add(light); }
void RenderWorld::remove(Light& light) { lights_.remove(light); }
void RenderWorld::add(SpriteRenderer& renderer) { sprites_.add(renderer); }
void RenderWorld::remove(SpriteRenderer& renderer) { sprites_.remove(renderer); }
void RenderWorld::add(WorldText& text) { texts_.add(text); }
void RenderWorld::remove(WorldText& text) { texts_.remove(text); }
void RenderWorld::add(ParticleSource& source) { particles_.add(source); }
void RenderWorld::remove(ParticleSource& source) { particles_.remove(source); }

void RenderWorld::add(MeshRenderer& renderer) {
    meshes_.add(renderer);
    // Renderers that join after trackMoves start watching here; those already listed were handled
    // there.
    if (tracksMoves_) renderer.watchMoves();
    meshesChanged_ = true;
}

void RenderWorld::remove(MeshRenderer& renderer) {
    meshes_.remove(renderer);
    meshesChanged_ = true;
}

void RenderWorld::trackMoves() {
    if (tracksMoves_) return;
    tracksMoves_ = true;
    // Reads through items(), which closes gaps first, so no null left by a removal is
    // dereferenced.
    for (MeshRenderer* renderer : meshes_.items()) renderer->watchMoves();
}

void RenderWorld::prepareFrame() {
    if (tracksMoves_) engine_.reportMovedTransforms();
}

bool RenderWorld::takeMeshesChanged() {
    // Resets to false only while moves are tracked. Without tracking a move would go unseen, so
    // the flag stays true and each call reports a change.
    return std::exchange(meshesChanged_, !tracksMoves_);
}

}  // namespace platform
