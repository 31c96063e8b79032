#pragma once
// The one director: the scene stack, the frame loop, screen fitting, and the
// scheduler, action manager and input dispatchers every node uses. Folders
// below reach it as the Stage, the shared Timers and the frame renderer, whose
// accessors are defined here, so nothing below this folder includes it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Types.h"
#include "engine/director/ActionManager.h"
#include "engine/scene/Stage.h"

namespace gb {

class BackKeyDispatcher;
class Renderer;
class NullRenderer;
class Scene;
class Scheduler;
class TouchDispatcher;

// A frame that only updates leaves the picture of the one before (catch-up frames).
enum class FrameDrawing { Draw, Skip };

enum class ResolutionPolicy {
    // The design width spans the frame; the visible design height follows the
    // frame's aspect ratio.
    FixedWidth,
    // The design height spans the frame; the visible width follows.
    FixedHeight,
};

class Director : public Stage {
  public:
    // The design size (and frame size) until the application sets its own; the
    // application's configuration gives the real one at start-up.
    static constexpr Size kDefaultDesignSize{480.f, 800.f};

    static Director* getInstance();

    // --- scenes (retained while on the stack) ---------------------------------
    // Scene changes take effect in the next mainLoop, after updates and
    // actions and before drawing.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Back to the scene below; popping the last scene ends the director.
    void popScene();
    Scene* getRunningScene() const { return runningScene_; }
    // A replace, push or pop was asked for and takes effect in the next mainLoop.
    bool isSceneSwitchPending() const { return nextScene_ != nullptr; }
    size_t getSceneCount() const { return sceneStack_.size(); }
    // Whether the scene being left is to be cleaned up (replace, pop) or kept
    // (push); transitions ask this when they hand over.
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }

    // --- timing ---------------------------------------------------------------
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // One frame: actions and scheduler, pending scene change, drawing (unless
    // skipped), then the autorelease pool is drained. Nothing but the drain while
    // paused.
    void mainLoop(float dt, FrameDrawing drawing = FrameDrawing::Draw);
    // Draws the running scene as it stands, nothing updated (nothing while paused): for a
    // display that asks for a picture when no game frame is due.
    void drawAgain();
    uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Leaves every scene (exit and cleanup) and empties the stack; during a
    // frame this happens at the end of that frame.
    void end();

    // --- screen fitting -------------------------------------------------------
    // Frame size in pixels.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // As requested, before fitting.
    const Size& getDesignResolutionSize() const { return designSize_; }
    // The design area after fitting: with FixedWidth, the design width by the
    // height the frame's aspect gives (480x800 design on 1080x2160: 480x960).
    Size getWinSize() const { return visibleSize_; }
    Size getVisibleSize() const override { return visibleSize_; }
    Vec2 getVisibleOrigin() const override { return visibleOrigin_; }
    // Frame pixels per design point.
    float getFrameScale() const { return scale_; }
    // A frame pixel position (origin top left, y down, as windows report it)
    // to design points (origin bottom left of the visible area, y up).
    Vec2 convertFrameToDesign(const Vec2& pixel) const;
    // Design points to frame pixels (origin bottom left, y up).
    AffineTransform getDesignToFrameTransform() const;

    // --- services -------------------------------------------------------------
    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const override { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const override { return touchDispatcher_.get(); }
    BackKeyDispatcher* getBackKeyDispatcher() const override { return backKeyDispatcher_.get(); }
    // Delivers the back key to the layers that enabled it.
    void dispatchBackKey();

    // Not owned; nullptr returns to the built-in NullRenderer.
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return renderer_; }
    void setClearColor(const Color4F& color) { clearColor_ = color; }

  private:
    void drawScene();
    Director();
    void switchToNextScene();
    void purgeScenes();
    void recomputeFitting();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<BackKeyDispatcher> backKeyDispatcher_;
    std::unique_ptr<NullRenderer> nullRenderer_;
    Renderer* renderer_ = nullptr;

    std::vector<Scene*> sceneStack_;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    bool sendCleanupToScene_ = false;

    double animationInterval_ = 1.0 / 60.0;
    uint64_t totalFrames_ = 0;
    float deltaTime_ = 0.f;
    bool paused_ = false;
    bool inFrame_ = false;
    bool endRequested_ = false;

    Size frameSize_ = kDefaultDesignSize;
    Size designSize_ = kDefaultDesignSize;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    Size visibleSize_ = kDefaultDesignSize;
    Vec2 visibleOrigin_;
    float scale_ = 1.f;
    Color4F clearColor_{0.f, 0.f, 0.f, 1.f};
};

}  // namespace gb
