/*
 * Takes the type registry and leaves it as it is.
 */
#include "ads/native/NativeTypes.h"

#include "platform/core/TypeRegistry.h"

namespace ads {

void addNativeTypes(platform::TypeRegistry& types) {
    (void)types;
}

}  // namespace ads
