#include "app/ScriptVerbs.h"

#include <exception>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace app {

namespace {

using Arguments = std::vector<std::string>;

struct ScriptVerb {
    std::string name;
    std::vector<std::string> argumentNames;
    void (*run)(platform::Engine& engine, const Arguments& arguments, const std::string& where);
};

void quit(platform::Engine& engine, const Arguments&, const std::string&) { engine.requestQuit(); }

// PATH COMPONENT METHOD: a public method without an argument, as a button click would call it.
void call(platform::Engine& engine, const Arguments& arguments, const std::string& where) {
    const std::string& path = arguments[0];
    const std::string& typeName = arguments[1];
    const std::string& methodName = arguments[2];
    auto fail = [&](const std::string& what) { engine.log().error(where + ": call: " + what); };

    platform::SceneObject* object = engine.find(path);
    if (!object) return fail("no active object '" + path + "'");
    platform::Component* component = object->getComponent(typeName);
    if (!component) return fail("'" + path + "' has no component '" + typeName + "'");
    const platform::MethodInfo* method = component->typeInfo()->method(methodName);
    if (!method) return fail(typeName + " has no public method '" + methodName + "'");
    if (method->argument != platform::ArgumentKind::None)
        return fail(typeName + "." + methodName + " takes " +
                    std::string(platform::argumentKindName(method->argument)) + " argument; call passes none");
    try {
        method->call(*component, platform::MethodArgument{});
    } catch (const std::exception& error) {
        engine.logBehaviourError(*component, method->name.c_str(), error);
    }
}

// New verbs go here: a name, the argument names (their count is checked when parsing), an action.
const std::vector<ScriptVerb>& verbs() {
    static const std::vector<ScriptVerb> table = {
        {"quit", {}, quit},
        {"call", {"PATH", "COMPONENT", "METHOD"}, call},
    };
    return table;
}

}  // namespace

void addScriptVerbs(platform::InputScript& script) {
    for (const ScriptVerb& verb : verbs()) script.addVerb(verb.name, verb.argumentNames);
}

void runScriptEvent(platform::Engine& engine, const platform::ScriptEvent& event, std::string_view where) {
    for (const ScriptVerb& verb : verbs())
        if (verb.name == event.verb) return verb.run(engine, event.arguments, std::string(where));
}

}  // namespace app
