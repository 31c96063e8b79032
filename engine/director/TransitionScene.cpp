/*
 * Holds the old and the new scene while a transition runs and draws both by hand, since neither is
 * added as a child. init() takes a reference to each, onEnter() turns touches off and enters the
 * new scene, finish() asks the director to put the new scene in place, and onExit() turns touches
 * on again and exits the old one.
 */
#include "engine/director/TransitionScene.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace gb {

bool TransitionScene::init(float duration, Scene* inScene) {
    if (!Scene::init() || !inScene) return false;
    duration_ = duration;
    inScene_ = inScene;
    inScene_->retain();
    outScene_ = Director::getInstance()->getRunningScene();
    if (!outScene_) {
        // The reference from new takes the place of the retain() in the other branch, so the
        // destructor can release either kind alike.
        outScene_ = new Scene();
        outScene_->init();
    } else {
        outScene_->retain();
    }
    return inScene_ != outScene_;
}

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

void TransitionScene::onEnter() {
    Director* director = Director::getInstance();
    // Kept for cleanup(), which runs later, when the director's own flag may have changed.
    cleanupOutScene_ = director->isSendCleanupToScene();
    director->getTouchDispatcher()->setDispatchEvents(false);
    Scene::onEnter();
    // The scene being left is still on stage; the new one joins it now.
    inScene_->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
    if (outScene_->isRunning()) outScene_->onExit();
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (cleanupOutScene_) outScene_->cleanup();
}

void TransitionScene::finish() {
    // Both scenes outlive the transition's effects, so whatever it did to visibility, position,
    // scale or rotation is reset before the handover.
    inScene_->setVisible(true);
    inScene_->setPosition(Vec2());
    inScene_->setScale(1.f);
    inScene_->setRotation(0.f);
    outScene_->setVisible(true);
    outScene_->setPosition(Vec2());
    outScene_->setScale(1.f);
    outScene_->setRotation(0.f);
    Director::getInstance()->replaceScene(inScene_);
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (inSceneOnTop_) {
        outScene_->visit(renderer, parentTransform);
        inScene_->visit(renderer, parentTransform);
    } else {
        inScene_->visit(renderer, parentTransform);
        outScene_->visit(renderer, parentTransform);
    }
    // Own children are drawn last, so a covering layer such as the fade's lies over both scenes.
    Scene::visit(renderer, parentTransform);
}

}  // namespace gb
