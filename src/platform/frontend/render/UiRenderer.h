#pragma once

namespace platform {

class Canvas;
class Engine;
class ScreenPainter;
class SceneObject;
struct Color;
struct Rect;

// Draws the active canvases by sorting order: images (sprite, colour, fill amount), raw
// images, text labels, sliders, buttons with their pressed and disabled looks, faded by
// canvas groups. Within a canvas, hierarchy order is drawing order.
class UiRenderer {
public:
    UiRenderer(Engine& engine, ScreenPainter& painter);

    void draw();

private:
    void drawTree(SceneObject& object, const Canvas& canvas);
    void drawObject(SceneObject& object);
    Color buttonTint(const SceneObject& object, const Rect& rect) const;

    Engine& engine_;
    ScreenPainter& painter_;
};

}  // namespace platform
