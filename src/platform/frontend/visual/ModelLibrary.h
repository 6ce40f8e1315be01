#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct Model;

// The models of one folder (the game's assets/models), each read once per run and shared by
// every object made from it. Kept in the engine's assets under `AssetName`.
class ModelLibrary {
public:
    static constexpr std::string_view AssetName = "models";

    explicit ModelLibrary(std::string folder);
    ~ModelLibrary();

    // `name` is a path inside the folder ("trucks/dump.glb"); an absolute one, or one with a
    // ".." part, is refused. Throws ModelError naming the file.
    std::shared_ptr<const Model> load(std::string_view name);

private:
    std::string folder_;
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> loaded_;
};

}  // namespace platform
