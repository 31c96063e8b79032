package android.util;

// Compile-only stand-in: lets the suite compile the activity with javac where the Android SDK
// is absent. Only the members the activity uses; never packed (the APK compiles against the
// SDK's android.jar).
public final class Log {
    public static int i(String tag, String message) { return 0; }
    public static int w(String tag, String message) { return 0; }
}
