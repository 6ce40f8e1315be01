/*
 * Turns the arguments into Options, or into an exit status with the message already written. CLI11
 * first fills a RawOptions through the bindings that describe makes, checkRanges then refuses
 * values that have the right type but cannot be used, and resolve builds the Options last, on a
 * copy of the declared settings. The stages report trouble by throwing, and parseCommandLine turns
 * what they throw into output and a status.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "app/ScriptVerbs.h"

namespace app {

namespace {

constexpr const char* ProgramName = "construction-site";
constexpr int MinWindowSide = 64;
constexpr int MaxWindowSide = 16384;
// Smaller steps would be denormal-close and never add up to a second of game time.
constexpr double MinFrameTime = 1e-6;

// The initial values are what a run gets without the flag. checkRanges tests them even when the
// flag is absent, so a changed default has to lie within its limits.
struct RawOptions {
    bool headless = false;
    std::string settingsFile;
    std::vector<std::string> assignments;
    std::string prefsFile;
    std::string logFile;
    std::string scriptFile;
    int frames = 0;
    double seconds = 0;
    double fixedFrameTime = 1.0 / 60;
    std::string scene;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    int maxFps = 60;
    std::string screenshot;
    std::string recordFile;
};

// The options keep references to the fields of raw, which are written during the parse, so raw has
// to stay in place until the parse is over.
void describe(CLI::App& cli, RawOptions& raw) {
    cli.set_version_flag("--version", std::string(ProgramName) + " " + CS_VERSION, "Print the version and exit");
    cli.add_flag("--headless", raw.headless, "Run without a window, with a fixed frame time and no waiting");
    cli.add_option("--settings", raw.settingsFile, "Read settings from a JSON file")->type_name("FILE");
    // One value per --set: an option bound to a vector would otherwise also take the plain
    // arguments that follow it.
    cli.add_option("--set", raw.assignments, "Override one setting (repeatable)")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    cli.add_option("--prefs", raw.prefsFile, "Keep saved progress in this file (setting prefs.path)")
        ->type_name("FILE");
    cli.add_option("--log", raw.logFile, "Also write the log to this file (setting log.file)")->type_name("FILE");
    cli.add_option("--script", raw.scriptFile, "Play input from a script file")->type_name("FILE");
    cli.add_option("--frames", raw.frames, "Stop after N frames")->type_name("N");
    cli.add_option("--seconds", raw.seconds, "Stop when the run time reaches S seconds")->type_name("S");
    cli.add_option("--fixed-dt", raw.fixedFrameTime, "Headless frame time in seconds (default 1/60)")
        ->type_name("S");
    cli.add_option("--scene", raw.scene, "Start in this scene instead of the build's first")->type_name("NAME");
    cli.add_option("--width", raw.width, "Window width in pixels (default 1280)")->type_name("PIXELS");
    cli.add_option("--height", raw.height, "Window height in pixels (default 720)")->type_name("PIXELS");
    cli.add_flag("--fullscreen", raw.fullscreen, "Fill the screen instead of opening a window");
    cli.add_option("--max-fps", raw.maxFps, "Frame cap without vsync; 0: no vsync and no cap (default 60)")
        ->type_name("N");
    cli.add_option("--screenshot", raw.screenshot, "Save the last frame as a PNG file at the end of the run")
        ->type_name("FILE");
    cli.add_option("--record", raw.recordFile, "Write the player's input as a script that replays the run headless")
        ->type_name("FILE");
}

// The argument as it was typed, so a message quotes 2.50 and not a reformatted 2.500000. The flag
// must be one that describe has added.
std::string given(const CLI::App& cli, const std::string& flag) { return cli.get_option(flag)->as<std::string>(); }

// CLI11 checks the types; the ranges are ours.
void checkRanges(const CLI::App& cli, const RawOptions& raw) {
    // CLI11 reads "" as 0 or as no value at all.
    for (const char* flag :
         {"--frames", "--seconds", "--scene", "--prefs", "--record", "--max-fps", "--log", "--screenshot"})
        if (cli.count(flag) && given(cli, flag).empty()) throw CLI::ValidationError(flag, "must not be empty");
    if (raw.frames < 0) throw CLI::ValidationError("--frames", "must be 0 or more, got " + given(cli, "--frames"));
    // Infinity would pass the comparison with 0, hence the extra isfinite.
    if (cli.count("--seconds") && !(std::isfinite(raw.seconds) && raw.seconds >= 0))
        throw CLI::ValidationError("--seconds", "must be a number of 0 or more, got " + given(cli, "--seconds"));
    // Stated as the negation of the allowed range so that NaN, which fails both comparisons, is
    // refused too.
    if (!(raw.fixedFrameTime >= MinFrameTime && raw.fixedFrameTime <= 1))
        throw CLI::ValidationError("--fixed-dt",
                                   "must be at least 1e-6 and at most 1, got " + given(cli, "--fixed-dt"));
    // Both limits are allowed: 64 passes and 63 is refused.
    for (const auto& [side, pixels] : {std::pair{"--width", raw.width}, std::pair{"--height", raw.height}})
        if (pixels < MinWindowSide || pixels > MaxWindowSide)
            throw CLI::ValidationError(side, "must be " + std::to_string(MinWindowSide) + " to " +
                                                 std::to_string(MaxWindowSide) + " pixels, got " + given(cli, side));
    if (raw.maxFps < 0) throw CLI::ValidationError("--max-fps", "must be 0 or more, got " + given(cli, "--max-fps"));
    if (raw.headless && cli.count("--screenshot"))
        throw CLI::ValidationError("--screenshot", "needs a window: it cannot be used with --headless");
}

// Later sources win: the settings file replaces declared values, each --set replaces those before
// it, and --prefs and --log come last. With --set prefs.path=a --prefs b the path is b, wherever
// the two stand on the command line.
Options resolve(const CLI::App& cli, const RawOptions& raw, const platform::Settings& declared) {
    Options options;
    options.settings = declared;
    options.headless = raw.headless;
    if (cli.count("--settings")) options.settings.loadFile(raw.settingsFile);
    for (const auto& assignment : raw.assignments) options.settings.set(assignment);
    if (cli.count("--prefs")) options.settings.set("prefs.path=" + raw.prefsFile);
    if (cli.count("--log")) options.settings.set("log.file=" + raw.logFile);
    addScriptVerbs(options.script);
    if (cli.count("--script")) options.script.load(raw.scriptFile);
    // Set only when the flag was given, since 0 is a real limit: --frames 0 ends the run before
    // its first frame, while an empty value means no limit.
    if (cli.count("--frames")) options.frames = raw.frames;
    if (cli.count("--seconds")) options.seconds = raw.seconds;
    options.fixedFrameTime = raw.fixedFrameTime;
    options.scene = raw.scene;
    options.width = raw.width;
    options.height = raw.height;
    options.fullscreen = raw.fullscreen;
    options.maxFps = raw.maxFps;
    options.screenshot = raw.screenshot;
    options.recordFile = raw.recordFile;
    return options;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const platform::Settings& declared,
                                   std::ostream& out, std::ostream& err) {
    CLI::App cli{"A 3D construction-site game.", ProgramName};
    RawOptions raw;
    describe(cli, raw);
    try {
        // CLI11 takes the arguments last first.
        cli.parse(std::vector<std::string>(args.rbegin(), args.rend()));
        checkRanges(cli, raw);
        // Inside the try because resolve reads the settings file and the script, whose errors are
        // caught below.
        return {resolve(cli, raw, declared), 0};
    } catch (const CLI::Success& done) {
        // --help and --version end the parse this way, with status 0. CLI::Success derives from
        // CLI::ParseError, so this handler has to come first.
        return {std::nullopt, cli.exit(done, out, err)};
    } catch (const CLI::ParseError& error) {
        // Takes CLI11's own errors and the ValidationErrors of checkRanges alike.
        err << ProgramName << ": " << error.what() << "\nRun with --help for more information.\n";
    } catch (const platform::SettingsError& error) {
        err << ProgramName << ": " << error.what() << '\n';
    } catch (const platform::ScriptError& error) {
        err << ProgramName << ": " << error.what() << '\n';
    }
    // Reached only after one of the three error handlers above.
    return {std::nullopt, UsageExitCode};
}

}  // namespace app
