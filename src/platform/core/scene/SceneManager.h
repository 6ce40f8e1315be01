#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine/EngineSystem.h"

namespace platform {

class Engine;
class SceneCompiler;
struct SceneBlueprint;

// An asynchronous scene load, observed over several frames. Progress runs from 0 to 0.9 while
// the scene file is read and checked, holds at 0.9 while activation is held back, and is 1
// once the scene is live.
class AsyncSceneLoad {
public:
    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // A load whose scene data is faulty ends done and failed; the current scene stays.
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;

    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::unique_ptr<SceneCompiler> compiler_;
    std::shared_ptr<const SceneBlueprint> blueprint_;
};

// Scenes are JSON files "<directory>/<name>.json"; "build.json" there lists the scene names in
// build order (index 0 opens first). Loads replace the active scene at the end of the frame;
// objects marked to survive loads stay.
class SceneManager : public EngineSystem {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Reads "<directory>/build.json". Throws std::runtime_error naming the file on faults.
    void useBuild(const std::string& directory);
    const std::vector<std::string>& buildScenes() const { return buildScenes_; }
    const std::string& directory() const { return directory_; }
    int buildIndexOf(std::string_view name) const;

    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncSceneLoad> loadSceneAsync(std::string_view name);
    // Loads and activates at once, outside the frame (start-up, tests). False after logging
    // the error when the scene is unknown or its data is faulty.
    bool loadNow(std::string_view name);

    // Forgets the checked scene files, so the next load reads its file again.
    void clearCache() { cache_.clear(); }

    // The late point of the frame: requested loads are applied.
    void lateWork() override;

private:
    struct Request {
        std::string name;
    };

    // A checked scene file is kept until it or a library it uses changes: levels are reloaded often.
    struct FileStamp {
        std::string path;
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct CachedBlueprint {
        std::vector<FileStamp> files;
        std::shared_ptr<const SceneBlueprint> blueprint;
    };
    static std::optional<FileStamp> stampOf(const std::string& path);
    std::shared_ptr<const SceneBlueprint> cached(const std::string& path) const;
    void remember(const std::string& path, std::shared_ptr<const SceneBlueprint> blueprint);

    bool activate(const std::string& name, const SceneBlueprint& blueprint);
    std::string pathOf(std::string_view name) const;
    bool checkKnown(std::string_view name);
    void advance(AsyncSceneLoad& load);

    Engine& engine_;
    std::string directory_;
    std::vector<std::string> buildScenes_;
    std::vector<Request> requests_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
    std::map<std::string, CachedBlueprint> cache_;
};

}  // namespace platform
