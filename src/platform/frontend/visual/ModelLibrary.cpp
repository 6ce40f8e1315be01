/*
 * Checks a model's name, reduces it to one spelling and answers from a map kept for the library's
 * life, so only the first successful request for a file reads it and later ones share the same
 * pointer.
 */
#include "platform/frontend/visual/ModelLibrary.h"

#include <filesystem>

#include "platform/frontend/visual/Model.h"

namespace platform {

ModelLibrary::ModelLibrary(std::string folder) : folder_(std::move(folder)) {}

ModelLibrary::~ModelLibrary() = default;

std::shared_ptr<const Model> ModelLibrary::load(std::string_view name) {
    const std::filesystem::path relative(name);
    bool climbs = false;
    for (const auto& part : relative) climbs = climbs || part == "..";
    if (name.empty() || relative.is_absolute() || climbs)
        throw ModelError("model \"" + std::string(name) + "\": expected a path inside " + folder_ +
                         ", without \"..\"");
    // "./truck.glb" and "truck.glb" are one file, read once.
    const std::string key = relative.lexically_normal().generic_string();
    if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;
    // A load that throws stores nothing, so the next request for that name tries the file again.
    auto model = std::make_shared<const Model>(Model::load((std::filesystem::path(folder_) / key).string()));
    return loaded_.emplace(key, std::move(model)).first->second;
}

}  // namespace platform
