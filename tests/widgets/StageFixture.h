#pragma once
// A running 480x800 scene (the engine tests' fixture) plus a scratch asset
// root, with fingers put down through the director's touch dispatcher.
#include "engine/input/TouchDispatcher.h"

#include "../engine/EngineFixture.h"
#include "DataFixture.h"

class StageFixture : public EngineFixture, public TempAssetRoot {
  protected:
    void SetUp() override {
        setUpRoot();
        EngineFixture::SetUp();
    }
    void TearDown() override {
        director->getTouchDispatcher()->cancelAllTouches();
        EngineFixture::TearDown();
        director->mainLoop(0.f);  // frees what the ended scenes autoreleased
        tearDownRoot();
    }

    void touch(gb::TouchPhase phase, float x, float y, int id = 0) {
        director->getTouchDispatcher()->dispatch(phase, id, gb::Vec2(x, y));
    }
};
