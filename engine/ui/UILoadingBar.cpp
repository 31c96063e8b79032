/*
 * Draws part of a bar image by cutting the drawn rectangle and its texture corners by the same
 * share, so the image is cropped rather than squeezed. The sprite is never a child; it only
 * supplies the rectangle, corners and texture at draw time.
 */
#include "engine/ui/UILoadingBar.h"

#include <algorithm>

#include "engine/render/QuadDrawing.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/ImageNodes.h"

namespace gb {

UILoadingBar* UILoadingBar::create() {
    return createAutoreleased<UILoadingBar>();
}

UILoadingBar::~UILoadingBar() {
    if (bar_) bar_->release();
}

void UILoadingBar::loadTexture(const std::string& name, bool isFrame) {
    if (bar_) bar_->release();
    bar_ = static_cast<Sprite*>(createImageNode(ImageRef{name, isFrame}));
    if (!bar_) return;
    // With no parent to hold the sprite, this reference alone keeps it alive between frames.
    bar_->retain();
    setContentSize(bar_->getContentSize());
}

void UILoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void UILoadingBar::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    if (!bar_ || bar_->isEmpty() || percent_ <= 0) return;
    Rect drawn = bar_->drawnRect();
    Vec2 texels[4];  // top-left, bottom-left, top-right, bottom-right
    bar_->cornerTexels(texels);
    float share = percent_ / 100.0f;
    float cut = drawn.size.width * (1 - share);
    Rect shown = drawn;
    shown.size.width -= cut;
    if (direction_ == Direction::RightToLeft) {
        shown.origin.x += cut;
        // At 25% of an 80 wide bar, cut is 60: the rectangle starts 60 further right and the left
        // corners move 75% of the way to the right ones.
        for (int i : {0, 1}) texels[i] = texels[i] + (texels[i + 2] - texels[i]) * (1 - share);
    } else {
        for (int i : {2, 3}) texels[i] = texels[i - 2] + (texels[i] - texels[i - 2]) * share;
    }
    drawTextureRect(renderer, bar_->getTexture(), BlendMode::Normal, shown, texels, worldTransform,
                    displayedColorOf(this));
}

}  // namespace gb
