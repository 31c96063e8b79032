#pragma once
// The scene-graph node: a transform, a colour and opacity, children kept in
// z order, and the node's actions and scheduled callbacks.
//
// Ownership: a parent holds one reference to each child; the user object is
// retained; actions given to runAction belong to the action manager.
// The tree may be changed from anywhere, including update(), draw(), touch
// handlers and action callbacks: walks iterate over retained snapshots.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace gb {

class Action;
class Renderer;

class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    Node();
    // Autoreleased.
    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- children -------------------------------------------------------------
    // The parent retains the child. Children of equal z keep the order of adding.
    virtual void addChild(Node* child, int localZOrder = 0, int tag = kInvalidTag);
    // cleanup stops the child's actions and schedules, and its subtree's.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    // First child with the tag, in z order; nullptr when none.
    Node* getChildByTag(int tag) const;
    // Sorted by z, then by order of adding (the drawing order).
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Moves the child behind every sibling with the same new z.
    void reorderChild(Node* child, int localZOrder);

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setZOrder(int z) { setLocalZOrder(z); }
    int getZOrder() const { return localZOrder_; }

    // --- geometry -------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    // Normalised: (0, 0) bottom left, (1, 1) top right of the content.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // Layers and scenes place their bottom-left corner at the position while
    // still scaling and rotating about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // getScale() is meaningful when both scales agree; it returns the x scale.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // --- colour ---------------------------------------------------------------
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    // Own opacity times the displayed opacity of a parent that cascades.
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    // When enabled, this node's displayed opacity (colour) multiplies into its
    // children's. Off by default.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Retained; the previous one is released.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // --- actions --------------------------------------------------------------
    // The action manager takes the action (it may be an autoreleased one);
    // returns it. Actions of a node that is not on stage wait until it enters.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling -----------------------------------------------------------
    // update(dt) every frame, lower priority first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Repeating callback every `interval` seconds (0: every frame). Scheduling
    // an existing key again changes its interval.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Fires once after `delay`, then `repeat` more times every `interval`.
    void schedule(std::function<void(float)> callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Every callback and the per-frame update.
    void unscheduleAllCallbacks();
    // Pauses (resumes) this node's actions and schedules, not its children's.
    virtual void pause();
    virtual void resume();

    // --- life cycle -----------------------------------------------------------
    // Called when the node (or an ancestor) joins the running scene; resumes
    // actions and schedules. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    // Called when it leaves; pauses actions and schedules.
    virtual void onExit();
    // Stops actions and schedules here and below.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- transforms -----------------------------------------------------------
    // Content rectangle in the parent's space.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // --- drawing --------------------------------------------------------------
    // Draws children with negative z, then this node, then the rest. Invisible
    // nodes draw nothing, their subtree included.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform);
    // worldTransform maps this node's space to frame pixels.
    virtual void draw(Renderer* renderer, const AffineTransform& worldTransform) {}

    // Order of adding among siblings; increases with every addChild/reorder.
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }
    // Class name for diagnostics and the headless dump ("Node", "Sprite", ...).
    virtual std::string getDescription() const { return "Node"; }

  protected:
    // Retained copy of the children for walks that may change the tree.
    std::vector<Node*> retainedChildren() const;
    static void releaseAll(const std::vector<Node*>& nodes);

  private:
    void insertChild(Node* child);
    void detachChild(Node* child, size_t index, bool cleanup);
    size_t indexOfChild(const Node* child) const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int tag_ = kInvalidTag;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;

    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    Ref* userObject_ = nullptr;
    bool running_ = false;
};

}  // namespace gb
