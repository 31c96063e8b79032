package javax.microedition.khronos.opengles;

// Compile-only stand-in: lets the suite compile the activity with javac where the Android SDK
// is absent. Only the members the activity uses; never packed (the APK compiles against the
// SDK's android.jar).
public interface GL10 {}
