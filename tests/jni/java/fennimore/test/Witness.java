package fennimore.test;

import java.util.StringJoiner;

/** A host in every role that writes down what it is asked, and throws when told to. */
public final class Witness {
    private static final StringBuilder heard = new StringBuilder();
    private static boolean throwing;
    private static boolean adMissing;

    public static String takeHeard() {
        String text = heard.toString();
        heard.setLength(0);
        return text;
    }

    public static void behave() { throwing = adMissing = false; }
    public static void startThrowing() { throwing = true; }
    public static void loseAd() { adMissing = true; }

    private static void note(Object... arguments) {
        StringJoiner call = new StringJoiner(", ", new Throwable().getStackTrace()[1].getMethodName() + "(", ")");
        for (Object argument : arguments) call.add(String.valueOf(argument));
        heard.append(call);
        if (throwing) throw new IllegalStateException("as told");
    }

    public static void showInterstitialAd() { note(); }
    public static void adshow() { note(); }
    public static void adhide() { note(); }
    public static void showRectAd() { note(); }
    public static void hideRectAd() { note(); }
    public static void showAdColonyVideoAd() { note(); }
    public static void showVideoAd() { note(); }
    public static void showMore() { note(); }
    public static void hideMore() { note(); }
    public static void mainScreenTrue() { note(); }
    public static void mainScreenFalse() { note(); }
    public static void MoreAppBTNOnClickListenerF() { note(); }
    public static void signin() { note(); }
    public static void signout() { note(); }
    public static void showRevokeConsentMSG() { note(); }
    public static void rateThisApp() { note(); }
    public static void getInstance() { note(); }
    public static void onGameResumed() { note(); }
    public static void multitouchon() { note(); }
    public static void multitouchoff() { note(); }
    public static void openMoreAppUrl(String text) { note(text); }
    public static void showLeaderboard(String text) { note(text); }
    public static void call_multilang(String text) { note(text); }
    public static void SaveImageToGallery(String text) { note(text); }
    public static void SaveImageAndroidJNI(String text) { note(text); }
    public static void setTrackerWithTrackingId(String text) { note(text); }
    public static void sendScreen(String text) { note(text); }
    public static void submitScore(String id, int score) { note(id, score); }
    public static void sendEvent(String a, String b, String c, int value) { note(a, b, c, value); }
    public static void setCustomDimension(int index, String value) { note(index, value); }
    public static void setTrackUncaughtExceptions(boolean track) { note(track); }
    public static void setDispatchInterval(int seconds) { note(seconds); }
    public static boolean CheckInstalledAppVersion() { note(); return true; }
    public static boolean isShowRevokeConsentPrivacy() { note(); return true; }
    public static float getTotalDuration(String path) { note(path); return 1.25f; }
    public static Witness OpenCamaraFullScreen(String name) { note(name); return new Witness(); }
    public static Witness getAd() { note(); return adMissing ? null : new Witness(); }
    public int isBoxLoaded() { note(); return 2; }
}
