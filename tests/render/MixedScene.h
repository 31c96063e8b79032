#pragma once
// A scene of turned and scaled sprites at fractions of a pixel, tints, fades, an additive glow
// and a clip: every path of the GLES renderer's shaders and blend states, drawn alike by the
// software renderer.
#include "RenderFixture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"

namespace gbtest {

inline void writeMixedSceneImages(const TempAssets& assets) {
    writePng(assets.path("grad.png"), 16, 16, [](int x, int y) {
        return Rgba{uint8_t(x * 16), uint8_t(y * 16), uint8_t(255 - x * 8), 255};
    });
    writePng(assets.path("soft.png"), 12, 12, [](int x, int y) {
        return Rgba{255, 200, 40, uint8_t((x + y) * 10)};
    });
    writePng(assets.path("dot.png"), 4, 4, [](int, int) { return Rgba{0, 90, 255, 255}; });
}

inline gb::Sprite* mixedSprite(const char* file, float x, float y, float rotation, float sx,
                               float sy) {
    gb::Sprite* s = gb::Sprite::create(file);
    s->setPosition(x, y);
    s->setRotation(rotation);
    s->setScaleX(sx);
    s->setScaleY(sy);
    return s;
}

// Autoreleased; fits a frame of 320 x 240.
inline gb::Node* mixedScene() {
    gb::Node* root = gb::Node::create();
    root->addChild(mixedSprite("grad.png", 60.3f, 70.6f, 0, 3, 3));
    root->addChild(mixedSprite("grad.png", 160, 80, 33, 4, 2.5f));
    gb::Sprite* tinted = mixedSprite("grad.png", 250, 60, -70, 2, 4);
    tinted->setColor(gb::Color3B(255, 120, 60));
    tinted->setOpacity(180);
    root->addChild(tinted);
    root->addChild(mixedSprite("soft.png", 70, 170, 15, 5, 5));
    gb::Sprite* glow = mixedSprite("soft.png", 95, 180, 0, 4, 4);
    glow->setBlendAdditive(true);
    root->addChild(glow);
    gb::Sprite* faded = mixedSprite("dot.png", 200, 180, 45, 12, 6);
    faded->setOpacity(100);
    root->addChild(faded);
    return root;
}

// One frame of `root`; the clip holds back everything right of x 280.
inline void drawMixedScene(gb::Renderer* renderer, gb::Node* root, int width, int height) {
    renderer->beginFrame(width, height, gb::Color4F(0.1f, 0.2f, 0.3f, 1));
    renderer->pushClipRect(gb::Rect(0, 0, 280, float(height)));
    root->visit(renderer, gb::AffineTransform::identity());
    renderer->popClipRect();
    renderer->endFrame();
}

}  // namespace gbtest
