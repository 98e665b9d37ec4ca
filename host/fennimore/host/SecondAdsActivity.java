package fennimore.host;

/** A second ad network. No screen asks for it, so an app may leave this class out. */
public final class SecondAdsActivity {
    private SecondAdsActivity() {}

    public static void showAdColonyVideoAd() {}
}
