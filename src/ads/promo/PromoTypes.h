#pragma once

namespace platform {
class TypeRegistry;
}

namespace ads {

// The promotion interstitial and icon, and the typewriter texts.
void addPromoTypes(platform::TypeRegistry& types);

}  // namespace ads
