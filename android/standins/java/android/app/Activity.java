package android.app;

import android.content.Context;
import android.content.pm.ApplicationInfo;
import android.content.res.AssetManager;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.View;
import java.io.File;

// Compile-only stand-in: lets the suite compile the activity with javac where the Android SDK
// is absent. Only the members the activity uses; never packed (the APK compiles against the
// SDK's android.jar).
public class Activity extends Context {
    protected void onCreate(Bundle savedInstanceState) {}
    protected void onPause() {}
    protected void onResume() {}
    protected void onDestroy() {}
    public boolean onKeyDown(int keyCode, KeyEvent event) { return false; }
    public void setContentView(View view) {}
    public final void runOnUiThread(Runnable action) {}
    public void finish() {}
    @Override public AssetManager getAssets() { return null; }
    @Override public File getFilesDir() { return null; }
    @Override public ApplicationInfo getApplicationInfo() { return null; }
}
