package com.dovrak.glimmerbounce;

import android.app.Activity;
import android.os.Bundle;
import android.util.Log;
import android.view.KeyEvent;

import java.io.File;

// The host activity: loads the native library, shows the game's GL view, forwards the life
// cycle and the back key to the library, and offers the static methods the library calls.
// This build has no advertisement, statistics or store service behind them: they log, and a
// rewarded advertisement is never shown, so none is ever rewarded.
public class Glimmerbounce extends Activity {
    private static final String TAG = "Glimmerbounce";
    private static Glimmerbounce current;
    private GameView view;

    static {
        System.loadLibrary("glimmerbounce");
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
        File assets = new File(getFilesDir(), "assets");
        File data = new File(getFilesDir(), "data");
        if (!data.isDirectory() && !data.mkdirs()) Log.w(TAG, "cannot make " + data);
        // The library reads its files from folders; the APK's asset tree is unpacked once
        // for each installed version of the app.
        new AssetUnpacker(getAssets(), assets).unpackFor(new File(getApplicationInfo().sourceDir));
        view = new GameView(this, assets.getPath(), data.getPath());
        setContentView(view);
    }

    @Override
    protected void onPause() {
        super.onPause();
        view.queueEvent(Glimmerbounce::nativePause);
        view.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        view.onResume();
        view.queueEvent(Glimmerbounce::nativeResume);
    }

    @Override
    protected void onDestroy() {
        view.queueEvent(Glimmerbounce::nativeDestroyed);
        if (current == this) current = null;
        super.onDestroy();
    }

    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        if (keyCode == KeyEvent.KEYCODE_BACK && event.getRepeatCount() == 0) {
            view.queueEvent(Glimmerbounce::nativeBackKey);
            return true;  // the game decides what the back key does, exiting included
        }
        return super.onKeyDown(keyCode, event);
    }

    // ---- static methods the library calls (looked up by name and signature at each call)

    public static void ExtrasEvents(String id, String value) {
        Log.i(TAG, "statistics event " + id + " = " + value);
    }

    public static void ShowAd() {
        Log.i(TAG, "SDKShowBannerAd (no advertisement service in this build)");
    }

    public static void HideAd() {
        Log.i(TAG, "SDKHideBannerAd");
    }

    public static void BuyAction(String rewardId) {
        Log.i(TAG, "rewarded advertisement " + rewardId + " not available");
    }

    public static void AboutGame() {
        Log.i(TAG, "about the game");
    }

    public static void HelpGame() {
        Log.i(TAG, "help");
    }

    public static void MoreGame() {
        Log.i(TAG, "more games");
    }

    public static void ExitGame() {
        final Glimmerbounce activity = current;
        if (activity != null) activity.runOnUiThread(activity::finish);
    }

    // ---- natives of the library: callbacks of the host's services (any thread)

    static native void ADShownCallback(String id);
    static native void ConvertPointCallback(String n);
    static native void getOperatorCallback(String n);
    static native void PageAdViewLoaded(String n);
    static native void closeAllSoundCallback(int v);
    static native void nativeOnJavaCall(int kind, int value, int extra);
    static native void nativeOnJavaCallLeaderBoard(
            String name, String picture, String score, String extra, int isMe);

    // ---- natives of the library: driving it (on the GL view's rendering thread)

    static native void nativeSetPaths(String assetRoots, String dataDirectory);
    static native void nativeSurfaceCreated(int width, int height);
    static native void nativeSurfaceChanged(int width, int height);
    static native void nativeRender(long monotonicNanoseconds);
    static native void nativeTouch(int phase, int id, float x, float y);
    static native void nativeBackKey();
    static native void nativePause();
    static native void nativeResume();
    static native void nativeDestroyed();
}
