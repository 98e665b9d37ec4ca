package fennimore.host;

import java.io.IOException;

/** Adverts. With no ad network, each is over at once; an app makes the same callbacks from its SDK's. */
public final class AdsActivity {
    private AdsActivity() {}

    public static void showInterstitialAd() {
        AndroidJNI.FullAdOpenCallBack();
        AndroidJNI.FullAdClosedCallback(true);
    }

    /** An app calls videoFailCallback instead when the video fails or is skipped. */
    public static void showVideoAd() {
        Main.say("no video to show, the reward is granted");
        AndroidJNI.getReward();
    }

    // The rectangle advert in the exit prompt.
    public static void showRectAd() {}
    public static void hideRectAd() {}

    public static void openMoreAppUrl(String url) {
        if (!url.matches("(?i)(https?|market)://\\S+")) return;
        try {
            new ProcessBuilder("xdg-open", url).inheritIO().start();
        } catch (IOException error) {
            Main.say("cannot open " + url + ": " + error.getMessage());
        }
    }
}
