/*
 * Runs actions on real nodes, steps the director's main loop a fixed number of frames, and then
 * compares position, opacity, callback counts and the number of running actions with values worked
 * out by hand. Time passes only through the frames helper, so a duration turns into a frame count:
 * 0.5 s is 30 frames of 1/60 s. Values read after an action has ended are compared exactly, while
 * most values read halfway get a small tolerance for float rounding. Callbacks write to locals of
 * the test body by reference, so those locals have to outlive the frames that fire them.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace gb;

namespace {

class ActionTest : public EngineFixture {};

// One row of the table below. The action comes from a function, so it is created when its row
// runs, after prepare has put the node in its starting state.
struct EndValueCase {
    std::string name;
    std::function<Action*()> make;
    std::function<void(Node*)> prepare;
    // Compares with == and no tolerance, so a value one float step away from the target fails.
    std::function<bool(Node*)> atEnd;
};

TEST_F(ActionTest, HalfSecondActionsEndOnFrameThirtyExactlyOnTheirEndValue) {
    // The starts and targets are picked to expose rounding and wrong paths. 0.1, 0.3 and 123.7
    // have no exact float form, so adding a delta to the start could miss the target. RotateTo
    // goes from 300 to -30, which is the same angle as 330: the short way is 30 degrees forward,
    // so the node must read 330 and not -30. ScaleBy multiplies, 1.5 * 2 = 3. The last two rows
    // prepare nothing and rely on a new node being visible and not fully transparent.
    const std::vector<EndValueCase> cases = {
        {"MoveTo", [] { return MoveTo::create(0.5f, Vec2(0.3f, 123.7f)); },
         [](Node* n) { n->setPosition(0.1f, 5.f); },
         [](Node* n) { return n->getPosition() == Vec2(0.3f, 123.7f); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(100.f, -40.f)); },
         [](Node* n) { n->setPosition(10.f, 50.f); },
         [](Node* n) { return n->getPosition() == Vec2(110.f, 10.f); }},
        {"JumpTo", [] { return JumpTo::create(0.5f, Vec2(200.f, 0.f), 80.f, 3); },
         [](Node* n) { n->setPosition(0.f, 0.f); },
         [](Node* n) { return n->getPosition() == Vec2(200.f, 0.f); }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 1.1f, 0.3f); },
         [](Node* n) { n->setScale(0.7f); },
         [](Node* n) { return n->getScaleX() == 1.1f && n->getScaleY() == 0.3f; }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 2.f); }, [](Node* n) { n->setScale(1.5f); },
         [](Node* n) { return n->getScaleX() == 3.f && n->getScaleY() == 3.f; }},
        {"RotateTo takes the short way", [] { return RotateTo::create(0.5f, -30.f); },
         [](Node* n) { n->setRotation(300.f); }, [](Node* n) { return n->getRotation() == 330.f; }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 50.f); },
         [](Node* n) { n->setRotation(-10.f); }, [](Node* n) { return n->getRotation() == 40.f; }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 150); }, [](Node* n) { n->setOpacity(0); },
         [](Node* n) { return n->getOpacity() == 150; }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](Node*) {},
         [](Node* n) { return n->getOpacity() == 0; }},
        {"DelayTime then Hide",
         [] { return Sequence::create(DelayTime::create(0.5f), Hide::create(), nullptr); },
         [](Node*) {}, [](Node* n) { return !n->isVisible(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        c.prepare(node);
        node->runAction(c.make());
        frames(29);
        // After 29 of 30 frames the value must still be short of its target; FadeTo, for example,
        // is near 145 of 150. This catches an action that jumps to its end too soon.
        EXPECT_FALSE(c.atEnd(node)) << "ended early";
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        // The frame length is a rounded float, so thirty of them need not add up to exactly 0.5.
        // The action must finish on this frame all the same, and leave the node's list in it.
        frames(1);
        EXPECT_TRUE(c.atEnd(node)) << "not on its end value at frame 30";
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, SequenceHandsLeftoverTimeToTheNextStep) {
    Node* node = addNode();
    // 0.15 s then 0.1 s, stepped in frames of 0.1 s: the second frame ends the
    // first move and spends the other 0.05 s on the second one.
    node->runAction(Sequence::create(MoveBy::create(0.15f, Vec2(150.f, 0.f)),
                                     MoveBy::create(0.1f, Vec2(0.f, 100.f)), nullptr));
    frames(1, 0.1f);
    // 0.1 s of the 0.15 s move is done: 150 * 0.1 / 0.15 = 100.
    EXPECT_NEAR(node->getPositionX(), 100.f, 1e-3);
    EXPECT_EQ(node->getPositionY(), 0.f);
    frames(1, 0.1f);
    EXPECT_EQ(node->getPositionX(), 150.f);
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3);
    // The two moves last 0.25 s together, so this frame brings 0.1 s where 0.05 s is left. The
    // surplus must not push the node past its end point.
    frames(1, 0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(150.f, 100.f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StepsOfASequenceEndOnTheirOwnFrames) {
    Node* node = addNode();
    std::vector<int> firedOnFrame;
    // Declared outside the loop because the callbacks read it by reference when they fire, not
    // when they are created.
    int frame = 0;
    node->runAction(Sequence::create(
        DelayTime::create(0.25f), CallFunc::create([&] { firedOnFrame.push_back(frame); }),
        MoveBy::create(0.25f, Vec2(10.f, 0.f)),
        CallFunc::create([&] { firedOnFrame.push_back(frame); }), nullptr));
    // The number is set before the frame runs, so a callback logs the frame it fires in, counted
    // from 1: 0.25 s * 60 = 15, then 30. Frame 31 would show a callback that comes late or twice.
    for (frame = 1; frame <= 31; ++frame) frames(1);
    EXPECT_EQ(firedOnFrame, (std::vector<int>{15, 30}));
    EXPECT_EQ(node->getPositionX(), 10.f);
}

TEST_F(ActionTest, InstantStepsOfASequenceAllRunInOneFrame) {
    Node* node = addNode();
    // Hidden at first, so that the "b" below can come only from a Show that has already taken
    // effect when the next callback looks at the node.
    node->setVisible(false);
    std::string order;
    node->runAction(Sequence::create(
        CallFunc::create([&] { order += "a"; }), Show::create(),
        CallFuncN::create([&](Node* n) { order += n->isVisible() ? "b" : "?"; }),
        Place::create(Vec2(7.f, 8.f)), CallFunc::create([&] { order += "c"; }), nullptr));
    frames(1);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(node->getPosition(), Vec2(7.f, 8.f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnRunsChildrenTogetherAndLastsAsLongAsTheLongest) {
    Node* node = addNode();
    // Starts fully opaque, so reaching 0 proves that the fade ran.
    node->setOpacity(255);
    node->runAction(
        Spawn::create(MoveTo::create(0.5f, Vec2(50.f, 0.f)), FadeTo::create(0.25f, 0), nullptr));
    // 15 frames are 0.25 s: the fade is over and the move is halfway, at 25. The spawn counts as
    // one running action, and it stays until its longest child is done.
    frames(15);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(15);
    EXPECT_EQ(node->getPositionX(), 50.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatCountsRoundsEvenWhenOneFrameSpansSeveral) {
    struct Case {
        float dt;
        int frameCount;
    };
    // The three rounds take 0.3 s in all. At 1/60 s a round spans several frames. At 0.25 s the
    // first frame holds the round ends at 0.1 and 0.2 and the second frame the one at 0.3. At 1 s
    // a single frame holds all three, and the 0.7 s left over must not start a fourth.
    for (const Case c : {Case{kFrame, 30}, Case{0.25f, 2}, Case{1.f, 1}}) {
        SCOPED_TRACE(c.dt);
        Node* node = addNode();
        int fired = 0;
        node->runAction(Repeat::create(
            Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++fired; }), nullptr),
            3));
        frames(c.frameCount, c.dt);
        EXPECT_EQ(fired, 3);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // More frames after the end, to show that the finished repeat fires nothing further.
        frames(10);
        EXPECT_EQ(fired, 3);
    }
}

TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    Node* node = addNode();
    int fired = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++fired; }), nullptr)));
    frames(60);
    EXPECT_EQ(fired, 10);
    // This long frame closes the rounds ending at 1.1, 1.2 and 1.3 s and leaves 0.05 s in the next
    // one. If that rest were dropped, the 0.15 s that follow would complete just one round and the
    // count would be 14, not 15.
    frames(1, 0.35f);  // 1.35 s in all
    EXPECT_EQ(fired, 13);
    frames(3, 0.05f);  // 1.5 s
    EXPECT_EQ(fired, 15);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, EasesFollowTheirCurves) {
    // The exponential curve 2^(10(t-1)) starts at 2^-10 rather than 0. Taking this floor off and
    // dividing by 1 - floor stretches it to run from 0 to 1.
    const double floor = std::pow(2.0, -10.0);
    struct Case {
        std::string name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        // The eased progress at half time: 0.5^2 = 0.25 for EaseIn 2, 0.5^(1/2), about 0.707, for
        // EaseOut 2, and about 0.0303 for the exponential.
        double atHalf;
    };
    const std::vector<Case> cases = {
        {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2.f); }, 0.25},
        {"EaseIn 3", [](ActionInterval* a) { return EaseIn::create(a, 3.f); }, 0.125},
        {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2.f); }, std::sqrt(0.5)},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); },
         (std::pow(2.0, -5.0) - floor) / (1.0 - floor)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.wrap(MoveTo::create(1.f, Vec2(1000.f, 0.f))));
        // A frame of no length shows the curve at time 0. An exponential without its floor taken
        // off would already stand at 1000 / 1024, about 0.98.
        frames(1, 0.f);
        EXPECT_NEAR(node->getPositionX(), 0.f, 1e-3) << "starts at 0";
        frames(30);
        EXPECT_NEAR(node->getPositionX(), 1000.0 * c.atHalf, 0.05);
        frames(30);
        EXPECT_EQ(node->getPositionX(), 1000.f) << "ends at exactly 1";
    }
}

TEST_F(ActionTest, ProgressActionsDriveAProgressTarget) {
    // A node takes progress actions by also being a ProgressTarget. It starts at 20 so that
    // ProgressTo has to read the current value instead of assuming 0.
    struct Bar : Node, ProgressTarget {
        float percentage = 20.f;
        void setPercentage(float p) override { percentage = p; }
        float getPercentage() const override { return percentage; }
    };
    Bar* bar = new Bar();
    scene->addChild(bar);
    // Gives up the reference that new left with the test; from here the scene keeps the bar alive.
    bar->release();
    bar->runAction(Sequence::create(ProgressTo::create(0.5f, 100.f),
                                    ProgressFromTo::create(0.5f, 80.f, 0.f), nullptr));
    frames(15);
    EXPECT_NEAR(bar->percentage, 60.f, 1e-3);  // from the 20 it showed
    frames(15);  // the second step starts in the frame the first one ends
    // The first step ends on 100 and the second sets its own start of 80 within the same frame, so
    // 100 is not what the frame leaves behind.
    EXPECT_EQ(bar->percentage, 80.f);
    frames(15);
    EXPECT_NEAR(bar->percentage, 40.f, 1e-3);
    frames(15);
    EXPECT_EQ(bar->percentage, 0.f);

    // A node that shows no percentage is left alone.
    Node* plain = addNode();
    plain->runAction(ProgressTo::create(0.1f, 50.f));
    frames(10);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TaggedActionsCanBeFoundAndStopped) {
    Node* node = addNode();
    Action* fill = node->runAction(MoveBy::create(1.f, Vec2(100.f, 0.f)));
    fill->setTag(10088);
    node->runAction(RotateBy::create(1.f, 90.f))->setTag(7);
    EXPECT_EQ(node->getActionByTag(10088), fill);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    // Stopped before a frame has passed, so the move must have no effect at all, while the
    // rotation beside it runs its full second.
    node->stopActionByTag(10088);
    EXPECT_EQ(node->getActionByTag(10088), nullptr);
    frames(60);
    EXPECT_EQ(node->getPositionX(), 0.f);
    EXPECT_EQ(node->getRotation(), 90.f);
}

TEST_F(ActionTest, PausedTargetsHoldTheirActionsUntilResumed) {
    Node* node = addNode();
    node->runAction(MoveBy::create(0.5f, Vec2(60.f, 0.f)));
    frames(15);
    node->pause();
    // Far more frames than the move has left. If paused time counted, the node would be at 60
    // instead of 30.
    frames(100);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3);
    node->resume();
    frames(15);
    EXPECT_EQ(node->getPositionX(), 60.f);
}

TEST_F(ActionTest, ActionsOfANodeOffStageWaitUntilItEnters) {
    Node* node = Node::create();
    // Keeps the node alive through the frames it spends without a parent; the release after
    // addChild hands it to the scene.
    node->retain();
    node->runAction(MoveBy::create(0.5f, Vec2(60.f, 0.f)));
    // As long as the whole move lasts. The time off stage must not count, so the move still needs
    // its full 30 frames after the node enters.
    frames(30);
    EXPECT_EQ(node->getPositionX(), 0.f);
    scene->addChild(node);
    node->release();
    frames(30);
    EXPECT_EQ(node->getPositionX(), 60.f);
}

TEST_F(ActionTest, RemoveSelfEndsTheSequenceAndFreesTheNode) {
    bool destroyed = false;
    ProbeNode* node = new ProbeNode(&destroyed);
    scene->addChild(node);
    node->release();
    std::string order;
    node->runAction(Sequence::create(CallFunc::create([&] { order += "a"; }), RemoveSelf::create(),
                                     CallFunc::create([&] { order += "b"; }), nullptr));
    frames(1);
    EXPECT_EQ(order, "a");
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Steps on after the node is gone: nothing may still refer to it or to the rest of its
    // sequence.
    frames(2);
}

TEST_F(ActionTest, ACallbackMayRemoveOtherNodesWithRunningActions) {
    bool victimDestroyed = false;
    ProbeNode* victim = new ProbeNode(&victimDestroyed);
    Node* killer = addNode();
    scene->addChild(victim);
    victim->release();
    victim->runAction(MoveBy::create(1.f, Vec2(10.f, 0.f)));
    // The killer's actions come first in the frame; it removes the victim and a
    // child of its own, then adds a node that runs a fresh action.
    Node* extra = addNode(killer);
    // Runs without end, so this action is certainly still active when its node is removed.
    extra->runAction(RepeatForever::create(RotateBy::create(0.1f, 10.f)));
    Node* added = nullptr;
    killer->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* self) {
                                           victim->removeFromParent();
                                           self->removeAllChildren();
                                           added = addNode();
                                           added->runAction(MoveBy::create(0.5f, Vec2(0.f, 5.f)));
                                       }),
                                       nullptr));
    // 0.1 s is 6 frames, so the callback fires in the last of these, while the actions are being
    // stepped. Had the new move taken part in that frame, the added node would already be at 5 /
    // 30, about 0.17.
    frames(6);
    EXPECT_TRUE(victimDestroyed);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getPositionY(), 0.f) << "an action added during the frame starts next frame";
    frames(30);
    EXPECT_EQ(added->getPositionY(), 5.f);
}

}  // namespace
