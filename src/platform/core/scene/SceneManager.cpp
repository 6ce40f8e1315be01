/*
 * Loads scenes by name, whole or a slice at a time, and makes them the engine's active scene.
 * useBuild sets which names may be loaded and the directory they are read from, so it has to
 * succeed before a load can. loadScene and loadSceneAsync queue work that lateWork carries out,
 * while loadNow does its work within the call. Both routes share the cache of compiled blueprints
 * and end in activate.
 */
#include "platform/core/scene/SceneManager.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/engine/Engine.h"
#include "platform/core/scene/SceneBlueprint.h"
#include "platform/core/scene/SceneCompiler.h"
#include "platform/core/settings/JsonText.h"

namespace platform {
namespace {

// The share of an asynchronous load's progress that reading and checking the file takes;
// the rest is activation.
constexpr float compileShare = 0.9f;

// A value of a shape no check foresaw: still one line naming the file, never a crash.
std::string unexpectedData(const std::string& file, const nlohmann::json::exception& error) {
    return file + ": unexpected value in the scene data (" + describeJsonError(error) + ")";
}

}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() = default;

// Fills a local list and assigns the members last, so a build list that is refused with an
// exception leaves the previous build in use.
void SceneManager::useBuild(const std::string& directory) {
    const std::string file = directory + "/build.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot read the build list");
    nlohmann::json build;
    try {
        build = parseJsonText(std::string(std::istreambuf_iterator<char>(in), {}));
    } catch (const JsonTextError& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
    // The order matters: is_object comes first because looking up a key in JSON that isn't an
    // object throws a JSON exception instead of this message.
    if (!build.is_object() || !build.contains("scenes") || !build["scenes"].is_array() || build["scenes"].empty())
        throw std::runtime_error(file + ": expected {\"scenes\": [\"first scene\", ...]}");
    std::vector<std::string> scenes;
    for (const auto& name : build["scenes"]) {
        if (!name.is_string() || name.get<std::string>().empty())
            throw std::runtime_error(file + ": scene names must be non-empty strings, got " + describeJson(name));
        // Names must be unique because buildIndexOf returns the first match, so a second entry's
        // index could never be found by name.
        if (std::find(scenes.begin(), scenes.end(), name.get<std::string>()) != scenes.end())
            throw std::runtime_error(file + ": scene " + shortJson(name) + " is listed twice");
        scenes.push_back(name.get<std::string>());
    }
    directory_ = directory;
    buildScenes_ = std::move(scenes);
}

// The index is the position in the build list, or -1 for an unlisted name: with "menu" and "level"
// listed, "level" gives 1.
int SceneManager::buildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < buildScenes_.size(); ++i)
        if (buildScenes_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::pathOf(std::string_view name) const { return directory_ + "/" + std::string(name) + ".json"; }

bool SceneManager::checkKnown(std::string_view name) {
    if (buildIndexOf(name) >= 0) return true;
    engine_.log().error("Scene \"" + std::string(name) + "\" couldn't be loaded because it is not in the build");
    return false;
}

// The name isn't checked here; an unknown one is logged when lateWork reaches the request.
void SceneManager::loadScene(std::string_view name) { requests_.push_back({std::string(name)}); }

void SceneManager::loadScene(int buildIndex) {
    // With three scenes, 0 to 2 pass. Negative values must be turned away before the cast to
    // size_t, which would make them huge.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
        engine_.log().error("Scene with build index " + std::to_string(buildIndex) +
                            " couldn't be loaded: the build has " + std::to_string(buildScenes_.size()) + " scenes");
        return;
    }
    loadScene(buildScenes_[static_cast<size_t>(buildIndex)]);
}

// An unknown name returns a handle already marked done and failed, which is never queued. A cache
// hit needs no compiler and starts at 0.9, with only activation left.
std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->sceneName_ = std::string(name);
    if (!checkKnown(name)) {
        load->done_ = load->failed_ = true;
        return load;
    }
    load->blueprint_ = cached(pathOf(name));
    if (load->blueprint_)
        load->progress_ = compileShare;
    else
        load->compiler_ = std::make_unique<SceneCompiler>(load->sceneName_, pathOf(name), engine_.types(), engine_.assets());
    asyncLoads_.push_back(load);
    return load;
}

bool SceneManager::loadNow(std::string_view name) {
    if (!checkKnown(name)) return false;
    try {
        const std::string path = pathOf(name);
        std::shared_ptr<const SceneBlueprint> blueprint = cached(path);
        if (!blueprint) {
            blueprint = SceneCompiler::compile(std::string(name), path, engine_.types(), engine_.assets());
            remember(path, blueprint);
        }
        return activate(std::string(name), *blueprint);
    } catch (const SceneDataError& error) {
        engine_.log().error(error.what());
        return false;
    } catch (const nlohmann::json::exception& error) {
        engine_.log().error(unexpectedData(pathOf(name), error));
        return false;
    }
}

void SceneManager::lateWork() {
    // Iterates over a copy, since a load started during an activation would grow asyncLoads_ and
    // invalidate the loop's iterators. Such a load gets its first slice in the next call.
    const auto loads = asyncLoads_;
    for (const auto& load : loads) advance(*load);
    std::erase_if(asyncLoads_, [](const auto& load) { return load->done_; });

    // Taken out before running, so a loadScene call made while these load waits for the next
    // lateWork instead of extending this loop. Requests run in order, after the asynchronous
    // loads, so the last to succeed stays active.
    const auto requests = std::move(requests_);
    requests_.clear();
    for (const Request& request : requests) loadNow(request.name);
}

void SceneManager::advance(AsyncSceneLoad& load) {
    if (!load.blueprint_) {
        try {
            // Scales the compiler's own progress into the first 0.9: half compiled shows as 0.45.
            load.progress_ = compileShare * load.compiler_->advance();
            if (!load.compiler_->finished()) return;
            load.blueprint_ = load.compiler_->take();
            load.compiler_.reset();
            remember(pathOf(load.sceneName_), load.blueprint_);
            load.progress_ = compileShare;
        } catch (const SceneDataError& error) {
            engine_.log().error(error.what());
            load.done_ = load.failed_ = true;
            return;
        } catch (const nlohmann::json::exception& error) {
            engine_.log().error(unexpectedData(pathOf(load.sceneName_), error));
            load.done_ = load.failed_ = true;
            return;
        }
    }
    // A held load stays in asyncLoads_ at 0.9 and comes back here on each lateWork until
    // activation is allowed.
    if (!load.allowSceneActivation) return;
    activate(load.sceneName_, *load.blueprint_);
    // Gives up this share of the blueprint, as callers may keep the handle long after the load is
    // done.
    load.blueprint_.reset();
    load.progress_ = 1;
    load.done_ = true;
}

// The error_code overloads report failure without throwing, so a missing file gives nullopt.
std::optional<SceneManager::FileStamp> SceneManager::stampOf(const std::string& path) {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return FileStamp{path, modified, size};
}

std::shared_ptr<const SceneBlueprint> SceneManager::cached(const std::string& path) const {
    const auto found = cache_.find(path);
    if (found == cache_.end()) return nullptr;
    for (const FileStamp& file : found->second.files)
        if (stampOf(file.path) != file) return nullptr;
    return found->second.blueprint;
}

void SceneManager::remember(const std::string& path, std::shared_ptr<const SceneBlueprint> blueprint) {
    CachedBlueprint entry{{}, blueprint};
    std::vector<std::string> files{path};
    // A blueprint also depends on its library files, so a change to one of them must force a new
    // compile just as a change to the scene file does.
    files.insert(files.end(), blueprint->libraries.begin(), blueprint->libraries.end());
    for (const std::string& file : files) {
        auto stamp = stampOf(file);
        if (!stamp) return;  // read afresh next time
        entry.files.push_back(std::move(*stamp));
    }
    cache_[path] = std::move(entry);
}

bool SceneManager::activate(const std::string& name, const SceneBlueprint& blueprint) {
    auto scene = engine_.beginScene(name, buildIndexOf(name));
    instantiate(blueprint, engine_, *scene);
    // Taken before the move, after which scene can no longer be used to reach the object. If
    // instantiate throws, replaceActiveScene is never reached.
    Scene& arriving = *scene;
    engine_.replaceActiveScene(std::move(scene));
    engine_.log().info("Scene loaded: " + name);
    engine_.goLive(arriving);
    return true;
}

}  // namespace platform
