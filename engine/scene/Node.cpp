/*
 * Keeps a tree of nodes in drawing order and carries entering, leaving, cleanup and drawing down
 * through it. Children sit in one vector sorted by z and then by an arrival number, which adding
 * and reordering renew. Actions and callbacks are handed to the stage's action manager and the
 * shared timers under the node's pointer, and running_ decides whether they start paused. The
 * life-cycle and drawing walks hold a reference to each child and check its parent again before
 * calling it, because those calls may change the tree.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Timers.h"
#include "engine/scene/Stage.h"

namespace gb {

namespace {
// One counter serves all nodes, so no two insertions share a number; 0 is left for nodes that were
// never inserted.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder())
        return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// The frame loop that runs nodes (see Stage).
NodeActions& actions() {
    // A current stage must exist whenever this is called, and the destructor of every node calls
    // it.
    return *Stage::current()->getActionManager();
}
Timers& timers() {
    return *Timers::shared();
}
}  // namespace

Node::Node() = default;

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // Scheduled callbacks capture the node as a bare pointer, so they have to go before its memory
    // does.
    actions().removeAllActionsFromTarget(this);
    timers().unscheduleAllForTarget(this);
    for (Node* child : children_) {
        // A child that someone else still holds outlives this node and must not keep a dangling
        // parent.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (userObject_) userObject_->release();
}

// --- children -----------------------------------------------------------------

void Node::insertChild(Node* child) {
    child->orderOfArrival_ = nextOrderOfArrival();
    // The fresh arrival number is the highest so far, so the child lands after its equals: among z
    // values 0, 0, 5 a new 0 goes to index 2. The search relies on children_ being sorted already.
    auto at = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
    children_.insert(at, child);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent is left where it is, not moved; detach it first.
    if (!child || child == this || child->parent_) return;
    child->retain();
    child->localZOrder_ = localZOrder;
    if (tag != kInvalidTag) child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    if (running_) {
        child->onEnter();
        // onEnter may have removed the child again or taken this node off stage, so both are
        // checked before the second call.
        if (child->parent_ == this && running_) child->onEnterTransitionDidFinish();
    }
}

size_t Node::indexOfChild(const Node* child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return static_cast<size_t>(it - children_.begin());
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // onExit and cleanup can run overrides that drop other references to the child. By then it is
    // out of the vector and has no parent, so those overrides see the tree without it.
    RefGuard guard(child);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->release();  // the parent's reference; the guard keeps it until here
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    size_t index = indexOfChild(child);
    if (index < children_.size()) detachChild(child, index, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> old;
    // Emptying children_ first means that an onExit which adds a child here fills the new vector:
    // the loop is undisturbed and the added child stays.
    old.swap(children_);
    for (Node* child : old) {
        child->parent_ = nullptr;
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        child->release();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    size_t index = indexOfChild(child);
    if (index >= children_.size()) return;
    // The child is taken out before its z changes, so the remaining vector is still sorted for
    // insertChild. Its reference is kept, and it neither leaves nor enters the stage.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->localZOrder_ = localZOrder;
    insertChild(child);
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        // Writing the field directly would leave the parent's vector out of order, so the parent
        // moves the node.
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

std::vector<Node*> Node::retainedChildren() const {
    std::vector<Node*> copy(children_);
    // The pointers are bare, so each call needs a matching releaseAll on the same vector.
    for (Node* child : copy) child->retain();
    return copy;
}

void Node::releaseAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) node->release();
}

// --- geometry -----------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
}
void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
}
void Node::setContentSize(const Size& size) {
    contentSize_ = size;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorForPosition_ = ignore;
}
void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}
void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}
void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
}
void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    float cs = 1.f, sn = 0.f;
    if (rotation_ != 0.f) {
        const double radians = rotation_ * M_PI / 180.0;
        cs = static_cast<float>(std::cos(radians));
        sn = static_cast<float>(std::sin(radians));
    }
    // Scale, then turn clockwise, about the anchor; the anchor sits at the
    // position (or the bottom-left corner does, for layers and scenes).
    const float a = cs * scaleX_, b = -sn * scaleX_, c = sn * scaleY_, d = cs * scaleY_;
    // The translation is chosen so that the anchor lands on `at`. With size 100 x 50, anchor (0.5,
    // 0.5), scale 2, no rotation and position (200, 100), the anchor is (50, 25) and the corner
    // lands at (100, 50). When the anchor is ignored, `at` becomes (250, 125) and the corner (150,
    // 75).
    Vec2 at = position_;
    if (ignoreAnchorForPosition_) at += anchor;
    return {a, b, c, d, at.x - (a * anchor.x + c * anchor.y), at.y - (b * anchor.x + d * anchor.y)};
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().invert();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Works outwards, the node's own transform first and the root's last. Nothing is cached, so
    // each call costs a climb to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(
        Rect(0.f, 0.f, contentSize_.width, contentSize_.height));
}

// --- colour -------------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    if (parent_ && parent_->cascadeOpacity_) {
        // The product is computed as int and rounded down: 200 under a displayed 128 gives 25600 /
        // 255 = 100. The climb stops at the first parent that does not cascade, whatever is set
        // above it.
        return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
    }
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) {
        const Color3B p = parent_->getDisplayedColor();
        return {static_cast<uint8_t>(color_.r * p.r / 255),
                static_cast<uint8_t>(color_.g * p.g / 255),
                static_cast<uint8_t>(color_.b * p.b / 255)};
    }
    return color_;
}

void Node::setUserObject(Ref* object) {
    if (object == userObject_) return;
    // Retained before the old one is released, since the old object may hold the last reference to
    // the new one.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

// --- actions ------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The last argument starts the action paused while the node is off stage; onEnter resumes it.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actions().getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ---------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    timers().scheduleUpdate(
        [this](float dt) {
            // update() may remove this node from the tree, so it is held until the call returns.
            RefGuard guard(this);
            update(dt);
        },
        this, priority, !running_);
}

void Node::unscheduleUpdate() {
    timers().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Timers::kRepeatForever, 0.f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    // The node stays alive for the length of its own callback, even when the
    // callback removes it from the tree.
    auto guarded = [this, callback = std::move(callback)](float dt) {
        RefGuard guard(this);
        callback(dt);
    };
    timers().schedule(std::move(guarded), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // With zero repeats only the first firing, after `delay`, is left, so the interval has nothing
    // to space.
    schedule(std::move(callback), 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    timers().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return timers().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    timers().unscheduleAllForTarget(this);
    // Forgetting the target also forgets a pause: keep the node's state.
    if (!running_) timers().pauseTarget(this);
}

void Node::pause() {
    timers().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    timers().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- life cycle ---------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so a child added meanwhile is entered by addChild itself. The snapshot
    // lacks that child, and the !running_ test keeps others from being entered twice.
    running_ = true;
    resume();
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children)
        if (child->parent_ == this && running_ && !child->running_) child->onEnter();
    releaseAll(children);
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    releaseAll(children);
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so one added during the walk is not entered, and an
    // onEnter walk of this node still in progress stops.
    running_ = false;
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children)
        if (child->parent_ == this && child->running_) child->onExit();
    releaseAll(children);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children)
        if (child->parent_ == this) child->cleanup();
    releaseAll(children);
}

// --- drawing ------------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (!visible_) return;
    const AffineTransform world = getNodeToParentTransform().concat(parentTransform);
    if (children_.empty()) {
        // A leaf needs no snapshot; children that its draw adds wait for the next visit.
        draw(renderer, world);
        return;
    }
    // A draw below may remove this node from its parent, and the walk still has to finish.
    RefGuard self(this);
    // The children as they stand, each held, so that a draw that changes the tree does not
    // disturb the walk. They go on one stack that every level of the walk shares (indices,
    // not pointers: a deeper level may grow it), so a frame allocates nothing for them.
    // Hidden ones are left out: a screen holds many (a map's locked levels and their paths).
    // Scenes are walked on the main thread only; a thread_local here made the leak checker's
    // thread walk crash at exit in a process with the GL driver's threads.
    static std::vector<Node*> walk;
    const size_t first = walk.size();
    for (Node* child : children_) {
        if (!child->visible_) continue;
        child->retain();
        walk.push_back(child);
    }
    // This level owns the slots from first to end. With three visible children at the root it owns
    // 0 to 2; a child with two of its own uses 3 and 4, then cuts the stack back to three.
    const size_t end = walk.size();
    size_t i = first;
    // The children were copied in z order, so the negative ones form a prefix and `i` carries on
    // from there after the node's own draw.
    for (; i < end && walk[i]->localZOrder_ < 0; ++i)
        if (walk[i]->parent_ == this) walk[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < end; ++i)
        if (walk[i]->parent_ == this) walk[i]->visit(renderer, world);
    for (i = first; i < end; ++i) walk[i]->release();
    // Leaves the stack as the caller had it; the capacity stays for the next frame.
    walk.resize(first);
}

}  // namespace gb
