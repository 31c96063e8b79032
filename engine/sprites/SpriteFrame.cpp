/*
 * Describes a region of a texture; both factories end in create(), and the frame retains its
 * texture until it is destroyed.
 */
#include "engine/sprites/SpriteFrame.h"

namespace gb {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame();
    frame->m_texture = texture;
    texture->retain();
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = originalSize;
    // 0x0, the default argument, means untrimmed: a 30x50 rect then gives an original size of
    // 30x50.
    if (originalSize.width <= 0 && originalSize.height <= 0) frame->m_originalSize = rect.size;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    Rect rect;
    rect.size = texture->getContentSize();
    return create(texture, rect);
}

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

}  // namespace gb
