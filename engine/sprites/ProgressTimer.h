#pragma once
// Shows part of a sprite by percentage: a bar that grows from its midpoint along the
// axes of the change rate, or a radial sweep clockwise from twelve o'clock around the
// midpoint.
#include "engine/actions/ProgressTarget.h"
#include "engine/sprites/Sprite.h"

namespace gb {

class ProgressTimer : public Node, public ProgressTarget {
  public:
    enum class Type { Radial, Bar };
    static constexpr Type Bar = Type::Bar;
    static constexpr Type Radial = Type::Radial;

    // Autoreleased; a null sprite gives a timer that draws nothing.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    // Normalised (0..1) point the bar grows from, or the centre of the sweep.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // For bars: 1 on an axis lets it grow along that axis, 0 keeps it full there.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

    void setPercentage(float percentage) override;  // clamped to 0..100
    float getPercentage() const override { return m_percentage; }
    Sprite* getSprite() const { return m_sprite; }

    // The visible part of the content for bars, normalised (origin, size).
    Rect visibleBarRegion() const;

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override { return "ProgressTimer"; }

  private:
    ProgressTimer() = default;
    void drawBar(Renderer* renderer, const AffineTransform& transform);
    void drawRadial(Renderer* renderer, const AffineTransform& transform);

    Sprite* m_sprite = nullptr;  // retained, not a child
    Type m_type = Type::Radial;
    Vec2 m_midpoint = Vec2(0.5f, 0.5f);
    Vec2 m_barChangeRate = Vec2(1, 1);
    bool m_reverse = false;
    float m_percentage = 0;
};

}  // namespace gb
