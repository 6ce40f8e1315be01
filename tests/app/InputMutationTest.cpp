/*
 * Feeds randomly damaged settings files and input scripts to their loaders for 300 rounds. Each
 * round loads a damaged settings file from disk, then parses a damaged script from memory. There
 * are no assertions: a round passes if loading succeeds or throws the loader's own error type,
 * while any other exception escapes the catch and fails the test.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/ScriptVerbs.h"
#include "platform/services/scripted_input/InputScript.h"
#include "platform/core/settings/Settings.h"
#include "support/Mutation.h"
#include "support/TestWorld.h"

namespace {

// JSON punctuation, digits and the letters of true, false and null.
const std::string Alphabet = "{}[]\":,#0123456789-.eE truefalsn\\/\n";

// Damaged settings files and scripts are refused with their own error, never anything else.
TEST(InputMutation, DamagedSettingsAndScriptsFailWithTheirOwnError) {
    const std::string settings = R"({ "app.platform": "ios", "input.deadZone": 0.3, "ads.fillRate": 1,
        "input.bindings": { "MCLR": { "negative": ["A"], "positive": ["D"] } }, "log.file": "" })";
    const std::string script = "0.1 axis MCLR 1\n0.5 key Alpha7\n1 pointer down 10 20\n1.5 click Canvas/Play\n"
                               "2 call Crane CraneControl_QR2 Detach\n3 quit # done\n";
    testing_support::TempDir dir;
    const platform::Settings declared = testing_support::gameSettings();
    // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 random(99);
    for (int round = 0; round < 300; ++round) {
        dir.write("settings.json", testing_support::mutated(settings, random, Alphabet));
        // A fresh copy each round, so that keys set by a partly loaded file do not carry over.
        platform::Settings loaded = declared;
        try {
            loaded.loadFile(dir.file("settings.json"));
        } catch (const platform::SettingsError&) {
        }
        platform::InputScript parsed;
        app::addScriptVerbs(parsed);
        try {
            parsed.parse(testing_support::mutated(script, random, Alphabet), "run.script");
        } catch (const platform::ScriptError&) {
        }
    }
}

}  // namespace
