#pragma once
// Routes touches to receivers.
//
// Targeted receivers get one touch at a time, lowest priority number first
// (equal priorities in the order they registered). A targeted receiver claims a
// touch by returning true from onTouchBegan; it then gets that touch's moves
// and its end or cancel. A claiming receiver that swallows hides the touch from
// every receiver after it. Standard receivers then get the touches nobody
// swallowed, all at once, in priority order.
//
// The dispatcher does not own receivers; a receiver unregisters before it goes
// away (layers do this when they leave the stage). Receivers may register or
// unregister during a dispatch: one removed meanwhile is not called again.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Types.h"

namespace gb {

class Ref;
class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The id of the touch a mouse's secondary (right) button makes, far above any
// finger's.
constexpr int kSecondaryButtonTouch = 1000;

class TouchDelegate {
  public:
    virtual ~TouchDelegate() = default;
    // Targeted receivers.
    virtual bool onTouchBegan(Touch* touch) { return false; }
    virtual void onTouchMoved(Touch* touch) {}
    virtual void onTouchEnded(Touch* touch) {}
    virtual void onTouchCancelled(Touch* touch) {}
    // Standard receivers.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) {}
    // Asked before every delivery: receivers off stage or hidden say false.
    virtual bool canReceiveTouches() const { return true; }
    // Whether the mouse's secondary button (touch id kSecondaryButtonTouch)
    // reaches this receiver; only receivers that give it a meaning take it.
    virtual bool takesSecondaryButton() const { return false; }
    // A reference-counted receiver returns itself: the dispatcher then keeps it
    // alive while it is being called, even if it removes itself from the tree.
    virtual Ref* getTouchDelegateRef() { return nullptr; }
};

class TouchDispatcher {
  public:
    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Registering a receiver again replaces its earlier registration.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;
    void setPriority(TouchDelegate* delegate, int priority);

    // While off (during scene transitions) touches are tracked but not delivered.
    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // One finger event in design points. A move or end for an unknown finger is
    // ignored; a second began for a finger that is down restarts it.
    void dispatch(TouchPhase phase, int id, const Vec2& location);
    // Cancels every finger that is down (the app goes to the background).
    void cancelAllTouches();
    size_t getActiveTouchCount() const { return touches_.size(); }

  private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
        uint64_t serial;
        std::vector<int> claimed;  // finger ids a targeted receiver claimed
    };

    void addHandler(TouchDelegate* delegate, int priority, bool targeted, bool swallows);
    Handler* findLive(uint64_t serial);
    void deliver(TouchPhase phase, Touch* touch);

    std::vector<Handler> handlers_;  // kept sorted by priority, stable
    std::map<int, Touch*> touches_;  // retained
    uint64_t nextSerial_ = 1;
    bool dispatchEvents_ = true;
};

}  // namespace gb
