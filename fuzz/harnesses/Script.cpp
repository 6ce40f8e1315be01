/*
 * Parses the bytes as an input script that also knows the application's verbs, then polls what was
 * parsed.
 */
#include "harnesses/Support.h"

#include <limits>

#include "app/ScriptVerbs.h"
#include "platform/services/scripted_input/InputScript.h"

namespace fuzzing {

void script(Bytes input) {
    platform::InputScript parsed;
    app::addScriptVerbs(parsed);
    try {
        parsed.parse(textOf(input), "fuzzed.script");
    } catch (const platform::ScriptError&) {
        return;
    }
    // No finite due time lies beyond infinity, so one poll reaches the whole script without
    // waiting.
    parsed.pollDue(std::numeric_limits<double>::infinity());
}

}  // namespace fuzzing
