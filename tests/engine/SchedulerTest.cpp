/*
 * Pins down when scheduled callbacks run: their order within a frame, how elapsed time turns into
 * calls, and what pausing, unscheduling or removing a node does to them. Most tests schedule a
 * counting lambda on a node of the fixture's running scene, advance a number of frames and compare
 * the count. The last test drives a scheduler of its own, with no node or director. The expected
 * counts assume 60 frames to the second.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Node.h"

using namespace gb;

namespace {

class SchedulerTest : public EngineFixture {};

// Logs its name on each update, so the shared list shows the order in which the nodes ran within a
// frame.
class Recorder : public Node {
  public:
    Recorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void update(float) override { log_->push_back(name_); }

  private:
    std::string name_;
    std::vector<std::string>* log_;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenInOrderOfScheduling) {
    std::vector<std::string> log;
    struct Entry {
        const char* name;
        int priority;
    };
    // Scheduled out of priority order on purpose. The lower number runs first, and b0 and d0 share
    // priority 0, so the earlier one leads.
    for (const Entry e : {Entry{"b0", 0}, Entry{"c5", 5}, Entry{"a-1", -1}, Entry{"d0", 0}}) {
        Recorder* r = new Recorder(e.name, &log);
        scene->addChild(r);
        r->release();
        r->scheduleUpdateWithPriority(e.priority);
    }
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a-1", "b0", "d0", "c5"}));
}

TEST_F(SchedulerTest, IntervalsFireOncePerIntervalThatFitsInTheFrame) {
    struct Case {
        float interval;
        float dt;
        int frameCount;
        int expected;
    };
    // A long frame fires several times and carries the rest over: 0.35 s holds three intervals of
    // 0.1 s and leaves 0.05 s, so two frames make 0.7 s and 7 calls, not 6. An interval of 0 means
    // once per frame whatever its length.
    for (const Case c : {Case{0.05f, kFrame, 60, 20}, Case{0.1f, 0.35f, 1, 3},
                         Case{0.1f, 0.35f, 2, 7}, Case{0.f, kFrame, 10, 10}}) {
        SCOPED_TRACE(testing::Message() << c.interval << " / " << c.dt);
        Node* node = addNode();
        int fired = 0;
        node->schedule([&](float) { ++fired; }, c.interval, "tick");
        frames(c.frameCount, c.dt);
        EXPECT_EQ(fired, c.expected);
        // Each node has to go before the next case, because its callback refers to a counter that
        // is local to this pass of the loop.
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, OneShotDelayFiresOnceOnItsFrame) {
    Node* node = addNode();
    std::vector<int> firedOnFrame;
    // The frame counter moves on after the timers have run.
    node->scheduleOnce(
        [&](float) { firedOnFrame.push_back(static_cast<int>(director->getTotalFrames()) + 1); },
        0.5f, "finish");
    const int start = static_cast<int>(director->getTotalFrames());
    // Runs three times as long as the 30 frames that 0.5 s takes, so a second firing would show
    // up.
    frames(90);
    ASSERT_EQ(firedOnFrame.size(), 1u);
    EXPECT_EQ(firedOnFrame[0] - start, 30);
    EXPECT_FALSE(node->isScheduled("finish"));
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
    Node* node = addNode();
    int fired = 0;
    // The repeat count of 2 comes on top of the first call, which makes three in all. The first
    // waits for the delay instead of the interval: frame 29 is at 0.483 s, frame 30 at 0.5 s.
    node->schedule([&](float) { ++fired; }, 0.1f, 2, 0.5f, "countdown");  // 0.5, 0.6, 0.7
    frames(29);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    frames(60);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, PausedTargetsMissNoTimeAndSkipNoCalls) {
    Node* node = addNode();
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.1f, "tick");
    frames(30);
    EXPECT_EQ(fired, 5);
    node->pause();
    frames(60);
    EXPECT_EQ(fired, 5);
    // The second spent paused is not made up for: the next 30 frames bring 5 calls, as the first
    // 30 did.
    node->resume();
    frames(30);
    EXPECT_EQ(fired, 10);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthers) {
    Node* a = addNode();
    Node* b = addNode();
    int aFired = 0, bFired = 0, cFired = 0;
    a->schedule(
        [&](float) {
            ++aFired;
            a->unschedule("a");  // destroys the running callback's entry
            // Both timers were due in this frame and a was scheduled first, so b loses its call
            // before its turn. The lambda goes on using its captures after unscheduling itself, so
            // the scheduler must keep a running callback alive until it returns.
            b->unscheduleAllCallbacks();
            a->schedule([&](float) { ++cFired; }, 0.f, "c");
        },
        0.f, "a");
    b->schedule([&](float) { ++bFired; }, 0.f, "b");
    frames(1);
    EXPECT_EQ(aFired, 1);
    EXPECT_EQ(bFired, 0);
    EXPECT_EQ(cFired, 0) << "added during the frame: runs from the next one";
    frames(3);
    EXPECT_EQ(aFired, 1);
    EXPECT_EQ(cFired, 3);
}

TEST_F(SchedulerTest, ACallbackMayRemoveItsOwnNode) {
    bool destroyed = false;
    ProbeNode* node = new ProbeNode(&destroyed);
    scene->addChild(node);
    // Leaves the scene as the only owner, so the removal inside the callback drops the last
    // reference held by the tree while that node's own timer is running.
    node->release();
    int fired = 0;
    node->schedule(
        [&](float) {
            ++fired;
            node->removeFromParent();
        },
        0.f, "self");
    frames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(destroyed);
}

TEST_F(SchedulerTest, RemovalWithCleanupStopsActionsAndSchedulesOfTheWholeSubtree) {
    Node* parent = addNode();
    // Keeps the parent, and through it the child, alive while it is off the stage; the release at
    // the end of the test pairs with it.
    parent->retain();
    Node* child = addNode(parent);
    int fired = 0;
    child->schedule([&](float) { ++fired; }, 0.f, "tick");
    child->scheduleOnce([&](float) { ++fired; }, 0.1f, "once");
    parent->removeFromParentAndCleanup(true);
    EXPECT_FALSE(child->isScheduled("tick"));
    scene->addChild(parent);  // back on stage: nothing left to resume
    frames(10);
    EXPECT_EQ(fired, 0);
    parent->release();
}

TEST_F(SchedulerTest, RemovalWithoutCleanupPausesAndReaddingResumes) {
    Node* node = addNode();
    node->retain();
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.f, "tick");
    frames(2);
    // Without cleanup the schedule is kept but paused: 2 calls before, none in the 5 frames off
    // stage, 3 after the return.
    node->removeFromParentAndCleanup(false);
    frames(5);
    EXPECT_EQ(fired, 2);
    scene->addChild(node);
    // Released only after the scene holds the node again, otherwise it would be destroyed in
    // between.
    node->release();
    frames(3);
    EXPECT_EQ(fired, 5);
}

TEST_F(SchedulerTest, BareSchedulerTargetsNeedNoNode) {
    Scheduler scheduler;
    int target = 0;
    int fired = 0;
    scheduler.schedule([&](float) { ++fired; }, &target, 0.5f, false, "k");
    // The same target and key update the existing entry: the interval becomes 0.25 s but the first
    // callback stays. One second then gives 4 calls of +1, where the new lambda would have given
    // 400.
    scheduler.schedule([&](float) { fired += 100; }, &target, 0.25f, false, "k");  // new interval
    for (int i = 0; i < 60; ++i) scheduler.update(kFrame);
    EXPECT_EQ(fired, 4);
    scheduler.unscheduleAllForTarget(&target);
    for (int i = 0; i < 60; ++i) scheduler.update(kFrame);
    EXPECT_EQ(fired, 4);
}

}  // namespace
