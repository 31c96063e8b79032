package android.content;

import android.content.pm.ApplicationInfo;
import android.content.res.AssetManager;
import java.io.File;

// Compile-only stand-in: lets the suite compile the activity with javac where the Android SDK
// is absent. Only the members the activity uses; never packed (the APK compiles against the
// SDK's android.jar).
public abstract class Context {
    public abstract AssetManager getAssets();
    public abstract File getFilesDir();
    public abstract ApplicationInfo getApplicationInfo();
}
