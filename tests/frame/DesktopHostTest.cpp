/*
 * Sends game calls through the desktop backend and host callbacks through the main-thread queue,
 * and checks what comes out. The fixture installs the backend and empties the journal and the
 * queue, which are shared beyond a single test, so a test starts with nothing recorded or pending.
 * Outgoing calls are read back from the journal or the log. Incoming callbacks take effect when
 * the test drains the queue, which stands for the start of a frame.
 */
#include "FrameFixture.h"

#include <algorithm>
#include <memory>

#include "DesktopHostBackend.h"
#include "profile/GlobalData.h"
#include "control/HostCallbackHandler.h"
#include "HostCallbacks.h"
#include "HostCallJournal.h"
#include "HostEntry.h"
#include "MainThreadQueue.h"
#include "engine/base/Log.h"
#include "engine/platform/HostCall.h"

namespace {
// The reward lands in the profile, hence the fresh store.
struct DesktopHostTest : FreshStoreTest {
    void SetUp() override {
        FreshStoreTest::SetUp();
        gb::HostCall::setBackend(std::make_unique<gbhost::DesktopHostBackend>());
        // Taking the journal also empties it, so ignoring the result drops whatever earlier tests
        // recorded.
        gbhost::HostCallJournal::take();
        gbhost::MainThreadQueue::instance().clear();
        gbhost::MainThreadQueue::instance().markMainThread();
    }
    // The queue is cleared as well, so that a callback left pending here cannot run inside a later
    // test.
    void TearDown() override {
        gb::HostCall::setBackend(nullptr);
        gbhost::MainThreadQueue::instance().clear();
        FreshStoreTest::TearDown();
    }
    // The signature stays "()V" even when arguments are passed; the tests below look at the method
    // name and the arguments.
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

// The desktop never shows an advertisement by itself: a request is answered "not
// available" and nothing ever arrives for it.
TEST_F(DesktopHostTest, AdvertisementIsNotAvailableAndNothingArrivesForIt) {
    gb::LogCapture::take();
    call("BuyAction", {"reward"});
    const auto lines = gb::LogCapture::take();
    // The backend quotes the first argument in its answer, so the search includes the quotes
    // around the word passed in.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("\"reward\" not available") != std::string::npos;
    }));
    auto& queue = gbhost::MainThreadQueue::instance();
    EXPECT_EQ(queue.pendingCount(), 0u);
    size_t ran = 0;
    // drain() returns how many callbacks it ran. The sum over 600 rounds stays 0, so nothing turns
    // up late either.
    for (int frame = 0; frame < 600; ++frame) ran += queue.drain();
    EXPECT_EQ(ran, 0u);
}

// Scripts deliver a native callback by name, queued exactly as the JNI export queues it.
TEST_F(DesktopHostTest, CallbacksByNameAreQueuedForTheNextFrame) {
    auto& queue = gbhost::MainThreadQueue::instance();
    EXPECT_TRUE(gbhost::HostCallbacks::post("getOperatorCallback", {"3"}));
    EXPECT_EQ(GlobalData::getCarrier(), 4) << "nothing runs before the main thread drains";
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(GlobalData::getCarrier(), 3);
    // Three refusals: an argument "on", an empty argument list, and BuyAction, which is a call
    // from the game to the host. post() returns false and must leave the queue empty.
    EXPECT_FALSE(gbhost::HostCallbacks::post("closeAllSoundCallback", {"on"}));
    EXPECT_FALSE(gbhost::HostCallbacks::post("ADShownCallback", {}));
    EXPECT_FALSE(gbhost::HostCallbacks::post("BuyAction", {"x"}));
    EXPECT_EQ(queue.pendingCount(), 0u);
    // The carrier is static and outlives the test, so the 4 seen at the start is set again.
    HostCallbackHandler::setOperator("4");
}

TEST_F(DesktopHostTest, ExitGameRequestsTheQuit) {
    // An unrelated call goes first, to show that the quit flag is raised by ExitGame and not by
    // just any host call.
    call("MoreGame");
    EXPECT_FALSE(gbhost::HostEntry::quitRequested());
    call("ExitGame");
    EXPECT_TRUE(gbhost::HostEntry::quitRequested());
}
