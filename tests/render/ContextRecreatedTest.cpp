// The host's renderer-created entry on a running game (a phone's GL context made anew): the
// renderer is told, the textures are made again from their sources, and
// "event_come_to_foreground" is posted once; the first call only launched the game.
#include "GameStart.h"
#include "HostEntry.h"
#include "SessionFixture.h"
#include "engine/base/NotificationCenter.h"
#include "engine/entry/FixedFrame.h"
#include "engine/render/CountingRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

class RecreationCounting : public gb::CountingRenderer {
  public:
    void contextRecreated() override { ++recreated; }
    int recreated = 0;
};

class ContextRecreated : public gbtest::RecordedSession {};

TEST_F(ContextRecreated, TheEntryReloadsTexturesAndPostsComingToForeground) {
    gbtest::TempAssets tmp;
    int posted = 0;
    gb::NotificationCenter::getInstance()->addObserver(&posted, "event_come_to_foreground",
                                                       [&posted](gb::Ref*) { ++posted; });
    startedGame(tmp, 3);  // launched through the entry's first call
    RecreationCounting renderer;
    gb::Director::getInstance()->setRenderer(&renderer);
    for (int i = 0; i < 150; ++i) gb::FixedFrame::step();
    EXPECT_EQ(posted, 0) << "launching is not coming back";

    gb::Texture2D* title = gb::TextureCache::getInstance()->getTextureForKey("loading_bg.jpg");
    ASSERT_NE(title, nullptr);
    const uint64_t before = title->serial();
    gbhost::HostEntry::surfaceCreated(480, 800);
    EXPECT_EQ(renderer.recreated, 1);
    EXPECT_EQ(posted, 1);
    EXPECT_NE(title->serial(), before) << "the file was read again";
    EXPECT_EQ(title->getPixelsWide(), 480);
    gb::FixedFrame::step();
    EXPECT_GT(renderer.lastFrameStats().quads, 5) << "the scene draws on";

    gb::NotificationCenter::getInstance()->removeAllObservers(&posted);
    stopGame();
}

}  // namespace
