package fennimore.host;

/**
 * Banners, cross-promotion, the games service, consent and the version check. The game calls these on
 * its own thread and waits for them, so an app hands anything slow to its UI thread.
 */
public final class HostActivity {
    private static final HostActivity INSTANCE = new HostActivity();

    private HostActivity() {}

    // The banner.
    public static void adshow() {}
    public static void adhide() {}

    public static HostActivity getAd() {
        return INSTANCE;
    }

    /** More than 0 when the rectangle advert is ready. */
    public int isBoxLoaded() {
        return 0;
    }

    // The promotion button and the title screen's promotion popup.
    public static void showMore() {}
    public static void hideMore() {}
    public static void mainScreenTrue() {}
    public static void mainScreenFalse() {}
    public static void MoreAppBTNOnClickListenerF() {}

    /** An app answers with SignInSuccessfully once the player is signed in. */
    public static void signin() {
        Main.say("there is no games service to sign in to");
        AndroidJNI.SignOutSuccessfully();
    }

    public static void signout() {
        AndroidJNI.SignOutSuccessfully();
    }

    public static void submitScore(String leaderboardId, int score) {}
    public static void showLeaderboard(String leaderboardId) {}

    /** True opens the update prompt. */
    public static boolean CheckInstalledAppVersion() {
        return false;
    }

    /** True shows "Revoke Consent" on the title screen; a tap on it calls showRevokeConsentMSG. */
    public static boolean isShowRevokeConsentPrivacy() {
        return false;
    }

    public static void showRevokeConsentMSG() {}

    public static void call_multilang(String languageCode) {}
    public static void getInstance() {}

    public static HostActivity OpenCamaraFullScreen(String pictureName) {
        return INSTANCE;
    }
}
