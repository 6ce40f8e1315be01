#include "app/ScriptVerbs.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include "platform/services/simulated_sdks/AdScreen.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/services/simulated_sdks/AdOverlay.h"
#include "platform/frontend/render/ScreenCapture.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/RectTransform.h"

namespace app {

namespace {

using Arguments = std::vector<std::string>;

struct ScriptVerb {
    std::string name;
    std::vector<std::string> argumentNames;
    void (*run)(platform::Engine& engine, const Arguments& arguments, const std::string& where);
    // Checked when the script is parsed; empty for verbs whose faults show only at run time.
    platform::InputScript::ArgumentCheck check = {};
};

// The script's own source: an axis it sets stays until it sets it again.
constexpr const char* ScriptSource = "script";

float axisValue(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !(value >= -1 && value <= 1))
        throw std::invalid_argument("VALUE must be a number from -1 to 1, got '" + text + "'");
    return value;
}

int keyCode(const std::string& name) {
    auto code = platform::keyCodeFromName(name);
    if (!code) throw std::invalid_argument("unknown key '" + name + "' (keys: " + platform::keyCodeNames() + ")");
    return *code;
}

void checkAxis(const Arguments& arguments) { axisValue(arguments[1]); }

void checkKey(const Arguments& arguments) { keyCode(arguments[0]); }

// NAME VALUE: holds the axis at VALUE until the script changes it.
void axis(platform::Engine& engine, const Arguments& arguments, const std::string&) {
    engine.system<platform::Input>().setAxis(ScriptSource, arguments[0], axisValue(arguments[1]));
}

// NAME: the key goes down in this frame and comes up in the next.
void key(platform::Engine& engine, const Arguments& arguments, const std::string&) {
    platform::Input& input = engine.system<platform::Input>();
    const int code = keyCode(arguments[0]);
    input.pressKey(code);
    input.releaseKey(code);
}

// NAME: the key goes down and stays down until a keyup, as a player holds it.
void keyDown(platform::Engine& engine, const Arguments& arguments, const std::string&) {
    engine.system<platform::Input>().pressKey(keyCode(arguments[0]));
}

void keyUp(platform::Engine& engine, const Arguments& arguments, const std::string&) {
    engine.system<platform::Input>().releaseKey(keyCode(arguments[0]));
}

// The window lost the focus: everything held lets go.
void release(platform::Engine& engine, const Arguments&, const std::string&) {
    engine.system<platform::Input>().releaseAll();
}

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

// ---- UI pointer: "pointer down|move|up X Y" and "click PATH" ----

glm::vec2 screenPoint(const Arguments& arguments) {
    glm::vec2 point{0};
    for (int axis = 0; axis < 2; ++axis) {
        const std::string& text = arguments[static_cast<size_t>(axis) + 1];
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data(), end, point[axis]);
        if (error != std::errc() || stop != end || !std::isfinite(point[axis]))
            throw std::invalid_argument(std::string(axis == 0 ? "X" : "Y") + " must be a number of screen pixels, got '" +
                                        text + "'");
    }
    return point;
}

void checkPointer(const Arguments& arguments) {
    const std::string& action = arguments[0];
    if (action != "down" && action != "move" && action != "up" && action != "cancel")
        throw std::invalid_argument("ACTION must be down, move, up or cancel, got '" + action + "'");
    screenPoint(arguments);
}

long long fingerId(const std::string& text) {
    long long id = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, id);
    if (error != std::errc() || stop != end) throw std::invalid_argument("ID must be a whole number, got '" + text + "'");
    return id;
}

// down|up ID X Y: the arguments after the first, as screenPoint reads them.
Arguments fingerPoint(const Arguments& arguments) { return {arguments[0], arguments[2], arguments[3]}; }

void checkFinger(const Arguments& arguments) {
    if (arguments[0] != "down" && arguments[0] != "move" && arguments[0] != "up")
        throw std::invalid_argument("ACTION must be down, move or up, got '" + arguments[0] + "'");
    fingerId(arguments[1]);
    screenPoint(fingerPoint(arguments));
}

// down|up ID X Y: a finger after the first, holding an on-screen control of its own.
void finger(platform::Engine& engine, const Arguments& arguments, const std::string&) {
    platform::Input& input = engine.system<platform::Input>();
    const long long id = fingerId(arguments[1]);
    if (arguments[0] == "down") input.fingerDown(id, screenPoint(fingerPoint(arguments)));
    else if (arguments[0] == "move") input.fingerMove(id, screenPoint(fingerPoint(arguments)));
    else input.fingerUp(id);
}

float scrollSteps(const std::string& text) {
    float steps = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, steps);
    if (error != std::errc() || stop != end || !std::isfinite(steps))
        throw std::invalid_argument("STEPS must be a number, got '" + text + "'");
    return steps;
}

void checkScroll(const Arguments& arguments) { scrollSteps(arguments[0]); }

// STEPS: the mouse wheel, positive away from the player.
void scroll(platform::Engine& engine, const Arguments& arguments, const std::string&) {
    engine.system<platform::Input>().scroll(scrollSteps(arguments[0]));
}

// A simulated full-screen ad over the game takes the pointer, as it takes a player's click.
bool fullScreenAdTakes(platform::Engine& engine, const std::string& action, glm::vec2 point) {
    platform::AdScreen* ads = engine.system<platform::Ads>().screen();
    if (!ads || !ads->fullScreen()) return false;
    const platform::Device& device = engine.device();
    const glm::vec2 screen(static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight()));
    if (action == "down") platform::AdOverlay::takePress(*ads, point, screen);
    return true;
}

// ACTION X Y: the pointer as a player's finger or mouse, screen pixels from the top left.
void pointer(platform::Engine& engine, const Arguments& arguments, const std::string&) {
    platform::Input& input = engine.system<platform::Input>();
    const glm::vec2 point = screenPoint(arguments);
    if (fullScreenAdTakes(engine, arguments[0], point)) return;
    if (arguments[0] == "down") input.pointerDown(point);
    else if (arguments[0] == "move") input.pointerMove(point);
    else if (arguments[0] == "up") input.pointerUp(point);
    else input.cancelPointer();
}

// PATH: a tap at the centre of an active button, pressed in the next frame and released in the one after.
void click(platform::Engine& engine, const Arguments& arguments, const std::string& where) {
    const std::string& path = arguments[0];
    platform::SceneObject* object = engine.find(path);
    const platform::Button* button = object ? object->getComponent<platform::Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled())
        return engine.log().error(where + ": click: no active button '" + path + "'");
    const glm::vec2 centre = platform::RectTransform::screenRectOf(*object).center();
    platform::Input& input = engine.system<platform::Input>();
    input.pointerDown(centre);
    input.pointerUp(centre);
}

// FILE: a PNG of this frame as drawn; only windowed runs draw frames.
void screenshot(platform::Engine& engine, const Arguments& arguments, const std::string& where) {
    platform::ScreenCapture* renderer = engine.findSystem<platform::ScreenCapture>();
    if (!renderer) return engine.log().error(where + ": screenshot: this run has no window (--headless)");
    renderer->requestScreenshot(arguments[0]);
}

// New verbs go here: a name, the argument names (their count is checked when parsing), an action.
const std::vector<ScriptVerb>& verbs() {
    static const std::vector<ScriptVerb> table = {
        {"quit", {}, quit},
        {"screenshot", {"FILE"}, screenshot},
        {"call", {"PATH", "COMPONENT", "METHOD"}, call},
        {"axis", {"NAME", "VALUE"}, axis, checkAxis},
        {"key", {"NAME"}, key, checkKey},
        {"keydown", {"NAME"}, keyDown, checkKey},
        {"keyup", {"NAME"}, keyUp, checkKey},
        {"release", {}, release},
        {"finger", {"ACTION", "ID", "X", "Y"}, finger, checkFinger},
        {"scroll", {"STEPS"}, scroll, checkScroll},
        {"pointer", {"ACTION", "X", "Y"}, pointer, checkPointer},
        {"click", {"PATH"}, click},
    };
    return table;
}

}  // namespace

void addScriptVerbs(platform::InputScript& script) {
    for (const ScriptVerb& verb : verbs()) script.addVerb(verb.name, verb.argumentNames, verb.check);
}

void runScriptEvent(platform::Engine& engine, const platform::ScriptEvent& event, std::string_view where) {
    for (const ScriptVerb& verb : verbs())
        if (verb.name == event.verb) return verb.run(engine, event.arguments, std::string(where));
}

}  // namespace app
