package fennimore.test;

/** A host that lacks most methods and has the rest in the wrong form. */
public final class Mismatched {
    public static int CheckInstalledAppVersion() { return 1; }
    public boolean isShowRevokeConsentPrivacy() { return true; }
    public static Mismatched getAd() { return new Mismatched(); }
    public static void sendScreen(int name) {}
}
