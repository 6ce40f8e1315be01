#include "app/App.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/FramePacing.h"
#include "app/ScriptRecorder.h"
#include "app/ScriptVerbs.h"
#include "ads/Install.h"
#include "game/Install.h"
#include "game/flow/PlayerSettings.h"
#include "platform/frontend/install/Install.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/EnumNames.h"
#include "platform/services/device/Device.h"
#include "platform/services/input/Input.h"
#include "platform/services/net/FeedServer.h"
#include "platform/services/net/Http.h"
#include "platform/services/prefs/DataDirectory.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/frontend/visual/Material.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/settings/Settings.h"

namespace app {

namespace {

constexpr const char* AppName = "construction-site";
constexpr int FailureExitCode = 1;
constexpr double PacedFrameTime = 1.0 / 60;
// Summed frame times fall a hair short: 240 frames of 1/60 s must reach 4 s.
constexpr double RunTimeTolerance = 1e-9;

// Headless: a fixed frame time and no waiting, so runs are deterministic. Otherwise a frame
// lasts at least 1 / `frameCap` s (0: as fast as the display lets it go), and each frame time
// is the real time that passed, or the fixed one while recording, so a headless run replays
// the recording frame for frame.
class FrameClock {
public:
    FrameClock(bool headless, bool recording, double fixedFrameTime)
        : paced_(!headless), fixedStep_(headless || recording),
          frameTime_(fixedStep_ ? fixedFrameTime : PacedFrameTime) {}

    double runTime() const { return runTime_; }
    double frameTime() const { return frameTime_; }
    long long frames() const { return frames_; }

    void frameDone(int frameCap) {
        ++frames_;
        if (paced_ && frameCap > 0)
            std::this_thread::sleep_until(
                last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / frameCap)));
        const auto now = Clock::now();
        if (fixedStep_) {
            runTime_ = static_cast<double>(frames_) * frameTime_;
        } else {
            frameTime_ = std::chrono::duration<double>(now - last_).count();
            runTime_ = std::chrono::duration<double>(now - start_).count();
        }
        last_ = now;
    }

private:
    using Clock = std::chrono::steady_clock;

    bool paced_;
    bool fixedStep_;
    double frameTime_;
    double runTime_ = 0;
    long long frames_ = 0;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_ = start_;
};

void declareSettings(platform::Settings& settings) {
    settings.declare({
        {"app.packageIdentifier", "com.tavren.constructionsite", {}},
        {"app.developmentBuild", false, {}},
        {"app.platform", "android", {"android", "ios", "other"}},
        // Empty: the user's data directory.
        {"prefs.path", "", {}},
        // Empty: the assets folder of the build.
        {"assets.path", "", {}},
        // Empty: standard output only.
        {"log.file", "", {}},
    });
    FramePacing::declareSettings(settings);
}

std::string assetsDirectory(const platform::Settings& settings) {
    const std::string& configured = settings.getString("assets.path");
    return configured.empty() ? CS_DEFAULT_ASSETS_DIR : configured;
}

std::string preferencePath(const platform::Settings& settings) {
    const std::string& configured = settings.getString("prefs.path");
    return configured.empty() ? platform::defaultPreferencePath(AppName) : configured;
}

platform::Device::Identity identity(const platform::Settings& settings) {
    // Settings admits only the names of PlatformKind's entry table.
    return {settings.getString("app.packageIdentifier"), settings.getBool("app.developmentBuild"),
            *platform::parseEnum<platform::PlatformKind>(settings.getString("app.platform"))};
}

// Each owner in turn takes its settings and loads its data files; the saved progress is open
// before the game reads the player's choices from it.
void configure(platform::Engine& engine, const platform::Settings& settings) {
    engine.setSettings(settings);
    engine.log().setEchoToStdout(true);
    try {
        if (const std::string& file = settings.getString("log.file"); !file.empty()) engine.log().openFile(file);
        platform::configure(engine, assetsDirectory(settings), AppName);
    } catch (const std::runtime_error& error) {
        throw StartError(error.what(), UsageExitCode);
    }
    engine.device().setIdentity(identity(settings));
    engine.setPrefs(platform::PreferenceStore::open(preferencePath(settings), engine.log()));
    game::configure(engine);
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

// The embedded feed server, when the settings ask for it and the feeds host is ours; a port
// that is taken costs the feeds, not the game. On port 0 it takes a free one, which becomes the
// feeds host, so any number of copies of the game each serve their own feeds.
std::unique_ptr<platform::FeedServer> startFeedServer(platform::Engine& engine, platform::Settings& settings) {
    const auto port = platform::FeedServer::loopbackPort(settings.getString("feeds.host"));
    if (!settings.getBool("feeds.embeddedServer") || !port) return nullptr;
    const std::string& configured = settings.getString("feeds.directory");
    auto server = std::make_unique<platform::FeedServer>(configured.empty() ? assetsDirectory(settings) + "/feeds"
                                                                            : configured);
    try {
        const int bound = server->start(*port);
        if (*port == 0) {
            settings.set("feeds.host=http://127.0.0.1:" + std::to_string(bound));
            engine.setSettings(settings);
        }
    } catch (const platform::FeedServerError& error) {
        engine.log().error(std::string("feed server: ") + error.what());
        return nullptr;
    }
    return server;
}

bool finished(platform::Engine& engine, const Options& options, const FrameClock& clock) {
    return engine.quitRequested() || (options.frames && clock.frames() >= *options.frames) ||
           (options.seconds && clock.runTime() >= *options.seconds - RunTimeTolerance);
}

// Each frame: the window's events, the script events due at the current run time, then the
// engine's frame. The frames run.
long long play(platform::Engine& engine, Options& options, WindowedFrames* windowed, ScriptRecorder* recorder) {
    FrameClock clock(options.headless, recorder != nullptr, options.fixedFrameTime);
    for (;;) {
        if (recorder) recorder->setTime(clock.runTime());
        if (windowed) windowed->beginFrame();
        for (const auto& event : options.script.pollDue(clock.runTime()))
            runScriptEvent(engine, event, options.script.sourceName() + ":" + std::to_string(event.line));
        if (finished(engine, options, clock)) {
            if (recorder) recorder->finish();
            return clock.frames();
        }
        engine.step(clock.frameTime());
        clock.frameDone(windowed ? windowed->frameCap() : 0);
    }
}

// The engine is made before the command line is read: its installs declare the settings keys
// that the settings file and --set are checked against.
int runEngine(const std::vector<std::string>& args, const WindowOpener& windows) {
    // Held from before the engine: the window's GL context outlives the renderer's GL objects,
    // and the feed server stops after the engine's HTTP client has closed its connections
    // instead of waiting out their keep-alive.
    std::unique_ptr<WindowHost> window;
    std::unique_ptr<platform::FeedServer> feedServer;
    platform::Engine engine;
    app::install(engine);
    ParsedCommandLine parsed = parseCommandLine(args, engine.settings(), std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    Options& options = *parsed.options;
    // Asked for before the run starts: a program that cannot draw hands the run over. The window
    // opens once the saved progress can say whether it multisamples.
    if (!options.headless) window = windows(options);
    configure(engine, options.settings);
    const game::PlayerSettings choices = game::PlayerSettings::read(engine.settings(), engine.prefs());
    if (window) window->open(options, choices);
    engine.system<platform::Http>().setWaitForTransfers(options.headless);
    std::unique_ptr<WindowedFrames> windowed;
    if (window) windowed = window->start(engine, options, choices);
    // A headless run lays out its UI and reads pointer positions for the size a window would have.
    if (!window) engine.device().setScreenSize(options.width, options.height);
    // Before the first scene, whose behaviours make their feed addresses from the host.
    feedServer = startFeedServer(engine, options.settings);
    const std::string scene = firstScene(engine.scenes(), options.scene);
    if (!engine.scenes().loadNow(scene))
        throw StartError("the scene '" + scene + "' could not be loaded (see the log)", FailureExitCode);
    std::unique_ptr<ScriptRecorder> recorder;
    if (!options.recordFile.empty()) {
        try {
            recorder = std::make_unique<ScriptRecorder>(
                options.recordFile,
                ScriptRecorder::replayFlags(scene, options.fixedFrameTime, engine.device().screenWidth(),
                                            engine.device().screenHeight()),
                engine.log());
        } catch (const std::runtime_error& error) {
            throw StartError(std::string("--record: ") + error.what(), UsageExitCode);
        }
        engine.system<platform::Input>().setRecorder(recorder.get());
    }
    const long long frames = play(engine, options, windowed.get(), recorder.get());
    engine.system<platform::Input>().setRecorder(nullptr);
    if (windowed && !windowed->finish(frames)) return FailureExitCode;
    // Recording was what the run was for.
    if (recorder && recorder->failed()) return FailureExitCode;
    return 0;
}

}  // namespace

void install(platform::Engine& engine) {
    platform::install(engine);
    ads::install(engine);
    game::install(engine);
    declareSettings(engine.settings());
}

int run(const std::vector<std::string>& args, const WindowOpener& windows) {
    try {
        return runEngine(args, windows);
    } catch (const StartError& error) {
        std::cerr << AppName << ": " << error.what() << '\n';
        return error.exitCode;
    } catch (const std::exception& error) {
        std::cerr << AppName << ": fatal error: " << error.what() << '\n';
        return FailureExitCode;
    }
}

}  // namespace app
