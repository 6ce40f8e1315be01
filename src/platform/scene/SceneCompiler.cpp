/*
 * Turns a scene's JSON file into a checked SceneBlueprint, in stages that the caller drives
 * through advance() until finished() holds and take() hands over the result. Reading and parsing
 * fill a shared Document; layout walks its objects, lays prefabs under their uses, repeats grids
 * and writes the plans, parents first; the last stage compiles component fields into setters.
 * Fields come last because a reference may name an object further down the file. Scene data
 * travels as views into the parsed document, which must therefore live until the last field is
 * compiled. Event fields resolve their targets through the same FieldContext.
 */
#include "platform/scene/SceneCompiler.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/detail/SceneValue.h"
#include "platform/settings/JsonDepth.h"

namespace platform {
namespace {

using namespace scene_json;

// Counted in objects, not components: one call of advance() in the Fields stage handles up to this
// many objects before it returns.
constexpr size_t fieldBatch = 2000;
// Compared with the length of prefabChain_, which holds both prefabs built on other prefabs and
// prefabs used by children inside them.
constexpr size_t maxPrefabDepth = 16;
// A template compiles in a nested Impl that can meet further templates, so this bounds real
// recursion on the stack. The scene itself has depth 0.
constexpr int maxTemplateDepth = 8;
// Limits the product of the three counts of one grid; a grid nested in another is checked by
// itself.
constexpr long maxGridCopies = 1'000'000;
// Past this many members, repeated keys are found through a map rather than a scan.
constexpr size_t scannedMembers = 32;

using Member = std::pair<std::string_view, Element>;

// Sets `key` to `value`: a key met again keeps its first place and takes the later value, as
// a repeated key in a file does.
void setMember(std::vector<Member>& members, std::string_view key, Element value,
               std::unordered_map<std::string_view, size_t>* index) {
    // With an index, the place is recorded as members.size() before the element is appended below,
    // so the index and the list agree only if both are changed here together.
    if (index) {
        const auto [found, added] = index->try_emplace(key, members.size());
        if (!added) {
            members[found->second].second = value;
            return;
        }
    } else {
        // The scan compares against each earlier key, which costs less than a map for short lists.
        const auto same = std::ranges::find(members, key, &Member::first);
        if (same != members.end()) {
            same->second = value;
            return;
        }
    }
    members.emplace_back(key, value);
}

// Lays the members of `object` over the list: known keys change value in place and new ones go to
// the end. The list stores views, so the parsed document must outlive it.
void mergeMembers(std::vector<Member>& members, Element object) {
    const auto source = objectOf(object);
    members.reserve(members.size() + source.size());
    std::unordered_map<std::string_view, size_t> index;
    // The sum is the worst case, with no shared keys: 20 members plus 12 still scan, while 20 plus
    // 13 build the map.
    const bool large = members.size() + source.size() > scannedMembers;
    if (large)
        for (size_t i = 0; i < members.size(); ++i) index.emplace(members[i].first, i);
    // With no map the index is passed as null, which is how setMember knows to scan.
    for (const auto member : source) setMember(members, member.key, member.value, large ? &index : nullptr);
}

// A component as written (after any prefab merge): its members, each key once.
struct ComponentSource {
    // A later merge changes only `members`, so a message describes the first entry and not the
    // merged result.
    Element entry;  // as written, for messages
    std::vector<Member> members;

    // Something other than an object gets no members here and is not refused; the layout then
    // finds no "type" and reports it with the object's path.
    explicit ComponentSource(Element written) : entry(written) {
        if (isObject(written)) mergeMembers(members, written);
    }
    const Element* member(std::string_view key) const {
        const auto found = std::ranges::find(members, key, &Member::first);
        return found == members.end() ? nullptr : &found->second;
    }
    // Empty when the key is left out or is not a string; applyComponents treats both as a
    // component that matches no other.
    std::string_view type() const {
        const Element* found = member("type");
        return found && isString(*found) ? stringOf(*found) : std::string_view();
    }
    // These three keys are read by the layout itself. Anything else is a field, so a component
    // without one can skip the setters altogether.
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
    // The address of the merged component serves as its cache name, so the ComponentSource must
    // stay where it is. It does, because expanded sources live in a Pool and their lists no longer
    // change once expandPrefab has returned.
    ComponentView(const ComponentSource& merged) : merged_(&merged), raw_(merged.entry), owner_(&merged) {}
    // A raw entry is named by its node and its place in the list. Copies of a grid visit the same
    // node, so they arrive at the same pair.
    ComponentView(Element raw, const void* owner, size_t index) : raw_(raw), owner_(owner), index_(index) {}

    Element entry() const { return raw_; }
    std::pair<const void*, size_t> key() const { return {owner_, index_}; }
    // `found` is meaningful only when this returns true.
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
        // A list is built for a raw entry only when its fields are compiled, so that a repeated
        // key yields one setter with the later value.
        if (isObject(raw_)) mergeMembers(members, raw_);
        return members;
    }
    bool setsFields() const {
        if (merged_) return merged_->setsFields();
        if (!isObject(raw_)) return false;
        // Looks straight at the file's members without building the merged list; repeated keys
        // cannot change the answer.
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
    // Null for a node without a prefab. Such a node is read from `raw` again each time it is laid
    // out.
    const ObjectSource* expanded = nullptr;
    // Children prepared when the first grid copy is laid out.
    mutable std::vector<PreparedNode> prepared;
};

// An object of scene data with any prefab it uses laid under it. A prefab use takes the
// prefab's keys and lays its own over them: components of a type the prefab already has get
// their fields merged; other components and children are added; anything else replaces.
struct ObjectSource {
    // An empty optional means the key was left out, which is different from a written null: the
    // first takes the default, the second goes through the type checks of the layout.
    std::optional<Element> id, name, tag, layer, active, position, rotation, scale;
    // Kept instead of thrown at once, because the path for the message is known only when the
    // object is laid out.
    std::optional<std::string_view> unknown;  // the first key that is none of the object keys
    bool hasComponents = false;
    std::optional<Element> componentsNotList;  // reported by the layout
    // A list as written stays in the file; only a merge copies it out.
    std::optional<Element> rawComponents;
    // Filled only after a second list has been laid over the first; until then rawComponents
    // stands for the list, and forEachComponent picks between them by whether rawComponents is
    // set.
    std::vector<ComponentSource> components;
    bool hasChildren = false;
    std::optional<Element> childrenNotList;
    std::optional<Element> rawChildren;
    // The same arrangement as for components: in use only once rawChildren has been emptied by a
    // merge.
    std::vector<Element> children;

    // Components as written are named by `owner` and their place for the compile cache.
    template <class F>
    void forEachComponent(const ObjectNode& owner, F&& visit) const {
        if (!rawComponents) {
            for (const ComponentSource& component : components) visit(ComponentView(component));
            return;
        }
        size_t index = 0;
        // The running index becomes part of the cache key, so it has to count entries from the
        // start of the list on each visit.
        for (const Element entry : arrayOf(*rawComponents)) visit(ComponentView(entry, &owner, index++));
    }
    size_t componentCount() const { return rawComponents ? sizeOf(*rawComponents) : components.size(); }

    template <class F>
    void forEachChild(F&& visit) const {
        // Visitors get the child's place as well, which layoutObject uses to find children it has
        // already prepared.
        size_t index = 0;
        if (!rawChildren) {
            for (const Element child : children) visit(index++, child);
            return;
        }
        for (const Element child : arrayOf(*rawChildren)) visit(index++, child);
    }
    size_t childCount() const { return rawChildren ? sizeOf(*rawChildren) : children.size(); }

    // Lays the keys of `node` over this object ("prefab" and "grid" are the caller's).
    void apply(Element node) {
        const auto object = objectOf(node);
        // Of a key written twice, the last counts: lists must not merge with themselves.
        size_t lastComponents = 0, lastChildren = 0, at = 0;
        // The first pass only finds the last place of each list. If "components" stands at places
        // 1 and 4, lastComponents becomes 4 and the second pass skips the one at 1.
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
                // For a key that is present the stored place is exact, and for one that is absent
                // this branch is not reached, so the starting value 0 does no harm.
                if (at == lastComponents) applyComponents(value);
            } else if (key == "children") {
                if (at == lastChildren) applyChildren(value);
            } else if (std::optional<Element>* slot = slotOf(key)) {
                *slot = value;
            } else if (key != "prefab" && key != "grid" && !unknown) {
                // The first unknown key is the one kept, and since a prefab's keys are applied
                // before those of its use, one in the prefab is reported ahead of one in the use.
                unknown = key;
            }
            ++at;
        }
    }

private:
    // Returns null for a key with no plain slot, which lets apply() go on to its check for unknown
    // keys.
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
        // Merging needs a list on both sides. A first list, or a value that is not a list, takes
        // the other path and replaces what was there.
        const bool merges = isArray(value) && hasComponents && !componentsNotList;
        // All four members are set together so that no trace of the replaced value remains, such
        // as an old error value beside a new list.
        if (!merges) {
            hasComponents = true;
            components.clear();
            componentsNotList.reset();
            rawComponents.reset();
            if (isArray(value))
                rawComponents = value;
            else
                componentsNotList = value;
            return;
        }
        // The list below is copied out entry by entry, duplicates of one type included, since
        // merging happens only against what a later list brings. Clearing rawComponents afterwards
        // switches the readers over to `components`.
        if (rawComponents) {
            for (const Element entry : arrayOf(*rawComponents)) components.emplace_back(entry);
            rawComponents.reset();
        }
        components.reserve(components.size() + sizeOf(value));
        for (const Element entry : arrayOf(value)) {
            ComponentSource component(entry);
            const std::string_view type = component.type();
            // The first component of the same type takes the fields. With a prefab entry {"type":
            // "Lamp", "range": 5, "on": true} and a use of {"type": "Lamp", "range": 9}, the
            // result keeps "on" and has range 9.
            const auto same = merges && isObject(entry) && !type.empty()
                                  ? std::ranges::find(components, type, &ComponentSource::type)
                                  : components.end();
            if (same == components.end())
                components.push_back(std::move(component));
            else
                mergeMembers(same->members, entry);
        }
    }

    void applyChildren(Element value) {
        // Children have no merge by name: a list over a list is appended, so those of the prefab
        // come first in the hierarchy.
        const bool merges = isArray(value) && hasChildren && !childrenNotList;
        if (!merges) {
            hasChildren = true;
            children.clear();
            childrenNotList.reset();
            rawChildren.reset();
            if (isArray(value))
                rawChildren = value;
            else
                childrenNotList = value;
            return;
        }
        // Elements are small views, so copying them out copies no scene data.
        if (rawChildren) {
            for (const Element child : arrayOf(*rawChildren)) children.push_back(child);
            rawChildren.reset();
        }
        children.reserve(children.size() + sizeOf(value));
        for (const Element child : arrayOf(value)) children.push_back(child);
    }
};

// Values at stable addresses, allocated a block at a time.
template <class T>
class Pool {
public:
    // Hands out the next slot. References stay good when more blocks are added, because the outer
    // vector moves only the pointers to the blocks. expandPrefab relies on this: it holds a
    // reference while nested calls make more sources.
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
    // Starting at a full block makes the first call of make() allocate, with no special case for
    // an empty pool.
    size_t used_ = blockSize;
};

// A parser whose buffers the next compile reuses: reading a scene then touches no fresh
// memory, so a load repeated in one process costs what the first did. Kept only for files of
// scene size, so one huge file pins nothing; compiles that overlap make their own.
class ParserCache {
public:
    // Moving the parser out leaves the slot null, so a second compile that starts on this thread
    // meanwhile gets a new one.
    static std::unique_ptr<simdjson::dom::parser> take() {
        std::unique_ptr<simdjson::dom::parser>& spare = slot();
        return spare ? std::move(spare) : std::make_unique<simdjson::dom::parser>();
    }
    // Drops the parser when it is too large or when the slot is already filled by a compile that
    // ended earlier.
    static void give(std::unique_ptr<simdjson::dom::parser> parser) {
        if (parser && parser->capacity() <= maxKeptCapacity && !slot()) slot() = std::move(parser);
    }

private:
    // Equals 4,194,304 bytes of document capacity.
    static constexpr size_t maxKeptCapacity = 4 << 20;
    static std::unique_ptr<simdjson::dom::parser>& slot() {
        // One spare per thread, so no lock is needed. A parser goes to the thread that destroys
        // the Document, which need not be the one that took it.
        thread_local std::unique_ptr<simdjson::dom::parser> spare;
        return spare;
    }
};

// The parsed file and what is laid out from it; templates compiled from the file share it.
struct Document {
    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    // Runs when the last Impl sharing the document lets go. The next parse on this thread may
    // overwrite the buffers, so no Element of this document may be read afterwards.
    ~Document() { ParserCache::give(std::move(parser)); }

    std::unique_ptr<simdjson::dom::parser> parser = ParserCache::take();
    Element root;
    // Keys are views into the parsed document, as are the values.
    std::unordered_map<std::string_view, Element> prefabs;
    Pool<ObjectSource> sources;  // prefab uses, expanded
    Pool<ObjectNode> nodes;
};

// The objects a list of scene data holds, prefabs and grids left unexpanded: enough to
// reserve for most scenes.
size_t countObjects(Element list) {
    // An object with two children, one of which has a child of its own, counts 4. Entries that are
    // not objects are skipped here and reported later by prepare().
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
        // The index is multiplied first so that components of one node, whose indices differ by 1,
        // spread over the hash instead of changing only its lowest bits.
        return std::hash<const void*>()(key.first) ^ (key.second * 0x9e3779b97f4a7c15ull);
    }
};

// The reason a file does not parse, in the words of the reader that gives the line and column.
std::string malformedReason(std::string_view text, simdjson::error_code error) {
    // The text is parsed a second time, only on failure, by a slower reader that can say where the
    // error is. The result is thrown away; the exception is what matters.
    try {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(text, jsonDepthLimit());
    } catch (const nlohmann::json::parse_error& parseError) {
        std::string reason = parseError.what();
        // The library puts its own tag in square brackets before the message; only the part after
        // the first "] " is kept.
        if (auto bracket = reason.find("] "); bracket != std::string::npos) reason = reason.substr(bracket + 2);
        return "malformed JSON: " + reason;
    } catch (const JsonDepthError& depthError) {
        return depthError.what();
    } catch (const nlohmann::json::exception& other) {
        return "malformed JSON: " + std::string(other.what());
    }
    // Reached when the second reader accepts text that the first refused; the first parser's own
    // message is then the only reason available.
    return "malformed JSON: " + std::string(simdjson::error_message(error));
}

}  // namespace

class SceneCompiler::Impl final : public FieldContext {
public:
    Impl(std::string sceneName, std::string file, const TypeRegistry& types, const Assets& assets)
        : types_(types), assets_(assets), blueprint_(std::make_unique<SceneBlueprint>()) {
        blueprint_->name = std::move(sceneName);
        blueprint_->file = std::move(file);
    }

    // A template: part of the file (a prefab by name, or an object already laid out), checked
    // like a scene of its own.
    using TemplateRoot = std::variant<std::string_view, const ObjectNode*>;
    // Starts at Layout, since the file is already read and parsed. Ids, paths, plans and caches
    // begin empty, so references inside the template resolve among its own objects and its ids
    // cannot clash with those of the outer scene.
    Impl(const Impl& outer, TemplateRoot root)
        : types_(outer.types_), assets_(outer.assets_), blueprint_(std::make_unique<SceneBlueprint>()),
          stage_(Stage::Layout), document_(outer.document_), templateRoot_(root),
          templateDepth_(outer.templateDepth_ + 1) {
        blueprint_->name = outer.blueprint_->name;
        blueprint_->file = outer.blueprint_->file;
    }

    // Does one step and returns the progress so far, from 0 to 1. The stage moves on only after
    // its work has returned, so an exception leaves it unchanged. compileFieldBatch() sets
    // Stage::Done itself, because it may need several calls.
    float advance() {
        switch (stage_) {
            case Stage::Read: read(); stage_ = Stage::Parse; return 0.1f;
            case Stage::Parse: parse(); stage_ = Stage::Layout; return 0.3f;
            case Stage::Layout: layout(); stage_ = Stage::Fields; return 0.4f;
            case Stage::Fields: return compileFieldBatch();
            case Stage::Done: return 1.0f;
        }
        return 1.0f;
    }
    bool finished() const { return stage_ == Stage::Done; }
    // Gives the blueprint away and leaves a null pointer here, so it is to be called once, after
    // finished() holds.
    std::unique_ptr<SceneBlueprint> take() { return std::move(blueprint_); }

    // ---- FieldContext ----
    int objectRef(const SceneValue& wrapped) override {
        const Element value = wrapped.element();
        // An event carries other keys beside its reference, so it cannot pass the sole-key checks
        // below and has its own path.
        if (wrapped.isEventTarget()) return eventTargetRef(value);
        // Null is a valid reference to nothing, reported as -1; callers have to test for a
        // negative index before using it.
        if (isNull(value)) return -1;
        std::string_view name;
        if (soleString(value, "ref", name)) return objectById(name);
        if (soleString(value, "path", name)) return objectByPath(name);
        throw FieldError("expected a reference {\"ref\": \"id\"} or {\"path\": \"Root/Child\"} or null, got " +
                         describeJson(value));
    }

    ComponentSlot componentRef(const SceneValue& wrapped, const std::function<bool(const TypeInfo&)>& accepts,
                               std::string_view wanted) override {
        std::string_view name;
        // A "ref" is tried first as a component's id, which picks that exact component even when
        // the object has several of the type. An id of the wrong type is an error, with no search
        // for a better one.
        if (!wrapped.isEventTarget() && soleString(wrapped.element(), "ref", name)) {
            const std::string id(name);
            if (auto found = componentIds_.find(id); found != componentIds_.end()) {
                const TypeInfo& type = *componentTypes(found->second.object)[static_cast<size_t>(found->second.component)];
                if (!accepts(type))
                    throw FieldError("component \"" + id + "\" is a " + type.name + ", not a " + std::string(wanted));
                return found->second;
            }
        }
        const int object = objectRef(wrapped);
        if (object < 0) return {};
        const auto& types = componentTypes(object);
        // For an object reference the first fitting component in file order is taken.
        for (size_t i = 0; i < types.size(); ++i)
            if (accepts(*types[i])) return {object, static_cast<int>(i)};
        // The transform is never among the component plans, as the layout refuses it there, so it
        // gets the slot number -1. It is tried last, so a listed component that also fits is
        // preferred.
        if (accepts(*types_.find(typeid(Transform)))) return {object, -1};
        throw FieldError("object \"" + pathOf(object) + "\" has no " + std::string(wanted) + " component");
    }

    // Positions in this list equal the component numbers used in ComponentSlot, so the order of
    // the plans must be kept.
    std::vector<const TypeInfo*> componentTypes(int object) const override {
        std::vector<const TypeInfo*> result;
        for (const ComponentPlan& plan : blueprint_->componentsOf(blueprint_->objects[static_cast<size_t>(object)]))
            result.push_back(plan.type);
        return result;
    }

    const Assets& assets() const override { return assets_; }

    std::shared_ptr<const SceneBlueprint> objectTemplate(const SceneValue& wrapped) override {
        const Element value = wrapped.element();
        // Checked before the cache. With a limit of 8, a template at depth 7 can still compile one
        // at depth 8, and that one can start no more.
        if (templateDepth_ >= maxTemplateDepth) throw FieldError("templates nest too deep (a template copies itself?)");
        std::string key;
        TemplateRoot root;
        std::string_view name;
        if (soleString(value, "prefab", name)) {
            if (!document_->prefabs.contains(name)) throw FieldError("unknown prefab \"" + std::string(name) + "\"");
            key = "prefab:" + std::string(name);
            root = name;
        } else if (soleString(value, "ref", name)) {
            const int object = objectRef(wrapped);
            // The key uses the object's index, not the written id, so different references to one
            // object share a template.
            key = "ref:" + std::to_string(object);
            // nodes_ is parallel to the blueprint's objects; the node leads back to the scene
            // data, which the nested compile lays out afresh.
            root = nodes_[static_cast<size_t>(object)];
        } else {
            throw FieldError("expected a template {\"prefab\": \"name\"} or {\"ref\": \"id\"} or null, got " +
                             describeJson(value));
        }
        if (auto found = templates_.find(key); found != templates_.end()) return found->second;
        // The nested compile runs to its end within this call, so the progress of the outer one
        // stands still meanwhile. The result is stored only after success.
        Impl nested(*this, root);
        while (!nested.finished()) nested.advance();
        std::shared_ptr<const SceneBlueprint> compiled = nested.take();
        templates_.emplace(key, compiled);
        return compiled;
    }

private:
    enum class Stage { Read, Parse, Layout, Fields, Done };

    // Builds the location that starts a message, leaving out empty parts: with path "Root/Lamp"
    // and field "layer" it gives the file name, then object "Root/Lamp", field "layer".
    std::string at(const std::string& path = {}, const std::string& component = {},
                   const std::string& field = {}) const {
        std::string where = blueprint_->file;
        if (!path.empty()) where += ": object \"" + path + "\"";
        if (!component.empty()) where += ", component \"" + component + "\"";
        if (!field.empty()) where += ", field \"" + field + "\"";
        return where + ": ";
    }

    void read() {
        std::ifstream in(blueprint_->file, std::ios::binary);
        if (!in) throw SceneDataError(at() + "cannot read the scene file (" + std::strerror(errno) + ")");
        // Read once into a buffer of the file's size with the padding the parser reads past the
        // end; a file whose size is not known up front is collected in chunks.
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(blueprint_->file, sizeError);
        if (!sizeError) {
            text_ = simdjson::padded_string(static_cast<size_t>(size));
            in.read(text_.data(), static_cast<std::streamsize>(size));
            // Both tests are needed: the count catches a file that has become shorter since its
            // size was taken, and the peek catches one that has grown.
            if (static_cast<size_t>(in.gcount()) == size && in.peek() == std::char_traits<char>::eof()) return;
            // A short read sets the fail bits, and the stream would refuse the seek and further
            // reads until they are cleared.
            in.clear();
            in.seekg(0);
        }
        std::string collected;
        // The last chunk is usually partial and makes read() fail, so the loop also goes on while
        // bytes were delivered; otherwise the tail of the file would be lost.
        char chunk[1 << 16];
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) collected.append(chunk, static_cast<size_t>(in.gcount()));
        text_ = simdjson::padded_string(collected);
    }

    void parse() {
        document_ = std::make_shared<Document>();
        Document& document = *document_;
        simdjson::dom::parser& parser = *document.parser;
        // A reused parser keeps its buffers if they are large enough and were allocated for the
        // same depth; otherwise allocate() sizes them for this text.
        const bool fits = parser.capacity() >= text_.size() && parser.max_depth() == maxJsonDepth;
        if (const auto error = fits ? simdjson::SUCCESS : parser.allocate(text_.size(), maxJsonDepth))
            throw SceneDataError(at() + "cannot parse the scene file (" + simdjson::error_message(error) + ")");
        if (const auto error = parser.parse(text_).get(document.root))
            throw SceneDataError(at() + malformedReason(std::string_view(text_), error));
        // The text can go now: the parser keeps strings and values in its own buffers, so the
        // elements do not point into it. It is held until here for the error message above.
        text_ = simdjson::padded_string();
        const Element root = document.root;
        if (!isObject(root)) throw SceneDataError(at() + "a scene file holds one JSON object");
        // Unknown top-level keys are refused, so that a misspelt "prefabs" shows up as itself and
        // not as an unknown prefab later.
        for (const auto member : objectOf(root))
            if (member.key != "scene" && member.key != "prefabs" && member.key != "objects")
                throw SceneDataError(at() + "unknown key \"" + std::string(member.key) +
                                     "\" (expected scene, prefabs, objects)");
        Element scene, prefabs, objects;
        // "scene" may be left out, but if written it must match the name the scene is loaded
        // under.
        if (findMember(root, "scene", scene) && (!isString(scene) || stringOf(scene) != blueprint_->name))
            throw SceneDataError(at() + "declares the scene " + simdjson::minify(scene) + " but is loaded as \"" +
                                 blueprint_->name + "\"");
        if (findMember(root, "prefabs", prefabs)) {
            if (!isObject(prefabs)) throw SceneDataError(at() + "\"prefabs\" must be an object of named objects");
            // For a prefab name written twice the later one counts. Prefab bodies are not checked
            // here, but when they are used.
            for (const auto prefab : objectOf(prefabs)) document.prefabs.insert_or_assign(prefab.key, prefab.value);
        }
        if (!findMember(root, "objects", objects) || !isArray(objects))
            throw SceneDataError(at() + "\"objects\" must be a list of objects");
        objects_ = objects;
    }

    void layout() {
        // The variant holds a name for a prefab template, a node for a copied object, and a null
        // node for the whole scene, which is the default.
        if (const auto* prefab = std::get_if<std::string_view>(&templateRoot_)) {
            const PrefabScope scope{prefabChain_, prefabChain_.size()};
            ObjectNode& node = document_->nodes.make();
            node.expanded = expandPrefab(*prefab, nullptr, at(childLabel(-1, "...")));
            place({&node, std::nullopt}, -1);
        } else if (const auto* node = std::get_if<const ObjectNode*>(&templateRoot_); node && *node) {
            // The grid is left out on purpose: a template of an object in a grid stands for one
            // copy. Grids of its children still apply.
            place({*node, std::nullopt}, -1);
        } else {
            // Prefab children and grid copies are not in this count, so the vectors may still grow
            // during layout.
            const size_t expected = countObjects(*objects_);
            blueprint_->objects.reserve(expected);
            blueprint_->components.reserve(expected);
            componentSources_.reserve(expected);
            nodes_.reserve(expected);
            for (const Element node : arrayOf(*objects_)) {
                const PrefabScope scope{prefabChain_, prefabChain_.size()};
                place(prepare(node, -1), -1);
            }
        }
    }

    // Drops the prefabs an object went through once it and its children are laid out.
    struct PrefabScope {
        std::vector<std::string_view>& chain;
        size_t size;
        // expandPrefab only appends to the chain, so this shrinks it to its earlier length, also
        // when an exception passes through.
        ~PrefabScope() { chain.resize(size); }
    };

    // The object a node of the file stands for, its prefab expanded. The prefabs it goes
    // through stay on prefabChain_ while its children are prepared: a prefab met again inside
    // itself is a cycle.
    PreparedNode prepare(Element raw, int parent) {
        const auto where = [&] { return at(childLabel(parent, "...")); };
        if (!isObject(raw)) throw SceneDataError(where() + "an object must be a JSON object, got " + describeJson(raw));
        ObjectNode& node = document_->nodes.make();
        node.raw = raw;
        PreparedNode prepared{&node, std::nullopt};
        std::optional<Element> prefabKey;
        // Reads both keys in one pass; of a key written twice the last stays. The grid comes from
        // the node itself, not from the prefab it uses.
        for (const auto member : objectOf(raw)) {
            if (member.key == "grid") prepared.grid = member.value;
            if (member.key == "prefab") prefabKey = member.value;
        }
        if (prefabKey) {
            const Element prefab = *prefabKey;
            if (!isString(prefab) || !document_->prefabs.contains(stringOf(prefab)))
                throw SceneDataError(where() + "unknown prefab " + simdjson::minify(prefab));
            node.expanded = expandPrefab(stringOf(prefab), &raw, where());
        }
        return prepared;
    }

    // The prefab `name` with `use` (if any) laid over it.
    const ObjectSource* expandPrefab(std::string_view name, const Element* use, const std::string& where) {
        // The message starts at the first meeting: with a chain of A, B, C and B met again it
        // reads "B -> C -> B".
        if (auto first = std::ranges::find(prefabChain_, name); first != prefabChain_.end()) {
            std::string cycle;
            for (auto link = first; link != prefabChain_.end(); ++link) cycle += std::string(*link) + " -> ";
            throw SceneDataError(where + "prefab cycle: " + cycle + std::string(name));
        }
        if (prefabChain_.size() >= maxPrefabDepth)
            throw SceneDataError(where + "prefabs nest too deep (more than " + std::to_string(maxPrefabDepth) + ")");
        const Element base = document_->prefabs.at(name);
        if (!isObject(base)) throw SceneDataError(where + "prefab \"" + std::string(name) + "\" is not an object");
        // Not removed here: the caller's PrefabScope does that after the children are laid out,
        // because a cycle can also run through a child.
        prefabChain_.push_back(name);
        ObjectSource& merged = document_->sources.make();
        Element inner;
        if (findMember(base, "prefab", inner)) {
            if (!isString(inner) || !document_->prefabs.contains(stringOf(inner)))
                throw SceneDataError(where + "unknown prefab " + simdjson::minify(inner));
            // The inner prefab is expanded first with this prefab's body laid over it, so the
            // order from weakest to strongest is inner prefab, this prefab, then the use below.
            // The copy leaves the inner result unchanged.
            merged = *expandPrefab(stringOf(inner), &base, where);
        } else {
            merged.apply(base);
        }
        if (use) merged.apply(*use);
        return &merged;
    }

    // Locations are built only on the way to an error: most nodes never need one.
    std::string childLabel(int parent, const char* child) const {
        return parent < 0 ? std::string("(root)") : pathOf(parent) + "/" + child;
    }

    void place(const PreparedNode& prepared, int parent) {
        const ObjectNode& node = *prepared.node;
        // Without a grid the object is laid out once and gridCopies_ is left alone.
        if (!prepared.grid) {
            layoutObject(node, parent, glm::vec3(0));
            return;
        }
        const auto where = [&] { return at(childLabel(parent, "...")); };
        const Element grid = *prepared.grid;
        glm::ivec3 count(1);
        glm::vec3 step(0);
        try {
            Element counts, steps;
            if (!isObject(grid) || !findMember(grid, "count", counts))
                throw FieldError("expected {\"count\": [x, y, z], \"step\": [x, y, z]}");
            count = glm::ivec3(readVec3(counts, "three whole counts"));
            if (findMember(grid, "step", steps)) step = readVec3(steps, "a step of three numbers");
            for (const auto member : objectOf(grid))
                if (member.key != "count" && member.key != "step")
                    throw FieldError("unknown key \"" + std::string(member.key) + "\"");
        } catch (const FieldError& error) {
            throw SceneDataError(where() + "grid: " + error.what());
        }
        const long copies = static_cast<long>(count.x) * count.y * count.z;
        if (count.x < 1 || count.y < 1 || count.z < 1 || copies > maxGridCopies)
            throw SceneDataError(where() + "grid: counts must be at least 1 and at most " +
                                 std::to_string(maxGridCopies) + " copies in all");
        Element id;
        // An expanded node is asked through its source, because the id may come from the prefab
        // rather than from the node itself.
        const bool hasId = node.expanded ? node.expanded->id.has_value() : findMember(node.raw, "id", id);
        // An id has to name one object. Ids on children or components inside a repeated grid are
        // caught by claimId when the second copy claims them again.
        if (hasId && copies > 1) throw SceneDataError(where() + "an object repeated by a grid cannot have an id");
        const GridScope scope{gridCopies_, copies > 1};
        // z runs fastest. With count [2, 1, 3] and step [4, 0, 5] the six offsets are (0,0,0),
        // (0,0,5), (0,0,10), (4,0,0), (4,0,5) and (4,0,10).
        for (int x = 0; x < count.x; ++x)
            for (int y = 0; y < count.y; ++y)
                for (int z = 0; z < count.z; ++z) layoutObject(node, parent, step * glm::vec3(x, y, z));
    }

    static glm::vec3 readVec3(Element value, std::string_view what) {
        if (isArray(value) && sizeOf(value) == 3) {
            glm::vec3 result;
            int i = 0;
            for (const Element element : arrayOf(value)) {
                // Stopping early leaves `i` below 3, so a list such as [1, "2", 3] falls through
                // to the error. Callers catch the FieldError and add the location.
                if (!isNumber(element)) break;
                result[i++] = static_cast<float>(numberOf(element));
            }
            if (i == 3) return result;
        }
        throw FieldError("expected " + std::string(what) + ", got " + describeJson(value));
    }

    glm::vec3 vectorKey(const std::optional<Element>& found, const char* key, glm::vec3 fallback, int object) {
        if (!found) return fallback;
        // A single number scales all axes alike: 2 becomes (2, 2, 2). For position and rotation a
        // plain number is an error.
        if (std::string_view(key) == "scale" && isNumber(*found)) return glm::vec3(static_cast<float>(numberOf(*found)));
        try {
            return readVec3(*found, "three numbers");
        } catch (const FieldError& error) {
            throw SceneDataError(at(pathOf(object), {}, key) + error.what());
        }
    }

    // Plain keys of objects and components: read directly, they hold no references.
    template <class V, class Where>
    V plainKey(const Element* found, const char* key, V fallback, const Where& where) {
        // `where` is a function, not a string, so the path is put together only if reading fails.
        if (!found) return fallback;
        if constexpr (std::is_same_v<V, std::string>) {
            // Strings and booleans of the right kind are answered here; anything else goes to the
            // codec, whose error gets the location added.
            if (isString(*found)) return std::string(stringOf(*found));
        } else if constexpr (std::is_same_v<V, bool>) {
            if (isBool(*found)) return boolOf(*found);
        }
        try {
            return FieldCodec<V>::read(SceneValue(*found));
        } catch (const FieldError& error) {
            throw SceneDataError(at(where(), {}, key) + error.what());
        }
    }
    template <class V, class Where>
    V plainKey(const std::optional<Element>& found, const char* key, V fallback, const Where& where) {
        return plainKey<V>(found ? &*found : nullptr, key, std::move(fallback), where);
    }

    // A string key read into `target`, which keeps its default when the key is left out.
    template <class Where>
    void stringKey(const std::optional<Element>& found, const char* key, std::string& target, const Where& where) {
        if (!found) return;
        if (isString(*found))
            target.assign(stringOf(*found));
        else
            target = plainKey<std::string>(found, key, std::string(), where);
    }

    // Registers an id, with a componentIndex below 0 meaning the object's own. It runs during
    // layout, so the tables are complete before the first field looks up a reference.
    void claimId(Element value, const std::string& component, int object, int componentIndex) {
        const std::string path = pathOf(object);
        if (!isString(value) || stringOf(value).empty())
            throw SceneDataError(at(path, component, "id") + "an id must be a non-empty string");
        const std::string id(stringOf(value));
        // Objects and components share one set of ids, because a "ref" does not say which of the
        // two it means.
        if (objectIds_.contains(id) || componentIds_.contains(id))
            throw SceneDataError(at(path, component, "id") + "duplicate id \"" + id + "\" (first used by \"" +
                                 idOwners_[id] + "\")");
        idOwners_[id] = path;
        if (componentIndex < 0)
            objectIds_[id] = object;
        else
            componentIds_[id] = {object, componentIndex};
    }

    // Counts the grids with several copies the layout is inside.
    struct GridScope {
        int& depth;
        bool repeats;
        // The flag counts as 0 or 1, so a grid of a single copy does not change the depth, and the
        // destructor takes away exactly what was added.
        GridScope(int& counter, bool several) : depth(counter), repeats(several) { depth += repeats; }
        ~GridScope() { depth -= repeats; }
    };

    void layoutObject(const ObjectNode& node, int parent, glm::vec3 offset) {
        // Lives only for this call, yet component views may outlast it: a single apply() leaves
        // lists as written, so views of a plain node point at the document and the node, not in
        // here.
        ObjectSource written;
        if (!node.expanded) written.apply(node.raw);
        const ObjectSource& source = node.expanded ? *node.expanded : written;
        // Used for errors in the name itself, when the object has no name to put into its path;
        // the "?" stands in its place.
        const auto unplaced = [&] { return childLabel(parent, "?"); };
        const int index = static_cast<int>(blueprint_->objects.size());
        // This reference is valid only until another object is added, so all uses of `placed` must
        // come before the children are laid out.
        ObjectPlan& placed = blueprint_->objects.emplace_back();
        placed.parent = parent;
        placed.name = "GameObject";
        stringKey(source.name, "name", placed.name, unplaced);
        // Pushed once for each object, to keep nodes_ in step with the blueprint's indices.
        nodes_.push_back(&node);
        const auto where = [&] { return pathOf(index); };
        // Checked after the name is read, so that the message can show the full path.
        if (source.unknown)
            throw SceneDataError(at(where()) + "unknown key \"" + std::string(*source.unknown) +
                                 "\" (expected id, name, tag, layer, active, position, rotation, scale, "
                                 "components, children, prefab, grid)");
        stringKey(source.tag, "tag", placed.tag, where);
        placed.layer = plainKey<int>(source.layer, "layer", 0, where);
        if (placed.layer < 0 || placed.layer > 31)
            throw SceneDataError(at(where(), {}, "layer") + "layers run from 0 to 31");
        placed.active = plainKey<bool>(source.active, "active", true, where);
        // The grid offset is added to the object's own position; children are laid out with no
        // offset from this grid.
        placed.position = vectorKey(source.position, "position", glm::vec3(0), index) + offset;
        placed.rotation = vectorKey(source.rotation, "rotation", glm::vec3(0), index);
        placed.scale = vectorKey(source.scale, "scale", glm::vec3(1), index);
        if (source.id) claimId(*source.id, {}, index, -1);
        // Components come before children, which together with the order of objects keeps the
        // components of one object next to each other.
        if (source.hasComponents) layoutComponents(source, node, index);
        if (!source.hasChildren) return;
        if (source.childrenNotList)
            throw SceneDataError(at(where(), {}, "children") + "expected a list of objects");
        // Only copies of a grid come back to the same node: they share what the first prepared.
        const bool shared = gridCopies_ > 0;
        // Reserving first keeps the list from moving while place() below holds a reference to one
        // of its entries.
        if (shared && node.prepared.empty()) node.prepared.reserve(source.childCount());
        source.forEachChild([&](size_t i, Element child) {
            const PrefabScope scope{prefabChain_, prefabChain_.size()};
            if (!shared) return place(prepare(child, index), index);
            // During the first copy `i` equals the size, so the child is prepared and appended; in
            // later copies the entry is there and is laid out again without expanding its prefab
            // anew.
            if (i == node.prepared.size()) node.prepared.push_back(prepare(child, index));
            place(node.prepared[i], index);
        });
    }

    // "Root/Child" of an object, rebuilt from the plans: only messages and path references need it.
    std::string pathOf(int index) const {
        const ObjectPlan& plan = blueprint_->objects[static_cast<size_t>(index)];
        // Walks up through the parents. Siblings may share a name, so a path need not be unique.
        return plan.parent < 0 ? plan.name : pathOf(plan.parent) + "/" + plan.name;
    }

    void layoutComponents(const ObjectSource& source, const ObjectNode& node, int index) {
        const auto where = [&] { return pathOf(index); };
        if (source.componentsNotList)
            throw SceneDataError(at(where(), {}, "components") + "expected a list of components");
        auto& components = blueprint_->components;
        const size_t first = components.size();
        // Uses the index and not a reference; `first` also turns places in the shared component
        // list into places within the object.
        blueprint_->objects[static_cast<size_t>(index)].firstComponent = first;
        source.forEachComponent(node, [&](const ComponentView& entry) {
            Element typeKey, enabled, id;
            if (!entry.member("type", typeKey) || !isString(typeKey))
                throw SceneDataError(at(where()) + "a component needs a \"type\" name, got " + describeJson(entry.entry()));
            const std::string typeName(stringOf(typeKey));
            const TypeInfo* type = findType(stringOf(typeKey));
            if (!type) throw SceneDataError(at(where(), typeName) + "unknown component type");
            // A listed transform would compete with the one set through position, rotation and
            // scale, and would break the rule that its slot number is -1.
            if (type->type == typeid(Transform))
                throw SceneDataError(at(where(), typeName) + "every object has a transform: set position, rotation and "
                                                          "scale on the object instead");
            ComponentPlan plan;
            plan.type = type;
            plan.enabled = plainKey<bool>(entry.member("enabled", enabled) ? &enabled : nullptr, "enabled", true, where);
            // The difference is the component's place within its object: with `first` at 10 and 12
            // components so far, the next is number 2. It must be taken before the plan is pushed.
            if (entry.member("id", id)) claimId(id, typeName, index, static_cast<int>(components.size() - first));
            components.push_back(std::move(plan));
            ++blueprint_->objects[static_cast<size_t>(index)].componentCount;
            // Pushed together with the plan, so index c means the same component in both lists
            // when fields are compiled.
            componentSources_.push_back(entry);
        });
    }

    float compileFieldBatch() {
        auto& objects = blueprint_->objects;
        // nextFieldObject_ carries the position over between calls. With 5000 objects the calls
        // end at 2000, 4000 and 5000 and return 0.64, 0.88 and 1.
        const size_t end = std::min(objects.size(), nextFieldObject_ + fieldBatch);
        for (; nextFieldObject_ < end; ++nextFieldObject_) {
            const ObjectPlan& object = objects[nextFieldObject_];
            for (size_t c = object.firstComponent; c < object.firstComponent + object.componentCount; ++c) {
                ComponentPlan& component = blueprint_->components[c];
                component.setters =
                    settersFor(componentSources_[c], *component.type, static_cast<int>(nextFieldObject_));
            }
        }
        if (nextFieldObject_ < objects.size()) return 0.4f + 0.6f * static_cast<float>(nextFieldObject_) /
                                                                 static_cast<float>(objects.size());
        stage_ = Stage::Done;
        // After the last setter nothing here reads scene data again. Views left in the other
        // members are dead from now on.
        document_.reset();
        return 1.0f;
    }

    // Grid copies share their component data, so each distinct component is compiled once.
    // Most components set no fields: they need neither setters nor a cache entry.
    std::shared_ptr<const std::vector<FieldSetter>> settersFor(const ComponentView& source, const TypeInfo& type,
                                                               int object) {
        // A null list means that there is nothing to set, which differs from a component not
        // compiled yet.
        if (!source.setsFields()) return nullptr;
        // A hit gives grid copies the very same setter list. That is right because ids and paths
        // in the data resolve to the same target for each copy.
        if (auto cached = compiled_.find(source.key()); cached != compiled_.end()) return cached->second;
        auto setters = std::make_shared<std::vector<FieldSetter>>();
        for (const auto& [key, value] : source.members()) {
            if (key == "type" || key == "id" || key == "enabled") continue;
            const std::string name(key);
            const FieldInfo* field = type.field(name);
            if (!field) throw SceneDataError(at(pathOf(object), type.name, name) + "unknown field of " + type.name);
            try {
                // This can come back into objectRef, componentRef or objectTemplate through the
                // context, which is why the whole layout must be finished.
                setters->push_back(field->compile(SceneValue(value), *this));
            } catch (const FieldError& error) {
                throw SceneDataError(at(pathOf(object), type.name, name) + error.what());
            }
        }
        // Stored only when all fields have compiled.
        compiled_.emplace(source.key(), setters);
        return setters;
    }

    // Neighbouring components are mostly of one type: the last look-up is kept.
    const TypeInfo* findType(std::string_view name) {
        // The second test makes the first call look up even an empty name, and keeps a failed
        // look-up from being taken as an answer. The kept name is a view into the document.
        if (name != lastTypeName_ || !lastType_) {
            lastType_ = types_.find(name);
            lastTypeName_ = name;
        }
        return lastType_;
    }

    int objectById(std::string_view name) {
        const std::string id(name);
        if (auto found = objectIds_.find(id); found != objectIds_.end()) return found->second;
        // A component's id also stands for the object that carries it.
        if (auto found = componentIds_.find(id); found != componentIds_.end()) return found->second.object;
        throw FieldError("no object or component has the id \"" + id + "\"");
    }

    int objectByPath(std::string_view name) {
        const std::string path(name);
        // Built on the first path reference, which is possible because no objects are added in the
        // Fields stage. Going backwards lets lower indices overwrite: of two objects with one path
        // at 3 and 7, the answer is 3.
        if (pathIndex_.empty())
            for (int i = static_cast<int>(blueprint_->objects.size()) - 1; i >= 0; --i) pathIndex_[pathOf(i)] = i;
        if (auto found = pathIndex_.find(path); found != pathIndex_.end()) return found->second;
        throw FieldError("no object at the path \"" + path + "\"");
    }

    // The object an event names with its "ref" or "path" member (exactly one of them).
    int eventTargetRef(Element event) {
        std::vector<Member> target;
        // Going through setMember makes a "ref" written twice count as one member with the later
        // value, whereas "ref" together with "path" gives two and fails the test below.
        for (const auto member : objectOf(event))
            if (member.key == "ref" || member.key == "path") setMember(target, member.key, member.value, nullptr);
        if (target.size() == 1 && isString(target[0].second))
            return target[0].first == "ref" ? objectById(stringOf(target[0].second))
                                            : objectByPath(stringOf(target[0].second));
        std::string text;
        for (const auto& [key, value] : target)
            text += (text.empty() ? "" : ",") + ("\"" + std::string(key) + "\":" + simdjson::minify(value));
        text = "{" + text + "}";
        // Longer text is cut to 37 characters plus three dots, 40 in all.
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        throw FieldError("expected a reference {\"ref\": \"id\"} or {\"path\": \"Root/Child\"} or null, got object " +
                         text);
    }

    const TypeRegistry& types_;
    const Assets& assets_;
    std::unique_ptr<SceneBlueprint> blueprint_;
    Stage stage_ = Stage::Read;
    simdjson::padded_string text_;
    std::shared_ptr<Document> document_;
    // Set by parse() and read only when the whole scene is laid out; templates start from
    // templateRoot_ instead.
    std::optional<Element> objects_;
    TemplateRoot templateRoot_{static_cast<const ObjectNode*>(nullptr)};
    std::vector<std::string_view> prefabChain_;
    // The scene data of each component, in blueprint order (objects, then their components).
    std::vector<ComponentView> componentSources_;
    std::unordered_map<std::string, int> objectIds_;
    std::unordered_map<std::string, ComponentSlot> componentIds_;
    // The path of the first owner of each id, needed only for the message about duplicates.
    std::unordered_map<std::string, std::string> idOwners_;
    std::unordered_map<std::string, int> pathIndex_;
    std::unordered_map<std::pair<const void*, size_t>, std::shared_ptr<const std::vector<FieldSetter>>,
                       ComponentKeyHash>
        compiled_;
    size_t nextFieldObject_ = 0;
    // The scene data of each object, for templates that copy it.
    std::vector<const ObjectNode*> nodes_;
    std::unordered_map<std::string, std::shared_ptr<const SceneBlueprint>> templates_;
    int templateDepth_ = 0;
    // Above 0 while the layout is inside a grid with several copies; only then does layoutObject
    // keep prepared children.
    int gridCopies_ = 0;
    std::string_view lastTypeName_;
    const TypeInfo* lastType_ = nullptr;
};

SceneCompiler::SceneCompiler(std::string sceneName, std::string file, const TypeRegistry& types, const Assets& assets)
    : impl_(std::make_unique<Impl>(std::move(sceneName), std::move(file), types, assets)) {}

SceneCompiler::~SceneCompiler() = default;

float SceneCompiler::advance() { return impl_->advance(); }

bool SceneCompiler::finished() const { return impl_->finished(); }

std::unique_ptr<SceneBlueprint> SceneCompiler::take() { return impl_->take(); }

std::unique_ptr<SceneBlueprint> SceneCompiler::compile(std::string sceneName, std::string file,
                                                       const TypeRegistry& types, const Assets& assets) {
    // Runs all the stages in one go, for callers that do not need progress. Errors leave as
    // exceptions from advance().
    SceneCompiler compiler(std::move(sceneName), std::move(file), types, assets);
    while (!compiler.finished()) compiler.advance();
    return compiler.take();
}

// ---- scene events --------------------------------------------------------------------------

namespace {

// Checks the event's "argument" against the kind the method declares and converts it once, at
// compile time.
MethodArgument compileArgument(Element node, const MethodInfo& method) {
    Element argument;
    const bool given = findMember(node, "argument", argument);
    const auto mismatch = [&] {
        return FieldError(method.name + " takes " + std::string(argumentKindName(method.argument)) +
                          (given ? ", got " + describeJson(argument) : ", but no \"argument\" is given"));
    };
    switch (method.argument) {
        case ArgumentKind::None:
            // An argument for a method that takes none is an error, even when it is null, because
            // the test is whether the key is present.
            if (given) throw mismatch();
            return {};
        case ArgumentKind::Bool:
            if (!given || !isBool(argument)) throw mismatch();
            return boolOf(argument);
        case ArgumentKind::Int:
            if (!given || !isInteger(argument)) throw mismatch();
            return static_cast<int>(numberOf(argument));
        case ArgumentKind::Float:
            if (!given || !isNumber(argument)) throw mismatch();
            return static_cast<float>(numberOf(argument));
        case ArgumentKind::String:
            if (!given || !isString(argument)) throw mismatch();
            return std::string(stringOf(argument));
    }
    return {};
}

}  // namespace

Producer<EventBinding> FieldCodec<EventBinding>::compile(const SceneValue& wrapped, FieldContext& context) {
    const Element value = wrapped.element();
    Element method, component;
    if (!findMember(value, "method", method) || !isString(method))
        throw FieldError("expected {\"ref\": \"id\", \"method\": \"name\"}, got " + describeJson(value));
    // The keys are checked here because objectRef, given an event target, looks only at "ref" and
    // "path" and passes over the rest.
    for (const auto member : objectOf(value)) {
        const std::string_view key = member.key;
        if (key != "ref" && key != "path" && key != "method" && key != "component" && key != "argument")
            throw FieldError("unknown key \"" + std::string(key) +
                             "\" in an event (expected ref, path, method, component, argument)");
    }
    // The wrapper tells objectRef to accept the other event keys beside the reference.
    const int object = context.objectRef(SceneValue::eventTarget(value));
    if (object < 0) throw FieldError("an event needs a target object");
    const std::string methodName(stringOf(method));
    const bool namesComponent = findMember(value, "component", component);
    if (namesComponent && !isString(component))
        throw FieldError("an event's \"component\" must be a type name, got " + describeJson(component));
    const std::string componentName = namesComponent ? std::string(stringOf(component)) : std::string();
    const auto types = context.componentTypes(object);
    for (size_t i = 0; i < types.size(); ++i) {
        // With a component name, the first component of that type decides and a missing method is
        // an error. Without one, components lacking the method are passed over and the first that
        // has it is taken.
        if (!componentName.empty() && types[i]->name != componentName) continue;
        const MethodInfo* found = types[i]->method(methodName);
        if (!found) {
            if (!componentName.empty()) throw FieldError(componentName + " has no method \"" + methodName + "\"");
            continue;
        }
        const ComponentSlot slot{object, static_cast<int>(i)};
        const MethodArgument argument = compileArgument(value, *found);
        // Everything is captured by value, with the method as a pointer to its registry entry, so
        // the producer needs no scene data. The live component is looked up by slot when it runs,
        // since it does not exist yet here.
        return [slot, found, argument](const LiveObjects& live) {
            return EventBinding{Handle<Component>(live.component(slot)), found, argument};
        };
    }
    // Reached when no component matched; the wording depends on whether the event named a
    // component type.
    throw FieldError(componentName.empty() ? "no component of the target has a method \"" + methodName + "\""
                                           : "the target has no " + componentName + " component");
}

}  // namespace platform
