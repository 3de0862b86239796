package org.tazmel.probe;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.tazmel.lib.TazmelActivity;
import org.tazmel.lib.TazmelRenderer;

// Loads the game library into a real virtual machine the way the app does and drives its entries and its bridge.
// Arguments: the assets folder (holding lua/main.lua) and an empty writable folder.
public class JniHostTest {
    private static final int JNI_VERSION_1_4 = 0x00010004;
    private static final List<String> failures = new ArrayList<>();

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok)
            failures.add(what);
    }

    private static long count(String[] lines, String part) {
        return Arrays.stream(lines).filter(line -> line.contains(part)).count();
    }

    public static void main(String[] args) {
        System.loadLibrary("tazmel");
        System.loadLibrary("tazmel_probe");
        Probe.captureLog();
        Probe.useFolders(args[0], args[1]);
        check(Probe.libraryLoadVersion() == JNI_VERSION_1_4, "the library-load entry answers version 1.4");

        TazmelRenderer.nativeInit(1140, 640);
        String[] log = Probe.takeLog();
        check(count(log, "------ Android writable path -> " + args[1]) == 1, "the launch logs the writable path");
        check(count(log, "main.lua ran on mobile") == 1, "the first surface runs the start-up script");
        check(Probe.hasRunningScene(), "the script's scene runs");
        check(Probe.foregroundPosts() == 0, "the first surface posts no come-to-foreground");

        TazmelRenderer.nativeInit(1140, 640);
        log = Probe.takeLog();
        check(count(log, "main.lua ran") == 0 && count(log, "writable path") == 0,
              "a second surface runs neither the launch nor the script");
        check(Probe.foregroundPosts() == 1, "a second surface posts come-to-foreground once");

        check(Probe.showAd() && Probe.openWeb() && Probe.showDialog("Exit Game", "Do you really want to exit?"),
              "the bridge calls leave no exception pending");
        check(TazmelActivity.calls.equals(
                  List.of("showAd", "openWeb", "showDialog:Exit Game|Do you really want to exit?")),
              "showAd, openWeb and showDialog reach the activity: " + TazmelActivity.calls);
        check(Probe.takeLog().length == 0, "calls that arrive log nothing");

        Probe.useActivityClass("org/tazmel/lib/NoSuchActivity");
        check(Probe.openWeb(), "a missing class leaves no exception pending");
        check(count(Probe.takeLog(), "Failed to find class org/tazmel/lib/NoSuchActivity") == 1,
              "a missing class is logged");

        Probe.useActivityClass("org/tazmel/probe/NoEntryActivity");
        check(Probe.openWeb(), "a missing getObject leaves no exception pending");
        check(count(Probe.takeLog(), "Failed to find method getObject") == 1, "a missing getObject is logged");

        Probe.useActivityClass("org/tazmel/probe/BareActivity");
        check(Probe.openWeb() && Probe.showDialog("Exit Game", "Do you really want to exit?") && Probe.showAd(),
              "missing methods leave no exception pending");
        log = Probe.takeLog();
        check(count(log, "Failed to find method openWeb") == 1 && count(log, "Failed to find method showDialog") == 1,
              "missing openWeb and showDialog are logged");
        check(count(log, "showAd") == 0, "a missing advertisement is not worth a line");

        Probe.useActivityClass("org/tazmel/lib/TazmelActivity");
        Probe.showAdFromForeignThread();
        check(count(Probe.takeLog(), "Failed to get then JNIEnv") == 1, "a thread without an environment is logged");
        Probe.forgetJavaVM();
        Probe.showAd();
        check(count(Probe.takeLog(), "Failed to get the JavaVM") == 1, "a missing virtual machine is logged");
        Probe.restoreJavaVM();
        check(TazmelActivity.calls.size() == 3, "no failed call reached the activity");

        System.out.println(failures.isEmpty() ? "all passed" : failures.size() + " failed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }
}
