#pragma once

namespace platform {

class TypeRegistry;

// Registers the engine's own components (physics, camera, ...) for scene data.
void registerPlatformTypes(TypeRegistry& registry);

}  // namespace platform
