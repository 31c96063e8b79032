/*
 * Keeps the scene stack and runs the frame: actions, timers, a pending scene change, then drawing.
 * Replacing, pushing or popping changes the stack and notes nextScene_; switchToNextScene() later
 * makes that scene the running one, so a callback can ask for a change while its own scene is
 * still in use. The stack and runningScene_ each hold a reference, while nextScene_ borrows the
 * stack's. Frame and design size feed recomputeFitting(), whose scale serves both drawing and the
 * conversion of pixel positions.
 */
#include "engine/director/Director.h"

#include "engine/base/Ref.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace gb {

Director* Director::getInstance() {
    // Never destroyed: nodes released during process exit still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      backKeyDispatcher_(std::make_unique<BackKeyDispatcher>()),
      nullRenderer_(std::make_unique<NullRenderer>()) {
    // Set before the first frame, so drawScene() can call the renderer without a null check.
    renderer_ = nullRenderer_.get();
    recomputeFitting();
}

// What the folders below ask of the frame loop; each creates the director on
// first use, as a direct call would.
Stage* Stage::current() {
    return Director::getInstance();
}

Timers* Timers::shared() {
    return Director::getInstance()->getScheduler();
}

Renderer* Renderer::frameRenderer() {
    return Director::getInstance()->getRenderer();
}

// --- scenes -------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene || runningScene_ || !sceneStack_.empty()) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (sceneStack_.empty()) {
        pushScene(scene);
        return;
    }
    // Retained before the old scene is released, so replacing a scene with itself does not destroy
    // it. An old scene that is running lives on through the reference runningScene_ holds.
    scene->retain();
    sceneStack_.back()->release();
    sceneStack_.back() = scene;
    sendCleanupToScene_ = true;
    nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    sceneStack_.push_back(scene);
    // The scene below stays on the stack and may return, so it must exit without cleanup.
    sendCleanupToScene_ = false;
    nextScene_ = scene;
}

void Director::popScene() {
    if (sceneStack_.empty()) return;
    if (sceneStack_.size() == 1) {
        end();
        return;
    }
    sceneStack_.back()->release();
    sceneStack_.pop_back();
    sendCleanupToScene_ = true;
    nextScene_ = sceneStack_.back();
}

void Director::switchToNextScene() {
    Scene* next = nextScene_;
    nextScene_ = nullptr;
    // A push and a pop within one frame end here with the running scene unchanged, so it gets no
    // exit or enter.
    if (next == runningScene_) return;
    const bool runningIsTransition = dynamic_cast<TransitionScene*>(runningScene_) != nullptr;
    const bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;

    next->retain();
    Scene* previous = runningScene_;
    runningScene_ = next;
    // A transition keeps the scene it leaves on stage until it is over.
    if (previous && !nextIsTransition) {
        previous->onExit();
        if (sendCleanupToScene_) previous->cleanup();
    }
    if (previous) previous->release();
    // The scene a transition brings in has entered already.
    if (!runningIsTransition) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::purgeScenes() {
    nextScene_ = nullptr;
    touchDispatcher_->cancelAllTouches();
    if (runningScene_) {
        Scene* running = runningScene_;
        // Cleared before onExit(), so code called from there finds no running scene.
        runningScene_ = nullptr;
        if (running->isRunning()) running->onExit();
        running->cleanup();
        running->release();
    }
    std::vector<Scene*> stack;
    // Swapped out first, so destructors run by the releases see an empty stack, not one being
    // walked.
    stack.swap(sceneStack_);
    for (Scene* scene : stack) scene->release();
}

void Director::end() {
    // Inside a frame the caller may be code of the running scene, so the purge waits until
    // mainLoop() is past updating and drawing.
    if (inFrame_) {
        endRequested_ = true;
        return;
    }
    purgeScenes();
    AutoreleasePool::getInstance().drain();
}

// --- frame --------------------------------------------------------------------

void Director::mainLoop(float dt, FrameDrawing drawing) {
    inFrame_ = true;
    if (!paused_) {
        deltaTime_ = dt;
        actionManager_->update(dt);
        scheduler_->update(dt);
        // After the updates, so a scene entered here is drawn in this frame and gets its first
        // updates in the next.
        if (nextScene_) switchToNextScene();
        if (drawing == FrameDrawing::Draw) drawScene();
        ++totalFrames_;
    }
    inFrame_ = false;
    if (endRequested_) {
        endRequested_ = false;
        purgeScenes();
    }
    AutoreleasePool::getInstance().drain();
}

void Director::drawAgain() {
    if (paused_) return;
    inFrame_ = true;
    drawScene();
    inFrame_ = false;
    AutoreleasePool::getInstance().drain();
}

void Director::drawScene() {
    renderer_->beginFrame(static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height),
                          clearColor_);
    if (runningScene_) runningScene_->visit(renderer_, getDesignToFrameTransform());
    renderer_->endFrame();
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

// --- fitting ------------------------------------------------------------------

void Director::setFrameSize(float width, float height) {
    if (width <= 0.f || height <= 0.f) return;
    frameSize_ = Size(width, height);
    recomputeFitting();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.f || height <= 0.f) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    recomputeFitting();
}

void Director::recomputeFitting() {
    if (policy_ == ResolutionPolicy::FixedWidth) {
        scale_ = frameSize_.width / designSize_.width;
        visibleSize_ = Size(designSize_.width, frameSize_.height / scale_);
    } else {
        scale_ = frameSize_.height / designSize_.height;
        visibleSize_ = Size(frameSize_.width / scale_, designSize_.height);
    }
    // The whole frame shows design space, so the visible area starts at 0.
    visibleOrigin_ = Vec2();
}

// Subtracting from the frame height turns y upwards before scaling: at scale 2.25 on a 1080x2160
// frame, pixel (540, 540) becomes (240, 720).
Vec2 Director::convertFrameToDesign(const Vec2& pixel) const {
    return Vec2(pixel.x / scale_, (frameSize_.height - pixel.y) / scale_) + visibleOrigin_;
}

AffineTransform Director::getDesignToFrameTransform() const {
    return AffineTransform::translation(-visibleOrigin_.x, -visibleOrigin_.y)
        .concat(AffineTransform::scale(scale_, scale_));
}

// --- services -----------------------------------------------------------------

void Director::dispatchBackKey() {
    backKeyDispatcher_->dispatchBackKey();
}

void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer ? renderer : nullRenderer_.get();
}

}  // namespace gb
