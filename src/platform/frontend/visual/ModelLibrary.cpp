#include "platform/frontend/visual/ModelLibrary.h"

#include <filesystem>

#include "platform/frontend/visual/Model.h"

namespace platform {

ModelLibrary::ModelLibrary(std::string folder) : folder_(std::move(folder)) {}

ModelLibrary::~ModelLibrary() = default;

std::shared_ptr<const Model> ModelLibrary::load(std::string_view name) {
    if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
    const std::filesystem::path relative(name);
    bool climbs = false;
    for (const auto& part : relative) climbs = climbs || part == "..";
    if (name.empty() || relative.is_absolute() || climbs)
        throw ModelError("model \"" + std::string(name) + "\": expected a path inside " + folder_ +
                         ", without \"..\"");
    auto model = std::make_shared<const Model>(Model::load((std::filesystem::path(folder_) / relative).string()));
    return loaded_.emplace(std::string(name), std::move(model)).first->second;
}

}  // namespace platform
