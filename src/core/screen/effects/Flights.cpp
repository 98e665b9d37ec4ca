#include "core/screen/effects/Flights.h"

#include <list>
#include <utility>

#include "core/screen/Factories.h"
#include "core/screen/Screen.h"
#include "core/screen/effects/Particles.h"
#include "core/state/Amounts.h"
#include "core/state/Wallet.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

/// Lives as long as its owner has it to settle, and is on the list of debts meanwhile. It is a node so
/// that it learns of its owner's leaving, and so that stopping the owner's actions does not lose it.
class Debt : public Node {
public:
    static inline std::list<Debt*> all;

    Debt(float seconds, const Owed& owed, int stage, std::function<void()> settle) : iou_(owed, stage) {
        all.push_back(this);
        setVisible(false);
        run(sequence(delay(seconds), removeSelf()));
        whenLeaving([this, settle = std::move(settle)] {
            all.remove(this);
            iou_.tearUp();
            settle();
        });
    }
    ~Debt() override { all.remove(this); }

private:
    Iou iou_;
};

struct Currency {
    std::string_view picture;
    std::string_view trail;
    Vec2 counter;
    float firstWait = 0;
    float followerScale = 1.5f;
};

constexpr Currency kCoins{.picture = "ForParticle_Coin.png",
                          .trail = "CoinGenTail.plist",
                          .counter = {230, 1015},
                          .firstWait = 0.0025f,
                          .followerScale = 2};
constexpr Currency kDiamonds{
    .picture = "ForParticle_Diamond.png", .trail = "DiamondMoveParticle.plist", .counter = {509, 1103}};
constexpr Currency kEnergy{
    .picture = "Store_energy0.png", .trail = "EnergyMoveParticle.plist", .counter = {341, 1108}};

/// While the game goes to the background, what is owed is paid without the sound of its arrival, which
/// nobody would hear before they came back.
bool settlingUnheard = false;

constexpr int kPieces = 3;
constexpr float kFlightSeconds = 1.45f;
constexpr float kProgressSeconds = 0.7f;
constexpr Vec2 kLevelBar{229, 1105};

Sprite* launchPiece(Node& parent, Vec2 start, const Currency& currency, int index) {
    const bool leads = index == 0;
    Sprite* piece = createSprite(parent, currency.picture, start, 100 - index);
    piece->setGlobalZOrder(1);
    if (leads) AddParticle(*piece, currency.trail, piece->centre(), {.zOrder = -1});

    const float stagger = 0.05f * static_cast<float>(index);
    piece->run(
        sequence(delay(leads ? currency.firstWait : stagger),
                 together(easeBounceOut(scaleTo(0.2f, 0.5f)), jumpBy(0.3f, {}, 20)), delay(0.05f + stagger),
                 together(moveTo(1, currency.counter),
                          sequence(scaleTo(0.3f, leads ? 2 : currency.followerScale), scaleTo(0.7f, 0.5f))),
                 fadeOut(0.1f), removeSelf()));
    return piece;
}

void flyThenCredit(Node& parent, Vec2 start, const Currency& currency, const Owed& owed,
                   std::function<void()> credit) {
    audio().playEffect("coin go.mp3");
    settleAfter(parent, kFlightSeconds, owed, [credit = std::move(credit)] {
        if (!settlingUnheard) audio().playEffect("diamond add.mp3");
        credit();
    });
    for (int index = 0; index < kPieces; ++index) launchPiece(parent, start, currency, index)->setScale(0);
}

}  // namespace

void AddCoinToPanel(Node& parent, Vec2 start, Coins amount) {
    AddParticle(parent, "CoinGenParticleRound.plist", start, {.autoRemove = true, .zOrder = 100})
        ->setGlobalZOrder(1);
    audio().playEffect("coin go.mp3");
    INCCoin(amount, stageOf(parent));
    for (int index = 0; index < kPieces; ++index) {
        launchPiece(parent, start, kCoins, index)->run(forever(scaleTo(0.15f, 1, -1), scaleTo(0.15f, 1)));
    }
}

void AddDimondToPanel(Node& parent, Vec2 start, int amount) {
    flyThenCredit(parent, start, kDiamonds, {.diamonds = amount}, [amount] { INCDiamond(amount); });
}

void AddEnergyToPanel(Node& parent, Vec2 start, int amount) {
    flyThenCredit(parent, start, kEnergy, {.energy = amount}, [amount] {
        INCGrocery(amount);
        logDebug("Price={}", amount);
    });
}

void AddLevelProgressToPanel(Node& parent, Vec2 start, float percent) {
    AddParticle(parent, "DuvessaProgressParticle.plist", start, {.zOrder = 99})
        ->run(sequence(moveTo(kProgressSeconds, kLevelBar), removeSelf()));
    settleAfter(parent, kProgressSeconds, {.levelProgress = percent},
                [percent, stage = stageOf(parent)] { setLevelProgress(percent, stage); });
}

int spendableDiamonds() {
    return saturatingSubtract(getDiamond(), Iou::diamondsToPay());
}

void settleAfter(Node& owner, float seconds, const Owed& owed, std::function<void()> settle) {
    owner.add<Debt>(seconds, owed, stageOf(owner), std::move(settle));
}

void settleFlights() {
    settlingUnheard = true;
    while (!Debt::all.empty()) Debt::all.front()->removeFromParent();
    settlingUnheard = false;
}

}  // namespace fennimore
