#include "FrameFixture.h"

#include <memory>

#include "DesktopHostBackend.h"
#include "HostCallJournal.h"
#include "HostEntry.h"
#include "MainThreadQueue.h"
#include "engine/platform/HostCall.h"

namespace {
// The reward lands in the profile, hence the fresh store.
struct DesktopHostTest : FreshStoreTest {
    void SetUp() override {
        FreshStoreTest::SetUp();
        gb::HostCall::setBackend(std::make_unique<gbhost::DesktopHostBackend>());
        gbhost::HostCallJournal::take();
        gbhost::MainThreadQueue::instance().clear();
        gbhost::MainThreadQueue::instance().markMainThread();
    }
    void TearDown() override {
        gb::HostCall::setBackend(nullptr);
        gbhost::MainThreadQueue::instance().clear();
        FreshStoreTest::TearDown();
    }
    void call(const char* method, std::vector<std::string> arguments = {}) {
        gb::HostCall::callStaticVoid("com/dovrak/glimmerbounce/Glimmerbounce", method, "()V",
                                     arguments);
    }
};
}  // namespace

// The dump's "host" member: each call once, with its arguments, since the previous dump.
TEST_F(DesktopHostTest, JournalHoldsTheCallsSinceThePreviousTake) {
    call("ExtrasEvents", {"level_start", "3"});
    call("ShowAd");
    Json::Value first = gbhost::HostCallJournal::take();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]["method"].asString(), "ExtrasEvents");
    EXPECT_EQ(first[0]["arguments"][0].asString(), "level_start");
    EXPECT_EQ(first[0]["arguments"][1].asString(), "3");
    EXPECT_EQ(first[1]["method"].asString(), "ShowAd");
    EXPECT_EQ(first[1]["arguments"].size(), 0u);

    EXPECT_EQ(gbhost::HostCallJournal::take().size(), 0u);
    call("HideAd");
    EXPECT_EQ(gbhost::HostCallJournal::take().size(), 1u);
}

TEST_F(DesktopHostTest, AdvertisementRewardArrivesThroughTheQueueLater) {
    call("BuyAction", {"reward"});
    auto& queue = gbhost::MainThreadQueue::instance();
    size_t ran = 0;
    for (int frame = 1; frame < gbhost::DesktopHostBackend::kAdvertisementFrames; ++frame)
        ran += queue.drain();
    EXPECT_EQ(ran, 0u) << "the stand-in plays for a while first";
    size_t more = 0;
    for (int frame = 0; frame < 3; ++frame) more += queue.drain();
    EXPECT_EQ(more, 1u);
}

TEST_F(DesktopHostTest, ExitGameRequestsTheQuit) {
    call("MoreGame");
    EXPECT_FALSE(gbhost::HostEntry::quitRequested());
    call("ExitGame");
    EXPECT_TRUE(gbhost::HostEntry::quitRequested());
}
