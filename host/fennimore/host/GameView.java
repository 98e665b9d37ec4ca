package fennimore.host;

/** The view's touch mode. A mouse is one finger either way. */
public final class GameView {
    private GameView() {}

    public static void multitouchon() {}
    public static void multitouchoff() {}
}
