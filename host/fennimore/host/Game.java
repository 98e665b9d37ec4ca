package fennimore.host;

/** Starts and ends the game. The library binds to this class by its name. */
public final class Game {
    private Game() {}

    /**
     * Opens the window and plays until the game ends. The calling thread becomes the game's main
     * thread, on which every call to the host is made. Once a process.
     *
     * @param assets the folder of built assets
     * @param save the save file, which is created when missing
     * @return false when the game could not start or go on; the reason is on standard error
     */
    public static native boolean run(String assets, String save);

    /** Asks the game to save and {@link #run} to return. From any thread, at any time. */
    public static native void quit();
}
