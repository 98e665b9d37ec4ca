package fennimore.host;

/** Facts about media files. No screen asks for them, so an app may leave this class out. */
public final class MediaHelper {
    private MediaHelper() {}

    /** The length of a sound file, or 0 when it is not known. */
    public static float getTotalDuration(String path) {
        return 0;
    }
}
