/*
 * Actions are grouped into one element per target, reached in order through elements_ and by node
 * through byTarget_. Removing an action empties its slot and stops it. While updating_ is set, the
 * slot stays in place and the release waits in deferredReleases_, so callbacks can add and remove
 * actions without shifting the indices of a running loop. Once the loop is over, the releases are
 * made, the empty slots are squeezed out and elements without actions are unmapped.
 */
#include "engine/director/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace gb {

// The slots are raw pointers that each hold a retain, which the vectors would not give back by
// themselves.
ActionManager::~ActionManager() {
    removeAllActions();
}

// A null target finds nothing, since addAction never maps one; the callers rely on that instead of
// checking.
ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        // Elements are allocated one by one so that the pointers in byTarget_ and in a running
        // update stay valid when elements_ grows.
        elements_.push_back(std::make_unique<Element>());
        element = elements_.back().get();
        element->target = target;
        element->paused = paused;
        byTarget_[target] = element;
    } else if (getNumberOfRunningActionsInTarget(target) == 0) {
        // During an update a target can still be mapped with nothing but emptied slots. It counts
        // as having no actions, so the new paused state applies.
        element->paused = paused;
    }
    // The action is retained and stored before it starts, so a lookup or removal made during the
    // start finds it.
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Element* element, size_t index) {
    Action* action = element->actions[index];
    if (!action) return;
    // The slot is emptied before stop() so that a removal made from within it finds nothing and
    // the action is not stopped or released twice.
    element->actions[index] = nullptr;
    action->stop();
    if (updating_) {
        // Holding the release back keeps the action's destructor from running in the middle of a
        // loop over the slots.
        deferredReleases_.push_back(action);
    } else {
        action->release();
    }
    // Squeezing out slots moves the later ones, which a running loop by index would not survive.
    if (!updating_) dropIfEmpty(element);
}

void ActionManager::dropIfEmpty(Element* element) {
    auto& actions = element->actions;
    // [A, null, B] becomes [A, B] and stays mapped; [null, null] becomes empty and is unmapped
    // below.
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    if (actions.empty() && element->target) {
        byTarget_.erase(element->target);
        element->target = nullptr;
    }
}

void ActionManager::dropEmptyElements() {
    for (auto& element : elements_) dropIfEmpty(element.get());
    // Emptied elements stay in the list (unmapped) until the end of a frame, so
    // that removing many targets one by one stays linear.
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                   [](const std::unique_ptr<Element>& e) { return !e->target; }),
                    elements_.end());
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The action's own original target leads to its element, so only that target's slots are
    // searched.
    Element* element = find(action->getOriginalTarget());
    if (!element) return;
    auto& actions = element->actions;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] == action) {
            removeSlot(element, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            // The search must end here, because removeSlot may have shifted the slots. A second
            // action with the same tag stays.
            removeSlot(element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    // Stopping an action may run code that adds actions to this target again;
    // those are kept.
    const size_t count = element->actions.size();
    // Borrowing the flag makes removeSlot leave the slots in place and defer the releases. The old
    // value is put back because this may run inside update(), which then does the releases and the
    // tidying itself.
    bool wasUpdating = updating_;
    updating_ = true;
    for (size_t i = 0; i < count && i < element->actions.size(); ++i) removeSlot(element, i);
    updating_ = wasUpdating;
    if (!updating_) {
        std::vector<Action*> releases;
        // The list is swapped out first, since a release may destroy objects whose own removals
        // append to deferredReleases_.
        releases.swap(deferredReleases_);
        for (Action* action : releases) action->release();
        dropIfEmpty(element);
    }
}

void ActionManager::removeAllActions() {
    // The targets are copied because stopping actions may add elements and so invalidate an
    // iteration over elements_.
    std::vector<Node*> targets;
    for (auto& element : elements_)
        if (element->target) targets.push_back(element->target);
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Element* element = find(target)) {
        for (Action* action : element->actions)
            if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    if (!element) return 0;
    return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                             [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    // Without an element there is nothing to mark: the pause is not remembered, and the next
    // addAction decides by its argument.
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    // A nested update leaves releases and tidying to the outer one, whose loops still hold
    // indices.
    const bool outermost = !updating_;
    updating_ = true;
    // Both this count and actionCount are taken before stepping, which is what makes newly added
    // targets and actions wait a frame.
    const size_t elementCount = elements_.size();
    for (size_t e = 0; e < elementCount; ++e) {
        Element* element = elements_[e].get();
        if (!element->target || element->paused) continue;
        Node* target = element->target;
        RefGuard keepTarget(target);
        const size_t actionCount = element->actions.size();
        for (size_t i = 0; i < actionCount; ++i) {
            // The element may have been emptied by a callback of an earlier action.
            if (element->target != target || element->paused) break;
            Action* action = element->actions[i];
            if (!action) continue;
            RefGuard keepAction(action);
            action->step(dt);
            // The step may have removed this very action, so the slot is compared again before it
            // is removed as done.
            if (element->actions[i] == action && action->isDone()) removeSlot(element, i);
        }
    }
    if (outermost) {
        updating_ = false;
        std::vector<Action*> releases;
        releases.swap(deferredReleases_);
        for (Action* action : releases) action->release();
        dropEmptyElements();
    }
}

}  // namespace gb
