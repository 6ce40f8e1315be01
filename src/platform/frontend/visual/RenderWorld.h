#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/engine/EngineSystem.h"
#include "platform/core/engine/SlotList.h"

namespace platform {

class Camera;
class Engine;
class Light;
class MeshRenderer;
class ParticleSource;
class SceneObject;
class SpriteRenderer;
class WorldText;

// Members of one kind, each keeping its own slot (`renderSlot_`) so joining and leaving cost
// O(1). Leaving leaves a gap, closed the next time the list is read, so the order holds.
template <class T>
class RenderList {
public:
    void add(T& item) {
        if (item.renderSlot_ != unlistedSlot) return;
        item.renderSlot_ = items_.size();
        items_.push_back(&item);
        joined_ = true;
    }
    void remove(T& item) {
        if (item.renderSlot_ == unlistedSlot) return;
        items_[item.renderSlot_] = nullptr;
        item.renderSlot_ = unlistedSlot;
        // Closed here too once they are half the list: a headless run never reads it.
        if (++gaps_ * 2 > items_.size()) closeGaps();
    }
    // In the order they joined, unless reordered since.
    const std::vector<T*>& items() {
        if (gaps_ != 0) closeGaps();
        return items_;
    }
    // Whether anything joined since the last reorder.
    bool joinedSinceSort() const { return joined_; }
    // `sort` puts the items (no gaps) in order.
    template <class Sort>
    void reorder(Sort&& sort);

private:
    void closeGaps();
    void renumber() {
        for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->renderSlot_ = i;
    }

    std::vector<T*> items_;
    std::size_t gaps_ = 0;
    bool joined_ = false;
};

// What a frame draws, kept by the visual components themselves: each joins its kind's list
// when it becomes enabled on an active object and leaves when that stops (or it is
// destroyed), so a back end draws from these lists and never walks the scene. Joining is a
// few pointer writes, which is all a headless run pays; the ordering and the move marks a
// back end needs are paid for only by a back end that reads them.
class RenderWorld final : public EngineSystem {
public:
    explicit RenderWorld(Engine& engine);
    ~RenderWorld() override;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    // The running engine's world; nullptr when none was installed (a bare engine).
    static RenderWorld* current();

    // Hierarchy order (the active scene, then the surviving one), the order a frame draws in:
    // see-through things blend in it. Sorted when read after one joined; one re-parented while
    // on a list keeps its place until then.
    const std::vector<Camera*>& cameras();
    const std::vector<MeshRenderer*>& meshRenderers();
    const std::vector<Light*>& lights();
    const std::vector<SpriteRenderer*>& spriteRenderers();
    const std::vector<WorldText*>& worldTexts();
    // In the order they started; one buffer of equal squares, so the order shows nothing.
    const std::vector<ParticleSource*>& particleSources();

    // The first camera on an object tagged "MainCamera", or nullptr.
    Camera* mainCamera();
    // The main camera, else the first one; nullptr without a camera.
    Camera* activeCamera();
    // The first light: the sun. nullptr without one.
    Light* sun();

    // From now on mesh renderers watch their transforms, so a moved one is marked; a back end
    // that caches per renderer calls this once. Marks are told at prepareFrame.
    void trackMoves();
    // Before a frame is drawn: tells the marks of what moved since the last frame.
    void prepareFrame();
    // Whether a mesh renderer joined, left or moved since the last call; always true while
    // moves are not tracked.
    bool takeMeshesChanged();

    // Called by the components as they become enabled and stop being so.
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer);
    void add(Light& light);
    void remove(Light& light);
    void add(SpriteRenderer& renderer);
    void remove(SpriteRenderer& renderer);
    void add(WorldText& text);
    void remove(WorldText& text);
    void add(ParticleSource& source);
    void remove(ParticleSource& source);

private:
    friend class MeshRenderer;
    template <class T>
    const std::vector<T*>& ordered(RenderList<T>& list);
    void meshMoved() { meshesChanged_ = true; }

    Engine& engine_;
    RenderList<Camera> cameras_;
    RenderList<MeshRenderer> meshes_;
    RenderList<Light> lights_;
    RenderList<SpriteRenderer> sprites_;
    RenderList<WorldText> texts_;
    RenderList<ParticleSource> particles_;
    bool tracksMoves_ = false;
    bool meshesChanged_ = true;
};

template <class T>
void RenderList<T>::closeGaps() {
    std::erase(items_, nullptr);
    renumber();
    gaps_ = 0;
}

template <class T>
template <class Sort>
void RenderList<T>::reorder(Sort&& sort) {
    if (gaps_ != 0) closeGaps();
    sort(items_);
    renumber();
    joined_ = false;
}

}  // namespace platform
