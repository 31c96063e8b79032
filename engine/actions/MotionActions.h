#pragma once
// Position, scale, rotation and opacity over time. "To" actions end exactly on
// their target value; "By" actions end exactly on start + delta.
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace gb {

class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float duration, const Vec2& position);  // autoreleased
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 end_;
    Vec2 start_;
    Vec2 delta_;
    bool relative_ = false;
};

class MoveBy : public MoveTo {
  public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
};

// Hops along a straight line: `jumps` parabolic arcs of the given height.
class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 start_;
    Vec2 delta_;
    Vec2 end_;
    float height_ = 0.f;
    int jumps_ = 1;
    bool absolute_ = false;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);
};

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float startX_ = 1.f, startY_ = 1.f;
    float endX_ = 1.f, endY_ = 1.f;
    float byX_ = 1.f, byY_ = 1.f;
    bool relative_ = false;
};

// Multiplies the scale the target has when the action starts.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    bool initBy(float duration, float scaleX, float scaleY);
};

// Turns the short way round to the given angle (degrees, clockwise).
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float end_ = 0.f;
    float start_ = 0.f;
    float delta_ = 0.f;
};

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float delta_ = 0.f;
    float start_ = 0.f;
};

// From the opacity the target has when the action starts.
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

// FadeTo 255.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
};

// FadeTo 0.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
};

}  // namespace gb
