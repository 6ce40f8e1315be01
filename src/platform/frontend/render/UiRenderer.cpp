/*
 * Walks the object tree of each active canvas and turns the components it finds into picture, fill
 * and text calls on the painter. Canvases come in the order Ui gives them, a parent is drawn
 * before its children, and an object's components go in their stored order, so what is issued
 * later is meant to land on top. The renderer holds only references to the engine and painter:
 * placement, group alpha and tint are worked out anew for each object on every draw.
 */
#include "platform/frontend/render/UiRenderer.h"

#include <cmath>

#include "platform/core/engine/Engine.h"
#include "platform/services/image/Texture.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/VirtualButton.h"
#include "platform/frontend/render/ScreenPainter.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RawImage.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/Slider.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/ui/Ui.h"

namespace platform {
namespace {

const Color PressedTint{0.78f, 0.78f, 0.78f, 1};
const Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
const Color SliderTrack{0.15f, 0.15f, 0.15f, 0.8f};
const Color SliderFill{0.98f, 0.76f, 0.09f, 1};

// Alpha multiplies too: an image with alpha 0.8 on a disabled button (0.5) in a group at 0.5 ends
// at 0.2.
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color faded(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// The sprite's rectangle in fractions of its texture, cut to the fill amount from the left.
Rect spriteSource(const Sprite* sprite, float fill) {
    if (!sprite) return {0, 0, fill, 1};
    const auto& texture = *sprite->texture();
    const Rect& cut = sprite->rect();
    const float width = static_cast<float>(texture.width()), height = static_cast<float>(texture.height());
    // Only the width shrinks with the fill. A cut at x 50, 100 wide, in a 200 pixel texture at
    // fill 0.5 gives x 0.25 and width 0.25.
    return {cut.x / width, cut.y / height, cut.width / width * fill, cut.height / height};
}

// The largest rectangle of the sprite's shape centred in `rect`.
Rect keepAspect(const Rect& rect, const Sprite& sprite) {
    const float aspect = sprite.rect().width / sprite.rect().height;
    glm::vec2 size = rect.size();
    // A 200 by 100 rect with a square sprite is too wide (2 > 1), so the width drops to 100 and
    // the height stays.
    if (size.x / size.y > aspect) size.x = size.y * aspect;
    else size.y = size.x / aspect;
    const glm::vec2 at = rect.center() - size / 2.0f;
    return {at.x, at.y, size.x, size.y};
}

void drawImage(ScreenPainter& painter, const Image& image, Rect rect, Color tint, float alpha) {
    const Sprite* sprite = image.sprite.get();
    if (sprite && image.preserveAspect) rect = keepAspect(rect, *sprite);
    // The target narrows by the same fraction as the source, so a partial fill cuts the picture
    // instead of squeezing it. This follows the aspect fit, so the fill is a share of the fitted
    // width.
    rect.width *= image.fillAmount();
    painter.picture(rect, sprite ? sprite->texture() : nullptr, spriteSource(sprite, image.fillAmount()),
                    faded(times(image.color, tint), alpha));
}

void drawSlider(ScreenPainter& painter, const Slider& slider, Rect rect, float alpha) {
    painter.fill(rect, faded(SliderTrack, alpha));
    rect.width *= slider.normalizedValue();
    painter.fill(rect, faded(SliderFill, alpha));
}

}  // namespace

UiRenderer::UiRenderer(Engine& engine, ScreenPainter& painter) : engine_(engine), painter_(painter) {}

void UiRenderer::draw() {
    for (Canvas* canvas : engine_.system<Ui>().activeCanvases()) drawTree(canvas->sceneObject(), *canvas);
}

// Returning early leaves out the whole subtree, not just this object.
void UiRenderer::drawTree(SceneObject& object, const Canvas& canvas) {
    if (!object.activeInHierarchy()) return;
    // A nested canvas is drawn in its own turn of the sorting order.
    if (const Canvas* own = object.getComponent<Canvas>(); own && own != &canvas) return;
    drawObject(object);
    for (Transform* child : object.transform().children()) drawTree(child->sceneObject(), canvas);
}

// The disabled look wins over both pressed looks. A Button that is itself inactive or not enabled
// is passed over, but a VirtualButton on the same object can still give the pressed tint.
Color UiRenderer::buttonTint(const SceneObject& object, const Rect& rect) const {
    const Input& input = engine_.system<Input>();
    const bool pointerOn =
        input.pointerHeld() && engine_.system<Ui>().pressing() && rect.contains(input.pointerPosition());
    if (const Button* button = object.getComponent<Button>(); button && button->isActiveAndEnabled()) {
        if (!button->interactable) return DisabledTint;
        if (pointerOn) return PressedTint;
    }
    // The control's own state decides here, so the pressed look does not depend on the pointer
    // being inside the rect.
    if (const VirtualButton* control = object.getComponent<VirtualButton>(); control && control->pressed())
        return PressedTint;
    return {};
}

// The tint reaches only images and raw images on this same object: texts, sliders and child
// objects keep their own colours and take just the group alpha.
void UiRenderer::drawObject(SceneObject& object) {
    const auto [rect, scale] = RectTransform::placementOf(object);
    const float alpha = CanvasGroup::alphaAt(object);
    const Color tint = buttonTint(object, rect);
    for (const auto& component : object.components()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(behaviour)) drawImage(painter_, *image, rect, tint, alpha);
        else if (const auto* raw = dynamic_cast<const RawImage*>(behaviour))
            painter_.picture(rect, raw->texture, {0, 0, 1, 1}, faded(times(raw->color, tint), alpha));
        else if (const auto* text = dynamic_cast<const Text*>(behaviour))
            painter_.text(rect, text->text, static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale.y)),
                          faded(text->color, alpha), text->alignment);
        else if (const auto* slider = dynamic_cast<const Slider*>(behaviour))
            drawSlider(painter_, *slider, rect, alpha);
    }
}

}  // namespace platform
