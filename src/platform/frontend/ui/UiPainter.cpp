/*
 * Walks each canvas's objects depth first and adds their graphics to the draw list. paint sets the
 * state shared by the whole walk (pointer, cover, list) and restarts the group alphas for each
 * canvas. paintTree then places an object, picks its tint, has paintGraphics draw it and goes on
 * to its children. Group alphas are pushed on the way down and removed on the way back, so
 * siblings do not fade each other.
 */
#include "platform/frontend/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/engine/Engine.h"
#include "platform/services/draw2d/DrawList.h"
#include "platform/services/image/Texture.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/VirtualButton.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RawImage.h"
#include "platform/frontend/ui/ScreenCover.h"
#include "platform/frontend/ui/Slider.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/ui/Ui.h"

namespace platform {
namespace {

const Color PressedTint{0.78f, 0.78f, 0.78f, 1};
// Tints multiply a graphic's own colour, so this one also halves its alpha: 0.8 becomes 0.4.
const Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
const Color SliderTrack{0.15f, 0.15f, 0.15f, 0.8f};
const Color SliderFill{0.98f, 0.76f, 0.09f, 1};

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color faded(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// The sprite's rectangle in fractions of its texture, cut to the fill amount from the left.
Rect spriteSource(const Sprite* sprite, float fill) {
    // Without a sprite the source is the whole unit square, cut to the fill: 0.25 gives {0, 0,
    // 0.25, 1}.
    if (!sprite) return {0, 0, fill, 1};
    const auto& texture = *sprite->texture();
    const Rect& cut = sprite->rect();
    const float width = static_cast<float>(texture.width()), height = static_cast<float>(texture.height());
    // For a cut at x 32, 64 wide, in a texture 128 wide, a fill of 0.5 gives x 0.25 and width
    // 0.25.
    return {cut.x / width, cut.y / height, cut.width / width * fill, cut.height / height};
}

// The largest rectangle of the sprite's shape centred in `rect`.
Rect keepAspect(const Rect& rect, const Sprite& sprite) {
    const float aspect = sprite.rect().width / sprite.rect().height;
    glm::vec2 size = rect.size();
    // The side that is too long shrinks. A square sprite in a 200 by 100 rectangle has 2 > 1, so
    // the width becomes 100, with 50 left free on either side.
    if (size.x / size.y > aspect) size.x = size.y * aspect;
    else size.y = size.x / aspect;
    const glm::vec2 at = rect.center() - size / 2.0f;
    return {at.x, at.y, size.x, size.y};
}

void paintImage(DrawList& list, const Image& image, Rect rect, Color tint, float alpha) {
    const Sprite* sprite = image.sprite.get();
    // Fitting comes before the fill cut, so the fill takes its share of the fitted picture and
    // does not change its shape.
    if (sprite && image.preserveAspect) rect = keepAspect(rect, *sprite);
    // The rectangle and the source are cut by the same fraction, which uncovers the picture from
    // the left instead of squeezing it.
    rect.width *= image.fillAmount();
    list.picture(rect, sprite ? sprite->texture() : nullptr, spriteSource(sprite, image.fillAmount()),
                 faded(times(image.color, tint), alpha));
}

void paintSlider(DrawList& list, const Slider& slider, Rect rect, float alpha) {
    list.fill(rect, faded(SliderTrack, alpha));
    rect.width *= slider.normalizedValue();
    list.fill(rect, faded(SliderFill, alpha));
}

// What of an object the painting needs, read in one pass over its components; the first of a
// kind counts, as getComponent would find it.
struct Parts {
    const Canvas* canvas = nullptr;
    const RectTransform* rect = nullptr;
    const Button* button = nullptr;
    const VirtualButton* control = nullptr;
};

// How a button or an on-screen control looks: dimmed while not interactable, darker while held.
Color tintOf(const Parts& parts, bool pointerOn) {
    // A disabled Button component gives no tint, and the on-screen control is then asked. A button
    // that is not interactable looks disabled even while the pointer is on it.
    if (parts.button && parts.button->isActiveAndEnabled()) {
        if (!parts.button->interactable) return DisabledTint;
        if (pointerOn) return PressedTint;
    }
    if (parts.control && parts.control->pressed()) return PressedTint;
    return {};
}

}  // namespace

UiPainter::UiPainter(Engine& engine, Observer observer) : engine_(engine), observer_(std::move(observer)) {}

void UiPainter::paint(const std::vector<Canvas*>& canvases, DrawList& list) {
    const Input* input = engine_.findSystem<Input>();
    const Ui* ui = engine_.findSystem<Ui>();
    // Both are needed: a press sent to Ui directly, with no pointer held, darkens no button.
    pressing_ = input && ui && input->pointerHeld() && ui->pressing();
    pointer_ = input ? input->pointerPosition() : glm::vec2(0);
    list_ = &list;
    const ScreenCover* cover = ui ? ui->topCover() : nullptr;
    cover_ = cover ? &cover->sceneObject() : nullptr;
    const Canvas* coverCanvas = cover ? Canvas::of(cover->sceneObject()) : nullptr;
    // Canvases before the cover's own are skipped whole. With no cover, or with its canvas not in
    // the list, the search finds nothing and painting starts at the first canvas.
    auto first = std::find(canvases.begin(), canvases.end(), coverCanvas);
    if (first == canvases.end()) first = canvases.begin();
    for (auto at = first; at != canvases.end(); ++at) {
        const Canvas* canvas = *at;
        canvas_ = canvas;
        // Only the cover's own canvas starts hidden; paintTree turns drawing on when it reaches
        // the cover.
        showing_ = canvas != coverCanvas;
        // Groups above the canvas fade it too.
        groups_.clear();
        runs_.clear();
        std::vector<const SceneObject*> above;
        for (const Transform* at = canvas->transform().parent(); at; at = at->parent()) above.push_back(&at->sceneObject());
        // The parents were collected from the nearest up, so they are read backwards to put the
        // outermost group first, the order in which paintTree goes on pushing.
        for (auto object = above.rbegin(); object != above.rend(); ++object) {
            const std::size_t begin = groups_.size();
            for (const CanvasGroup* group : (*object)->getComponents<CanvasGroup>())
                if (group->enabled()) groups_.push_back(group->alpha());
            if (groups_.size() > begin) runs_.push_back({begin, groups_.size()});
        }
        paintTree(canvas->sceneObject(), {}, true);
    }
}

// As CanvasGroup::alphaAt multiplies: from the object up, each object's groups in order.
float UiPainter::alpha() const {
    float alpha = 1;
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run)
        for (std::size_t i = run->begin; i < run->end; ++i) alpha *= groups_[i];
    return alpha;
}

void UiPainter::paintTree(SceneObject& object, const RectTransform::Placement& parent, bool root) {
    // Leaves before anything is pushed, so the group stacks need no undoing.
    if (!object.activeInHierarchy()) return;
    Parts parts;
    const std::size_t groupsBegin = groups_.size();
    for (const auto& component : object.components()) {
        const Component* at = component.get();
        if (const auto* canvas = dynamic_cast<const Canvas*>(at)) {
            if (!parts.canvas) parts.canvas = canvas;
        } else if (const auto* rect = dynamic_cast<const RectTransform*>(at)) {
            if (!parts.rect) parts.rect = rect;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(at)) {
            if (group->enabled()) groups_.push_back(group->alpha());
        } else if (const auto* button = dynamic_cast<const Button*>(at)) {
            if (!parts.button) parts.button = button;
        } else if (const auto* control = dynamic_cast<const VirtualButton*>(at)) {
            if (!parts.control) parts.control = control;
        }
    }
    // A nested canvas is painted in its own turn of the sorting order.
    if (parts.canvas && parts.canvas != canvas_) {
        // Groups met before or after the Canvas component are already pushed and must go, or they
        // would fade the siblings that follow. No run has been added yet.
        groups_.resize(groupsBegin);
        return;
    }
    const bool grouped = groups_.size() > groupsBegin;
    if (grouped) runs_.push_back({groupsBegin, groups_.size()});

    // The root has no parent placement to build on, so it works out its own. An object without a
    // RectTransform hands its parent's placement on to its children.
    const RectTransform::Placement placement =
        root ? RectTransform::placementOf(object) : parts.rect ? parts.rect->placementIn(parent) : parent;
    // The tint is for this object's own graphics and is not passed to children.
    const Color tint = tintOf(parts, pressing_ && placement.rect.contains(pointer_));

    // Stays on for the rest of the walk, so the cover, its children and whatever follows are
    // drawn. Hidden objects are still walked, since the cover may lie below them and needs their
    // placement and group alphas.
    if (&object == cover_) showing_ = true;
    if (showing_) paintGraphics(object, placement, tint);
    for (Transform* child : object.transform().children()) paintTree(child->sceneObject(), placement, false);

    if (grouped) runs_.pop_back();
    groups_.resize(groupsBegin);
}

void UiPainter::paintGraphics(const SceneObject& object, const RectTransform::Placement& placement, Color tint) {
    const Rect& rect = placement.rect;
    const float alpha = this->alpha();
    for (const auto& component : object.components()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        // An object may carry several graphics, drawn in component order; a disabled one is
        // skipped without hiding the others.
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        float seen = alpha;
        int fontPixels = 0;
        if (const auto* image = dynamic_cast<const Image*>(behaviour)) {
            paintImage(*list_, *image, rect, tint, alpha);
            // The alpha told to the observer: a group alpha of 0.5, a colour alpha of 0.8 and the
            // disabled tint's 0.5 give 0.2. An image filled to nothing counts as 0.
            seen *= image->color.a * tint.a * (image->fillAmount() > 0 ? 1.0f : 0.0f);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(behaviour)) {
            list_->picture(rect, raw->texture, {0, 0, 1, 1}, faded(times(raw->color, tint), alpha));
            seen *= raw->color.a * tint.a;
        } else if (const auto* text = dynamic_cast<const Text*>(behaviour)) {
            // The font follows the vertical scale and is rounded to whole pixels, halves away from
            // zero: size 15 at scale 1.5 is 22.5, so 23.
            fontPixels = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * placement.scale.y));
            // Text takes no tint, so a label keeps its colour when its object is pressed or
            // disabled.
            list_->text(rect, text->text, fontPixels, faded(text->color, alpha), text->alignment);
            seen *= text->text.empty() ? 0.0f : text->color.a;
        } else if (const auto* slider = dynamic_cast<const Slider*>(behaviour)) {
            paintSlider(*list_, *slider, rect, alpha);
        } else {
            // Other behaviours draw nothing and are not reported to the observer.
            continue;
        }
        if (observer_) observer_({*behaviour, rect, seen, fontPixels});
    }
}

}  // namespace platform
