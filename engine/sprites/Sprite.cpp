/*
 * Shows one frame of a texture as a scene node. The factories and setters that supply a picture
 * lead to setSpriteFrame(SpriteFrame*), which holds the sprite's single retained reference and
 * sizes the node from the frame. When drawing, drawnRect() gives the place in the node and
 * cornerTexels() the matching texture pixels, and both go to drawTextureRect with the node's
 * displayed colour. Without a frame nothing is drawn.
 */
#include "engine/sprites/Sprite.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/QuadDrawing.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace gb {

Color4B displayedColorOf(const Node* node) {
    Color3B c = node->getDisplayedColor();
    return Color4B(c.r, c.g, c.b, node->getDisplayedOpacity());
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->init();
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        gb::log("Sprite: image \"%s\" unusable, the sprite stays empty", file.c_str());
        return sprite;
    }
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

Sprite::~Sprite() {
    if (m_frame) m_frame->release();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == m_frame) return;
    if (frame) frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
    // The untrimmed size, so frames trimmed by different amounts keep the node's size and anchor
    // steady.
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    // An unknown name leaves the frame shown so far in place.
    if (!frame) {
        gb::log("Sprite: no sprite frame named \"%s\"", frameName.c_str());
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    // Builds a new frame on each call, so even the same texture replaces the frame; nullptr
    // empties the sprite.
    setSpriteFrame(texture ? SpriteFrame::createWithTexture(texture) : nullptr);
}

Rect Sprite::drawnRect() const {
    Rect r;
    if (!m_frame) return r;
    const Size& original = m_frame->getOriginalSize();
    const Size& trimmed = m_frame->getRect().size;
    Vec2 offset = m_frame->getOffset();
    // A flip mirrors about the centre of the original size, so an offset measured from that centre
    // changes sign.
    if (m_flipX) offset.x = -offset.x;
    if (m_flipY) offset.y = -offset.y;
    // Original 100x80, trimmed 60x40 and offset (5,-10) give the origin (20+5, 20-10) = (25,10);
    // with flipX it is (15,10).
    r.origin = Vec2((original.width - trimmed.width) * 0.5f + offset.x,
                    (original.height - trimmed.height) * 0.5f + offset.y);
    r.size = trimmed;
    return r;
}

void Sprite::cornerTexels(Vec2 out[4]) const {
    if (!m_frame) return;
    const Rect& r = m_frame->getRect();
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    // A rotated 30x50 frame at (10,20) covers 50x30 texels: its top-left corner is read at
    // (60,20), its bottom-left at (10,20) and its bottom-right at (10,50).
    if (m_frame->isRotated()) {
        // Stored turned a quarter clockwise: the image's top-left sits at the region's
        // top-right, and the region is h wide and w high.
        out[0] = Vec2(x + h, y);
        out[1] = Vec2(x, y);
        out[2] = Vec2(x + h, y + w);
        out[3] = Vec2(x, y + w);
    } else {
        out[0] = Vec2(x, y);
        out[1] = Vec2(x, y + h);
        out[2] = Vec2(x + w, y);
        out[3] = Vec2(x + w, y + h);
    }
    // Flips come after the rotation is resolved, so they act on the upright image; both together
    // make a half turn.
    if (m_flipX) {
        std::swap(out[0], out[2]);
        std::swap(out[1], out[3]);
    }
    if (m_flipY) {
        std::swap(out[0], out[1]);
        std::swap(out[2], out[3]);
    }
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!m_frame) return;
    Vec2 texels[4];
    cornerTexels(texels);
    drawTextureRect(renderer, m_frame->getTexture(), m_blend, drawnRect(), texels, transform,
                    displayedColorOf(this));
}

}  // namespace gb
