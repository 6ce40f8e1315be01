#pragma once

#include "ads/promo/CrossPromo.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"

namespace ads {

// Writes the promotion panel's state to the log on request, so scripted runs can check that
// the feed came in and the panel showed.
class PromoReport : public platform::Behaviour {
public:
    platform::Handle<CrossPromo> promo;

    // "promo panel: shown|hidden, title '<text>', picture <w>x<h>|none, sorting order <n>".
    void LogPanel();

    static void describe(platform::TypeBuilder<PromoReport>& type);
};

}  // namespace ads
