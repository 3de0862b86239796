package org.tazmel.probe;

// Test-only natives that look into the game library from the Java side.
public class Probe {
    // Calls the library-load entry again with this virtual machine and returns what it answers.
    public static native int libraryLoadVersion();
    // From now on every log line of the game is kept (and still printed).
    public static native void captureLog();
    public static native String[] takeLog();
    public static native void useFolders(String assets, String writable);
    public static native int foregroundPosts();
    public static native boolean hasRunningScene();
    // Makes the bridge look for another activity class.
    public static native void useActivityClass(String name);
    public static native void forgetJavaVM();
    public static native void restoreJavaVM();

    // Each makes one bridge call and reports whether a Java exception was left pending after it.
    public static native boolean showAd();
    public static native boolean openWeb();
    public static native boolean showDialog(String title, String message);
    // The advertisement asked for from a thread the virtual machine does not know.
    public static native void showAdFromForeignThread();
}
