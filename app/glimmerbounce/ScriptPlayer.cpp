/*
 * Turns script steps into calls on the engine, in order, until one fails. run() walks the list and
 * hands each step to runStep(), which dispatches on its kind. Time moves in two kinds, Frames and
 * Tap; the others act between frames, so a script needs a Frames step after them for the game to
 * advance. The player keeps one number, the engine's frame counter at its creation, and dumps are
 * stamped relative to it.
 */
#include "ScriptPlayer.h"

#include "HostCallbacks.h"
#include "HostEntry.h"
#include "StateDumpWriter.h"
#include "backends/DrawingContext.h"
#include "engine/director/Director.h"
#include "engine/entry/FixedFrame.h"
#include "engine/entry/InputEntry.h"
#include "engine/platform/Screenshot.h"

// The engine's counter may already be past zero here, so the start is remembered and frames()
// begins at 0.
ScriptPlayer::ScriptPlayer() : firstFrame_(gb::FixedFrame::stepped()) {}

int64_t ScriptPlayer::frames() const {
    return static_cast<int64_t>(gb::FixedFrame::stepped() - firstFrame_);
}

bool ScriptPlayer::runStep(const ScriptStep& step, std::string& error) {
    switch (step.kind) {
        case ScriptStep::Kind::Frames:
            // A count of zero or less steps nothing and still succeeds.
            for (int64_t i = 0; i < step.frames; ++i) gb::FixedFrame::step();
            return true;
        case ScriptStep::Kind::Touch:
            gb::InputEntry::touch(step.phase, step.touchId, gb::Vec2(step.x, step.y));
            return true;
        // The finger stays down for exactly one frame: a tap begun at frame 10 is released at
        // frame 11, and no frame is stepped after the release.
        case ScriptStep::Kind::Tap:
            gb::InputEntry::touch(gb::TouchPhase::Began, step.touchId, gb::Vec2(step.x, step.y));
            gb::FixedFrame::step();
            gb::InputEntry::touch(gb::TouchPhase::Ended, step.touchId, gb::Vec2(step.x, step.y));
            return true;
        case ScriptStep::Kind::Start:  // applied before the game started
            return true;
        case ScriptStep::Kind::Size:  // the window was resized at this frame
            gb::Director::getInstance()->setFrameSize(static_cast<float>(step.width),
                                                      static_cast<float>(step.height));
            return true;
        case ScriptStep::Kind::Back:
            gb::InputEntry::backKey();
            return true;
        case ScriptStep::Kind::Key:
            gb::InputEntry::key(step.key, step.keyPhase);
            return true;
        case ScriptStep::Kind::ContextLost: {
            // As a phone whose app comes back: the context is made anew under the running
            // scene, then the host's renderer-created entry runs with the surface's size.
            if (!gb::DrawingContext::recreate()) {
                error = "the drawing context could not be made again";
                return false;
            }
            const gb::Size frame = gb::Director::getInstance()->getFrameSize();
            gbhost::HostEntry::surfaceCreated(static_cast<int>(frame.width),
                                              static_cast<int>(frame.height));
            return true;
        }
        case ScriptStep::Kind::Host:  // queued as the host's thread does; runs next frame
            if (gbhost::HostCallbacks::post(step.callback, step.arguments)) return true;
            error = "the host callback \"" + step.callback + "\" does not take these arguments";
            return false;
        case ScriptStep::Kind::Dump:
            return writeDump(step.file, buildDump(frames()), error);
        case ScriptStep::Kind::Screenshot:
            // The two messages tell a handler that failed from no handler being set.
            if (gb::Screenshot::capture(step.file)) return true;
            error = gb::Screenshot::hasHandler()
                        ? "cannot write the screenshot \"" + step.file + "\""
                        : "screenshots need the renderer, which this build does not have yet";
            return false;
    }
    // A kind that no case takes fails with an empty reason.
    return false;
}

bool ScriptPlayer::run(const std::vector<ScriptStep>& steps, std::string& error) {
    // The index counts from zero. Steps before the failing one have already acted on the game and
    // are not undone.
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string why;
        if (!runStep(steps[i], why)) {
            error = "steps[" + std::to_string(i) + "]: " + why;
            return false;
        }
    }
    return true;
}
