#pragma once
// What a phone's GL surface needs before the host entry runs: the image decoder inside the
// library and the OpenGL ES 2 renderer on the GL context the activity's GLSurfaceView made
// current on its rendering thread. The JNI exports call these; the desktop has its own window
// and codecs and never does.
namespace gbhost {

class PhoneDrawing {
  public:
    // The surface was created with a context current. At the first launch: the decoder is
    // installed and the renderer made (a context that cannot draw leaves the frames counted,
    // not drawn, with a log line). Then the host entry runs, which on a context made anew
    // has the renderer and every texture made again.
    static void surfaceCreated(int width, int height);
};

}  // namespace gbhost
