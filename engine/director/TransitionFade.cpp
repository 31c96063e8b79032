/*
 * Fades from one scene to the next behind a coloured layer: the layer goes from clear to opaque
 * over the old scene, the scenes swap visibility, and it clears again over the new one. onEnter()
 * starts the whole sequence, and its last step calls finish(), which hands over to the new scene.
 */
#include "engine/director/TransitionFade.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"

namespace gb {

namespace {
constexpr int kFadeLayerTag = 0x7fff0001;
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    color_ = color;
    return TransitionScene::init(duration, scene);
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    inScene_->setVisible(false);
    LayerColor* curtain = LayerColor::create(Color4B(color_, 0));
    addChild(curtain, 0, kFadeLayerTag);
    // With a duration of 1 s the swap comes at 0.5 s, when the layer is opaque and hides the
    // change.
    const float half = duration_ / 2.f;
    curtain->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] {
                                            inScene_->setVisible(true);
                                            outScene_->setVisible(false);
                                        }),
                                        FadeOut::create(half),
                                        CallFunc::create([this] { finish(); }), nullptr));
}

void TransitionFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(kFadeLayerTag, false);
}

}  // namespace gb
