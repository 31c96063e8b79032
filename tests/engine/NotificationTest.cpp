/*
 * Exercises the notification centre's delivery rules by letting callbacks append letters to a
 * string and comparing that string after each post. An observer is identified by an address alone,
 * so the fixture's three ints serve as targets and their values are not used. The centre is a
 * singleton that outlives each test, so the fixture clears it afterwards; otherwise callbacks
 * capturing a finished test's locals would stay registered.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/NotificationCenter.h"
#include "engine/scene/Node.h"

using namespace gb;

namespace {

class NotificationTest : public ::testing::Test {
  protected:
    void TearDown() override { center->clear(); }
    NotificationCenter* center = NotificationCenter::getInstance();
    int a = 0, b = 0, c = 0;  // observer identities
    std::string log;
};

TEST_F(NotificationTest, PostsReachObserversOfTheNameInOrderWithTheObject) {
    Node* object = Node::create();
    Ref* seen = nullptr;
    center->addObserver(&a, "DidSwapBubbleNotification", [&](Ref* o) {
        log += "a";
        seen = o;
    });
    center->addObserver(&b, "Other", [&](Ref*) { log += "?"; });
    center->addObserver(&c, "DidSwapBubbleNotification", [&](Ref*) { log += "c"; });
    // A second registration with the same target and name is ignored, not added or swapped in,
    // which is why the log ends as "ac".
    center->addObserver(&a, "DidSwapBubbleNotification", [&](Ref*) { log += "twice"; });
    center->postNotification("DidSwapBubbleNotification", object);
    EXPECT_EQ(log, "ac");
    EXPECT_EQ(seen, object);
}

TEST_F(NotificationTest, ObserversMayRemoveThemselvesAndOthersDuringAPost) {
    center->addObserver(&a, "N", [&](Ref*) {
        log += "a";
        center->removeObserver(&a, "N");  // its own stored callback goes away
        center->removeAllObservers(&b);
        center->addObserver(&c, "N", [&](Ref*) { log += "c"; });
    });
    center->addObserver(&b, "N", [&](Ref*) { log += "b"; });
    center->postNotification("N");
    EXPECT_EQ(log, "a") << "b was removed before its turn; c came after the post began";
    center->postNotification("N");
    EXPECT_EQ(log, "ac");
}

TEST_F(NotificationTest, RemovingAllObservationsOfATarget) {
    center->addObserver(&a, "X", [&](Ref*) { log += "x"; });
    center->addObserver(&a, "Y", [&](Ref*) { log += "y"; });
    center->addObserver(&b, "X", [&](Ref*) { log += "b"; });
    // The return value counts the removed observations, here X and Y of the one target; b's
    // observation of X has to survive.
    EXPECT_EQ(center->removeAllObservers(&a), 2);
    center->postNotification("X");
    center->postNotification("Y");
    EXPECT_EQ(log, "b");
}

}  // namespace
