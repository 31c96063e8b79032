package com.dovrak.glimmerbounce;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

// Stands in for the Android activity: the static methods the library calls, the
// natives it exports, and a main that drives it like a phone's rendering thread
// while other threads fire the host callbacks.
public class Glimmerbounce {
    // ---- static methods the library calls
    static Thread renderThread;
    static final List<String> calls = new ArrayList<>();
    static final List<String> failures = new ArrayList<>();

    static synchronized void record(String call) {
        if (Thread.currentThread() != renderThread) failures.add(call + " called off the main thread");
        calls.add(call);
    }

    public static void ExtrasEvents(String id, String value) { record("ExtrasEvents " + id + " " + value); }
    public static void ShowAd() { record("ShowAd"); }
    public static void HideAd() { record("HideAd"); }
    public static void BuyAction(String id) { record("BuyAction " + id); }
    public static void AboutGame() { record("AboutGame"); }
    public static void HelpGame() { record("HelpGame"); }
    public static void MoreGame() { record("MoreGame"); }
    public static void ExitGame() { record("ExitGame"); }

    // ---- natives of the library
    static native void ADShownCallback(String id);
    static native void ConvertPointCallback(String n);
    static native void getOperatorCallback(String n);
    static native void PageAdViewLoaded(String n);
    static native void closeAllSoundCallback(int v);
    static native void nativeSetPaths(String assetRoots, String dataDirectory);
    static native void nativeSurfaceCreated(int width, int height);
    static native void nativeRender(long monotonicNanoseconds);
    static native void nativeTouch(int phase, int id, float x, float y);
    static native void nativeBackKey();
    static native void nativePause();
    static native void nativeResume();
    static native void nativeDestroyed();

    // ---- natives of the test probe
    static native int probeSetting(String key);
    static native long probeTasksRun();
    static native long probeTasksRunOffMainThread();
    static native int probeGold();
    static native int probeCarrier();
    static native boolean probePageAdLoaded();
    static native int probeMusicOff();
    static native int probeEffectsOff();
    static native void probeBuySuit(int animal, int suit);
    static native void probeStatistics(String key, String value);
    static native boolean probeCallMissing();
    static native void probeListenInput();
    static native String probeInputHeard();

    // Draws as a 60 Hz display does, one game frame each.
    static long drawTime;
    static void render() {
        drawTime += 16_666_667L;
        nativeRender(drawTime);
    }

    static void check(boolean ok, String what) {
        if (!ok) failures.add(what);
    }

    static synchronized int count(String call) {
        int n = 0;
        for (String c : calls) if (c.equals(call)) ++n;
        return n;
    }

    public static void main(String[] args) throws Exception {
        renderThread = Thread.currentThread();
        Path data = Files.createTempDirectory("gb-jni-data");
        Path override = Files.createTempDirectory("gb-jni-assets");
        Files.write(override.resolve("LocalPackConfig"),
            ("{\"SDK_ID_GOLD_ITEM_1\":[\"gold_reward\"],\"SDK_ID_POWER_RECOVERY\":[\"power_reward\"],"
                + "\"STATISTICS_ID_BUY_SUIT\":[\"buy_suit\"],\"STATISTICS_ID_LEVEL_START\":[\"level_start\"]}")
                .getBytes(StandardCharsets.UTF_8));

        System.load(args[0]);
        System.load(args[1]);
        nativeSetPaths(override + ":" + args[2], data.toString());
        nativeSurfaceCreated(720, 1280);
        for (int i = 0; i < 10; ++i) render();

        final int threads = 8, perThread = 40;
        List<Thread> workers = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            final int index = t;
            Thread worker = new Thread(() -> {
                for (int i = 0; i < perThread; ++i) {
                    ADShownCallback("gold_reward");
                    ConvertPointCallback("7");
                }
                if (index == 0) {
                    getOperatorCallback("3");
                    PageAdViewLoaded("1");
                    closeAllSoundCallback(1);
                    ConvertPointCallback("-5");
                    ConvertPointCallback("12abc");
                    ConvertPointCallback("99999999999");
                }
            });
            workers.add(worker);
            worker.start();
        }
        long expectedTasks = (long) threads * perThread * 2 + 6;
        int frames = 0;
        while (probeTasksRun() < expectedTasks && frames < 2000) {
            render();
            ++frames;
        }
        for (Thread worker : workers) worker.join();
        for (int i = 0; i < 120; ++i) render();  // the bar fills; the loading screen asks for its ad

        int ads = threads * perThread;
        check(probeTasksRun() == expectedTasks, "tasks run " + probeTasksRun() + ", expected " + expectedTasks);
        check(probeTasksRunOffMainThread() == 0, "tasks run off the main thread");
        check(probeGold() == ads * 100 + ads * 7, "gold " + probeGold());
        check(probeSetting("SHOWN_AD_TIMES") == ads, "SHOWN_AD_TIMES " + probeSetting("SHOWN_AD_TIMES"));
        check(probeSetting("ANIMALOWN_A01_S00") == 1, "lion owned");
        check(probeSetting("ANIMALOWN_A02_S00") == 1, "cat owned");
        check(probeCarrier() == 3, "carrier " + probeCarrier());
        check(probePageAdLoaded(), "page advertisement loaded");
        check(probeMusicOff() == 1 && probeEffectsOff() == 1, "all sound off");
        check(count("BuyAction power_reward") == 1, "one advertisement request, calls " + calls);

        probeBuySuit(1, 2);
        probeStatistics("STATISTICS_ID_LEVEL_START", "3");
        check(count("ExtrasEvents buy_suit 2") == 1, "suit statistics, calls " + calls);
        check(count("ExtrasEvents level_start 3") == 1, "level statistics, calls " + calls);

        // A method the activity lacks is skipped, and the bridge keeps working.
        check(!probeCallMissing(), "a missing static method reported as called");
        probeStatistics("STATISTICS_ID_BUY_SUIT", "9");
        check(count("ExtrasEvents buy_suit 9") == 1, "calls after a failed lookup, calls " + calls);

        // Touches and the back key from the activity reach the game's one input entry, in
        // design points (the 720x1280 surface has 1.5 pixels a point); an unknown phase
        // code is dropped.
        probeListenInput();
        nativeTouch(0, 5, 360, 530);
        nativeTouch(9, 5, 0, 0);
        nativeTouch(2, 5, 360, 530);
        nativeBackKey();
        String heard = probeInputHeard();
        check(heard.equals("down 5 240,500 up 5 240,500 back"), "input heard: " + heard);

        nativeDestroyed();
        if (!failures.isEmpty()) {
            for (String f : failures) System.err.println("FAILED: " + f);
            System.exit(1);
        }
        System.out.println("JNI bridge: all checks passed (" + frames + " frames to drain)");
    }
}
