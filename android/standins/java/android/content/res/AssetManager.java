package android.content.res;

import java.io.IOException;
import java.io.InputStream;

// Compile-only stand-in: lets the suite compile the activity with javac where the Android SDK
// is absent. Only the members the activity uses; never packed (the APK compiles against the
// SDK's android.jar).
public final class AssetManager {
    public String[] list(String path) throws IOException { throw new IOException("stand-in"); }
    public InputStream open(String fileName) throws IOException { throw new IOException("stand-in"); }
}
