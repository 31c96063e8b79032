#pragma once
// A full-screen node that can take touches and the back key. It registers with
// the director's dispatchers while it is on stage, and receives input only
// while it and all its ancestors are visible.
#include <vector>

#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace gb {

enum class TouchMode {
    AllAtOnce,  // standard receiver: onTouchesBegan/Moved/Ended/Cancelled
    OneByOne,   // targeted receiver: onTouchBegan (claim) ... onTouchEnded
};

class Layer : public Node, public TouchDelegate, public BackKeyDelegate {
  public:
    Layer();
    static Layer* create();  // autoreleased
    bool init() override;
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    // Lower numbers get touches first.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // One-by-one mode only; on by default.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    bool canReceiveTouches() const override;
    bool canReceiveBackKey() const override;
    Ref* getTouchDelegateRef() override { return this; }
    Ref* getBackKeyDelegateRef() override { return this; }

    void onEnter() override;
    void onExit() override;
    std::string getDescription() const override { return "Layer"; }

    // Every node from here to the root is visible.
    bool isVisibleOnScreen() const;

  private:
    void registerTouch();
    void unregisterTouch();
    void registerBackKey();
    void unregisterBackKey();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
};

// A layer filled with one colour; its opacity is the colour's alpha.
class LayerColor : public Layer {
  public:
    // width/height 0 take the director's win size.
    static LayerColor* create(const Color4B& color, float width = 0.f, float height = 0.f);
    bool init(const Color4B& color, float width, float height);
    bool init() override { return init(Color4B(0, 0, 0, 0), 0.f, 0.f); }

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override { return "LayerColor"; }
};

}  // namespace gb
