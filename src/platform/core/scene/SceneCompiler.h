#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/scene/SceneBlueprint.h"

namespace platform {

class Assets;
class TypeRegistry;

// A fault in scene data. The message names the file, the object path, the component and the
// field, as far as they apply.
class SceneDataError : public std::runtime_error {
public:
    explicit SceneDataError(const std::string& what) : std::runtime_error(what) {}
};

// Reads and checks a scene file in slices, so an asynchronous load spreads over frames:
// reading, parsing, laying out the objects, then their fields a batch at a time.
class SceneCompiler {
public:
    SceneCompiler(std::string sceneName, std::string file, const TypeRegistry& types, const Assets& assets);
    ~SceneCompiler();

    // Does the next slice and returns the progress (0 to 1). Throws SceneDataError.
    float advance();
    bool finished() const;
    std::unique_ptr<SceneBlueprint> take();

    // Compiles a whole file at once.
    static std::unique_ptr<SceneBlueprint> compile(std::string sceneName, std::string file, const TypeRegistry& types,
                                                   const Assets& assets);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
