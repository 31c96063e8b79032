#pragma once
#include "engine/director/TransitionScene.h"

namespace gb {

// The old scene fades to a colour (black by default) in the first half of the
// duration, the new scene fades in from it in the second half.
class TransitionFade : public TransitionScene {
  public:
    static TransitionFade* create(float duration, Scene* scene);  // autoreleased
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool init(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;
    void onExit() override;
    std::string getDescription() const override { return "TransitionFade"; }

  private:
    Color3B color_;
};

}  // namespace gb
