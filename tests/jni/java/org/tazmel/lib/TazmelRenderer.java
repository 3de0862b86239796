package org.tazmel.lib;

// The renderer side of the app: it tells the game each time its drawing surface is made.
public class TazmelRenderer {
    public static native void nativeInit(int width, int height);
}
