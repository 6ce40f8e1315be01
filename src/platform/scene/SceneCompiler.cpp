#include "platform/scene/SceneCompiler.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/core/Transform.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/detail/SceneValue.h"
#include "platform/settings/JsonDepth.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr size_t fieldBatch = 2000;
constexpr size_t maxPrefabDepth = 16;
constexpr int maxTemplateDepth = 8;
constexpr long maxGridCopies = 1'000'000;

// The keys of one object, found in one pass over it: a look-up per key walks the object's key
// tree again each time, and on a freshly parsed file those walks were most of the layout.
struct ObjectKeys {
    const json* id = nullptr;
    const json* name = nullptr;
    const json* tag = nullptr;
    const json* layer = nullptr;
    const json* active = nullptr;
    const json* position = nullptr;
    const json* rotation = nullptr;
    const json* scale = nullptr;
    const json* components = nullptr;
    const json* children = nullptr;
    const json* prefab = nullptr;
    const json* grid = nullptr;
    const std::string* unknown = nullptr;  // the first key that is none of the above

    explicit ObjectKeys(const json& node) {
        for (auto item = node.begin(); item != node.end(); ++item)
            if (const json** slot = slotOf(item.key()))
                *slot = &*item;
            else if (!unknown)
                unknown = &item.key();
    }

private:
    const json** slotOf(const std::string& key) {
        using Slot = const json* ObjectKeys::*;
        static constexpr std::pair<std::string_view, Slot> slots[] = {
            {"id", &ObjectKeys::id},
            {"name", &ObjectKeys::name},
            {"tag", &ObjectKeys::tag},
            {"layer", &ObjectKeys::layer},
            {"active", &ObjectKeys::active},
            {"position", &ObjectKeys::position},
            {"rotation", &ObjectKeys::rotation},
            {"scale", &ObjectKeys::scale},
            {"components", &ObjectKeys::components},
            {"children", &ObjectKeys::children},
            {"prefab", &ObjectKeys::prefab},
            {"grid", &ObjectKeys::grid}};
        for (const auto& [name, slot] : slots)
            if (key == name) return &(this->*slot);
        return nullptr;
    }
};

bool isComponentKey(const std::string& key) { return key == "type" || key == "id" || key == "enabled"; }

bool setsFields(const json& component) {
    for (auto item = component.begin(); item != component.end(); ++item)
        if (!isComponentKey(item.key())) return true;
    return false;
}

// A prefab use: the prefab's object with the use's keys laid over it. Components of a type
// the prefab already has get their fields merged; other components and children are added.
std::string typeOf(const json& component) {
    const auto type = component.is_object() ? component.find("type") : component.end();
    return component.is_object() && type != component.end() && type->is_string() ? type->get<std::string>() : "";
}

json overlay(const json& base, const json& use) {
    json result = base;
    for (const auto& [key, value] : use.items()) {
        if (key == "prefab" || key == "grid") continue;
        // Only lists merge; anything else replaces, and the layout then reports what is wrong.
        const bool merges = value.is_array() && result.contains(key) && result[key].is_array();
        if (key == "children" && merges) {
            for (const auto& child : value) result["children"].push_back(child);
        } else if (key == "components" && merges) {
            for (const auto& component : value) {
                auto& existing = result["components"];
                auto same = std::find_if(existing.begin(), existing.end(), [&](const json& candidate) {
                    return !typeOf(candidate).empty() && typeOf(candidate) == typeOf(component);
                });
                if (same == existing.end() || !component.is_object())
                    existing.push_back(component);
                else
                    for (const auto& [field, fieldValue] : component.items()) (*same)[field] = fieldValue;
            }
        } else {
            result[key] = value;
        }
    }
    return result;
}

}  // namespace

class SceneCompiler::Impl final : public FieldContext {
public:
    Impl(std::string sceneName, std::string file, const TypeRegistry& types, const Assets& assets)
        : types_(types), assets_(assets), blueprint_(std::make_unique<SceneBlueprint>()) {
        blueprint_->name = std::move(sceneName);
        blueprint_->file = std::move(file);
    }

    // A template: a document made from part of a file, checked like a scene of its own.
    Impl(const Impl& outer, json document)
        : types_(outer.types_), assets_(outer.assets_), blueprint_(std::make_unique<SceneBlueprint>()),
          stage_(Stage::Layout), document_(std::move(document)), templateDepth_(outer.templateDepth_ + 1) {
        blueprint_->name = outer.blueprint_->name;
        blueprint_->file = outer.blueprint_->file;
    }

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
    std::unique_ptr<SceneBlueprint> take() { return std::move(blueprint_); }

    // ---- FieldContext ----
    int objectRef(const SceneValue& wrapped) override {
        const json& value = wrapped.json();
        if (value.is_null()) return -1;
        if (value.is_object() && value.size() == 1 && value.contains("ref") && value["ref"].is_string()) {
            const std::string id = value["ref"].get<std::string>();
            if (auto found = objectIds_.find(id); found != objectIds_.end()) return found->second;
            if (auto found = componentIds_.find(id); found != componentIds_.end()) return found->second.object;
            throw FieldError("no object or component has the id \"" + id + "\"");
        }
        if (value.is_object() && value.size() == 1 && value.contains("path") && value["path"].is_string()) {
            const std::string path = value["path"].get<std::string>();
            if (pathIndex_.empty())
                for (int i = static_cast<int>(blueprint_->objects.size()) - 1; i >= 0; --i) pathIndex_[pathOf(i)] = i;
            if (auto found = pathIndex_.find(path); found != pathIndex_.end()) return found->second;
            throw FieldError("no object at the path \"" + path + "\"");
        }
        throw FieldError("expected a reference {\"ref\": \"id\"} or {\"path\": \"Root/Child\"} or null, got " +
                         describeJson(value));
    }

    ComponentSlot componentRef(const SceneValue& wrapped, const std::function<bool(const TypeInfo&)>& accepts,
                               std::string_view wanted) override {
        const json& value = wrapped.json();
        if (value.is_object() && value.size() == 1 && value.contains("ref") && value["ref"].is_string()) {
            const std::string id = value["ref"].get<std::string>();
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
        if (accepts(*types_.find(typeid(Transform)))) return {object, -1};
        throw FieldError("object \"" + pathOf(object) + "\" has no " + std::string(wanted) + " component");
    }

    std::vector<const TypeInfo*> componentTypes(int object) const override {
        std::vector<const TypeInfo*> result;
        for (const ComponentPlan& plan : blueprint_->objects[static_cast<size_t>(object)].components)
            result.push_back(plan.type);
        return result;
    }

    const Assets& assets() const override { return assets_; }

    std::shared_ptr<const SceneBlueprint> objectTemplate(const SceneValue& wrapped) override {
        const json& value = wrapped.json();
        if (templateDepth_ >= maxTemplateDepth) throw FieldError("templates nest too deep (a template copies itself?)");
        json document = {{"objects", json::array()}};
        if (document_.contains("prefabs")) document["prefabs"] = document_["prefabs"];
        std::string key;
        const bool single = value.is_object() && value.size() == 1;
        if (single && value.contains("prefab") && value["prefab"].is_string()) {
            const std::string name = value["prefab"].get<std::string>();
            if (!document["prefabs"].contains(name)) throw FieldError("unknown prefab \"" + name + "\"");
            key = "prefab:" + name;
            document["objects"].push_back({{"prefab", name}});
        } else if (single && value.contains("ref") && value["ref"].is_string()) {
            const int object = objectRef(wrapped);
            key = "ref:" + std::to_string(object);
            document["objects"].push_back(*nodes_[static_cast<size_t>(object)]);
        } else {
            throw FieldError("expected a template {\"prefab\": \"name\"} or {\"ref\": \"id\"} or null, got " +
                             describeJson(value));
        }
        if (auto found = templates_.find(key); found != templates_.end()) return found->second;
        Impl nested(*this, std::move(document));
        while (!nested.finished()) nested.advance();
        std::shared_ptr<const SceneBlueprint> compiled = nested.take();
        templates_.emplace(key, compiled);
        return compiled;
    }

private:
    enum class Stage { Read, Parse, Layout, Fields, Done };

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
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text_ = buffer.str();
    }

    void parse() {
        try {
            document_ = parseJsonText(text_);
        } catch (const JsonTextError& error) {
            throw SceneDataError(at() + error.what());
        }
        text_.clear();
        if (!document_.is_object()) throw SceneDataError(at() + "a scene file holds one JSON object");
        for (const auto& [key, value] : document_.items())
            if (key != "scene" && key != "prefabs" && key != "objects")
                throw SceneDataError(at() + "unknown key \"" + key + "\" (expected scene, prefabs, objects)");
        if (document_.contains("scene") &&
            (!document_["scene"].is_string() || document_["scene"].get<std::string>() != blueprint_->name))
            throw SceneDataError(at() + "declares the scene " + shortJson(document_["scene"]) + " but is loaded as \"" +
                                 blueprint_->name + "\"");
        if (document_.contains("prefabs") && !document_["prefabs"].is_object())
            throw SceneDataError(at() + "\"prefabs\" must be an object of named objects");
        if (!document_.contains("objects") || !document_["objects"].is_array())
            throw SceneDataError(at() + "\"objects\" must be a list of objects");
    }

    void layout() {
        for (const auto& node : document_["objects"]) layoutNode(node, -1);
    }

    // Drops the prefabs an object went through once it and its children are laid out.
    struct PrefabScope {
        std::vector<std::string>& chain;
        size_t size;
        ~PrefabScope() { chain.resize(size); }
    };

    // Resolves a prefab use into the object it stands for. The prefabs it goes through stay on
    // prefabChain_ while their children are laid out: a prefab met again inside itself is a cycle.
    const json& expand(const json& node, const std::string& where) {
        if (!node.contains("prefab")) return node;
        const json& name = node["prefab"];
        const json* prefabs = document_.contains("prefabs") ? &document_["prefabs"] : nullptr;
        if (!name.is_string() || !prefabs || !prefabs->contains(name.get<std::string>()))
            throw SceneDataError(where + "unknown prefab " + shortJson(name));
        const std::string& prefab = name.get_ref<const std::string&>();
        if (auto first = std::ranges::find(prefabChain_, prefab); first != prefabChain_.end()) {
            std::string cycle;
            for (auto link = first; link != prefabChain_.end(); ++link) cycle += *link + " -> ";
            throw SceneDataError(where + "prefab cycle: " + cycle + prefab);
        }
        if (prefabChain_.size() >= maxPrefabDepth)
            throw SceneDataError(where + "prefabs nest too deep (more than " + std::to_string(maxPrefabDepth) + ")");
        const json& base = (*prefabs)[prefab];
        if (!base.is_object()) throw SceneDataError(where + "prefab \"" + prefab + "\" is not an object");
        prefabChain_.push_back(prefab);
        merged_.push_back(overlay(expand(base, where), node));
        return merged_.back();
    }

    // Locations are built only on the way to an error: most nodes never need one.
    std::string childLabel(int parent, const char* child) const {
        return parent < 0 ? std::string("(root)") : pathOf(parent) + "/" + child;
    }

    void layoutNode(const json& raw, int parent) {
        const auto where = [&] { return at(childLabel(parent, "...")); };
        if (!raw.is_object()) throw SceneDataError(where() + "an object must be a JSON object, got " + describeJson(raw));
        const ObjectKeys rawKeys(raw);
        const json* grid = rawKeys.grid;
        const PrefabScope scope{prefabChain_, prefabChain_.size()};
        const json& node = rawKeys.prefab ? expand(raw, where()) : raw;
        const ObjectKeys keys = &node == &raw ? rawKeys : ObjectKeys(node);
        if (!grid) {
            layoutObject(node, keys, parent, glm::vec3(0));
            return;
        }
        glm::ivec3 count(1);
        glm::vec3 step(0);
        try {
            if (!grid->is_object() || !grid->contains("count"))
                throw FieldError("expected {\"count\": [x, y, z], \"step\": [x, y, z]}");
            const glm::vec3 counts = readVec3((*grid)["count"], "three whole counts");
            count = glm::ivec3(counts);
            if (grid->contains("step")) step = readVec3((*grid)["step"], "a step of three numbers");
            for (const auto& [key, value] : grid->items())
                if (key != "count" && key != "step") throw FieldError("unknown key \"" + key + "\"");
        } catch (const FieldError& error) {
            throw SceneDataError(where() + "grid: " + error.what());
        }
        const long copies = static_cast<long>(count.x) * count.y * count.z;
        if (count.x < 1 || count.y < 1 || count.z < 1 || copies > maxGridCopies)
            throw SceneDataError(where() + "grid: counts must be at least 1 and at most " +
                                 std::to_string(maxGridCopies) + " copies in all");
        if (keys.id && copies > 1) throw SceneDataError(where() + "an object repeated by a grid cannot have an id");
        for (int x = 0; x < count.x; ++x)
            for (int y = 0; y < count.y; ++y)
                for (int z = 0; z < count.z; ++z) layoutObject(node, keys, parent, step * glm::vec3(x, y, z));
    }

    static glm::vec3 readVec3(const json& value, std::string_view what) {
        if (value.is_array() && value.size() == 3 && value[0].is_number() && value[1].is_number() &&
            value[2].is_number())
            return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
        throw FieldError("expected " + std::string(what) + ", got " + describeJson(value));
    }

    glm::vec3 vectorKey(const json* found, const char* key, glm::vec3 fallback, int object) {
        if (!found) return fallback;
        if (std::string_view(key) == "scale" && found->is_number()) return glm::vec3(found->get<float>());
        try {
            return readVec3(*found, "three numbers");
        } catch (const FieldError& error) {
            throw SceneDataError(at(pathOf(object), {}, key) + error.what());
        }
    }

    // Plain keys of objects and components: read directly, they hold no references.
    template <class V>
    V plainKey(const json* found, const char* key, V fallback, const std::function<std::string()>& where) {
        if (!found) return fallback;
        if constexpr (std::is_same_v<V, std::string>) {
            if (found->is_string()) return found->template get<std::string>();
        } else if constexpr (std::is_same_v<V, bool>) {
            if (found->is_boolean()) return found->template get<bool>();
        } else {
            if (found->is_number_integer()) return found->template get<V>();
        }
        try {
            return FieldCodec<V>::read(SceneValue(*found));
        } catch (const FieldError& error) {
            throw SceneDataError(at(where(), {}, key) + error.what());
        }
    }

    void claimId(const json& value, const std::string& component, int object, int componentIndex) {
        const std::string path = pathOf(object);
        if (!value.is_string() || value.get<std::string>().empty())
            throw SceneDataError(at(path, component, "id") + "an id must be a non-empty string");
        const std::string id = value.get<std::string>();
        if (objectIds_.contains(id) || componentIds_.contains(id))
            throw SceneDataError(at(path, component, "id") + "duplicate id \"" + id + "\" (first used by \"" +
                                 idOwners_[id] + "\")");
        idOwners_[id] = path;
        if (componentIndex < 0)
            objectIds_[id] = object;
        else
            componentIds_[id] = {object, componentIndex};
    }

    void layoutObject(const json& node, const ObjectKeys& keys, int parent, glm::vec3 offset) {
        const auto unplaced = [&] { return childLabel(parent, "?"); };
        ObjectPlan plan;
        plan.name = plainKey<std::string>(keys.name, "name", "GameObject", unplaced);
        plan.parent = parent;
        const int index = static_cast<int>(blueprint_->objects.size());
        blueprint_->objects.push_back(std::move(plan));
        nodes_.push_back(&node);
        const auto where = [&] { return pathOf(index); };
        if (keys.unknown)
            throw SceneDataError(at(where()) + "unknown key \"" + *keys.unknown +
                                 "\" (expected id, name, tag, layer, active, position, rotation, scale, "
                                 "components, children, prefab, grid)");
        ObjectPlan& placed = blueprint_->objects.back();
        placed.tag = plainKey<std::string>(keys.tag, "tag", "Untagged", where);
        placed.layer = plainKey<int>(keys.layer, "layer", 0, where);
        if (placed.layer < 0 || placed.layer > 31)
            throw SceneDataError(at(where(), {}, "layer") + "layers run from 0 to 31");
        placed.active = plainKey<bool>(keys.active, "active", true, where);
        placed.position = vectorKey(keys.position, "position", glm::vec3(0), index) + offset;
        placed.rotation = vectorKey(keys.rotation, "rotation", glm::vec3(0), index);
        placed.scale = vectorKey(keys.scale, "scale", glm::vec3(1), index);
        if (keys.id) claimId(*keys.id, {}, index, -1);
        if (keys.components) layoutComponents(*keys.components, index);
        if (!keys.children) return;
        if (!keys.children->is_array())
            throw SceneDataError(at(where(), {}, "children") + "expected a list of objects");
        for (const auto& child : *keys.children) layoutNode(child, index);
    }

    // "Root/Child" of an object, rebuilt from the plans: only messages and path references need it.
    std::string pathOf(int index) const {
        const ObjectPlan& plan = blueprint_->objects[static_cast<size_t>(index)];
        return plan.parent < 0 ? plan.name : pathOf(plan.parent) + "/" + plan.name;
    }

    void layoutComponents(const json& list, int index) {
        const auto where = [&] { return pathOf(index); };
        if (!list.is_array()) throw SceneDataError(at(where(), {}, "components") + "expected a list of components");
        for (const auto& entry : list) {
            const auto typeKey = entry.find("type");
            if (typeKey == entry.end() || !typeKey->is_string())
                throw SceneDataError(at(where()) + "a component needs a \"type\" name, got " + describeJson(entry));
            const std::string& typeName = typeKey->get_ref<const std::string&>();
            const TypeInfo* type = types_.find(typeName);
            if (!type) throw SceneDataError(at(where(), typeName) + "unknown component type");
            if (type->type == typeid(Transform))
                throw SceneDataError(at(where(), typeName) + "every object has a transform: set position, rotation and "
                                                          "scale on the object instead");
            ComponentPlan plan;
            plan.type = type;
            const auto enabled = entry.find("enabled");
            plan.enabled = plainKey<bool>(enabled == entry.end() ? nullptr : &*enabled, "enabled", true, where);
            auto& components = blueprint_->objects[static_cast<size_t>(index)].components;
            if (const auto id = entry.find("id"); id != entry.end())
                claimId(*id, typeName, index, static_cast<int>(components.size()));
            components.push_back(std::move(plan));
            componentSources_.push_back(&entry);
        }
    }

    float compileFieldBatch() {
        auto& objects = blueprint_->objects;
        const size_t end = std::min(objects.size(), nextFieldObject_ + fieldBatch);
        for (; nextFieldObject_ < end; ++nextFieldObject_) {
            for (ComponentPlan& component : objects[nextFieldObject_].components)
                component.setters = settersFor(*componentSources_[nextFieldSource_++], *component.type,
                                               static_cast<int>(nextFieldObject_));
        }
        if (nextFieldObject_ < objects.size()) return 0.4f + 0.6f * static_cast<float>(nextFieldObject_) /
                                                                 static_cast<float>(objects.size());
        stage_ = Stage::Done;
        document_ = json();
        return 1.0f;
    }

    // Grid copies share their component data, so each distinct component is compiled once.
    // Most components set no fields: they need neither setters nor a cache entry.
    std::shared_ptr<const std::vector<FieldSetter>> settersFor(const json& source, const TypeInfo& type, int object) {
        if (!setsFields(source)) return nullptr;
        if (auto cached = compiled_.find(&source); cached != compiled_.end()) return cached->second;
        auto setters = std::make_shared<std::vector<FieldSetter>>();
        for (const auto& [key, value] : source.items()) {
            if (isComponentKey(key)) continue;
            const FieldInfo* field = type.field(key);
            if (!field) throw SceneDataError(at(pathOf(object), type.name, key) + "unknown field of " + type.name);
            try {
                setters->push_back(field->compile(SceneValue(value), *this));
            } catch (const FieldError& error) {
                throw SceneDataError(at(pathOf(object), type.name, key) + error.what());
            }
        }
        compiled_.emplace(&source, setters);
        return setters;
    }

    const TypeRegistry& types_;
    const Assets& assets_;
    std::unique_ptr<SceneBlueprint> blueprint_;
    Stage stage_ = Stage::Read;
    std::string text_;
    json document_;
    std::deque<json> merged_;
    std::vector<std::string> prefabChain_;
    // The scene data of each component, in blueprint order (objects, then their components).
    std::vector<const json*> componentSources_;
    std::unordered_map<std::string, int> objectIds_;
    std::unordered_map<std::string, ComponentSlot> componentIds_;
    std::unordered_map<std::string, std::string> idOwners_;
    std::unordered_map<std::string, int> pathIndex_;
    std::unordered_map<const json*, std::shared_ptr<const std::vector<FieldSetter>>> compiled_;
    size_t nextFieldObject_ = 0;
    size_t nextFieldSource_ = 0;
    std::vector<const json*> nodes_;
    std::unordered_map<std::string, std::shared_ptr<const SceneBlueprint>> templates_;
    int templateDepth_ = 0;
};

SceneCompiler::SceneCompiler(std::string sceneName, std::string file, const TypeRegistry& types, const Assets& assets)
    : impl_(std::make_unique<Impl>(std::move(sceneName), std::move(file), types, assets)) {}

SceneCompiler::~SceneCompiler() = default;

float SceneCompiler::advance() { return impl_->advance(); }

bool SceneCompiler::finished() const { return impl_->finished(); }

std::unique_ptr<SceneBlueprint> SceneCompiler::take() { return impl_->take(); }

std::unique_ptr<SceneBlueprint> SceneCompiler::compile(std::string sceneName, std::string file,
                                                       const TypeRegistry& types, const Assets& assets) {
    SceneCompiler compiler(std::move(sceneName), std::move(file), types, assets);
    while (!compiler.finished()) compiler.advance();
    return compiler.take();
}

// ---- scene events --------------------------------------------------------------------------

namespace {

MethodArgument compileArgument(const json& node, const MethodInfo& method) {
    const bool given = node.contains("argument");
    const json argument = given ? node["argument"] : json();
    const auto mismatch = [&] {
        return FieldError(method.name + " takes " + std::string(argumentKindName(method.argument)) +
                          (given ? ", got " + describeJson(argument) : ", but no \"argument\" is given"));
    };
    switch (method.argument) {
        case ArgumentKind::None:
            if (given) throw mismatch();
            return {};
        case ArgumentKind::Bool:
            if (!argument.is_boolean()) throw mismatch();
            return argument.get<bool>();
        case ArgumentKind::Int:
            if (!argument.is_number_integer()) throw mismatch();
            return argument.get<int>();
        case ArgumentKind::Float:
            if (!argument.is_number()) throw mismatch();
            return argument.get<float>();
        case ArgumentKind::String:
            if (!argument.is_string()) throw mismatch();
            return argument.get<std::string>();
    }
    return {};
}

}  // namespace

Producer<EventBinding> FieldCodec<EventBinding>::compile(const SceneValue& wrapped, FieldContext& context) {
    const json& value = wrapped.json();
    if (!value.is_object() || !value.contains("method") || !value["method"].is_string())
        throw FieldError("expected {\"ref\": \"id\", \"method\": \"name\"}, got " + describeJson(value));
    json target = json::object();
    for (const auto& [key, element] : value.items()) {
        if (key == "ref" || key == "path")
            target[key] = element;
        else if (key != "method" && key != "component" && key != "argument")
            throw FieldError("unknown key \"" + key + "\" in an event (expected ref, path, method, component, argument)");
    }
    const int object = context.objectRef(SceneValue(target));
    if (object < 0) throw FieldError("an event needs a target object");
    const std::string methodName = value["method"].get<std::string>();
    if (value.contains("component") && !value["component"].is_string())
        throw FieldError("an event's \"component\" must be a type name, got " + describeJson(value["component"]));
    const std::string componentName = value.value("component", "");
    const auto types = context.componentTypes(object);
    for (size_t i = 0; i < types.size(); ++i) {
        if (!componentName.empty() && types[i]->name != componentName) continue;
        const MethodInfo* method = types[i]->method(methodName);
        if (!method) {
            if (!componentName.empty()) throw FieldError(componentName + " has no method \"" + methodName + "\"");
            continue;
        }
        const ComponentSlot slot{object, static_cast<int>(i)};
        const MethodArgument argument = compileArgument(value, *method);
        return [slot, method, argument](const LiveObjects& live) {
            return EventBinding{Handle<Component>(live.component(slot)), method, argument};
        };
    }
    throw FieldError(componentName.empty() ? "no component of the target has a method \"" + methodName + "\""
                                           : "the target has no " + componentName + " component");
}

}  // namespace platform
