/*
 * Owns the scene objects and drives behaviours through their lives. Creation, activation and
 * reparenting update the object tree at once, and the activation calls follow from the resulting
 * flags. Each step runs fixed steps, frame calls, scheduled work and the systems' late work, then
 * carries out the destruction requested meanwhile. Behaviours sit in index-addressed lists whose
 * slots are emptied on removal and closed up later, so a running pass keeps its place. Handles
 * guard the places where game code could free an object that is still to be visited.
 */
#include "platform/core/engine/Engine.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "platform/core/engine/Assets.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/settings/Settings.h"

namespace platform {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

// The flag is set by Behaviour's constructor, which is what makes the static_cast valid without a
// dynamic_cast.
Behaviour* Engine::asBehaviour(Component* component) {
    return component->isBehaviour_ ? static_cast<Behaviour*>(component) : nullptr;
}

Engine::Engine()
    : scheduler_(*this),
      types_(std::make_unique<TypeRegistry>()),
      assets_(std::make_unique<Assets>()),
      settings_(std::make_unique<Settings>()),
      activeScene_(std::make_unique<Scene>("Untitled", -1)) {
    // Thrown before currentEngine is touched. The destructor does not run for a constructor that
    // throws, so the first engine stays current.
    if (currentEngine) throw std::logic_error("only one Engine may exist at a time");
    currentEngine = this;
    log_.setTimeSource([this] { return clock_.time(); });
    // These two scenes are live from the start, so objects made in them can be active at once. A
    // scene from beginScene waits for goLive.
    activeScene_->live_ = true;
    persistentScene_.live_ = true;
}

Engine::~Engine() {
    // Objects go first, while the systems and the current engine are still there for onDisable and
    // onDestroy to use.
    tearDown(*activeScene_);
    tearDown(persistentScene_);
    systems_.clear();
    scenes_ = nullptr;
    // Class-wide state may point into this engine's objects: it goes with them.
    types_->resetClassState();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no Engine exists: make one before using game services");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

Device& Engine::device() {
    if (!device_) throw std::logic_error("this engine has no device: platform::install gives it one");
    return *device_;
}

SceneManager& Engine::scenes() {
    if (!scenes_) throw std::logic_error("this engine has no scene manager: platform::install gives it one");
    return *scenes_;
}

PreferenceStore& Engine::prefs() {
    if (!prefs_) throw std::logic_error("no preference store: the application sets one with Engine::setPrefs");
    return *prefs_;
}

// Assigns into the existing Settings object rather than replacing it, so a reference to it stays
// valid and sees the new values.
void Engine::setSettings(const Settings& settings) { *settings_ = settings; }

void throwMissingSystem(const std::type_info& type) {
    throw std::logic_error("this engine has no " + displayTypeName(type) + " system");
}


// ---- objects -------------------------------------------------------------------------------

SceneObject& Engine::createObject(std::string name, Transform* parent) {
    return createObject(std::move(name), parent ? parent->sceneObject().scene() : *activeScene_, parent);
}

SceneObject& Engine::createObject(std::string name, Scene& scene, Transform* parent) {
    // A parent decides the scene: the scene argument counts only for a root, which keeps a whole
    // tree in one scene.
    std::unique_ptr<SceneObject> created(new SceneObject(*this, parent ? parent->sceneObject().scene() : scene,
                                                         std::move(name)));
    SceneObject& object = *created;
    // The object's place in the pool, kept up to date so that releaseObject can remove it without
    // a search.
    object.poolIndex_ = objects_.size();
    objects_.push_back(std::move(created));
    if (parent) {
        object.transform_->parent_ = parent;
        parent->children_.push_back(object.transform_);
        object.activeInHierarchy_ = parent->sceneObject().activeInHierarchy_;
    } else {
        object.scene_->roots_.push_back(&object);
        // No activation calls are needed here, as the new object has no behaviours yet.
        // componentAdded makes them when one is attached.
        object.activeInHierarchy_ = object.scene_->live_;
    }
    return object;
}

void Engine::destroy(SceneObject& object) {
    // A second request is ignored, so an object is queued at most once. The queued handle reads as
    // null if something else frees the object before the flush.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    pendingObjects_.emplace_back(&object);
}

void Engine::destroy(Component& component) {
    if (&component == &component.sceneObject().transform())
        throw std::logic_error("a transform cannot be destroyed on its own: destroy \"" +
                               component.sceneObject().name() + "\" instead");
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    pendingComponents_.emplace_back(&component);
}

void Engine::dontDestroyOnLoad(SceneObject& object) {
    // The whole tree moves, not just the given object: called on a grandchild, this takes its root
    // and all the root's descendants along, since a tree may not span two scenes.
    SceneObject& top = object.transform().root().sceneObject();
    if (&top.scene() == &persistentScene_) return;
    top.scene_->removeRoot(&top);
    persistentScene_.roots_.push_back(&top);
    std::vector<SceneObject*> subtree;
    collectSubtree(top, subtree);
    for (SceneObject* member : subtree) member->scene_ = &persistentScene_;
}

// Walks depth first, parent before children. A false from the visitor travels up through the
// recursion and ends the whole search, not just this branch.
bool Engine::visit(SceneObject& object, const std::function<bool(SceneObject&)>& visitor) const {
    ++searchVisits_;
    if (!visitor(object)) return false;
    for (Transform* child : object.transform().children())
        if (!visit(child->sceneObject(), visitor)) return false;
    return true;
}

void Engine::forEachObject(const std::function<bool(SceneObject&)>& visitor) const {
    for (const Scene* scene : {static_cast<const Scene*>(activeScene_.get()), &persistentScene_})
        for (SceneObject* root : scene->roots())
            if (!visit(*root, visitor)) return;
}

Component* Engine::findComponentWhere(const std::function<bool(const Component&)>& matches) const {
    Component* found = nullptr;
    forEachObject([&](SceneObject& object) {
        if (object.activeInHierarchy())
            for (const auto& component : object.components())
                if (matches(*component)) {
                    found = component.get();
                    break;
                }
        // Returning false once something is found stops the walk, so the first match wins, with
        // the active scene searched before the persistent one.
        return found == nullptr;
    });
    return found;
}

SceneObject* Engine::find(std::string_view nameOrPath) const {
    SceneObject* found = nullptr;
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        forEachObject([&](SceneObject& object) {
            if (object.activeInHierarchy() && object.name() == nameOrPath) found = &object;
            return found == nullptr;
        });
        return found;
    }
    // "Crane/Hook/Rope" looks for a root called "Crane" and asks its transform for "Hook/Rope".
    // Several roots may share the name: if the match under one is missing or inactive, the next is
    // tried.
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const Scene* scene : {static_cast<const Scene*>(activeScene_.get()), &persistentScene_})
        for (SceneObject* root : scene->roots()) {
            if (root->name() != rootName) continue;
            Transform* match = root->transform().find(nameOrPath.substr(slash + 1));
            if (match && match->sceneObject().activeInHierarchy()) return &match->sceneObject();
        }
    return nullptr;
}

// ---- activation ----------------------------------------------------------------------------

void Engine::setActive(SceneObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    // Recorded even when the scene is not live yet; goLive works out the effective state from it
    // later.
    object.activeSelf_ = active;
    // Nothing in a scene still being built is active, whatever its own flags say.
    if (!object.scene().live_) return;
    refreshActiveState(object);
}

void Engine::refreshActiveState(SceneObject& top) {
    std::vector<SceneObject*> changed;
    collectActivation(top, changed);
    runActivationCalls(changed);
}

void Engine::collectActivation(SceneObject& top, std::vector<SceneObject*>& changed) {
    // Flags first for the whole subtree, calls after: a behaviour woken here already sees
    // every object of the subtree as active, as it will be.
    Transform* parent = top.transform().parent();
    // A root takes its scene's live flag in place of a parent's state.
    markActive(top, parent ? parent->sceneObject().activeInHierarchy_ : top.scene().live_, changed);
}

void Engine::markActive(SceneObject& object, bool parentActive, std::vector<SceneObject*>& changed) {
    const bool active = object.activeSelf_ && parentActive;
    // An unchanged object ends the descent, because its children depend on the same value as
    // before. With a child switched off by its own flag, activating the parent leaves that child
    // and everything below it untouched and out of the list.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    changed.push_back(&object);
    for (Transform* child : object.transform().children()) markActive(child->sceneObject(), active, changed);
}

void Engine::runActivationCalls(const std::vector<SceneObject*>& changed) {
    // The behaviours are gathered before any is called, since the calls may change the component
    // lists being walked or free a later behaviour.
    std::vector<Handle<Behaviour>> affected;
    for (SceneObject* object : changed)
        for (const auto& component : object->components())
            if (Behaviour* behaviour = asBehaviour(component.get())) affected.emplace_back(behaviour);
    for (const Handle<Behaviour>& handle : affected) {
        Behaviour* behaviour = handle.get();
        if (!behaviour) continue;
        // The state is read again for each behaviour instead of being taken from the list: if the
        // first one's onEnable deactivates the object, the second must be treated as inactive.
        if (behaviour->sceneObject().activeInHierarchy()) {
            if (!behaviour->created_) {
                // Set before the call, so that an activation change made inside onCreate cannot
                // run it twice.
                behaviour->created_ = true;
                callBehaviour(*behaviour, "onCreate", [&] { behaviour->onCreate(); });
            }
        } else {
            behaviour->stopAllRoutines();
        }
        // Comes after onCreate, so a behaviour that disables itself there gets no onEnable.
        behaviourEnabledChanged(*behaviour);
    }
}

void Engine::behaviourEnabledChanged(Behaviour& behaviour) {
    // The three conditions behind live_: enabled, created, and on an active object. Whatever
    // changes one of them calls this to compare, so onEnable and onDisable alternate and are not
    // repeated for an unchanged state.
    const bool shouldBeLive = behaviour.enabled_ && behaviour.created_ && behaviour.sceneObject().activeInHierarchy();
    if (shouldBeLive == behaviour.live_) return;
    // Updated before the calls below, so a nested setEnabled inside them compares against the new
    // state.
    behaviour.live_ = shouldBeLive;
    if (shouldBeLive) {
        queueStart(behaviour);
        callBehaviour(behaviour, "onEnable", [&] { behaviour.onEnable(); });
    } else
        callBehaviour(behaviour, "onDisable", [&] { behaviour.onDisable(); });
}

void Engine::componentAdded(Component& component) {
    Behaviour* behaviour = asBehaviour(&component);
    if (!behaviour) return;
    behaviour->listIndex_ = behaviours_.size();
    behaviours_.push_back(behaviour);
    // The call flags must be settled before this point and stay the same afterwards: unlist reads
    // them again to know which slots to empty.
    if (behaviour->calls_.frame) {
        behaviour->frameIndex_ = frameCalls_.size();
        frameCalls_.push_back(behaviour);
    }
    if (behaviour->calls_.physicsStep) {
        behaviour->physicsIndex_ = physicsCalls_.size();
        physicsCalls_.push_back(behaviour);
    }
    // On an inactive object the behaviour is only listed. Its onCreate comes from
    // runActivationCalls when the object is first activated.
    if (!component.sceneObject().activeInHierarchy()) return;
    behaviour->created_ = true;
    callBehaviour(*behaviour, "onCreate", [&] { behaviour->onCreate(); });
    behaviourEnabledChanged(*behaviour);
}

void Engine::reparent(Transform& child, Transform* parent, bool keepWorldPose) {
    if (child.parent_ == parent) return;
    // Checked before anything is changed, so a refused move leaves both trees as they were.
    if (parent && parent->isChildOf(child))
        throw std::invalid_argument("\"" + parent->sceneObject().name() + "\" cannot become the parent of its own parent \"" +
                                    child.sceneObject().name() + "\"");
    // The world pose is read while the old parent still applies; after relinking, the same local
    // values would give a different pose.
    const glm::vec3 position = child.position();
    const glm::quat rotation = child.rotation();
    const glm::vec3 scale = child.lossyScale();
    SceneObject& object = child.sceneObject();
    // The count of watched transforms moves with the child: it is taken off the old ancestors and
    // added to the new ones, because tellWatchers skips branches whose count is 0.
    const std::int64_t watched = child.watchedBelow_;
    if (child.parent_) {
        std::erase(child.parent_->children_, &child);
        child.parent_->addWatchedBelow(-watched);
    } else
        object.scene_->removeRoot(&object);
    child.parent_ = parent;
    child.changed();
    if (parent) {
        parent->children_.push_back(&child);
        parent->addWatchedBelow(watched);
        Scene* scene = parent->sceneObject().scene_;
        std::vector<SceneObject*> subtree;
        collectSubtree(object, subtree);
        for (SceneObject* member : subtree) member->scene_ = scene;
    } else {
        // Without a new parent the object becomes a root of the scene it is already in.
        object.scene_->roots_.push_back(&object);
    }
    if (keepWorldPose) {
        child.setPosition(position);
        child.setRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Under a parent scale of
        // 0 no local value could restore it, so the world value is used and a division by zero
        // avoided.
        const auto divide = [](float world, float by) { return by == 0 ? world : world / by; };
        child.setLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                             divide(scale.z, parentScale.z)});
    }
    // The new parent may be active where the old one was not, or the reverse, so activation calls
    // can run before this returns.
    refreshActiveState(object);
}

void Engine::transformMoved(Transform& transform) { movedTransforms_.add(transform); }

void Engine::reportMovedTransforms() {
    movedTransforms_.drain([](Transform& moved) { tellWatchers(moved); });
}

void Engine::tellWatchers(const Transform& moved) {
    for (TransformWatcher* watcher = moved.watchers_; watcher; watcher = watcher->nextWatcher_) watcher->transformMoved();
    // Children with nothing watched at or below them are skipped whole, so a move costs only the
    // watched branches.
    for (const Transform* child : moved.children_)
        if (child->watchedBelow_ != 0) tellWatchers(*child);
}

// ---- scenes --------------------------------------------------------------------------------

std::unique_ptr<Scene> Engine::beginScene(std::string name, int buildIndex) {
    return std::make_unique<Scene>(std::move(name), buildIndex);
}

void Engine::replaceActiveScene(std::unique_ptr<Scene> scene) {
    // The old scene is still the active one during its teardown, so objects its callbacks create
    // without naming a scene or parent land in it and go with it. The new scene's behaviours stay
    // uncalled until goLive.
    tearDown(*activeScene_);
    compactBehaviours();
    activeScene_ = std::move(scene);
}

void Engine::goLive(Scene& scene) {
    scene.live_ = true;
    std::vector<SceneObject*> changed;
    // Flags are settled for all the roots before any call runs, so an onCreate under the first
    // root already sees the last root's objects as active.
    for (SceneObject* root : scene.roots()) collectActivation(*root, changed);
    runActivationCalls(changed);
}

void Engine::tearDown(Scene& scene) {
    // Callbacks may add objects to the dying scene; those go too.
    while (!scene.roots().empty()) {
        std::vector<SceneObject*> doomed;
        for (SceneObject* root : scene.roots()) collectSubtree(*root, doomed);
        // Emptied before the calls, so whatever is in the list on the next round was added by
        // them. releaseObject does not take roots off the scene's list itself.
        scene.roots_.clear();
        destroyAll(doomed);
    }
}

// ---- frame ---------------------------------------------------------------------------------

void Engine::step(double realDeltaSeconds) {
    clock_.beginFrame(realDeltaSeconds);
    for (auto& system : systems_) system->beginFrame();
    runFixedSteps();
    runFrameCalls();
    scheduler_.service();
    for (auto& system : systems_) system->afterSchedule();
    for (auto& system : systems_) system->lateWork();
    // After late work and before endFrame: objects destroyed during the frame still exist for the
    // systems' late work and are gone when the frame ends.
    flushDestruction();
    for (auto& system : systems_) system->endFrame();
}

void Engine::runFixedSteps() {
    bool startsRun = false;
    while (clock_.takeFixedStep()) {
        // First-frame calls come before a behaviour's first physics step, as they do before its
        // first frame call.
        if (!startsRun) runStarts();
        startsRun = true;
        // Walked by index, because a call may add behaviours and reallocate the list. Null slots
        // are behaviours removed since the last compaction.
        for (size_t i = 0; i < physicsCalls_.size(); ++i) {
            Behaviour* behaviour = physicsCalls_[i];
            if (behaviour && behaviour->live_ && behaviour->started_)
                callBehaviour(*behaviour, "onPhysicsStep", [&] { behaviour->onPhysicsStep(); });
        }
        for (auto& system : systems_) system->physicsStep(GameClock::fixedDeltaTime);
    }
}

void Engine::runFrameCalls() {
    runStarts();
    // The count is fixed up front, so behaviours added by an onFrame wait for the next frame.
    const size_t count = frameCalls_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = frameCalls_[i];
        if (behaviour && behaviour->live_ && behaviour->started_)
            callBehaviour(*behaviour, "onFrame", [&] { behaviour->onFrame(); });
    }
}

void Engine::queueStart(Behaviour& behaviour) {
    // Disabling and enabling again before the first frame must not queue a second start.
    if (behaviour.started_ || behaviour.startQueued_) return;
    behaviour.startQueued_ = true;
    pendingStarts_.emplace_back(&behaviour);
}

// As one sweep over the behaviours in creation order would: one queued during the pass ahead
// of the sweep starts in it, one behind the sweep waits for the next pass. Nothing is freed
// during a pass (destruction is deferred), so the queued handles stay valid throughout.
void Engine::runStarts() {
    // Dead handles go first, since the ordering below reads through each handle.
    std::erase_if(pendingStarts_, [](const Handle<Behaviour>& queued) { return !queued; });
    if (pendingStarts_.empty()) return;
    // Taken out of the member, so that starts queued by the calls below collect there separately
    // and can be merged in.
    std::vector<Handle<Behaviour>> due = std::move(pendingStarts_);
    pendingStarts_.clear();
    // Mostly queued in creation order already, as a loaded scene queues them.
    if (!std::ranges::is_sorted(due, earlierListed)) std::ranges::stable_sort(due, earlierListed);
    std::vector<Handle<Behaviour>> behindSweep;
    size_t sweep = 0;
    for (size_t i = 0; i < due.size(); ++i) {
        Behaviour& behaviour = *due[i];
        // Say 2 and 5 are due. Starting 2 moves the sweep to 3, and its onFirstFrame enables 1 and
        // 4. The rest becomes 1, 4, 5: 1 is behind the sweep and waits for the next pass, while 4
        // and 5 start now.
        if (behaviour.listIndex_ < sweep) {
            behindSweep.push_back(std::move(due[i]));
            continue;
        }
        sweep = behaviour.listIndex_ + 1;
        // Cleared before the check below, so a behaviour disabled since it was queued is dropped
        // here and can queue again when it is next enabled. Those put behind the sweep keep the
        // flag, as they remain queued.
        behaviour.startQueued_ = false;
        if (!behaviour.live_ || behaviour.started_) continue;
        behaviour.started_ = true;
        callBehaviour(behaviour, "onFirstFrame", [&] { behaviour.onFirstFrame(); });
        if (!pendingStarts_.empty()) mergeQueuedStarts(due, i + 1);
    }
    // Nothing is overwritten: each call's new starts were merged straight after it, so the member
    // is empty here.
    pendingStarts_ = std::move(behindSweep);
}

// Both handles must be valid. List indices follow creation order, as additions go to the end and
// compaction keeps the order.
bool Engine::earlierListed(const Handle<Behaviour>& a, const Handle<Behaviour>& b) {
    return a->listIndex_ < b->listIndex_;
}

// Behaviours queued by a first-frame call join the rest of the pass in creation order.
void Engine::mergeQueuedStarts(std::vector<Handle<Behaviour>>& due, size_t next) {
    const auto rest = static_cast<std::ptrdiff_t>(next);
    const auto joined = static_cast<std::ptrdiff_t>(due.size());
    std::ranges::move(pendingStarts_, std::back_inserter(due));
    pendingStarts_.clear();
    // Only the appended tail needs sorting; the part from next onward is in order already, and the
    // merge joins the two. With 5 left and 4, 1 appended, the tail becomes 1, 4 and the result 1,
    // 4, 5. Entries before next are already handled and stay put.
    std::stable_sort(due.begin() + joined, due.end(), earlierListed);
    std::inplace_merge(due.begin() + rest, due.begin() + joined, due.end(), earlierListed);
}

// ---- destruction ---------------------------------------------------------------------------

void Engine::flushDestruction() {
    // Repeats because onDisable and onDestroy may request more destruction, which is then done in
    // the same flush.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        // A handle can have gone null through an earlier teardown in this frame.
        for (const Handle<Component>& component : components)
            if (component) destroyComponentNow(*component);
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (const Handle<SceneObject>& object : objects)
            if (object) destroyNow(*object);
    }
    if (behavioursRemoved_) compactBehaviours();
}

void Engine::unlist(Behaviour& behaviour) {
    if (behaviour.ownsRoutines_) scheduler_.routinesStopped();
    // Slots are emptied rather than erased, so the other behaviours' indices and any running pass
    // stay correct.
    behaviours_[behaviour.listIndex_] = nullptr;
    if (behaviour.calls_.frame) frameCalls_[behaviour.frameIndex_] = nullptr;
    if (behaviour.calls_.physicsStep) physicsCalls_[behaviour.physicsIndex_] = nullptr;
    behavioursRemoved_ = true;
}

namespace {

void compact(std::vector<Behaviour*>& list, size_t Behaviour::*index) {
    // Erasing keeps the order of the rest, which the start order relies on. In a list of A, null,
    // B, B moves from slot 2 to 1 and its stored index follows.
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->*index = i;
}

}  // namespace

// Entries move here, so this must not happen while a pass is walking the lists by index.
void Engine::compactBehaviours() {
    compact(behaviours_, &Behaviour::listIndex_);
    compact(frameCalls_, &Behaviour::frameIndex_);
    compact(physicsCalls_, &Behaviour::physicsIndex_);
    behavioursRemoved_ = false;
}

void Engine::collectSubtree(SceneObject& object, std::vector<SceneObject*>& out) const {
    // Parents are listed before their children, which lets the destroy functions free children
    // first by going backwards.
    out.push_back(&object);
    for (Transform* child : object.transform().children()) collectSubtree(child->sceneObject(), out);
}

void Engine::destroyNow(SceneObject& object) {
    Transform& transform = object.transform();
    // Unlinked from the parent or scene before the calls, so the surviving tree no longer leads to
    // it. Links inside the subtree stay intact for onDisable and onDestroy.
    if (transform.parent_)
        std::erase(transform.parent_->children_, &transform);
    else
        object.scene_->removeRoot(&object);
    std::vector<SceneObject*> subtree;
    collectSubtree(object, subtree);
    destroyAll(subtree);
}

void Engine::destroyAll(const std::vector<SceneObject*>& objects) {
    bool callsOut = false;
    for (SceneObject* member : objects) {
        // Marks members that go along with a destroyed parent too, so a destroy of one of them
        // from a callback is ignored.
        member->destroyRequested_ = true;
        for (const auto& component : member->components())
            if (Behaviour* behaviour = asBehaviour(component.get())) callsOut = callsOut || behaviour->calls_.teardown;
    }
    if (callsOut) return destroyCallingOut(objects);
    // No game code runs, so nothing can free a member meanwhile: no handles needed.
    for (SceneObject* member : objects)
        for (const auto& component : member->components())
            if (Behaviour* behaviour = asBehaviour(component.get())) behaviour->live_ = false;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) releaseObject(**it);
}

// Game code may destroy or load anything from onDisable and onDestroy, so each member and
// behaviour is held by a handle until it is released.
void Engine::destroyCallingOut(const std::vector<SceneObject*>& objects) {
    std::vector<Handle<SceneObject>> members;
    std::vector<Handle<Behaviour>> behaviours;
    for (SceneObject* member : objects) {
        members.emplace_back(member);
        for (const auto& component : member->components())
            if (Behaviour* behaviour = asBehaviour(component.get())) behaviours.emplace_back(behaviour);
    }
    for (const auto& handle : behaviours)
        if (Behaviour* behaviour = handle.get(); behaviour && behaviour->live_) {
            // Cleared before the call, so a deactivation made inside it does not bring a second
            // onDisable. The whole group is disabled before the first onDestroy runs.
            behaviour->live_ = false;
            callBehaviour(*behaviour, "onDisable", [&] { behaviour->onDisable(); });
        }
    for (const auto& handle : behaviours)
        if (Behaviour* behaviour = handle.get(); behaviour && behaviour->created_)
            callBehaviour(*behaviour, "onDestroy", [&] { behaviour->onDestroy(); });
    // Children first, so no parent is freed under a child that still points at it.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (SceneObject* member = it->get()) releaseObject(*member);
}

void Engine::destroyComponentNow(Component& component) {
    if (Behaviour* behaviour = asBehaviour(&component)) {
        if (behaviour->live_) {
            behaviour->live_ = false;
            callBehaviour(*behaviour, "onDisable", [&] { behaviour->onDisable(); });
        }
        if (behaviour->created_) callBehaviour(*behaviour, "onDestroy", [&] { behaviour->onDestroy(); });
        // Must come before the erase below, which frees the behaviour while the lists would still
        // point at it.
        unlist(*behaviour);
    }
    auto& components = component.sceneObject().components_;
    std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
}

void Engine::releaseObject(SceneObject& object) {
    // Taken off the moved list first, so reportMovedTransforms does not reach a freed transform.
    movedTransforms_.remove(object.transform());
    for (const auto& component : object.components())
        if (Behaviour* behaviour = asBehaviour(component.get())) unlist(*behaviour);
    const size_t index = object.poolIndex_;
    // Removal without shifting the pool: releasing slot 1 of five swaps in the object from slot 4,
    // gives it index 1, and frees the released one with pop_back. If the object is already last,
    // the swap changes nothing.
    std::swap(objects_[index], objects_.back());
    objects_[index]->poolIndex_ = index;
    objects_.pop_back();
}

void Engine::logBehaviourError(const Component& component, const char* call, const std::exception& error) {
    // Gives lines such as SplashScene.onFrame on "Root/Child": followed by the exception's text,
    // so the failing call and object can both be found.
    log_.error(component.typeName() + "." + call + " on \"" + component.sceneObject().path() + "\": " + error.what());
}

}  // namespace platform
