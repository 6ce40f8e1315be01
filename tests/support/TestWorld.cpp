/*
 * Gives each test a private engine, set up by the same install call as the app, plus a scratch
 * directory for its scenes and preferences. Time moves only when a test steps the engine, so taps
 * and timed runs are built from whole frames. Log lines flow from the engine's sink into one list,
 * which the error, count and text queries then search. Much of the rest forwards to the engine, so
 * that tests can work without including its header.
 */
#include "support/TestWorld.h"

#include <fstream>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/audio/SoundLibrary.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/services/input/Input.h"

namespace testing_support {

TempDir::TempDir() {
    std::random_device random;
    // Two random draws make a name clash unlikely, which matters because create_directories
    // accepts a directory that already exists.
    path_ = std::filesystem::temp_directory_path() / ("cs-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the test program.
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& text) const {
    const auto target = path_ / name;
    std::filesystem::create_directories(target.parent_path());
    // Replaces any earlier content. Binary mode keeps line endings exactly as given.
    std::ofstream(target, std::ios::binary) << text;
}

platform::Settings gameSettings() {
    platform::Engine engine;
    app::install(engine);
    // Returned by value, so the settings outlive the local engine.
    return engine.settings();
}

TestWorld::TestWorld() : engine_(std::make_unique<platform::Engine>()) {
    // Added before the install so that messages logged during it are captured too.
    engine_->log().addSink([this](const std::string& line) { lines_.push_back(line); });
    app::install(*engine_);
    platform::loadSoundLibrary(engine_->assets(), CS_TEST_ASSETS_DIR "/sounds");
}

// Defined where Engine is a complete type, as unique_ptr needs to delete it. Members go in reverse
// order, so the engine is destroyed before dir_ removes its files.
TestWorld::~TestWorld() = default;

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step(frameTime);
}

void TestWorld::stepFrame(double realDeltaSeconds) { engine_->step(realDeltaSeconds); }

bool TestWorld::tap(const std::string& path) {
    const platform::SceneObject* object = find(path);
    if (!object) return false;
    // Read once, before any step: the release lands where the press did even if the press moves or
    // destroys the object.
    const glm::vec2 centre = platform::RectTransform::screenRectOf(*object).center();
    auto& input = system<platform::Input>();
    input.pointerDown(centre);
    // Without a frame here, press and release would reach the engine in the same step.
    step();
    input.pointerUp(centre);
    step();
    return true;
}

void TestWorld::run(double seconds) {
    // The small slack absorbs rounding in the summed frame times: 0.5 seconds should take 30
    // frames, not a 31st because the sum fell just short.
    const double end = engine_->clock().realtimeSinceStartup() + seconds - 1e-9;
    while (engine_->clock().realtimeSinceStartup() < end) step();
}

void TestWorld::writeScene(const std::string& name, const std::string& json) {
    dir_.write("scenes/" + name + ".json", json);
    // Rewriting a scene keeps its place: writing A, B, A lists A, B.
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
    // Counts lines, not occurrences: a line holding the text twice adds one.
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

platform::SceneObject* TestWorld::find(std::string_view nameOrPath) const { return engine_->find(nameOrPath); }

platform::Component* TestWorld::findComponentWhere(
    const std::function<bool(const platform::Component&)>& matches) const {
    return engine_->findComponentWhere(matches);
}

void TestWorld::forEachObject(const std::function<bool(platform::SceneObject&)>& visitor) const {
    engine_->forEachObject(visitor);
}

platform::SceneObject& TestWorld::createObject(std::string name, platform::Transform* parent) {
    return engine_->createObject(std::move(name), parent);
}

void TestWorld::destroy(platform::SceneObject& object) { engine_->destroy(object); }
void TestWorld::destroy(platform::Component& component) { engine_->destroy(component); }
void TestWorld::dontDestroyOnLoad(platform::SceneObject& object) { engine_->dontDestroyOnLoad(object); }
platform::Scene& TestWorld::activeScene() { return engine_->activeScene(); }
platform::Scene& TestWorld::persistentScene() { return engine_->persistentScene(); }
const platform::EngineSystems& TestWorld::systems() const { return engine_->systems(); }
void TestWorld::addEngineSystem(std::unique_ptr<platform::EngineSystem> system) { engine_->addSystem(std::move(system)); }
platform::SceneManager& TestWorld::scenes() { return engine_->scenes(); }
platform::Assets& TestWorld::assets() { return engine_->assets(); }
platform::GameClock& TestWorld::clock() { return engine_->clock(); }
platform::Log& TestWorld::log() { return engine_->log(); }
platform::Scheduler& TestWorld::scheduler() { return engine_->scheduler(); }
platform::TypeRegistry& TestWorld::types() { return engine_->types(); }
platform::Device& TestWorld::device() { return engine_->device(); }
platform::PreferenceStore& TestWorld::prefs() { return engine_->prefs(); }
void TestWorld::setPrefs(std::shared_ptr<platform::PreferenceStore> store) { engine_->setPrefs(std::move(store)); }
platform::Settings& TestWorld::settings() { return engine_->settings(); }
void TestWorld::setSettings(const platform::Settings& settings) { engine_->setSettings(settings); }
bool TestWorld::quitRequested() const { return engine_->quitRequested(); }

}  // namespace testing_support
