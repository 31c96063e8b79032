/*
 * Gives a container its background and optional cropping. The colour is painted by draw() as a
 * quad, while the image is a child node that setContentSize() stretches over the panel. With
 * clipping on, visit() wraps the inherited pass in a clip rectangle.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/ImageNodes.h"
#include "engine/ui/WidgetDrawing.h"

namespace gb {

UIPanel* UIPanel::create() {
    return createAutoreleased<UIPanel>();
}

bool UIPanel::init() {
    if (!Widget::init()) return false;
    // Widget::init() centres the anchor; a panel is placed by its lower-left corner instead.
    setAnchorPoint(Vec2(0, 0));
    return true;
}

void UIPanel::setBackgroundColor(const Color3B& color, uint8_t opacity) {
    hasBackground_ = true;
    backgroundColor_ = color;
    backgroundOpacity_ = opacity;
}

void UIPanel::setBackgroundImage(const ImageRef& image) {
    if (backgroundImage_) backgroundImage_->removeFromParent();
    backgroundImage_ = createImageNode(image);
    if (!backgroundImage_) return;
    addChild(backgroundImage_, -1000);
    // Fits the new image to the current size. The call is virtual, so a subclass's own resize work
    // runs too.
    setContentSize(getContentSize());
}

void UIPanel::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (!backgroundImage_) return;
    const Size& image = backgroundImage_->getContentSize();
    backgroundImage_->setPosition(size.width / 2, size.height / 2);
    // A 50x50 image in a 200x100 panel gets scale (4, 2); one with a zero side is left unscaled,
    // as the division would fail.
    if (image.width > 0 && image.height > 0)
        backgroundImage_->setScale(size.width / image.width, size.height / image.height);
}

void UIPanel::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (!clipping_ || !isVisible()) {
        Widget::visit(renderer, parentTransform);
        return;
    }
    // The renderer crops to the frame; a turned panel clips to its upright bounds.
    renderer->pushClipRect(frameRectOf(*this, parentTransform));
    Widget::visit(renderer, parentTransform);
    renderer->popClipRect();
}

void UIPanel::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    if (!hasBackground_) return;
    // Both opacities run to 255: 128 on a panel displayed at 128 gives 64.
    Color4B color(backgroundColor_.r, backgroundColor_.g, backgroundColor_.b,
                  static_cast<uint8_t>(backgroundOpacity_ * getDisplayedOpacity() / 255));
    drawSolidRect(renderer, worldTransform, getContentSize(), color);
}

}  // namespace gb
