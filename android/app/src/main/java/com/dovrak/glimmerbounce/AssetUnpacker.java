package com.dovrak.glimmerbounce;

import android.content.res.AssetManager;
import android.util.Log;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;

// Copies the APK's asset tree into a folder the library reads files from, once for each
// installed APK: a marker holds the APK's time of installation, and a tree of another is
// replaced whole. A copy cut short leaves no marker, so it is made again at the next start.
class AssetUnpacker {
    private static final String TAG = "Glimmerbounce";
    // The game's tree inside the APK's assets (build.gradle packs it there), apart from the
    // folders a device's system adds to every APK's asset list.
    static final String TREE = "game";
    private final AssetManager assets;
    private final File target;

    AssetUnpacker(AssetManager assets, File target) {
        this.assets = assets;
        this.target = target;
    }

    void unpackFor(File apk) {
        final String stamp = Long.toString(apk.lastModified());
        final File marker = new File(target, ".unpacked");
        try {
            if (marker.isFile()
                    && new String(Files.readAllBytes(marker.toPath()), StandardCharsets.UTF_8)
                            .equals(stamp)) {
                return;
            }
            delete(target);
            copy(TREE, target);
            Files.write(marker.toPath(), stamp.getBytes(StandardCharsets.UTF_8));
        } catch (IOException e) {
            Log.w(TAG, "cannot unpack the assets: " + e);
        }
    }

    // A folder's entries, or a file's bytes: AssetManager lists no entries for a file.
    private void copy(String path, File to) throws IOException {
        final String[] entries = assets.list(path);
        if (entries != null && entries.length > 0) {
            if (!to.isDirectory() && !to.mkdirs()) throw new IOException("cannot make " + to);
            for (String entry : entries)
                copy(path + "/" + entry, new File(to, entry));
            return;
        }
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(to)) {
            final byte[] buffer = new byte[65536];
            for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
        }
    }

    private static void delete(File file) {
        final File[] children = file.listFiles();
        if (children != null)
            for (File child : children) delete(child);
        if (file.exists() && !file.delete()) Log.w(TAG, "cannot delete " + file);
    }
}
