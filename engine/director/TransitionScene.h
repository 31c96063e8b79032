#pragma once
// A scene that shows the way from the running scene to a new one. The director
// runs it like any scene; when it finishes, the new scene takes its place
// (already entered: it only gets onEnterTransitionDidFinish). Touches are not
// delivered while a transition runs.
#include "engine/scene/Scene.h"

namespace gb {

class TransitionScene : public Scene {
  public:
    bool init(float duration, Scene* inScene);
    ~TransitionScene() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    std::string getDescription() const override { return "TransitionScene"; }

  protected:
    // Hands the stage to the new scene.
    void finish();

    float duration_ = 0.f;
    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained; a blank scene when nothing ran before
    bool inSceneOnTop_ = false;
    bool cleanupOutScene_ = true;  // replace: yes; push: the old scene stays
};

}  // namespace gb
