#pragma once
// Steps every running action once per frame, targets in the order they first
// got an action, each target's actions in the order they were added.
//
// The manager retains each action until it is done or removed. It does not own
// targets: a node removes its actions when it is cleaned up or destroyed. While
// a target's actions are stepped the target is retained, so an action callback
// may remove (and release) its own node. Actions added during update() first
// step in the next frame.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Stage.h"

namespace gb {

class ActionManager : public NodeActions {
  public:
    ActionManager() = default;
    ~ActionManager() override;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. `paused` applies when the target has no
    // actions yet (a node that is not on stage passes true).
    void addAction(Action* action, Node* target, bool paused) override;
    void removeAction(Action* action) override;
    void removeActionByTag(int tag, Node* target) override;
    void removeAllActionsFromTarget(Node* target) override;
    void removeAllActions();
    // First running action with the tag; nullptr when none.
    Action* getActionByTag(int tag, const Node* target) const override;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const override;

    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

  private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;  // nullptr marks a removed slot
        bool paused = false;
    };

    Element* find(const Node* target) const;
    void removeSlot(Element* element, size_t index);
    void dropIfEmpty(Element* element);
    void dropEmptyElements();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    bool updating_ = false;
    std::vector<Action*> deferredReleases_;
};

}  // namespace gb
