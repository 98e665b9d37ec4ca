package fennimore.host;

/**
 * The bridge. Its native methods report to the game: call them from any thread at any time, and they
 * take effect on the game's thread, in order. The library binds to this class by its name.
 */
public final class AndroidJNI {
    private AndroidJNI() {}

    /** An interstitial has opened. The game ignores touches until {@link #FullAdClosedCallback}. */
    public static native void FullAdOpenCallBack();
    public static native void FullAdClosedCallback(boolean closed);

    /** The rewarded video asked for last has been earned. Once a video. */
    public static native void getReward();
    public static native void videoFailCallback();

    /** Whether the next tap on Play shows an interstitial. */
    public static native void isshowFullAdAtLevelScreenFromService(boolean show);
    public static native void isAdLoadFirstTimeAtLevelFromService(boolean load);
    public static native void isRewardedVideoAdDisplayFromService(boolean display);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();

    // Cross-promotion.
    public static native void getMorePath(String path);
    public static native void isMoreAppShowFromService(boolean show);
    public static native void getMoreAppImgPath(String[] paths, String[] urls);
    public static native void getMoreAppBtnImgPath(String[] paths, String[] urls);
    /** The interstitial's display rate, its refresh rate and the button's refresh rate. */
    public static native void getMoreAppExtras(int[] values);

    // The games service's answers to HostActivity.signin and signout.
    public static native void SignInSuccessfully();
    public static native void SignOutSuccessfully();

    /** Stops the game's time, for instance under a dialog. */
    public static native void PauseView();
    public static native void ResumeView();

    /** From now on assets are looked for under {@code mountPath + "/Qvp"} first. */
    public static native void getMountFilePath(String mountPath);
    /** Returns the text's leading integer plus 1. */
    public static native float ScaleMyView(String text);
    public static native String GetAccessModifier();

    public static native void CamaraCallback();
    public static native void SingleGalleryCallback();
    public static native void CamaraCloseCallback();
    public static native void saveShareCallback();

    // What the game may ask of the bridge. A desktop has no store page, gallery or share sheet.
    public static void rateThisApp() {}
    public static void SaveImageToGallery(String path) {}
    public static void SaveImageAndroidJNI(String name) {}
    public static void onGameResumed() {}
}
