#pragma once

namespace platform {
class TypeRegistry;
}

namespace ads {

// The native-ad panels, their requesters and the custom template ad.
void addNativeTypes(platform::TypeRegistry& types);

}  // namespace ads
