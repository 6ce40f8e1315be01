#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine/Fwd.h"
#include "platform/core/settings/Settings.h"

namespace testing_support {

// A unique directory under the system temp directory, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// The game's settings keys with their defaults, as the application's installs declare them.
// Makes an engine of its own for the installs: call it where no other engine exists.
platform::Settings gameSettings();

// A headless engine stepped with a fixed frame time, with its log captured, set up as the game
// sets itself up (platform, ad layer, game, the app's settings). Scenes come from a temp directory that tests fill with writeScene.
class TestWorld {
public:
    static constexpr double frameTime = 1.0 / 60.0;

    TestWorld();
    ~TestWorld();

    platform::Engine& engine() { return *engine_; }
    void step(int frames = 1);
    // Steps until `seconds` of real (unscaled) run time have passed.
    void run(double seconds);

    // Writes "<name>.json" and lists the scene in the build (in the order written).
    void writeScene(const std::string& name, const std::string& json);
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> errors() const;
    bool logged(const std::string& text) const;
    int count(const std::string& text) const;
    std::string logText() const;
    // A preference store in the temp directory.
    void usePrefs();
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    std::unique_ptr<platform::Engine> engine_;
    std::vector<std::string> scenes_;
    std::vector<std::string> lines_;
};

}  // namespace testing_support
