#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/scene/detail/SceneValue.h"

// What the scene compiler lays out from a parsed file: components and objects as written or
// merged from prefabs, the nodes grid copies share, and the parsed file itself.
namespace platform::scene_source {

using namespace scene_json;

// Past this many members, repeated keys are found through a map rather than a scan.
constexpr size_t scannedMembers = 32;

using Member = std::pair<std::string_view, Element>;

// Sets `key` to `value`: a key met again keeps its first place and takes the later value, as
// a repeated key in a file does.
inline void setMember(std::vector<Member>& members, std::string_view key, Element value,
               std::unordered_map<std::string_view, size_t>* index) {
    if (index) {
        const auto [found, added] = index->try_emplace(key, members.size());
        if (!added) {
            members[found->second].second = value;
            return;
        }
    } else {
        const auto same = std::ranges::find(members, key, &Member::first);
        if (same != members.end()) {
            same->second = value;
            return;
        }
    }
    members.emplace_back(key, value);
}

inline void mergeMembers(std::vector<Member>& members, Element object) {
    const auto source = objectOf(object);
    members.reserve(members.size() + source.size());
    std::unordered_map<std::string_view, size_t> index;
    const bool large = members.size() + source.size() > scannedMembers;
    if (large)
        for (size_t i = 0; i < members.size(); ++i) index.emplace(members[i].first, i);
    for (const auto member : source) setMember(members, member.key, member.value, large ? &index : nullptr);
}

// A component as written (after any prefab merge): its members, each key once.
struct ComponentSource {
    Element entry;  // as written, for messages
    std::vector<Member> members;

    explicit ComponentSource(Element written) : entry(written) {
        if (isObject(written)) mergeMembers(members, written);
    }
    const Element* member(std::string_view key) const {
        const auto found = std::ranges::find(members, key, &Member::first);
        return found == members.end() ? nullptr : &found->second;
    }
    std::string_view type() const {
        const Element* found = member("type");
        return found && isString(*found) ? stringOf(*found) : std::string_view();
    }
    bool setsFields() const {
        return std::ranges::any_of(members, [](const Member& m) {
            return m.first != "type" && m.first != "id" && m.first != "enabled";
        });
    }
};

// A component to lay out: as merged from a prefab, or as written. `owner` and `index` name
// it for the compile cache, which grid copies share.
class ComponentView {
public:
    ComponentView(const ComponentSource& merged) : merged_(&merged), raw_(merged.entry), owner_(&merged) {}
    ComponentView(Element raw, const void* owner, size_t index) : raw_(raw), owner_(owner), index_(index) {}

    Element entry() const { return raw_; }
    std::pair<const void*, size_t> key() const { return {owner_, index_}; }
    bool member(std::string_view key, Element& found) const {
        if (!merged_) return findMember(raw_, key, found);
        const Element* member = merged_->member(key);
        if (member) found = *member;
        return member != nullptr;
    }
    // Each key once, in file order.
    std::vector<Member> members() const {
        if (merged_) return merged_->members;
        std::vector<Member> members;
        if (isObject(raw_)) mergeMembers(members, raw_);
        return members;
    }
    bool setsFields() const {
        if (merged_) return merged_->setsFields();
        if (!isObject(raw_)) return false;
        for (const auto m : objectOf(raw_))
            if (m.key != "type" && m.key != "id" && m.key != "enabled") return true;
        return false;
    }

private:
    const ComponentSource* merged_ = nullptr;
    Element raw_;
    const void* owner_;
    size_t index_ = 0;
};

struct ObjectSource;
struct ObjectNode;

// A node of the file ready to be laid out: the object it stands for and its own grid.
struct PreparedNode {
    const ObjectNode* node = nullptr;
    std::optional<Element> grid;
};

// An object of the file as the layout met it: as written, or with its prefab expanded. Kept
// for templates that copy it and for grid copies, which share its children and the compiled
// data of its components.
struct ObjectNode {
    Element raw;
    const ObjectSource* expanded = nullptr;
    std::string_view prefab;  // the prefab expanded, when it is
    // Children prepared when the first grid copy is laid out.
    mutable std::vector<PreparedNode> prepared;
    // What it lays out (its grid's copies, its prefab's objects) was weighed against the scene's cap.
    mutable bool weighed = false;
};

// A list key ("components", "children"): kept as written until a prefab use adds to it.
template <class T>
struct ListKey {
    bool present = false;
    std::optional<Element> notList;  // reported by the layout
    std::optional<Element> raw;      // the list as written, in the file
    std::vector<T> items;            // the list once copied out

    // Takes `value` in place of the list; or, when it adds to the list (both are lists), copies
    // the list out into `items` and returns true, for the caller to add `value`'s elements.
    bool replaceOrCopy(Element value) {
        if (!isArray(value) || !present || notList) {
            present = true;
            items.clear();
            notList.reset();
            raw.reset();
            if (isArray(value))
                raw = value;
            else
                notList = value;
            return false;
        }
        if (raw) {
            for (const Element entry : arrayOf(*raw)) items.emplace_back(entry);
            raw.reset();
        }
        items.reserve(items.size() + sizeOf(value));
        return true;
    }
    size_t size() const { return raw ? sizeOf(*raw) : items.size(); }
};

// An object of scene data with any prefab it uses laid under it. A prefab use takes the
// prefab's keys and lays its own over them: components of a type the prefab already has get
// their fields merged; other components and children are added; anything else replaces.
struct ObjectSource {
    std::optional<Element> id, name, tag, layer, active, position, rotation, scale;
    const std::string* library = nullptr;  // the library file of the prefab, for messages
    std::optional<std::string_view> unknown;  // the first key that is none of the object keys
    ListKey<ComponentSource> components;
    ListKey<Element> children;

    // Components as written are named by `owner` and their place for the compile cache.
    template <class F>
    void forEachComponent(const ObjectNode& owner, F&& visit) const {
        if (!components.raw) {
            for (const ComponentSource& component : components.items) visit(ComponentView(component));
            return;
        }
        size_t index = 0;
        for (const Element entry : arrayOf(*components.raw)) visit(ComponentView(entry, &owner, index++));
    }

    // Each child with the number of prefabs it is written inside of (see apply).
    template <class F>
    void forEachChild(F&& visit) const {
        size_t index = 0;
        if (!children.raw) {
            for (const Element child : children.items) visit(index, child, childDepths[index]), ++index;
            return;
        }
        for (const Element child : arrayOf(*children.raw)) visit(index++, child, rawChildrenDepth);
    }

    // Lays the keys of `node` over this object ("prefab" and "grid" are the caller's). `depth`:
    // how many prefabs `node` is written inside of, so a child it adds can name a prefab that
    // only its surroundings use without that counting as a cycle.
    void apply(Element node, size_t depth) {
        const auto object = objectOf(node);
        // Of a key written twice, the last counts: lists must not merge with themselves.
        size_t lastComponents = 0, lastChildren = 0, at = 0;
        for (const auto member : object) {
            if (member.key == "components") lastComponents = at;
            if (member.key == "children") lastChildren = at;
            ++at;
        }
        at = 0;
        for (const auto member : object) {
            const std::string_view key = member.key;
            const Element value = member.value;
            if (key == "components") {
                if (at == lastComponents) applyComponents(value);
            } else if (key == "children") {
                if (at == lastChildren) applyChildren(value, depth);
            } else if (std::optional<Element>* slot = slotOf(key)) {
                *slot = value;
            } else if (key != "prefab" && key != "grid" && !unknown) {
                unknown = key;
            }
            ++at;
        }
    }

private:
    std::optional<Element>* slotOf(std::string_view key) {
        if (key == "id") return &id;
        if (key == "name") return &name;
        if (key == "tag") return &tag;
        if (key == "layer") return &layer;
        if (key == "active") return &active;
        if (key == "position") return &position;
        if (key == "rotation") return &rotation;
        if (key == "scale") return &scale;
        return nullptr;
    }

    void applyComponents(Element value) {
        if (!components.replaceOrCopy(value)) return;
        auto& items = components.items;
        for (const Element entry : arrayOf(value)) {
            ComponentSource component(entry);
            const std::string_view type = component.type();
            const auto same = isObject(entry) && !type.empty() ? std::ranges::find(items, type, &ComponentSource::type)
                                                               : items.end();
            if (same == items.end())
                items.push_back(std::move(component));
            else
                mergeMembers(same->members, entry);
        }
    }

    void applyChildren(Element value, size_t depth) {
        const size_t written = children.raw ? sizeOf(*children.raw) : 0;
        if (!children.replaceOrCopy(value)) {
            childDepths.clear();
            rawChildrenDepth = depth;
            return;
        }
        if (written > 0) childDepths.assign(written, rawChildrenDepth);
        for (const Element child : arrayOf(value)) {
            children.items.push_back(child);
            childDepths.push_back(depth);
        }
    }

    std::vector<size_t> childDepths;  // of children.items
    size_t rawChildrenDepth = 0;
};

// Values at stable addresses, allocated a block at a time.
template <class T>
class Pool {
public:
    T& make() {
        if (used_ == blockSize) {
            blocks_.push_back(std::make_unique<T[]>(blockSize));
            used_ = 0;
        }
        return blocks_.back()[used_++];
    }

private:
    static constexpr size_t blockSize = 256;
    std::vector<std::unique_ptr<T[]>> blocks_;
    size_t used_ = blockSize;
};

// A parser whose buffers the next compile reuses: reading a scene then touches no fresh
// memory, so a load repeated in one process costs what the first did. Kept only for files of
// scene size, so one huge file pins nothing; compiles that overlap make their own.
class ParserCache {
public:
    static std::unique_ptr<simdjson::dom::parser> take() {
        std::unique_ptr<simdjson::dom::parser>& spare = slot();
        return spare ? std::move(spare) : std::make_unique<simdjson::dom::parser>();
    }
    static void give(std::unique_ptr<simdjson::dom::parser> parser) {
        if (parser && parser->capacity() <= maxKeptCapacity && !slot()) slot() = std::move(parser);
    }

private:
    static constexpr size_t maxKeptCapacity = 4 << 20;
    static std::unique_ptr<simdjson::dom::parser>& slot() {
        thread_local std::unique_ptr<simdjson::dom::parser> spare;
        return spare;
    }
};

// A prefab library: its file and its parsed text, which its prefabs point into.
struct Library {
    std::string file;
    std::unique_ptr<simdjson::dom::parser> parser;
};

// The parsed file and what is laid out from it; templates compiled from the file share it.
struct Document {
    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document() { ParserCache::give(std::move(parser)); }

    std::unique_ptr<simdjson::dom::parser> parser = ParserCache::take();
    Element root;
    std::unordered_map<std::string_view, Element> prefabs;
    // The libraries read, and the one each of their prefabs comes from; the scene's own are not listed.
    std::deque<Library> libraries;
    std::unordered_map<std::string_view, const std::string*> prefabLibrary;
    Pool<ObjectSource> sources;  // prefab uses, expanded
    Pool<ObjectNode> nodes;
};

// The objects a list of scene data holds, prefabs and grids left unexpanded: enough to
// reserve for most scenes.
inline size_t countObjects(Element list) {
    size_t count = 0;
    for (const Element node : arrayOf(list)) {
        if (!isObject(node)) continue;
        ++count;
        Element children;
        if (findMember(node, "children", children) && isArray(children)) count += countObjects(children);
    }
    return count;
}

struct ComponentKeyHash {
    size_t operator()(const std::pair<const void*, size_t>& key) const {
        return std::hash<const void*>()(key.first) ^ (key.second * 0x9e3779b97f4a7c15ull);
    }
};

}  // namespace platform::scene_source
