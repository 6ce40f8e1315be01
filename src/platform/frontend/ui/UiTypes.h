#pragma once

namespace platform {

class TypeRegistry;

// The UI widgets under their scene-data names.
void registerUiTypes(TypeRegistry& registry);

}  // namespace platform
