package org.tazmel.lib;

import java.util.ArrayList;
import java.util.List;

// A stand-in for the app's activity: it answers the game's calls by writing them down.
public class TazmelActivity {
    private static final TazmelActivity instance = new TazmelActivity();
    public static final List<String> calls = new ArrayList<>();

    public static Object getObject() {
        return instance;
    }

    public void showAd() {
        calls.add("showAd");
    }

    public void openWeb() {
        calls.add("openWeb");
    }

    public void showDialog(String title, String message) {
        calls.add("showDialog:" + title + "|" + message);
    }
}
