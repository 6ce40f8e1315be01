#include "app/App.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "app/ScriptVerbs.h"
#include "game/GameTypes.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"

namespace app {

namespace {

constexpr const char* AppName = "construction-site";
constexpr int FailureExitCode = 1;
constexpr double PacedFrameTime = 1.0 / 60;
// Summed frame times fall a hair short: 240 frames of 1/60 s must reach 4 s.
constexpr double RunTimeTolerance = 1e-9;

// A fault before the first frame, with the status to exit with.
class StartError : public std::runtime_error {
public:
    StartError(const std::string& what, int exitCode) : std::runtime_error(what), exitCode(exitCode) {}
    int exitCode;
};

// Headless: a fixed frame time and no waiting, so runs are deterministic. Otherwise frames are
// paced to real time and each frame time is the real time that passed.
class FrameClock {
public:
    FrameClock(bool headless, double fixedFrameTime)
        : paced_(!headless), frameTime_(headless ? fixedFrameTime : PacedFrameTime) {}

    double runTime() const { return runTime_; }
    double frameTime() const { return frameTime_; }
    long long frames() const { return frames_; }

    void frameDone() {
        ++frames_;
        if (!paced_) {
            runTime_ = static_cast<double>(frames_) * frameTime_;
            return;
        }
        std::this_thread::sleep_until(start_ + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(frames_ * PacedFrameTime)));
        const auto now = Clock::now();
        frameTime_ = std::chrono::duration<double>(now - last_).count();
        runTime_ = std::chrono::duration<double>(now - start_).count();
        last_ = now;
    }

private:
    using Clock = std::chrono::steady_clock;

    bool paced_;
    double frameTime_;
    double runTime_ = 0;
    long long frames_ = 0;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_ = start_;
};

std::string assetsDirectory(const platform::Settings& settings) {
    const std::string& configured = settings.getString("assets.path");
    return configured.empty() ? CS_DEFAULT_ASSETS_DIR : configured;
}

std::string preferencePath(const platform::Settings& settings) {
    const std::string& configured = settings.getString("prefs.path");
    return configured.empty() ? platform::defaultPreferencePath(AppName) : configured;
}

platform::Device::Identity identity(const platform::Settings& settings) {
    // Settings admits only the names parsePlatformKind knows.
    return {settings.getString("app.packageIdentifier"), settings.getBool("app.developmentBuild"),
            *platform::parsePlatformKind(settings.getString("app.platform"))};
}

// Log, device, saved progress, game types and the scene build, as the settings say.
void configure(platform::Engine& engine, const platform::Settings& settings) {
    engine.log().setEchoToStdout(true);
    try {
        if (const std::string& file = settings.getString("log.file"); !file.empty()) engine.log().openFile(file);
        engine.scenes().useBuild(assetsDirectory(settings) + "/scenes");
    } catch (const std::runtime_error& error) {
        throw StartError(error.what(), UsageExitCode);
    }
    engine.device().setIdentity(identity(settings));
    engine.setPrefs(platform::PreferenceStore::open(preferencePath(settings), engine.log()));
    game::registerGameTypes(engine.types());
}

std::string firstScene(const platform::SceneManager& scenes, const std::string& requested) {
    const auto& build = scenes.buildScenes();
    if (requested.empty()) {
        if (build.empty()) throw StartError("the scene build in '" + scenes.directory() + "' is empty", UsageExitCode);
        return build.front();
    }
    if (scenes.buildIndexOf(requested) >= 0) return requested;
    std::string known;
    for (const auto& name : build) known += (known.empty() ? "" : ", ") + name;
    throw StartError("--scene: unknown scene '" + requested + "' (scenes: " + known + ")", UsageExitCode);
}

bool finished(platform::Engine& engine, const Options& options, const FrameClock& clock) {
    return engine.quitRequested() || (options.frames && clock.frames() >= *options.frames) ||
           (options.seconds && clock.runTime() >= *options.seconds - RunTimeTolerance);
}

// Each frame: the script events due at the current run time, then the engine's frame.
void play(platform::Engine& engine, Options& options) {
    FrameClock clock(options.headless, options.fixedFrameTime);
    for (;;) {
        for (const auto& event : options.script.pollDue(clock.runTime()))
            runScriptEvent(engine, event, options.script.sourceName() + ":" + std::to_string(event.line));
        if (finished(engine, options, clock)) return;
        engine.step(clock.frameTime());
        clock.frameDone();
    }
}

int runEngine(Options& options) {
    platform::Engine engine;
    configure(engine, options.settings);
    if (!options.headless)
        engine.log().info("There is no window yet: running the frame loop paced to real time at 60 frames a second");
    const std::string scene = firstScene(engine.scenes(), options.scene);
    if (!engine.scenes().loadNow(scene))
        throw StartError("the scene '" + scene + "' could not be loaded (see the log)", FailureExitCode);
    play(engine, options);
    return 0;
}

}  // namespace

int run(const std::vector<std::string>& args) {
    ParsedCommandLine parsed = parseCommandLine(args, std::cout, std::cerr);
    return parsed.options ? run(std::move(*parsed.options)) : parsed.exitCode;
}

int run(Options options) {
    try {
        return runEngine(options);
    } catch (const StartError& error) {
        std::cerr << AppName << ": " << error.what() << '\n';
        return error.exitCode;
    } catch (const std::exception& error) {
        std::cerr << AppName << ": fatal error: " << error.what() << '\n';
        return FailureExitCode;
    }
}

}  // namespace app
