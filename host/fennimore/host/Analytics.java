package fennimore.host;

/** An app passes these on to its analytics service. The desktop host reports to nobody. */
public final class Analytics {
    private Analytics() {}

    public static void setTrackerWithTrackingId(String trackingId) {}
    public static void sendScreen(String name) {}
    public static void sendEvent(String category, String action, String label, int value) {}
    public static void setCustomDimension(int index, String value) {}
    public static void setTrackUncaughtExceptions(boolean track) {}
    public static void setDispatchInterval(int seconds) {}
}
