package com.dovrak.glimmerbounce;

import android.content.Context;
import android.opengl.GLSurfaceView;
import android.view.MotionEvent;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

// The game's GL ES 2 surface. Its renderer runs on the view's rendering thread, which the
// library takes for its main thread: surface created (the first time with the paths, which
// launches the game; later when the context was made anew, which reloads everything drawn),
// surface changed, each draw with its time. Touches and keys are queued onto that thread.
class GameView extends GLSurfaceView implements GLSurfaceView.Renderer {
    // The activity's codes for a touch's phase, as nativeTouch takes them.
    static final int TOUCH_DOWN = 0, TOUCH_MOVE = 1, TOUCH_UP = 2, TOUCH_CANCEL = 3;

    private final String assetRoot;
    private final String dataDirectory;
    private boolean pathsGiven;

    GameView(Context context, String assetRoot, String dataDirectory) {
        super(context);
        this.assetRoot = assetRoot;
        this.dataDirectory = dataDirectory;
        setEGLContextClientVersion(2);
        setRenderer(this);
        setRenderMode(RENDERMODE_CONTINUOUSLY);
    }

    @Override
    public void onSurfaceCreated(GL10 unused, EGLConfig config) {
        if (!pathsGiven) {
            Glimmerbounce.nativeSetPaths(assetRoot, dataDirectory);
            pathsGiven = true;
        }
        Glimmerbounce.nativeSurfaceCreated(getWidth(), getHeight());
    }

    @Override
    public void onSurfaceChanged(GL10 unused, int width, int height) {
        Glimmerbounce.nativeSurfaceChanged(width, height);
    }

    @Override
    public void onDrawFrame(GL10 unused) {
        // The library steps the game's 1/60 s frames by the time between draws, so the
        // game keeps its speed whatever the display's rate.
        Glimmerbounce.nativeRender(System.nanoTime());
    }

    @Override
    public boolean onTouchEvent(MotionEvent event) {
        final int action = event.getActionMasked();
        final int phase;
        switch (action) {
            case MotionEvent.ACTION_DOWN:
            case MotionEvent.ACTION_POINTER_DOWN:
                phase = TOUCH_DOWN;
                break;
            case MotionEvent.ACTION_MOVE:
                phase = TOUCH_MOVE;
                break;
            case MotionEvent.ACTION_UP:
            case MotionEvent.ACTION_POINTER_UP:
                phase = TOUCH_UP;
                break;
            case MotionEvent.ACTION_CANCEL:
                phase = TOUCH_CANCEL;
                break;
            default:
                return false;
        }
        // A move reports every pointer; the others only the one that went down or up.
        final boolean all = phase == TOUCH_MOVE || phase == TOUCH_CANCEL;
        final int first = all ? 0 : event.getActionIndex();
        final int last = all ? event.getPointerCount() - 1 : first;
        for (int i = first; i <= last; ++i) {
            final int id = event.getPointerId(i);
            final float x = event.getX(i), y = event.getY(i);
            queueEvent(() -> Glimmerbounce.nativeTouch(phase, id, x, y));
        }
        return true;
    }
}
