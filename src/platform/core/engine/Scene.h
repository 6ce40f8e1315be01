#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

// A loaded scene: its name, its place in the build and its root objects in hierarchy order.
// The engine also keeps one scene for the objects that survive scene loads.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<SceneObject*>& roots() const { return roots_; }
    // Objects of a scene that is still being built are inactive until it goes live.
    bool live() const { return live_; }

private:
    friend class Engine;

    void removeRoot(SceneObject* object) { std::erase(roots_, object); }

    std::string name_;
    int buildIndex_;
    std::vector<SceneObject*> roots_;
    bool live_ = false;
};

}  // namespace platform
