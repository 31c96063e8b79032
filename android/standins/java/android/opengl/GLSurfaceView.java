package android.opengl;

import android.content.Context;
import android.view.View;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

// Compile-only stand-in: lets the suite compile the activity with javac where the Android SDK
// is absent. Only the members the activity uses; never packed (the APK compiles against the
// SDK's android.jar).
public class GLSurfaceView extends View {
    public static final int RENDERMODE_CONTINUOUSLY = 1;

    public interface Renderer {
        void onSurfaceCreated(GL10 gl, EGLConfig config);
        void onSurfaceChanged(GL10 gl, int width, int height);
        void onDrawFrame(GL10 gl);
    }

    public GLSurfaceView(Context context) { super(context); }
    public void setEGLContextClientVersion(int version) {}
    public void setRenderer(Renderer renderer) {}
    public void setRenderMode(int renderMode) {}
    public void queueEvent(Runnable r) {}
    public void onPause() {}
    public void onResume() {}
}
