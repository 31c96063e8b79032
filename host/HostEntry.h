#pragma once
// What a host does to drive the library, in the order an Android activity does
// it: set the paths, create the surface (which launches the game the first time),
// draw frames, forward touches and the back key, pause, resume, destroy. The JNI
// exports and the desktop executable both go through these, so the desktop plays
// the same start-up as a phone. Frames and input go on to the engine's one entry
// for each (gb::FixedFrame, gb::InputEntry), which the window and scripts use too.
#include <cstdint>
#include <string>

#include "engine/input/TouchDispatcher.h"

namespace gbhost {

class HostEntry {
  public:
    // Asset root and writable data directory (settings store). Either may be
    // empty to keep what is set already.
    static void setPaths(const std::string& assetRoot, const std::string& dataDirectory);

    // Surface created with its size in pixels. The first time: the frame size is
    // set and the game launches. Later (context recreated): the renderer makes its
    // device objects again, every texture is made again from its source for a fresh
    // upload, and "event_come_to_foreground" is posted.
    static void surfaceCreated(int width, int height);
    // The surface has a new size in pixels (the phone turned, a window resized).
    static void surfaceChanged(int width, int height);

    // The surface asks for a picture; the host's monotonic time of the call (a phone's
    // System.nanoTime()). Steps the fixed frames the time since the previous draw holds
    // (the first draw, and the first after resume(), steps one; a few at most after a
    // stall), each as every loop steps it, and draws once.
    static void drawFrame(int64_t monotonicNanoseconds);

    // Touch in surface pixels, y down (as a phone reports it).
    static void touch(gb::TouchPhase phase, int id, float x, float y);
    static void backKey();

    static void pause();
    static void resume();
    static void destroyed();

    static bool isLaunched();
    // The desktop host's "ExitGame" asks for this; the loop owner reads it.
    static void requestQuit();
    static bool quitRequested();
};

}  // namespace gbhost
