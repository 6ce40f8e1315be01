#pragma once

namespace platform {
class TypeRegistry;
}

namespace ads {

// The mediation singleton, server ad settings and the ad test screens.
void addMediationTypes(platform::TypeRegistry& types);

}  // namespace ads
