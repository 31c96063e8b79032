#pragma once
// A node showing one sprite frame (a whole image or a rectangle of a sheet).
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/sprites/SpriteFrame.h"

namespace gb {

class Sprite : public Node {
  public:
    // Each returns an autoreleased sprite. A missing or bad image or frame name gives an
    // empty sprite (nothing drawn, zero size) and a log line, never nullptr.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);  // logs an unknown name
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == m_frame; }
    void setTexture(Texture2D* texture);  // the whole texture becomes the frame
    Texture2D* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }
    bool isEmpty() const { return m_frame == nullptr; }

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    void setBlendAdditive(bool additive) {
        m_blend = additive ? BlendMode::Additive : BlendMode::Normal;
    }
    bool isBlendAdditive() const { return m_blend == BlendMode::Additive; }
    BlendMode getBlendMode() const { return m_blend; }

    // Where the frame's pixels go in the node (trim offset and flips applied) and the
    // texture pixels of its corners (top-left, bottom-left, top-right, bottom-right).
    Rect drawnRect() const;
    void cornerTexels(Vec2 out[4]) const;

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override { return "Sprite"; }

  protected:
    Sprite() = default;

  private:
    SpriteFrame* m_frame = nullptr;  // retained
    bool m_flipX = false;
    bool m_flipY = false;
    BlendMode m_blend = BlendMode::Normal;
};

// The node's displayed colour and opacity as a vertex colour.
Color4B displayedColorOf(const Node* node);

}  // namespace gb
