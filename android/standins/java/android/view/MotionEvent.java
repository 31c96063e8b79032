package android.view;

// Compile-only stand-in: lets the suite compile the activity with javac where the Android SDK
// is absent. Only the members the activity uses; never packed (the APK compiles against the
// SDK's android.jar).
public final class MotionEvent {
    public static final int ACTION_DOWN = 0;
    public static final int ACTION_UP = 1;
    public static final int ACTION_MOVE = 2;
    public static final int ACTION_CANCEL = 3;
    public static final int ACTION_POINTER_DOWN = 5;
    public static final int ACTION_POINTER_UP = 6;
    public final int getActionMasked() { return 0; }
    public final int getActionIndex() { return 0; }
    public final int getPointerCount() { return 0; }
    public final int getPointerId(int pointerIndex) { return 0; }
    public final float getX(int pointerIndex) { return 0; }
    public final float getY(int pointerIndex) { return 0; }
}
