#pragma once
// A rectangle of a texture that a sprite shows, with the trimming information needed to
// place it inside its original (untrimmed) size.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace gb {

class SpriteFrame : public Ref {
  public:
    // Autoreleased. `rect` is in texture pixels (origin top-left) with the unrotated size;
    // `offset` moves the trimmed rectangle's centre from the original centre (y up).
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2(), const Size& originalSize = Size());
    // The whole texture.
    static SpriteFrame* createWithTexture(Texture2D* texture);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

  private:
    SpriteFrame() = default;

    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace gb
