#pragma once
// Base of every UI widget: a node with a name, lookup anywhere below it, and
// touch handling that reports began, moved, ended ("released") and cancelled
// to one listener. A widget layer (UILayer) routes touches to the widgets.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace gb {

// The numbers are part of the contract: listeners compare against 2.
// A finger that moves further than this (points) drags rather than presses.
constexpr float kDragThreshold = 10.0f;

enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

class Widget : public Node {
  public:
    using TouchEventListener = std::function<void(Ref* sender, TouchEventType type)>;

    static Widget* create();
    bool init() override;

    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Depth first, in drawing order, through every node below (not this one).
    Widget* findByName(const std::string& name) const;
    Widget* findByTag(int tag) const;

    // Only touch-enabled, enabled widgets that are visible on screen take touches.
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Dimmed (false) or normal look; buttons show their disabled look.
    virtual void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    bool isHighlighted() const { return highlighted_; }

    void addTouchEventListener(TouchEventListener listener) { listener_ = std::move(listener); }
    // For callers that compare the event number (2 is "released").
    void addTouchEventListener(std::function<void(Ref* sender, int type)> listener);

    // A press without a finger (a key, a gamepad): the listener hears began and ended,
    // as from a finger lifted on the widget. Callers check canTakeTouches() first.
    void tapWithoutTouch();
    // Touch-enabled, enabled, listened to, and visible with all its ancestors.
    bool canTakeTouches() const;

    // The widget's size is its content size.
    void setSize(const Size& size) { setContentSize(size); }
    const Size& getSize() const { return getContentSize(); }

    // Whether a point in world space lies on this widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // The widget and every ancestor are visible.
    bool isVisibleOnScreen() const;

    // Called by the widget layer. Began returns whether the widget takes the touch.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    // Per-frame work of the widget (page glides, ...). A widget that has any says so with
    // setUpdatesEachFrame(true), and the widget layer calls it for those in its tree: a
    // layer's frame does not walk the many widgets that have none.
    virtual void updateWidget(float dt) {}
    // The widgets that said so, in the order they did.
    static const std::vector<Widget*>& updatingWidgets();

    // Containers that scroll see the touches of the widgets inside them first
    // and may take a drag over (the inner widget then gets cancelled).
    virtual bool isScrollContainer() const { return false; }
    // True from a move means: the drag is mine from now on.
    virtual bool interceptTouch(TouchEventType phase, Touch* touch) { return false; }
    // Touches outside a clipping widget never reach what lies inside it.
    virtual bool clipsChildren() const { return false; }

    std::string getDescription() const override { return "Widget"; }

    ~Widget() override;

  protected:
    void setUpdatesEachFrame(bool updates);
    virtual void onPressStateChanged() {}
    void setHighlighted(bool highlighted);
    void sendTouchEvent(TouchEventType type);

  private:
    std::string name_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool updatesEachFrame_ = false;
    TouchEventListener listener_;
};

}  // namespace gb
