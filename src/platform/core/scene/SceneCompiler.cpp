/*
 * Compiles a scene's JSON file into a SceneBlueprint, a step per advance() call: read the text,
 * parse it with its libraries, lay out the objects, then compile component fields in batches.
 * Layout resolves prefabs and grids and fills vectors that run parallel to the blueprint's objects
 * and components; the field step reads them back to find source data and to answer the codecs'
 * reference look-ups. A field holding a template starts a nested compile on the same document and
 * object count. Faults are thrown with their place in the data. The event codec at the end uses
 * the same look-ups.
 */
#include "platform/core/scene/SceneCompiler.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <utility>
#include <variant>

#include "platform/core/engine/Transform.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneEvent.h"
#include "platform/core/scene/detail/SceneLists.h"
#include "platform/core/scene/detail/SceneSource.h"
#include "platform/core/scene/detail/SceneValue.h"
#include "platform/core/settings/JsonDepth.h"
#include "platform/core/settings/JsonText.h"

namespace platform {
namespace {

using namespace scene_json;
using namespace scene_source;

constexpr size_t fieldBatch = 2000;
// Counted on prefabChain_: with 16 names already on it, expanding another prefab throws.
constexpr size_t maxPrefabDepth = 16;
// The scene itself is depth 0, so templates at depths 1 to 8 compile and a field asking for one
// from depth 8 throws.
constexpr int maxTemplateDepth = 8;
// Objects in a scene and its templates together: nested grids and prefabs multiply, so the
// cap is on the whole, checked before a grid lays out its copies.
constexpr size_t maxSceneObjects = 1'000'000;

// The reason a file does not parse, in the words of the reader that gives the line and column.
// simdjson's reasons are terse: the shared reader says where and what, as for every data file.
std::string malformedReason(std::string_view text, simdjson::error_code error) {
    // The text is parsed a second time for its error message alone, so the cost falls on files
    // that already failed.
    try {
        [[maybe_unused]] const auto parsed = parseJsonText(text);
    } catch (const JsonTextError& textError) {
        return textError.what();
    }
    return "malformed JSON: " + std::string(simdjson::error_message(error));
}

}  // namespace

// An object is known by its index in blueprint_->objects, and nodes_ and objectLibrary_ use the
// same index; componentSources_ matches blueprint_->components likewise. Elements and string views
// held here point into document_. Nothing is rolled back after a throw, so a fault ends the
// compile.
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
    // Starts at Layout because the outer document is already parsed. The id, path and template
    // maps start empty, so references inside a template resolve to the template's own objects, and
    // its ids may repeat those of the scene. The object count is shared by pointer, which makes
    // templates count towards the scene's cap.
    Impl(const Impl& outer, TemplateRoot root)
        : types_(outer.types_), assets_(outer.assets_), blueprint_(std::make_unique<SceneBlueprint>()),
          stage_(Stage::Layout), document_(outer.document_), templateRoot_(root),
          templateDepth_(outer.templateDepth_ + 1), placedObjects_(outer.placedObjects_) {
        blueprint_->name = outer.blueprint_->name;
        blueprint_->file = outer.blueprint_->file;
    }

    // Returns the progress so far, from 0.1 after reading to 1.0 when done. The stage moves on
    // after its step returns, and the field step moves to Done by itself once its last batch is
    // through.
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
    // Moves the blueprint out, so a second call gives null. Before finished() is true, setters or
    // whole objects would still be absent from it.
    std::unique_ptr<SceneBlueprint> take() { return std::move(blueprint_); }

    // ---- FieldContext ----
    int objectRef(const SceneValue& wrapped) override {
        // References are resolved in the field stage, when the layout is complete, so one may name
        // an object that comes later in the file. An event value carries its method and other keys
        // next to the target, hence its own path through eventTargetRef. Null becomes -1, which
        // componentRef turns into an empty slot.
        const Element value = wrapped.element();
        if (wrapped.isEventTarget()) return eventTargetRef(value);
        if (isNull(value)) return -1;
        std::string_view name;
        if (soleString(value, "ref", name)) return objectById(name);
        if (soleString(value, "path", name)) return objectByPath(name);
        throw FieldError("expected a reference {\"ref\": \"id\"} or {\"path\": \"Root/Child\"} or null, got " +
                         describeJson(value));
    }

    ComponentSlot componentRef(const SceneValue& wrapped, const std::function<bool(const TypeInfo&)>& accepts,
                               std::string_view wanted) override {
        // A ref is tried as a component id first, and then the named component must fit: a wrong
        // type throws instead of falling back to a sibling. Otherwise the value names an object,
        // and its first accepted component in list order is taken.
        std::string_view name;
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
        for (size_t i = 0; i < types.size(); ++i)
            if (accepts(*types[i])) return {object, static_cast<int>(i)};
        // Asked last, as the transform is not in the component list; slot index -1 is what the
        // live look-up takes for it. With components A and B, a field that accepts just B gets
        // index 1, and one that accepts just the transform gets -1.
        if (accepts(*types_.find(typeid(Transform)))) return {object, -1};
        throw FieldError("object \"" + pathOf(object) + "\" has no " + std::string(wanted) + " component");
    }

    std::vector<const TypeInfo*> componentTypes(int object) const override {
        std::vector<const TypeInfo*> result;
        // Positions in the result are the component indices used in ComponentSlot, so the order
        // must stay that of the blueprint.
        for (const ComponentPlan& plan : blueprint_->componentsOf(blueprint_->objects[static_cast<size_t>(object)]))
            result.push_back(plan.type);
        return result;
    }

    const Assets& assets() const override { return assets_; }

    std::shared_ptr<const SceneBlueprint> objectTemplate(const SceneValue& wrapped) override {
        const Element value = wrapped.element();
        // A nested compile has its own empty template cache, so a prefab whose field copies the
        // same prefab would recurse without end; the depth count stops it.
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
            // The key uses the object index and not the id, so an object's id and the id of one of
            // its components share one compiled template.
            key = "ref:" + std::to_string(object);
            root = nodes_[static_cast<size_t>(object)];
        } else {
            throw FieldError("expected a template {\"prefab\": \"name\"} or {\"ref\": \"id\"} or null, got " +
                             describeJson(value));
        }
        if (auto found = templates_.find(key); found != templates_.end()) return found->second;
        // Runs the nested stages to the end within this one field, so a large template lengthens
        // the current advance() call. The nested compiler borrows this one's object counter and
        // nodes, and is gone before this function returns.
        Impl nested(*this, root);
        while (!nested.finished()) nested.advance();
        std::shared_ptr<const SceneBlueprint> compiled = nested.take();
        templates_.emplace(key, compiled);
        return compiled;
    }

private:
    enum class Stage { Read, Parse, Layout, Fields, Done };

    // Builds the prefix of a message, such as: town.json: object "Yard/Crate" (from walls.json),
    // component "Door", field "speed". The library comes from library_, so that must be set for
    // the object at hand before a fault in it is reported.
    std::string at(const std::string& path = {}, const std::string& component = {},
                   const std::string& field = {}) const {
        std::string where = blueprint_->file;
        if (!path.empty()) where += ": object \"" + path + "\"";
        if (!path.empty() && library_) where += " (from " + *library_ + ")";
        if (!component.empty()) where += ", component \"" + component + "\"";
        if (!field.empty()) where += ", field \"" + field + "\"";
        return where + ": ";
    }

    void read() { text_ = readText(blueprint_->file, at() + "cannot read the scene file"); }

    // A file's text with the padding the parser reads past the end: read once into a buffer of
    // the file's size; a file whose size is not known up front is collected in chunks.
    static simdjson::padded_string readText(const std::string& file, const std::string& failure) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw SceneDataError(failure + " (" + std::strerror(errno) + ")");
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(file, sizeError);
        if (!sizeError) {
            simdjson::padded_string text(static_cast<size_t>(size));
            in.read(text.data(), static_cast<std::streamsize>(size));
            // A short read means the file shrank since its size was taken, and a byte left over
            // means it grew; in both cases the text is read again in chunks.
            if (static_cast<size_t>(in.gcount()) == size && in.peek() == std::char_traits<char>::eof()) return text;
            // A short read leaves the fail flag set, and with it the seek would do nothing.
            in.clear();
            in.seekg(0);
        }
        std::string collected;
        // The last read usually fills less than the buffer and reports failure, so gcount decides
        // whether it brought bytes: 150,000 bytes arrive as 65,536, 65,536 and 18,928.
        char chunk[1 << 16];
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) collected.append(chunk, static_cast<size_t>(in.gcount()));
        return simdjson::padded_string(collected);
    }

    void parse() {
        document_ = std::make_shared<Document>();
        Document& document = *document_;
        simdjson::dom::parser& parser = *document.parser;
        const bool fits = parser.capacity() >= text_.size() && parser.max_depth() == maxJsonDepth;
        if (const auto error = fits ? simdjson::SUCCESS : parser.allocate(text_.size(), maxJsonDepth))
            throw SceneDataError(at() + "cannot parse the scene file (" + simdjson::error_message(error) + ")");
        // Asked of the raw text, so a file that cannot repeat skips the rewrite and second parse
        // in expand.
        const bool repeats = scene_lists::mayRepeat(std::string_view(text_));
        if (const auto error = parser.parse(text_).get(document.root))
            throw SceneDataError(at() + malformedReason(std::string_view(text_), error));
        if (!isObject(document.root)) throw SceneDataError(at() + "a scene file holds one JSON object");
        if (repeats) expand(parser, document.root, blueprint_->file);
        // simdjson's DOM holds its own copy of the strings, so the text is not needed past this
        // point.
        text_ = simdjson::padded_string();
        const Element root = document.root;
        for (const auto member : objectOf(root))
            if (member.key != "scene" && member.key != "libraries" && member.key != "prefabs" &&
                member.key != "objects")
                throw SceneDataError(at() + "unknown key \"" + std::string(member.key) +
                                     "\" (expected scene, libraries, prefabs, objects)");
        Element scene, libraries, prefabs, objects;
        if (findMember(root, "scene", scene) && (!isString(scene) || stringOf(scene) != blueprint_->name))
            throw SceneDataError(at() + "declares the scene " + shortText(scene) + " but is loaded as \"" +
                                 blueprint_->name + "\"");
        if (findMember(root, "prefabs", prefabs)) {
            if (!isObject(prefabs)) throw SceneDataError(at() + "\"prefabs\" must be an object of named objects");
            // A name written twice in the scene file keeps the later prefab. These go in before
            // the libraries, so a library defining the same name is refused in readLibrary.
            for (const auto prefab : objectOf(prefabs)) document.prefabs.insert_or_assign(prefab.key, prefab.value);
        }
        if (findMember(root, "libraries", libraries)) readLibraries(libraries);
        if (!findMember(root, "objects", objects) || !isArray(objects))
            throw SceneDataError(at() + "\"objects\" must be a list of objects");
        objects_ = objects;
    }

    // Rewrites `root` with its lists' copies laid out, parsed by the same parser, so the rest of
    // the compile never meets a repetition.
    void expand(simdjson::dom::parser& parser, Element& root, const std::string& file) {
        const std::string folder = std::filesystem::path(blueprint_->file).parent_path().string();
        const simdjson::padded_string expanded(scene_lists::expandLists(root, file, folder, blueprint_->libraries));
        simdjson::error_code error = simdjson::SUCCESS;
        if (parser.capacity() < expanded.size()) error = parser.allocate(expanded.size(), maxJsonDepth);
        // Parsing again with the same parser discards the document that root pointed into, so the
        // expanded text must be complete before this call. Elements taken from the old root are
        // invalid afterwards.
        if (!error) error = parser.parse(expanded).get(root);
        if (error)
            throw SceneDataError(file + ": its lists' copies do not parse (" + simdjson::error_message(error) + ")");
    }

    // Prefab libraries: files of prefabs that several scenes, or the parts of a large one, share.
    // Their names are paths under the scene's folder, so a scene can open nothing outside it.
    void readLibraries(Element list) {
        if (!isArray(list)) throw SceneDataError(at() + "\"libraries\" must be a list of library names");
        // For scenes/town.json the name walls opens scenes/walls.json.
        const std::filesystem::path folder = std::filesystem::path(blueprint_->file).parent_path();
        for (const Element name : arrayOf(list)) {
            if (!isString(name) || !scene_lists::isSceneFileName(stringOf(name)))
                throw SceneDataError(at() + "\"libraries\": " + shortText(name) +
                                     " is not a library name (" + scene_lists::sceneFileNameRule + ")");
            readLibrary((folder / (std::string(stringOf(name)) + ".json")).string());
        }
    }

    void readLibrary(const std::string& file) {
        Document& document = *document_;
        for (const Library& read : document.libraries)
            if (read.file == file) throw SceneDataError(at() + "\"libraries\": " + file + " is listed twice");
        // prefabLibrary and objectLibrary_ keep the address of this entry's file, so entries must
        // not move when further libraries are added.
        Library& library = document.libraries.emplace_back();
        library.file = file;
        blueprint_->libraries.push_back(file);
        // A simdjson parser holds one document at a time, and the prefabs of the scene and of its
        // libraries stay in use through the compile, so each library gets its own parser.
        library.parser = std::make_unique<simdjson::dom::parser>();
        const simdjson::padded_string text = readText(file, at() + "cannot read the library " + file);
        const std::string where = file + " (a library of " + blueprint_->file + "): ";
        if (const auto error = library.parser->allocate(text.size(), maxJsonDepth))
            throw SceneDataError(where + "cannot parse the library (" + simdjson::error_message(error) + ")");
        Element root;
        if (const auto error = library.parser->parse(text).get(root))
            throw SceneDataError(where + malformedReason(std::string_view(text), error));
        if (isObject(root) && scene_lists::mayRepeat(std::string_view(text))) expand(*library.parser, root, file);
        Element prefabs;
        if (!isObject(root) || !findMember(root, "prefabs", prefabs) || !isObject(prefabs))
            throw SceneDataError(where + "a library holds one JSON object: {\"prefabs\": {...}}");
        for (const auto member : objectOf(root))
            if (member.key != "prefabs")
                throw SceneDataError(where + "unknown key \"" + std::string(member.key) + "\" (expected prefabs)");
        for (const auto prefab : objectOf(prefabs)) {
            // No library overrides another or the scene: a clash throws, also between two prefabs
            // of one library. A name without an entry in prefabLibrary came from the scene file.
            if (document.prefabs.contains(prefab.key)) {
                const auto owner = document.prefabLibrary.find(prefab.key);
                throw SceneDataError(where + "the prefab \"" + std::string(prefab.key) + "\" is also defined in " +
                                     (owner == document.prefabLibrary.end() ? blueprint_->file : *owner->second));
            }
            document.prefabs.emplace(prefab.key, prefab.value);
            document.prefabLibrary.emplace(prefab.key, &library.file);
        }
    }

    void layout() {
        // templateRoot_ picks the work: a prefab name, a node already laid out, or, with its
        // default null node, the scene's object list. Both template cases place one root without a
        // grid, so a template taken from an object in a grid is a single copy.
        if (const auto* prefab = std::get_if<std::string_view>(&templateRoot_)) {
            const PrefabScope scope{prefabChain_, prefabChain_.size()};
            ObjectNode& node = document_->nodes.make();
            node.expanded = expandPrefab(*prefab, nullptr, at(childLabel(-1, "...")));
            node.prefab = *prefab;
            place({&node, std::nullopt}, -1);
        } else if (const auto* node = std::get_if<const ObjectNode*>(&templateRoot_); node && *node) {
            place({*node, std::nullopt}, -1);
        } else {
            const size_t expected = countObjects(*objects_);
            blueprint_->objects.reserve(expected);
            blueprint_->components.reserve(expected);
            componentSources_.reserve(expected);
            nodes_.reserve(expected);
            objectLibrary_.reserve(expected);
            for (const Element node : arrayOf(*objects_)) {
                const PrefabScope scope{prefabChain_, prefabChain_.size()};
                // Otherwise a fault in preparing this root would name the library of the object
                // laid out before it.
                library_ = nullptr;
                place(prepare(node, -1), -1);
            }
        }
    }

    // Drops the prefabs an object went through once it and its children are laid out.
    struct PrefabScope {
        std::vector<std::string_view>& chain;
        size_t size;
        ~PrefabScope() { chain.resize(size); }
    };

    // While a child is prepared, the chain holds only the prefabs it is written inside of.
    struct ChainCut {
        // With A and B on the chain and a child written in A, depth is 1: the chain is cut to A
        // while the child is prepared, then B is put back. Without the cut, a child that uses B
        // would be taken for a cycle.
        std::vector<std::string_view>& chain;
        size_t depth;
        std::vector<std::string_view> cut;
        ChainCut(std::vector<std::string_view>& prefabs, size_t within) : chain(prefabs), depth(within) {
            if (depth >= chain.size()) return;
            cut.assign(chain.begin() + static_cast<std::ptrdiff_t>(depth), chain.end());
            chain.resize(depth);
        }
        ~ChainCut() {
            if (cut.empty()) return;
            chain.resize(depth);
            chain.insert(chain.end(), cut.begin(), cut.end());
        }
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
        for (const auto member : objectOf(raw)) {
            if (member.key == "grid") prepared.grid = member.value;
            if (member.key == "prefab") prefabKey = member.value;
        }
        if (prefabKey) {
            const Element prefab = *prefabKey;
            if (!isString(prefab) || !document_->prefabs.contains(stringOf(prefab)))
                throw SceneDataError(where() + "unknown prefab " + shortText(prefab));
            node.expanded = expandPrefab(stringOf(prefab), &raw, where());
            node.prefab = stringOf(prefab);
        }
        return prepared;
    }

    // The prefab `name` with `use` (if any) laid over it.
    const ObjectSource* expandPrefab(std::string_view name, const Element* use, const std::string& where) {
        if (auto first = std::ranges::find(prefabChain_, name); first != prefabChain_.end()) {
            std::string cycle;
            for (auto link = first; link != prefabChain_.end(); ++link) cycle += std::string(*link) + " -> ";
            throw SceneDataError(where + "prefab cycle: " + cycle + std::string(name));
        }
        if (prefabChain_.size() >= maxPrefabDepth)
            throw SceneDataError(where + "prefabs nest too deep (more than " + std::to_string(maxPrefabDepth) + ")");
        const Element base = document_->prefabs.at(name);
        if (!isObject(base)) throw SceneDataError(where + "prefab \"" + std::string(name) + "\" is not an object");
        // Depth tells how many prefabs a piece of data is written inside of: what stands at the
        // use has the chain as it was, the prefab's own body one more. ChainCut later cuts to this
        // number.
        const size_t outside = prefabChain_.size();
        prefabChain_.push_back(name);
        ObjectSource& merged = document_->sources.make();
        Element inner;
        if (findMember(base, "prefab", inner)) {
            if (!isString(inner) || !document_->prefabs.contains(stringOf(inner)))
                throw SceneDataError(where + "unknown prefab " + shortText(inner));
            // The body of this prefab is itself a use of the inner one, so it is applied in the
            // recursive call. If an object uses Tower and Tower uses Block, the layers go down as
            // Block, Tower, object, with later ones on top.
            merged = *expandPrefab(stringOf(inner), &base, where);
        } else {
            merged.apply(base, outside + 1);
        }
        if (const auto library = document_->prefabLibrary.find(name); library != document_->prefabLibrary.end())
            merged.library = library->second;
        if (use) merged.apply(*use, outside);
        return &merged;
    }

    // Locations are built only on the way to an error: most nodes never need one.
    std::string childLabel(int parent, const char* child) const {
        return parent < 0 ? std::string("(root)") : pathOf(parent) + "/" + child;
    }

    void place(const PreparedNode& prepared, int parent) {
        // One node may arrive here many times, once per copy of an enclosing grid. The weighed
        // flag makes the first arrival check for them together, as gridRepeats_ already holds the
        // number of enclosing copies.
        const ObjectNode& node = *prepared.node;
        if (!prepared.grid) {
            if (node.expanded && !std::exchange(node.weighed, true)) weighPrefabUse(node, parent);
            layoutObject(node, parent, glm::vec3(0));
            return;
        }
        const auto where = [&] { return at(plannedPath(node, parent), {}, "grid"); };
        const Element grid = *prepared.grid;
        glm::ivec3 count(1);
        glm::vec3 step(0);
        try {
            Element counts, steps;
            if (!isObject(grid) || !findMember(grid, "count", counts))
                throw FieldError("expected {\"count\": [x, y, z], \"step\": [x, y, z]}");
            count = readCounts(counts);
            if (findMember(grid, "step", steps)) step = readVec3(steps, "a step of three numbers");
            for (const auto member : objectOf(grid))
                if (member.key != "count" && member.key != "step")
                    throw FieldError("unknown key \"" + std::string(member.key) + "\"");
        } catch (const FieldError& error) {
            throw SceneDataError(where() + error.what());
        }
        // Each count is at most the cap, so the product does not overflow.
        const size_t copies = static_cast<size_t>(count.x) * static_cast<size_t>(count.y) * static_cast<size_t>(count.z);
        // Checked when the enclosing copies first reach this grid, before any of its copies
        // exist, so none is counted twice.
        if (!std::exchange(node.weighed, true)) {
            const size_t objects = prefabObjects(node);
            // For a 10 by 1 by 10 grid of a prefab with 50 objects, inside another grid of 30
            // copies, 100 * 50 * 30 = 150,000 objects are held against the room left.
            if (cappedProduct(cappedProduct(copies, objects), gridRepeats_) > roomLeft())
                throw SceneDataError(where() + std::to_string(copies) + " copies" +
                                     (objects > 1 ? " of " + objectCount(objects) + " objects" : "") + enclosingCopies() +
                                     " would take the scene past " + std::to_string(maxSceneObjects) + " objects");
        }
        Element id;
        // An id that comes in through the prefab counts as well, so the merged source is asked
        // when there is one.
        const bool hasId = node.expanded ? node.expanded->id.has_value() : findMember(node.raw, "id", id);
        if (hasId && copies > 1) throw SceneDataError(where() + "an object repeated by a grid cannot have an id");
        const GridScope scope{gridCopies_, gridRepeats_, copies};
        // z runs fastest and x slowest, which fixes the order of the copies in the blueprint.
        // Count 2, 1, 3 with step 4, 0, 1 gives offsets (0,0,0), (0,0,1), (0,0,2), (4,0,0),
        // (4,0,1), (4,0,2).
        for (int x = 0; x < count.x; ++x)
            for (int y = 0; y < count.y; ++y)
                for (int z = 0; z < count.z; ++z) layoutObject(node, parent, step * glm::vec3(x, y, z));
    }

    // A prefab's use is weighed as a whole before any of it is laid out: prefabs within
    // prefabs multiply without a grid to weigh. Children added at the use are weighed in turn.
    void weighPrefabUse(const ObjectNode& node, int parent) {
        // The prefab alone is weighed, without what the use adds; layoutObject still counts each
        // object as it is placed and has the last word.
        const size_t objects = prefabObjects(node);
        if (cappedProduct(objects, gridRepeats_) <= roomLeft()) return;
        const std::string cap = std::to_string(maxSceneObjects);
        const std::string what = "prefab \"" + std::string(node.prefab) + "\" lays out ";
        throw SceneDataError(at(plannedPath(node, parent), {}, "prefab") +
                             (objects > maxSceneObjects
                                  ? what + "more than " + cap + " objects by itself, so the scene would hold more than " + cap + " objects"
                                  : what + std::to_string(objects) + " objects" + enclosingCopies() +
                                        ", which would take the scene past " + cap + " objects"));
    }

    // Weights stop at one past the cap: they only have to tell whether it is passed.
    static size_t cappedProduct(size_t a, size_t b) {
        constexpr size_t past = maxSceneObjects + 1;
        // Dividing avoids computing a product that could wrap. For 3000 and 400, 1,000,001 / 3000
        // is 333 and 400 is above it, so the result is 1,000,001; 1000 times 1000 passes and gives
        // exactly the cap. Zero is kept out of the division and yields 0.
        return a != 0 && b > past / a ? past : std::min(a * b, past);
    }
    static std::string objectCount(size_t objects) {
        return objects > maxSceneObjects ? "more than " + std::to_string(maxSceneObjects) : std::to_string(objects);
    }
    // The count goes one past the cap just before layoutObject throws, and min keeps the
    // subtraction from wrapping then.
    size_t roomLeft() const { return maxSceneObjects - std::min(*placedObjects_, maxSceneObjects); }
    std::string enclosingCopies() const {
        return gridRepeats_ > 1 ? " in each of " + std::to_string(gridRepeats_) + " enclosing copies" : "";
    }

    // What the node's prefab lays out; 1 for an object as written, whose children are weighed in turn.
    size_t prefabObjects(const ObjectNode& node) { return node.expanded ? weighPrefab(node.prefab) : 1; }

    // The objects one copy of `node` lays out: itself or its prefab's expansion, and the
    // children written on it with their grids. Faults weigh nothing here: the layout reports
    // them. A prefab nested past the limit weighs nothing either, so a weight never exceeds
    // what the layout would make.
    size_t weighOne(Element node) {
        Element prefab, children;
        // A prefab's weight includes the object itself, so it takes the place of the 1. A node
        // using a prefab of weight 5, with one child of weight 2 in a grid of 3, weighs 5 + 3 * 2
        // = 11.
        size_t weight = findMember(node, "prefab", prefab) && isString(prefab) ? weighPrefab(stringOf(prefab)) : 1;
        if (findMember(node, "children", children) && isArray(children))
            for (const Element child : arrayOf(children))
                if (isObject(child)) weight = std::min(weight + cappedProduct(copiesOf(child), weighOne(child)), maxSceneObjects + 1);
        return weight;
    }

    size_t weighPrefab(std::string_view name) {
        // Results are kept per prefab name, so a prefab used in many places is walked once and the
        // cost follows the size of the data instead of the number of objects it would make.
        if (const auto known = prefabWeights_.find(name); known != prefabWeights_.end()) return known->second;
        const auto base = document_->prefabs.find(name);
        if (base == document_->prefabs.end() || !isObject(base->second) || weighing_ >= maxPrefabDepth) return 0;
        prefabWeights_[name] = 0;  // met again inside itself: a cycle, which the layout reports
        ++weighing_;
        const size_t weight = weighOne(base->second);
        --weighing_;
        return prefabWeights_[name] = weight;
    }

    static size_t copiesOf(Element node) {
        Element grid, counts;
        // A grid that cannot be read counts as one copy; place throws for it when the layout gets
        // there.
        if (!findMember(node, "grid", grid) || !isObject(grid) || !findMember(grid, "count", counts)) return 1;
        try {
            const glm::ivec3 count = readCounts(counts);
            return static_cast<size_t>(count.x) * static_cast<size_t>(count.y) * static_cast<size_t>(count.z);
        } catch (const FieldError&) {
            return 1;
        }
    }

    // A count converted unchecked would be cut (2.7) or undefined (1e20): only whole numbers
    // in range pass.
    static glm::ivec3 readCounts(Element value) {
        const auto fail = [&] {
            return FieldError("\"count\": expected three whole numbers from 1 to " + std::to_string(maxSceneObjects) +
                              ", got " + describeJson(value));
        };
        if (!isArray(value) || sizeOf(value) != 3) throw fail();
        glm::ivec3 result(1);
        int i = 0;
        for (const Element element : arrayOf(value)) {
            if (!isNumber(element)) throw fail();
            const double number = numberOf(element);
            // Both bounds are tested before the cast to int, and the negated form also refuses a
            // value that compares false with everything. 2.7 fails because floor gives 2.
            if (!(number >= 1 && number <= static_cast<double>(maxSceneObjects)) || number != std::floor(number))
                throw fail();
            result[i++] = static_cast<int>(number);
        }
        return result;
    }

    // The path an object will have once laid out: a fault found before that still names it.
    std::string plannedPath(const ObjectNode& node, int parent) const {
        // Mirrors the naming in layoutObject, with GameObject for a missing name. pathOf cannot
        // serve here, since the object has no entry in the blueprint yet; its parent does.
        std::optional<Element> name = node.expanded ? node.expanded->name : std::nullopt;
        Element written;
        if (!node.expanded && findMember(node.raw, "name", written)) name = written;
        const std::string own = name && isString(*name) ? std::string(stringOf(*name)) : std::string("GameObject");
        return parent < 0 ? own : pathOf(parent) + "/" + own;
    }

    static glm::vec3 readVec3(Element value, std::string_view what) {
        if (isArray(value) && sizeOf(value) == 3) {
            glm::vec3 result;
            int i = 0;
            for (const Element element : arrayOf(value)) {
                if (!isNumber(element)) break;
                result[i++] = floatOf(element);
            }
            if (i == 3) return result;
        }
        throw FieldError("expected " + std::string(what) + ", got " + describeJson(value));
    }

    glm::vec3 vectorKey(const std::optional<Element>& found, const char* key, glm::vec3 fallback, int object) {
        if (!found) return fallback;
        try {
            // Scale alone may be one number for the three axes: 2 becomes (2, 2, 2).
            if (std::string_view(key) == "scale" && isNumber(*found)) return glm::vec3(floatOf(*found));
            return readVec3(*found, "three numbers");
        } catch (const FieldError& error) {
            throw SceneDataError(at(pathOf(object), {}, key) + error.what());
        }
    }

    // Plain keys of objects and components: read directly, they hold no references.
    template <class V, class Where>
    V plainKey(const Element* found, const char* key, V fallback, const Where& where) {
        if (!found) return fallback;
        // Matching strings and bools are taken straight from the element. Other values go to the
        // codec, whose FieldError gets the location added; where is a callable so that the path is
        // built only then.
        if constexpr (std::is_same_v<V, std::string>) {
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

    // Objects and components share one set of ids, so a ref needs no hint of which it names. A
    // negative componentIndex registers an object; otherwise the index counts within the object's
    // own components. idOwners_ serves the duplicate message.
    void claimId(Element value, const std::string& component, int object, int componentIndex) {
        const std::string path = pathOf(object);
        if (!isString(value) || stringOf(value).empty())
            throw SceneDataError(at(path, component, "id") + "an id must be a non-empty string");
        const std::string id(stringOf(value));
        if (objectIds_.contains(id) || componentIds_.contains(id))
            throw SceneDataError(at(path, component, "id") + "duplicate id \"" + id + "\" (first used by \"" +
                                 idOwners_[id] + "\")");
        idOwners_[id] = path;
        if (componentIndex < 0)
            objectIds_[id] = object;
        else
            componentIds_[id] = {object, componentIndex};
    }

    // Counts the grids with several copies the layout is inside, and how many times over the
    // layout within them is repeated.
    struct GridScope {
        int& depth;
        size_t& repeats;
        size_t outside;
        bool several;
        // A grid of one copy leaves depth alone, so it does not by itself make children be kept
        // for reuse. Grids of 10 and 5 inside each other give repeats 10, then 50; leaving the
        // inner one restores the saved 10.
        GridScope(int& counter, size_t& multiplied, size_t copies)
            : depth(counter), repeats(multiplied), outside(multiplied), several(copies > 1) {
            depth += several;
            repeats *= copies;
        }
        ~GridScope() {
            depth -= several;
            repeats = outside;
        }
    };

    void layoutObject(const ObjectNode& node, int parent, glm::vec3 offset) {
        ObjectSource written;
        // An object without a prefab has its own keys as the one layer; its children are written
        // at the present chain depth.
        if (!node.expanded) written.apply(node.raw, prefabChain_.size());
        const ObjectSource& source = node.expanded ? *node.expanded : written;
        const auto unplaced = [&] { return childLabel(parent, "?"); };
        const int index = static_cast<int>(blueprint_->objects.size());
        // An object within a library's prefab is reported with that library's file.
        library_ = node.expanded && node.expanded->library ? node.expanded->library
                   : parent >= 0                            ? objectLibrary_[static_cast<size_t>(parent)]
                                                            : nullptr;
        // Prefabs within prefabs multiply too, without a grid to check up front.
        if (++*placedObjects_ > maxSceneObjects)
            throw SceneDataError(at(plannedPath(node, parent)) + "the scene would hold more than " +
                                 std::to_string(maxSceneObjects) + " objects");
        // Pushed together with the plan and nodes_ for each object, which keeps the three at the
        // same index. A skipped push would shift the data of later objects.
        objectLibrary_.push_back(library_);
        // This reference holds only until the next object is added, so it must not be used once
        // children are being placed.
        ObjectPlan& placed = blueprint_->objects.emplace_back();
        placed.parent = parent;
        placed.name = "GameObject";
        // The name goes first because pathOf needs it in later messages; a fault in the name
        // itself is reported with a question mark in its place.
        stringKey(source.name, "name", placed.name, unplaced);
        nodes_.push_back(&node);
        const auto where = [&] { return pathOf(index); };
        if (source.unknown)
            throw SceneDataError(at(where()) + "unknown key \"" + std::string(*source.unknown) +
                                 "\" (expected id, name, tag, layer, active, position, rotation, scale, "
                                 "components, children, prefab, grid)");
        stringKey(source.tag, "tag", placed.tag, where);
        placed.layer = plainKey<int>(source.layer, "layer", 0, where);
        if (placed.layer < 0 || placed.layer > 31)
            throw SceneDataError(at(where(), {}, "layer") + "layers run from 0 to 31");
        placed.active = plainKey<bool>(source.active, "active", true, where);
        // The grid offset is added in the parent's space, on top of the position that the copies
        // share.
        placed.position = vectorKey(source.position, "position", glm::vec3(0), index) + offset;
        placed.rotation = vectorKey(source.rotation, "rotation", glm::vec3(0), index);
        placed.scale = vectorKey(source.scale, "scale", glm::vec3(1), index);
        if (source.id) claimId(*source.id, {}, index, -1);
        // Components are added before any child is placed, so an object's components stay one
        // unbroken run, as componentsOf expects.
        if (source.components.present) layoutComponents(source, node, index);
        if (!source.children.present) return;
        if (source.children.notList)
            throw SceneDataError(at(where(), {}, "children") + "expected a list of objects");
        // Only copies of a grid come back to the same node: they share what the first prepared.
        const bool shared = gridCopies_ > 0;
        // Prepared children are kept on the parent's node, so later copies skip prefab expansion
        // and meet the same component data, which lets settersFor share setters.
        if (shared && node.prepared.empty()) node.prepared.reserve(source.children.size());
        source.forEachChild([&](size_t i, Element child, size_t depth) {
            // ChainCut is declared after PrefabScope so that it is undone first: the cut names are
            // put back, then the chain is trimmed to its size before the child.
            const PrefabScope scope{prefabChain_, prefabChain_.size()};
            const ChainCut cut{prefabChain_, depth};
            // The layout of the previous child may have left another library here.
            library_ = objectLibrary_[static_cast<size_t>(index)];
            if (!shared) return place(prepare(child, index), index);
            // This relies on i counting up from 0: it equals the size while the first copy runs
            // through the children, and later copies find the entry.
            if (i == node.prepared.size()) node.prepared.push_back(prepare(child, index));
            place(node.prepared[i], index);
        });
    }

    // "Root/Child" of an object, rebuilt from the plans: only messages and path references need it.
    std::string pathOf(int index) const {
        const ObjectPlan& plan = blueprint_->objects[static_cast<size_t>(index)];
        return plan.parent < 0 ? plan.name : pathOf(plan.parent) + "/" + plan.name;
    }

    void layoutComponents(const ObjectSource& source, const ObjectNode& node, int index) {
        const auto where = [&] { return pathOf(index); };
        if (source.components.notList)
            throw SceneDataError(at(where(), {}, "components") + "expected a list of components");
        auto& components = blueprint_->components;
        const size_t first = components.size();
        blueprint_->objects[static_cast<size_t>(index)].firstComponent = first;
        source.forEachComponent(node, [&](const ComponentView& entry) {
            Element typeKey, enabled, id;
            if (!entry.member("type", typeKey) || !isString(typeKey))
                throw SceneDataError(at(where()) + "a component needs a \"type\" name, got " + describeJson(entry.entry()));
            const std::string typeName(stringOf(typeKey));
            const TypeInfo* type = findType(stringOf(typeKey));
            if (!type) throw SceneDataError(at(where(), typeName) + "unknown component type");
            // Keeps transforms out of the component list, so slot index -1 stays the one way to
            // refer to an object's transform.
            if (type->type == typeid(Transform))
                throw SceneDataError(at(where(), typeName) + "every object has a transform: set position, rotation and "
                                                          "scale on the object instead");
            ComponentPlan plan;
            plan.type = type;
            plan.enabled = plainKey<bool>(entry.member("enabled", enabled) ? &enabled : nullptr, "enabled", true, where);
            // The index counts within the object's run and is taken before the push: with the run
            // starting at 40 and two components already in, the next one gets 42 - 40 = 2.
            if (entry.member("id", id)) claimId(id, typeName, index, static_cast<int>(components.size() - first));
            components.push_back(std::move(plan));
            ++blueprint_->objects[static_cast<size_t>(index)].componentCount;
            componentSources_.push_back(entry);
        });
    }

    // Handles up to 2000 objects a call: a scene of 5000 takes three calls, returning 0.64, 0.88
    // and 1.0. A scene without objects goes straight to Done and does not reach the division by
    // their number.
    float compileFieldBatch() {
        auto& objects = blueprint_->objects;
        const size_t end = std::min(objects.size(), nextFieldObject_ + fieldBatch);
        for (; nextFieldObject_ < end; ++nextFieldObject_) {
            const ObjectPlan& object = objects[nextFieldObject_];
            library_ = objectLibrary_[nextFieldObject_];
            for (size_t c = object.firstComponent; c < object.firstComponent + object.componentCount; ++c) {
                ComponentPlan& component = blueprint_->components[c];
                component.setters =
                    settersFor(componentSources_[c], *component.type, static_cast<int>(nextFieldObject_));
            }
        }
        if (nextFieldObject_ < objects.size()) return 0.4f + 0.6f * static_cast<float>(nextFieldObject_) /
                                                                 static_cast<float>(objects.size());
        stage_ = Stage::Done;
        // Setters must hold copies of what they need, since elements and nodes kept here must not
        // be read after this. In a nested compile only its share is dropped, and the outer one
        // keeps the document alive.
        document_.reset();
        return 1.0f;
    }

    // Grid copies share their component data, so each distinct component is compiled once.
    // Most components set no fields: they need neither setters nor a cache entry.
    std::shared_ptr<const std::vector<FieldSetter>> settersFor(const ComponentView& source, const TypeInfo& type,
                                                               int object) {
        if (!source.setsFields()) return nullptr;
        // The object is not part of the key: it serves the messages only, and setters are handed
        // their component at build time, so copies can share them.
        if (auto cached = compiled_.find(source.key()); cached != compiled_.end()) return cached->second;
        auto setters = std::make_shared<std::vector<FieldSetter>>();
        for (const auto& [key, value] : source.members()) {
            if (key == "type" || key == "id" || key == "enabled") continue;
            const std::string name(key);
            const FieldInfo* field = type.field(name);
            if (!field) throw SceneDataError(at(pathOf(object), type.name, name) + "unknown field of " + type.name);
            try {
                // Passing this compiler as context is what lets a codec resolve references or
                // start a nested template compile.
                setters->push_back(field->compile(SceneValue(value), *this));
            } catch (const FieldError& error) {
                throw SceneDataError(at(pathOf(object), type.name, name) + error.what());
            }
        }
        compiled_.emplace(source.key(), setters);
        return setters;
    }

    // Neighbouring components are mostly of one type: the last look-up is kept.
    const TypeInfo* findType(std::string_view name) {
        // A failed look-up leaves lastType_ null, so the same name is looked up again instead of
        // being taken as found; this also covers the first call, when both are empty.
        if (name != lastTypeName_ || !lastType_) {
            lastType_ = types_.find(name);
            lastTypeName_ = name;
        }
        return lastType_;
    }

    int objectById(std::string_view name) {
        const std::string id(name);
        if (auto found = objectIds_.find(id); found != objectIds_.end()) return found->second;
        if (auto found = componentIds_.find(id); found != componentIds_.end()) return found->second.object;
        throw FieldError("no object or component has the id \"" + id + "\"");
    }

    int objectByPath(std::string_view name) {
        const std::string path(name);
        // Built at the first path reference, when the layout is finished. Going from the last
        // index down lets the first object win where paths repeat: with Yard/Crate at 3 and 7, 7
        // is written, then overwritten by 3. Grid copies repeat paths this way.
        if (pathIndex_.empty())
            for (int i = static_cast<int>(blueprint_->objects.size()) - 1; i >= 0; --i) pathIndex_[pathOf(i)] = i;
        if (auto found = pathIndex_.find(path); found != pathIndex_.end()) return found->second;
        throw FieldError("no object at the path \"" + path + "\"");
    }

    // The object an event names with its "ref" or "path" member (exactly one of them).
    int eventTargetRef(Element event) {
        std::vector<Member> target;
        for (const auto member : objectOf(event))
            if (member.key == "ref" || member.key == "path") setMember(target, member.key, member.value, nullptr);
        if (target.size() == 1 && isString(target[0].second))
            return target[0].first == "ref" ? objectById(stringOf(target[0].second))
                                            : objectByPath(stringOf(target[0].second));
        std::string text;
        for (const auto& [key, value] : target)
            text += (text.empty() ? "" : ",") + ("\"" + std::string(key) + "\":" + simdjson::minify(value));
        text = "{" + text + "}";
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
    std::optional<Element> objects_;
    TemplateRoot templateRoot_{static_cast<const ObjectNode*>(nullptr)};
    std::vector<std::string_view> prefabChain_;
    // The scene data of each component, in blueprint order (objects, then their components).
    std::vector<ComponentView> componentSources_;
    std::unordered_map<std::string, int> objectIds_;
    std::unordered_map<std::string, ComponentSlot> componentIds_;
    std::unordered_map<std::string, std::string> idOwners_;
    std::unordered_map<std::string, int> pathIndex_;
    std::unordered_map<std::pair<const void*, size_t>, std::shared_ptr<const std::vector<FieldSetter>>,
                       ComponentKeyHash>
        compiled_;
    size_t nextFieldObject_ = 0;
    // The scene data of each object, for templates that copy it.
    std::vector<const ObjectNode*> nodes_;
    // The library each object's data comes from (null: the scene file), and the current one's.
    std::vector<const std::string*> objectLibrary_;
    const std::string* library_ = nullptr;
    std::unordered_map<std::string, std::shared_ptr<const SceneBlueprint>> templates_;
    int templateDepth_ = 0;
    int gridCopies_ = 0;
    size_t gridRepeats_ = 1;
    // What one expansion of each prefab lays out, and how deep the weighing is in prefabs.
    std::unordered_map<std::string_view, size_t> prefabWeights_;
    size_t weighing_ = 0;
    // Shared with the templates compiled for this scene.
    size_t ownPlacedObjects_ = 0;
    // A nested compile points this at the counter of the scene that started it, through however
    // many levels.
    size_t* placedObjects_ = &ownPlacedObjects_;
    std::string_view lastTypeName_;
    const TypeInfo* lastType_ = nullptr;
};

SceneCompiler::SceneCompiler(std::string sceneName, std::string file, const TypeRegistry& types, const Assets& assets)
    : impl_(std::make_unique<Impl>(std::move(sceneName), std::move(file), types, assets)) {}

// Defined here, where Impl is a complete type, as its unique_ptr needs for deletion.
SceneCompiler::~SceneCompiler() = default;

float SceneCompiler::advance() { return impl_->advance(); }

bool SceneCompiler::finished() const { return impl_->finished(); }

std::unique_ptr<SceneBlueprint> SceneCompiler::take() { return impl_->take(); }

// Runs the stages to the end in one call; a fault leaves as an exception and no partial blueprint
// is returned.
std::unique_ptr<SceneBlueprint> SceneCompiler::compile(std::string sceneName, std::string file,
                                                       const TypeRegistry& types, const Assets& assets) {
    SceneCompiler compiler(std::move(sceneName), std::move(file), types, assets);
    while (!compiler.finished()) compiler.advance();
    return compiler.take();
}

// ---- scene events --------------------------------------------------------------------------

namespace {

// Checks the event's argument against the kind the method takes and returns it by value. A missing
// argument and a wrong one fail with different texts; a method that takes no argument refuses one.
MethodArgument compileArgument(Element node, const MethodInfo& method) {
    Element argument;
    const bool given = findMember(node, "argument", argument);
    const auto mismatch = [&] {
        return FieldError(method.name + " takes " + std::string(argumentKindName(method.argument)) +
                          (given ? ", got " + describeJson(argument) : ", but no \"argument\" is given"));
    };
    switch (method.argument) {
        case ArgumentKind::None:
            if (given) throw mismatch();
            return {};
        case ArgumentKind::Bool:
            if (!given || !isBool(argument)) throw mismatch();
            return boolOf(argument);
        case ArgumentKind::Int:
            if (!given || !isInteger(argument)) throw mismatch();
            return intOf(argument);
        case ArgumentKind::Float:
            if (!given || !isNumber(argument)) throw mismatch();
            return floatOf(argument);
        case ArgumentKind::String:
            if (!given || !isString(argument)) throw mismatch();
            return std::string(stringOf(argument));
    }
    return {};
}

}  // namespace

// Resolves target, component and method while compiling, so a wrong event fails with the scene and
// not when it fires. What is left for build time is turning the slot into the live component.
Producer<EventBinding> FieldCodec<EventBinding>::compile(const SceneValue& wrapped, FieldContext& context) {
    const Element value = wrapped.element();
    Element method, component;
    if (!findMember(value, "method", method) || !isString(method))
        throw FieldError("expected {\"ref\": \"id\", \"method\": \"name\"}, got " + describeJson(value));
    for (const auto member : objectOf(value)) {
        const std::string_view key = member.key;
        if (key != "ref" && key != "path" && key != "method" && key != "component" && key != "argument")
            throw FieldError("unknown key \"" + std::string(key) +
                             "\" in an event (expected ref, path, method, component, argument)");
    }
    const int object = context.objectRef(SceneValue::eventTarget(value));
    if (object < 0) throw FieldError("an event needs a target object");
    const std::string methodName(stringOf(method));
    const bool namesComponent = findMember(value, "component", component);
    if (namesComponent && !isString(component))
        throw FieldError("an event's \"component\" must be a type name, got " + describeJson(component));
    const std::string componentName = namesComponent ? std::string(stringOf(component)) : std::string();
    // The transform is not in this list, so events reach methods of the listed components only.
    const auto types = context.componentTypes(object);
    for (size_t i = 0; i < types.size(); ++i) {
        // With a component name, the first component of that type must have the method. Without
        // one, the search goes on to the first component that has it.
        if (!componentName.empty() && types[i]->name != componentName) continue;
        const MethodInfo* found = types[i]->method(methodName);
        if (!found) {
            if (!componentName.empty()) throw FieldError(componentName + " has no method \"" + methodName + "\"");
            continue;
        }
        const ComponentSlot slot{object, static_cast<int>(i)};
        // Checked against the first match; an argument of the wrong kind throws and later
        // components are not tried.
        const MethodArgument argument = compileArgument(value, *found);
        // The captures hold no live object, so one producer serves repeated builds of the
        // blueprint. found points into the type's data, which therefore has to outlive the
        // bindings.
        return [slot, found, argument](const LiveObjects& live) {
            return EventBinding{Handle<Component>(live.component(slot)), found, argument};
        };
    }
    throw FieldError(componentName.empty() ? "no component of the target has a method \"" + methodName + "\""
                                           : "the target has no " + componentName + " component");
}

}  // namespace platform
