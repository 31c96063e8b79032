#pragma once
// A level test over the built asset tree: the HUD, the animations, fonts and
// sounds a level shows, with the image codecs, the game's search paths and the
// animals' files the loading screen loads in the game.
#include "LevelFixture.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/platform/FileUtils.h"

class ShippedArtLevelTest : public LevelTest {
  protected:
    void SetUp() override {
        moreAssetRoots = {GB_ASSET_DIR};
        LevelTest::SetUp();
    }
    void afterAssets() override {
        gb::sdl::installCodecs();
        for (const char* path : {"finishLayer/", "currentMissionInfoBar/", "MainMapLayer/"})
            gb::FileUtils::instance().addSearchPath(path);
        for (const char* file : {"penguin_suit/penguin_suit.ExportJson",
                                 "lion_suit/lion_suit.ExportJson", "cat_suit/cat_suit.ExportJson"})
            gb::ArmatureDataManager::getInstance()->addArmatureFile(file);
    }
};
