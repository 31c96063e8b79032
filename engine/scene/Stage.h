#pragma once
// What nodes need from the frame loop that runs them: the action manager that
// steps their actions, the dispatchers layers take input from, and the visible
// design area that scenes, layers and menus fill. The director implements it;
// timers come the same way, through Timers::shared().
#include <cstddef>

#include "engine/base/Types.h"

namespace gb {

class Action;
class BackKeyDispatcher;
class Node;
class TouchDispatcher;

// The action manager as nodes use it.
class NodeActions {
  public:
    virtual ~NodeActions() = default;
    // `paused` applies when the target has no actions yet.
    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    virtual void removeAction(Action* action) = 0;
    virtual void removeActionByTag(int tag, Node* target) = 0;
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    virtual Action* getActionByTag(int tag, const Node* target) const = 0;
    virtual size_t getNumberOfRunningActionsInTarget(const Node* target) const = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;
};

class Stage {
  public:
    // The director. Defined in its folder and created on first use, so nodes
    // built before anything else touched it (tests, the game's start-up) work.
    static Stage* current();

    virtual ~Stage() = default;
    virtual NodeActions* getActionManager() const = 0;
    virtual TouchDispatcher* getTouchDispatcher() const = 0;
    virtual BackKeyDispatcher* getBackKeyDispatcher() const = 0;
    virtual Size getVisibleSize() const = 0;
    virtual Vec2 getVisibleOrigin() const = 0;
};

}  // namespace gb
