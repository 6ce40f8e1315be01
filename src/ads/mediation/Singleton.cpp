/*
 * Runs the singleton search here, so the templates' header needs no engine include.
 */
#include "ads/mediation/Singleton.h"

#include "platform/core/engine/Engine.h"

namespace ads {

platform::Component* findActiveComponent(const std::function<bool(const platform::Component&)>& matches) {
    return platform::Engine::current().findComponentWhere(matches);
}

}  // namespace ads
