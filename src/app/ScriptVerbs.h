#pragma once

#include <string>
#include <string_view>

#include "platform/services/scripted_input/InputScript.h"

namespace platform {
class Engine;
}

namespace app {

// Makes the application's verbs known to a script before it is parsed.
void addScriptVerbs(platform::InputScript& script);

// Runs one parsed event. Faults (an object, component or method that is not there) are one
// error line in the log, starting with `where` ("file:line"); the run goes on.
void runScriptEvent(platform::Engine& engine, const platform::ScriptEvent& event, std::string_view where);

}  // namespace app
