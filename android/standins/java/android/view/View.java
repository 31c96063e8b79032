package android.view;

import android.content.Context;

// Compile-only stand-in: lets the suite compile the activity with javac where the Android SDK
// is absent. Only the members the activity uses; never packed (the APK compiles against the
// SDK's android.jar).
public class View {
    public View(Context context) {}
    public boolean onTouchEvent(MotionEvent event) { return false; }
    public final int getWidth() { return 0; }
    public final int getHeight() { return 0; }
}
