/*
 * Tracks each finger that is down as a Touch and passes its events to the registered receivers.
 * dispatch keeps the finger map and the Touch references, then deliver calls the targeted handlers
 * and, if none swallowed the touch, the standard ones. Callbacks may change handlers_ at any time,
 * so deliver walks a list of serials and finds each handler afresh.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace gb {

// Drops the references held by the map; receivers get no cancel from here.
TouchDispatcher::~TouchDispatcher() {
    for (auto& entry : touches_) entry.second->release();
}

void TouchDispatcher::addHandler(TouchDelegate* delegate, int priority, bool targeted,
                                 bool swallows) {
    if (!delegate) return;
    // The earlier entry goes with its claims, and the new one gets a fresh serial, so a delivery
    // already under way won't call the delegate through it.
    removeDelegate(delegate);
    Handler handler{delegate, priority, targeted, swallows, nextSerial_++, {}};
    // upper_bound lands after equal priorities: adding 5 to 0, 5, 5, 10 inserts before the 10.
    auto at = std::upper_bound(handlers_.begin(), handlers_.end(), priority,
                               [](int p, const Handler& h) { return p < h.priority; });
    handlers_.insert(at, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    addHandler(delegate, priority, true, swallowsTouches);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    addHandler(delegate, priority, false, false);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [&](const Handler& h) { return h.delegate == delegate; }),
                    handlers_.end());
}

void TouchDispatcher::removeAllDelegates() {
    handlers_.clear();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Handler& h) { return h.delegate == delegate; });
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [&](const Handler& h) { return h.delegate == delegate; });
    if (it == handlers_.end() || it->priority == priority) return;
    // Moving the whole handler keeps its serial and claims, so a finger it holds stays with it. It
    // lands behind others of the new priority.
    Handler handler = std::move(*it);
    handlers_.erase(it);
    handler.priority = priority;
    auto at = std::upper_bound(handlers_.begin(), handlers_.end(), priority,
                               [](int p, const Handler& h) { return p < h.priority; });
    handlers_.insert(at, std::move(handler));
}

// The pointer is good only until handlers_ next changes, so look the handler up again after any
// callback.
TouchDispatcher::Handler* TouchDispatcher::findLive(uint64_t serial) {
    for (Handler& h : handlers_)
        if (h.serial == serial) return &h;
    return nullptr;
}

void TouchDispatcher::deliver(TouchPhase phase, Touch* touch) {
    if (!dispatchEvents_) return;
    struct Pending {
        uint64_t serial;
        bool targeted;
        bool swallows;
    };
    // Handlers may be added or removed by the receivers themselves: walk a copy
    // and look each one up again before calling it.
    std::vector<Pending> order;
    order.reserve(handlers_.size());
    for (const Handler& h : handlers_) order.push_back({h.serial, h.targeted, h.swallows});

    const int id = touch->getId();
    const bool secondary = id == kSecondaryButtonTouch;
    bool swallowed = false;
    for (const Pending& p : order) {
        if (!p.targeted) continue;
        Handler* h = findLive(p.serial);
        if (!h) continue;
        TouchDelegate* delegate = h->delegate;
        RefGuard keep(delegate->getTouchDelegateRef());
        if (phase == TouchPhase::Began) {
            if (!delegate->canReceiveTouches()) continue;
            if (secondary && !delegate->takesSecondaryButton()) continue;
            const bool claimed = delegate->onTouchBegan(touch);
            if (!claimed) continue;
            // onTouchBegan may have changed handlers_, so h is looked up again. A receiver that
            // removed itself records no claim, but its swallowing below still counts.
            if ((h = findLive(p.serial))) h->claimed.push_back(id);
            if (p.swallows) {
                swallowed = true;
                break;
            }
            continue;
        }
        // Moves and ends go by the claim alone, so the secondary button isn't asked about again.
        auto claim = std::find(h->claimed.begin(), h->claimed.end(), id);
        if (claim == h->claimed.end()) continue;
        if (phase == TouchPhase::Moved) {
            // A claimant that can't receive now misses the move, yet still swallows it below.
            if (delegate->canReceiveTouches()) delegate->onTouchMoved(touch);
        } else {
            // The end always reaches the receiver that claimed the touch, so
            // that it can let go of whatever it was tracking.
            h->claimed.erase(claim);
            if (phase == TouchPhase::Ended) {
                delegate->onTouchEnded(touch);
            } else {
                delegate->onTouchCancelled(touch);
            }
        }
        if (p.swallows) {
            swallowed = true;
            break;
        }
    }
    if (swallowed) return;

    // Always a list of one, since dispatch handles a single finger per call.
    const std::vector<Touch*> touches{touch};
    for (const Pending& p : order) {
        if (p.targeted) continue;
        Handler* h = findLive(p.serial);
        // Standard receivers have no claims, so both questions are asked in every phase, ends and
        // cancels included.
        if (!h || !h->delegate->canReceiveTouches()) continue;
        if (secondary && !h->delegate->takesSecondaryButton()) continue;
        RefGuard keep(h->delegate->getTouchDelegateRef());
        switch (phase) {
            case TouchPhase::Began:
                h->delegate->onTouchesBegan(touches);
                break;
            case TouchPhase::Moved:
                h->delegate->onTouchesMoved(touches);
                break;
            case TouchPhase::Ended:
                h->delegate->onTouchesEnded(touches);
                break;
            case TouchPhase::Cancelled:
                h->delegate->onTouchesCancelled(touches);
                break;
        }
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (phase == TouchPhase::Began) {
        // The nested call removes the old Touch from the map, which leaves the iterator invalid;
        // this branch doesn't use it again. Cancelling at the last location gives that Touch a
        // zero delta.
        if (it != touches_.end()) dispatch(TouchPhase::Cancelled, id, it->second->getLocation());
        Touch* touch = new Touch(id, location);
        touches_[id] = touch;
        // Keeps the Touch alive through delivery even if a receiver cancels all touches and the
        // map's reference is released.
        RefGuard guard(touch);
        deliver(phase, touch);
        return;
    }
    if (it == touches_.end()) return;
    Touch* touch = it->second;
    RefGuard guard(touch);
    touch->moveTo(location);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // Off the map before delivery, so a receiver that calls cancelAllTouches from its end
        // callback doesn't end this finger twice.
        touches_.erase(it);
        deliver(phase, touch);
        // Clears claims deliver didn't reach, as when events are switched off. A claim left behind
        // would hand this receiver the moves of the next finger with the same id.
        for (Handler& h : handlers_)
            h.claimed.erase(std::remove(h.claimed.begin(), h.claimed.end(), id), h.claimed.end());
        touch->release();  // the dispatcher's reference
        return;
    }
    deliver(phase, touch);
}

void TouchDispatcher::cancelAllTouches() {
    // Copied first because each dispatch erases from touches_. A finger that a callback has
    // already ended is then unknown to dispatch and ignored.
    std::vector<std::pair<int, Vec2>> down;
    for (auto& entry : touches_) down.emplace_back(entry.first, entry.second->getLocation());
    for (auto& finger : down) dispatch(TouchPhase::Cancelled, finger.first, finger.second);
}

}  // namespace gb
