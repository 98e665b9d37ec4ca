package fennimore.test;

import static fennimore.host.AndroidJNI.*;

import java.util.Arrays;

/** Calls the native methods as a host would. Each scene is played on a thread that is not the game's. */
public final class Reports {
    static {
        System.loadLibrary("fennimore");
    }

    public static void everythingOn() {
        FullAdOpenCallBack();
        isshowFullAdAtLevelScreenFromService(true);
        isAdLoadFirstTimeAtLevelFromService(true);
        isRewardedVideoAdDisplayFromService(true);
        isMoreAppShowFromService(true);
        isAdColonyAdAvailable();
        SignInSuccessfully();
        PauseView();
    }

    public static void everythingOff() {
        FullAdClosedCallback(true);
        FullAdOpenCallBack();
        FullAdClosedCallback(false);
        isshowFullAdAtLevelScreenFromService(false);
        isAdLoadFirstTimeAtLevelFromService(false);
        isRewardedVideoAdDisplayFromService(false);
        isMoreAppShowFromService(false);
        AdColonyVideoShown();
        SignOutSuccessfully();
        ResumeView();
    }

    public static String values() {
        getMorePath("caf\u00e9 \ud83d\ude97.png");
        getMoreAppImgPath(new String[] {"a", "b"}, new String[] {"u"});
        String[] many = new String[500];
        Arrays.fill(many, "button");
        getMoreAppBtnImgPath(many, new String[] {"v", null});
        getMoreAppExtras(new int[] {5, 6, 7, 8});
        getMoreAppExtras(new int[] {9});
        getMountFilePath("/mnt");
        return GetAccessModifier() + " " + ScaleMyView("px") + " " + ScaleMyView("99999999999999999999")
                + " " + ScaleMyView("25px");
    }

    public static String nulls() {
        getMorePath(null);
        getMoreAppImgPath(null, null);
        getMoreAppBtnImgPath(null, null);
        getMoreAppExtras(null);
        getMountFilePath(null);
        return "" + ScaleMyView(null);
    }

    public static void withoutEffect() {
        videoFailCallback();
        CamaraCallback();
        SingleGalleryCallback();
        CamaraCloseCallback();
        saveShareCallback();
    }

    public static void rewardUnderAnAdvert() {
        PauseView();
        getReward();
    }

    public static void hundredRewards() {
        for (int i = 0; i < 100; i++) getReward();
    }
}
