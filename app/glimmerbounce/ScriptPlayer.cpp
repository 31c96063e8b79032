#include "ScriptPlayer.h"

#include "StateDumpWriter.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screenshot.h"

void ScriptPlayer::stepFrame() {
    gb::Clock::advanceFrame();
    gb::Director::getInstance()->mainLoop(1.0f / 60);
    ++frames_;
}

void ScriptPlayer::touch(TouchStage stage, int id, float x, float y) {
    static const gb::TouchPhase kPhases[] = {gb::TouchPhase::Began, gb::TouchPhase::Moved,
                                             gb::TouchPhase::Ended, gb::TouchPhase::Cancelled};
    gb::Director* director = gb::Director::getInstance();
    // Scripts speak from the bottom left of the visible area, the dispatcher in design space.
    gb::Vec2 point = gb::Vec2(x, y) + director->getVisibleOrigin();
    director->getTouchDispatcher()->dispatch(kPhases[static_cast<int>(stage)], id, point);
}

bool ScriptPlayer::runStep(const ScriptStep& step, std::string& error) {
    switch (step.kind) {
        case ScriptStep::Kind::Frames:
            for (int64_t i = 0; i < step.frames; ++i) stepFrame();
            return true;
        case ScriptStep::Kind::Touch:
            touch(step.stage, step.touchId, step.x, step.y);
            return true;
        case ScriptStep::Kind::Tap:
            touch(TouchStage::Down, step.touchId, step.x, step.y);
            stepFrame();
            touch(TouchStage::Up, step.touchId, step.x, step.y);
            return true;
        case ScriptStep::Kind::Start:  // applied before the game started
            return true;
        case ScriptStep::Kind::Size:  // the window was resized at this frame
            gb::Director::getInstance()->setFrameSize(static_cast<float>(step.width),
                                                      static_cast<float>(step.height));
            return true;
        case ScriptStep::Kind::Back:
            gb::Director::getInstance()->dispatchBackKey();
            return true;
        case ScriptStep::Kind::Dump:
            return writeDump(step.file, buildDump(frames_), error);
        case ScriptStep::Kind::Screenshot:
            if (gb::Screenshot::capture(step.file)) return true;
            error = gb::Screenshot::hasHandler()
                        ? "cannot write the screenshot \"" + step.file + "\""
                        : "screenshots need the renderer, which this build does not have yet";
            return false;
    }
    return false;
}

bool ScriptPlayer::run(const std::vector<ScriptStep>& steps, std::string& error) {
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string why;
        if (!runStep(steps[i], why)) {
            error = "steps[" + std::to_string(i) + "]: " + why;
            return false;
        }
    }
    return true;
}
