package fennimore.host;

import java.nio.file.Path;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** The desktop host: loads the library and lends it the main thread until the game ends. */
public final class Main {
    private static final String USAGE = "usage: play [--save FILE]";
    private static final int SECONDS_TO_SAVE = 10;

    private Main() {}

    public static void main(String[] args) {
        boolean saveGiven = args.length == 2 && args[0].equals("--save");
        if (args.length > 0 && !saveGiven) {
            System.err.println(USAGE);
            System.exit(2);
        }
        Path save = saveGiven ? Path.of(args[1]) : defaultSave();
        Path assets = Path.of(System.getProperty("fennimore.assets", "assets"));

        System.loadLibrary("fennimore");
        say("this host has no ad network and no games service; rewarded videos are granted at once");
        System.exit(play(assets, save) ? 0 : 1);
    }

    private static boolean play(Path assets, Path save) {
        // Ctrl-C, a kill or a closed terminal ends the JVM through its hooks. The game must save first.
        CountDownLatch ended = new CountDownLatch(1);
        Runtime.getRuntime().addShutdownHook(new Thread(() -> quitAndWait(ended)));
        try {
            return Game.run(assets.toAbsolutePath().toString(), save.toAbsolutePath().toString());
        } finally {
            ended.countDown();
        }
    }

    private static void quitAndWait(CountDownLatch ended) {
        Game.quit();
        try {
            if (!ended.await(SECONDS_TO_SAVE, TimeUnit.SECONDS)) say("the game did not end in time");
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    private static Path defaultSave() {
        Path data = Path.of(System.getenv().getOrDefault("XDG_DATA_HOME", ""));
        if (!data.isAbsolute()) {
            String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
            data = Path.of(home, ".local", "share");
        }
        return data.resolve("fennimore").resolve("save.db");
    }

    /** Tells the player, on the terminal, what this host cannot do. */
    static void say(String message) {
        System.err.println("host: " + message);
    }
}
