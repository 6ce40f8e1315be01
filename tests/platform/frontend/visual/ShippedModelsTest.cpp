// The models the game ships, and the ones its scenes name, read without a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/frontend/visual/Model.h"
#include "platform/frontend/visual/ModelLibrary.h"

namespace {

namespace fs = std::filesystem;
// The macro must be a string literal, since it is joined to "/models" at compile time.
const fs::path Models = CS_TEST_ASSETS_DIR "/models";

// The comparison minds case, so a file ending in .GLB is passed over.
bool isModelFile(const fs::path& path) { return path.extension() == ".glb" || path.extension() == ".gltf"; }

// Every "model" a ModelRenderer of a shipped scene file names.
std::set<std::string> modelsTheScenesName() {
    std::set<std::string> named;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& value) {
        if (value.is_object() && value.value("type", "") == "ModelRenderer" && value.contains("model"))
            named.insert(value["model"].get<std::string>());
        // Goes into arrays and objects alike, so renderers of nested children are found at any
        // depth.
        if (value.is_structured())
            for (const auto& member : value) visit(member);
    };
    for (const auto& entry : fs::recursive_directory_iterator(CS_TEST_ASSETS_DIR "/scenes"))
        if (entry.path().extension() == ".json") visit(nlohmann::json::parse(std::ifstream(entry.path())));
    return named;
}

TEST(ShippedModels, EveryModelFileAndEveryModelTheScenesNameLoads) {
    // Starts from the names in the scenes, so one without a file fails to load instead of going
    // unnoticed. Files are added by relative path with forward slashes, and the set merges a model
    // found both ways.
    std::set<std::string> models = modelsTheScenesName();
    if (fs::is_directory(Models))
        for (const auto& entry : fs::recursive_directory_iterator(Models))
            if (isModelFile(entry.path())) models.insert(fs::relative(entry.path(), Models).generic_string());
    if (models.empty()) GTEST_SKIP() << "the game ships no models yet";
    platform::ModelLibrary library(Models.string());
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        // Caught per model, so one bad file does not keep the rest from being tried.
        try {
            EXPECT_FALSE(library.load(model)->nodes.empty());
        } catch (const platform::ModelError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
