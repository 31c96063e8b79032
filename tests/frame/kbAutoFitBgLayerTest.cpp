#include <gtest/gtest.h>

#include "common/kbAutoFitBgLayer.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"

// A design-sized background on frames of other shapes: stretched along one axis only,
// centred in the window.
TEST(kbAutoFitBgLayer, StretchesOneAxisToFillTheFrame) {
    struct Case {
        float frameW, frameH, scaleX, scaleY, centreY;
    };
    const Case cases[] = {
        {720, 1440, 1.0f, 1.2f, 480},  // taller phone: rw 0.667 > rh 0.556
        {720, 1200, 1.0f, 1.0f, 400},  // the design's own aspect
        {1200, 800, 2.5f, 1.0f, 160},  // wider than the design: x stretches
    };
    auto* director = gb::Director::getInstance();
    for (const Case& c : cases) {
        director->setFrameSize(c.frameW, c.frameH);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        gb::Sprite* sprite =
            gb::Sprite::createWithTexture(gb::Texture2D::createWithImage(gb::Image(480, 800)));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(kbAutoFitBgLayer::adjustScreenBgSprite(sprite), sprite);
        EXPECT_NEAR(sprite->getScaleX(), c.scaleX, 1e-5) << c.frameW << "x" << c.frameH;
        EXPECT_NEAR(sprite->getScaleY(), c.scaleY, 1e-5) << c.frameW << "x" << c.frameH;
        EXPECT_FLOAT_EQ(sprite->getPositionX(), 240);
        EXPECT_FLOAT_EQ(sprite->getPositionY(), c.centreY);
    }
    EXPECT_EQ(kbAutoFitBgLayer::adjustScreenBgSprite(nullptr), nullptr);
    director->setFrameSize(480, 800);
    director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
}
