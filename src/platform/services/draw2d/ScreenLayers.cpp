/*
 * Keeps the painters sorted by place and runs them in that order on a cleared list, so what a
 * higher layer adds lands on top.
 */
#include "platform/services/draw2d/ScreenLayers.h"

#include <algorithm>
#include <memory>

#include "platform/core/engine/Engine.h"
#include "platform/services/draw2d/DrawList.h"

namespace platform {

ScreenLayers& ScreenLayers::of(Engine& engine) {
    if (ScreenLayers* layers = engine.findSystem<ScreenLayers>()) return *layers;
    return engine.addSystem(std::make_unique<ScreenLayers>());
}

void ScreenLayers::add(int place, Painter painter) {
    // Finds the first layer with a greater place: with layers at 0 and 100, another 0 goes between
    // them, after its equal.
    const auto above = std::upper_bound(layers_.begin(), layers_.end(), place,
                                        [](int wanted, const Layer& layer) { return wanted < layer.place; });
    layers_.insert(above, Layer{place, std::move(painter)});
}

void ScreenLayers::fill(DrawList& list, glm::vec2 screen) const {
    list.clear();
    for (const Layer& layer : layers_) layer.painter(list, screen);
}

}  // namespace platform
