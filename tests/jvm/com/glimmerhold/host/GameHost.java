// The library's entry points for running the game without a window: the headless driver's options and
// commands (docs/driver.md). The thread that calls start is the game's main thread.
package com.glimmerhold.host;

public final class GameHost {
    private GameHost() {}

    // "" when the game runs, otherwise why it could not start.
    public static native String start(String[] options);
    // One driver command; its one-line JSON answer ("" for a comment).
    public static native String command(String line);
    public static native void stop();
    // Red, green, blue, alpha, depth and stencil bits the game asks of the drawing surface.
    public static native int[] surfaceAttributes();
}
