/*
 * Checks the scene graph on a running scene: who owns a node, the order of children, drawing and
 * updating, the enter and exit events, cascaded colour and the transforms. Tests build small trees
 * under the fixture's scene, advance the director by whole frames, and read back flags, tags or
 * recorded orders. Much of it rests on reference counts: a created object lives until the frame's
 * pool is drained unless a parent has retained it. Several callbacks change the tree while it is
 * being walked, so the order of removal and release matters.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

using namespace gb;

namespace {

class SceneGraphTest : public EngineFixture {};

// Reads the children in their stored order, which makes it a view of the sorting: the tags are
// labels and play no part in it.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(SceneGraphTest, CreatedObjectsLiveUntilTheFrameEndsUnlessOwned) {
    bool keptDestroyed = false, strayDestroyed = false;
    ProbeNode* kept = new ProbeNode(&keptDestroyed);
    kept->autorelease();
    ProbeNode* stray = new ProbeNode(&strayDestroyed);
    stray->autorelease();
    // The parent takes its own reference, so the count is 2 until the frame ends. Draining the
    // pool takes one away, leaving 1 for kept and 0 for stray.
    scene->addChild(kept);
    EXPECT_FALSE(strayDestroyed) << "alive until the pool is drained";
    frames(1);
    EXPECT_TRUE(strayDestroyed);
    EXPECT_FALSE(keptDestroyed);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    // The scene held the last reference, so kept dies inside this call and the pointer must not be
    // used afterwards.
    kept->removeFromParent();
    EXPECT_TRUE(keptDestroyed);
}

TEST_F(SceneGraphTest, EqualZKeepsTheOrderOfAddingAndLookupIsByTag) {
    Node* parent = addNode();
    parent->addChild(Node::create(), 0, 1);
    parent->addChild(Node::create(), 5, 2);
    parent->addChild(Node::create(), 0, 3);
    parent->addChild(Node::create(), -1, 4);
    parent->addChild(Node::create(), 0, 5);
    // Sorted by z first: 4 has -1, then 1, 3 and 5 share 0 in the order they were added, then 2
    // has 5.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 1, 3, 5, 2}));
    parent->reorderChild(parent->getChildByTag(1), 0);  // to the back of its z
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 3, 5, 1, 2}));
    // A changed z also counts as the latest arrival at that z, so 2 goes behind 4, which was
    // already at -1.
    parent->getChildByTag(2)->setLocalZOrder(-1);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 2, 3, 5, 1}));
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    parent->removeChildByTag(3);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 2, 5, 1}));
}

// Writes its id into a shared list when drawn, then runs an optional hook so that a test can
// change the tree in the middle of a draw pass.
class DrawRecorder : public Node {
  public:
    DrawRecorder(int id, std::vector<int>* order) : id_(id), order_(order) {}
    void draw(Renderer*, const AffineTransform&) override {
        order_->push_back(id_);
        if (onDraw) onDraw();
    }
    std::function<void()> onDraw;

  private:
    int id_;
    std::vector<int>* order_;
};

DrawRecorder* addRecorder(Node* parent, int id, int z, std::vector<int>* order) {
    DrawRecorder* node = new DrawRecorder(id, order);
    parent->addChild(node, z, id);
    // Drops the reference from new, leaving the parent as sole owner. The returned pointer is
    // therefore good only while the node stays in the tree. The id doubles as the tag.
    node->release();
    return node;
}

TEST_F(SceneGraphTest, DrawingGoesNegativeZThenTheNodeThenTheRest) {
    std::vector<int> order;
    DrawRecorder* root = addRecorder(scene, 0, 0, &order);
    addRecorder(root, 1, 1, &order);
    addRecorder(root, 2, -1, &order);
    addRecorder(root, 3, 0, &order);
    DrawRecorder* hidden = addRecorder(root, 4, 2, &order);
    addRecorder(hidden, 5, 0, &order);
    // Hiding a node also hides its subtree: neither 4 nor its visible child 5 appears in the
    // order.
    hidden->setVisible(false);
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3, 1}));
}

TEST_F(SceneGraphTest, DrawingSurvivesNodesRemovingAndAddingNodes) {
    std::vector<int> order;
    DrawRecorder* first = addRecorder(scene, 1, 0, &order);
    DrawRecorder* second = addRecorder(scene, 2, 0, &order);
    addRecorder(scene, 3, 0, &order);
    first->onDraw = [&] {
        second->removeFromParent();  // freed now: it must not be drawn
        // Node 4 joins while the pass is under way and is drawn from the next frame on, so the
        // first frame gives 1, 3 and the second 3, 4.
        addRecorder(scene, 4, 0, &order);
        // Removing itself comes last because the lambda is stored in this node; nothing captured
        // is read after it.
        first->removeFromParent();
    };
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{3, 4}));
}

TEST_F(SceneGraphTest, UpdatesSurviveNodesRemovingAndAddingNodes) {
    struct Updater : Node {
        std::function<void()> onUpdate;
        // Calls the function without testing for an empty one, which would throw, so onUpdate has
        // to be set before the first frame runs.
        void update(float) override { onUpdate(); }
    };
    bool victimDestroyed = false;
    ProbeNode* victim = new ProbeNode(&victimDestroyed);
    scene->addChild(victim);
    victim->release();
    int victimUpdates = 0;
    // An interval of 0 asks for a call each frame. The count still stays 0, since the updater's
    // per-frame update runs ahead of this timer and removes the victim first.
    victim->schedule([&](float) { ++victimUpdates; }, 0.f, "v");
    Updater* updater = new Updater();
    scene->addChild(updater);
    updater->release();
    updater->onUpdate = [&] {
        victim->removeFromParent();
        updater->removeFromParent();
        scene->addChild(Node::create());
    };
    updater->scheduleUpdate();
    frames(3);
    EXPECT_TRUE(victimDestroyed);
    EXPECT_EQ(victimUpdates, 0);
    // The updater removes itself in the first of the three frames, so just one plain node is ever
    // added.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// The tracker logs before it calls the base method, and the base method passes the event on to the
// children. That puts the parent ahead of the child both on entering and on leaving.
TEST_F(SceneGraphTest, EnterAndExitReachTheWholeSubtree) {
    struct Tracker : Node {
        std::string* log;
        std::string name;
        void onEnter() override {
            *log += "+" + name;
            Node::onEnter();
        }
        void onExit() override {
            *log += "-" + name;
            Node::onExit();
        }
    };
    std::string log;
    auto make = [&](const char* name) {
        Tracker* t = new Tracker();
        // The pointer has no initial value and onEnter writes through it, so it must be set before
        // the node reaches a running scene.
        t->log = &log;
        t->name = name;
        t->autorelease();
        return t;
    };
    Tracker* parent = make("p");
    parent->addChild(make("c"));
    // Adding a child to a parent that is not on stage yet triggers no event.
    EXPECT_EQ(log, "");
    scene->addChild(parent);
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    // Leaving without cleanup still sends the exit events through the subtree.
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(log, "+p+c-p-c");
}

TEST_F(SceneGraphTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    Node* grandchild = addNode(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 100));
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Opacities multiply as fractions of 255: 128 × 128 / 255 = 64.25, cut to 64. Before the
    // parent's switch was on, the child showed its own 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 100));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not cascade";
    child->setCascadeOpacityEnabled(true);
    // The grandchild's own 255 is now scaled by the child's displayed 64, not by the child's own
    // 128, so the effect runs down the whole chain.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
}

TEST_F(SceneGraphTest, TransformsPlaceAnchorsScaleAndTurnClockwise) {
    Node* node = addNode();
    node->setContentSize(Size(40.f, 20.f));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100.f, 200.f);
    // The position places the anchor, not the corner: 100 - 0.5 × 40 = 80 and 200 - 0.5 × 20 =
    // 190.
    EXPECT_EQ(node->getBoundingBox(), Rect(80.f, 190.f, 40.f, 20.f));
    node->setRotation(90.f);  // clockwise: +x of the node points down on screen
    // The local point (40, 10) lies 20 to the right of the anchor. A quarter turn clockwise moves
    // it 20 below the anchor, so 200 - 20 = 180.
    const Vec2 tip = node->convertToWorldSpace(Vec2(40.f, 10.f));
    EXPECT_NEAR(tip.x, 100.f, 1e-4);
    EXPECT_NEAR(tip.y, 180.f, 1e-4);
    Node* child = addNode(node);
    child->setPosition(40.f, 10.f);
    child->setScale(2.f);
    // The child's origin sits at world (100, 180). The point 4 below it lies 4 along the turned x
    // axis, and the child's scale of 2 halves that to 2.
    const Vec2 back = child->convertToNodeSpace(Vec2(100.f, 176.f));
    EXPECT_NEAR(back.x, 2.f, 1e-4);
    EXPECT_NEAR(back.y, 0.f, 1e-4);

    Layer* layer = Layer::create();
    layer->setPosition(10.f, 20.f);  // a layer's position is its bottom-left corner
    EXPECT_EQ(layer->convertToWorldSpace(Vec2()), Vec2(10.f, 20.f));
}

TEST_F(SceneGraphTest, UserObjectIsRetainedAndReleased) {
    bool destroyed = false;
    Node* node = addNode();
    ProbeNode* payload = new ProbeNode(&destroyed);
    node->setUserObject(payload);
    // With the creator's reference gone, only the node's retain keeps the payload alive; setting
    // null then gives up that last one.
    payload->release();
    EXPECT_FALSE(destroyed);
    node->setUserObject(nullptr);
    EXPECT_TRUE(destroyed);
}

TEST_F(SceneGraphTest, ColourLayersSubmitOneQuadOverTheirArea) {
    NullRenderer renderer;
    director->setRenderer(&renderer);
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 150)));
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 0)));  // invisible: nothing drawn
    frames(1);
    EXPECT_EQ(renderer.quadsThisFrame(), 1u);
    // The renderer is a local, so the director must let go of it before the test returns. The
    // check above is an EXPECT so that this line is reached even when it fails.
    director->setRenderer(nullptr);
}

}  // namespace
