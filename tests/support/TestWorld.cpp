#include "support/TestWorld.h"

#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/audio/SoundLibrary.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/core/scene/SceneManager.h"

namespace testing_support {

TempDir::TempDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("cs-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& text) const {
    const auto target = path_ / name;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << text;
}

platform::Settings gameSettings() {
    platform::Engine engine;
    app::install(engine);
    return engine.settings();
}

TestWorld::TestWorld() : engine_(std::make_unique<platform::Engine>()) {
    engine_->log().addSink([this](const std::string& line) { lines_.push_back(line); });
    app::install(*engine_);
    platform::loadSoundLibrary(engine_->assets(), CS_TEST_ASSETS_DIR "/sounds");
}

TestWorld::~TestWorld() = default;

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step(frameTime);
}

void TestWorld::run(double seconds) {
    const double end = engine_->clock().realtimeSinceStartup() + seconds - 1e-9;
    while (engine_->clock().realtimeSinceStartup() < end) step();
}

void TestWorld::writeScene(const std::string& name, const std::string& json) {
    dir_.write("scenes/" + name + ".json", json);
    if (std::find(scenes_.begin(), scenes_.end(), name) == scenes_.end()) scenes_.push_back(name);
    dir_.write("scenes/build.json", nlohmann::json{{"scenes", scenes_}}.dump());
    engine_->scenes().useBuild(dir_.file("scenes"));
}

std::vector<std::string> TestWorld::errors() const {
    std::vector<std::string> result;
    for (const auto& line : lines_)
        if (line.find("] error: ") != std::string::npos) result.push_back(line);
    return result;
}

bool TestWorld::logged(const std::string& text) const { return count(text) > 0; }

int TestWorld::count(const std::string& text) const {
    int matches = 0;
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) ++matches;
    return matches;
}

std::string TestWorld::logText() const {
    std::string text;
    for (const auto& line : lines_) text += line + "\n";
    return text;
}

void TestWorld::usePrefs() { engine_->setPrefs(platform::PreferenceStore::open(dir_.file("prefs.sqlite"), engine_->log())); }

}  // namespace testing_support
