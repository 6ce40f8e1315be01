/*
 * Condenses the state of the panel that promo points to into one log line, read afresh at each
 * call.
 */
#include "ads/promo/PromoReport.h"

#include <string>

#include "platform/services/image/Texture.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/CanvasGroup.h"

namespace ads {

void PromoReport::LogPanel() {
    const CrossPromo& panel = promo.require();
    const platform::Canvas* canvas = platform::Canvas::of(panel.sceneObject());
    // Only an alpha of exactly 1 counts: an enabled canvas at 0.5 is still reported as hidden.
    const bool shown = canvas && canvas->enabled() && platform::CanvasGroup::alphaAt(panel.sceneObject()) == 1;
    // The conditional yields a temporary, which the const reference keeps alive until LogPanel
    // returns.
    const auto& picture = panel.imgPromo512 ? panel.imgPromo512->texture : nullptr;
    log().info(std::string("promo panel: ") + (shown ? "shown" : "hidden") + ", title '" +
               (panel.txtTitle ? panel.txtTitle->text : "") + "', picture " +
               (picture ? std::to_string(picture->width()) + "x" + std::to_string(picture->height()) : "none") +
               ", sorting order " + (canvas ? std::to_string(canvas->sortingOrder) : "none"));
}

void PromoReport::describe(platform::TypeBuilder<PromoReport>& type) {
    type.field("promo", &PromoReport::promo).method("LogPanel", &PromoReport::LogPanel);
}

}  // namespace ads
