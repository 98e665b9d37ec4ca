/*
 * Books what the player is owed as a hidden node on its owner and credits it later, while pictures
 * that carry no amount fly to the counter. The timer, the owner's leaving and the move to the
 * background all end in the same settling step. A shared list of standing debts keeps that to one
 * credit: whichever comes first finds the debt listed and takes it off. Coins sent without a wait
 * skip the debt and are credited on the spot.
 */
#include "core/screen/effects/Flights.h"

#include <algorithm>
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

/// The debts that stand, oldest first.
std::list<Debt*>& debts() {
    static std::list<Debt*> all;
    return all;
}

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

// The leader takes 0.3 s to pop up, 0.05 s to hang, 1 s to fly and 0.1 s to fade, which makes the
// 1.45 s of `kFlightSeconds`. A follower's stagger counts twice, before the pop and before the
// flight, so the piece with index 2 reaches the counter about 0.2 s after the leader.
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

// The debt is booked before the wait begins, and its timer covers wait and flight: a wait of 1 s
// credits after 2.45 s. `currency` is captured by reference, so it must be one of the lasting
// constants above, not a temporary.
void flyThenCredit(Node& parent, Vec2 start, const Currency& currency, const Owed& owed, float wait,
                   std::function<void()> credited = {}) {
    settleAfter(parent, wait + kFlightSeconds, owed, [credited = std::move(credited)] {
        if (!settlingUnheard) audio().playEffect("diamond add.mp3");
        if (credited) credited();
    });
    const auto setOff = [&parent, start, &currency] {
        audio().playEffect("coin go.mp3");
        for (int index = 0; index < kPieces; ++index)
            launchPiece(parent, start, currency, index)->setScale(0);
    };
    if (wait > 0) {
        parent.run(after(wait, setOff));
    } else {
        setOff();
    }
}

}  // namespace

void AddCoinToPanel(Node& parent, Vec2 start, Coins amount, float wait) {
    const auto setOff = [&parent, start] {
        AddParticle(parent, "CoinGenParticleRound.plist", start, {.autoRemove = true, .zOrder = 100})
            ->setGlobalZOrder(1);
        audio().playEffect("coin go.mp3");
        for (int index = 0; index < kPieces; ++index) {
            launchPiece(parent, start, kCoins, index)->run(forever(scaleTo(0.15f, 1, -1), scaleTo(0.15f, 1)));
        }
    };
    if (wait <= 0) {
        credit({.coins = amount}, stageOf(parent));
        return setOff();
    }
    // Here the coins set off from the debt's callback, just after the credit. When the owner's
    // leaving brings the credit forward, they are not shown.
    settleAfter(parent, wait, {.coins = amount}, [&parent, setOff] {
        if (!parent.hasLeft()) setOff();
    });
}

void AddDimondToPanel(Node& parent, Vec2 start, int amount, float wait) {
    flyThenCredit(parent, start, kDiamonds, {.diamonds = amount}, wait);
}

void AddEnergyToPanel(Node& parent, Vec2 start, int amount, float wait) {
    flyThenCredit(parent, start, kEnergy, {.energy = amount}, wait,
                  [amount] { logDebug("Price={}", amount); });
}

void AddLevelProgressToPanel(Node& parent, Vec2 start, float percent) {
    AddParticle(parent, "DuvessaProgressParticle.plist", start, {.zOrder = 99})
        ->run(sequence(moveTo(kProgressSeconds, kLevelBar), removeSelf()));
    settleAfter(parent, kProgressSeconds, {.levelProgress = percent});
}

// A balance of 50 with a payment of 20 in flight leaves 30 to spend.
int spendableDiamonds() {
    return saturatingSubtract(getDiamond(), Iou::diamondsToPay());
}

Debt::Debt(const Owed& owed, int stage, std::function<void()> show, Kind kind)
    : owed_(owed), stage_(stage), kind_(kind), iou_(owed, stage), show_(std::move(show)) {
    debts().push_back(this);
    setVisible(false);
    whenLeaving([this] { settle(); });
}

Debt::~Debt() {
    std::erase(debts(), this);
}

// The caller works out both amounts: of 30 energy owed, paying 10 means a `rest` of 20. `rest`
// replaces the old debt and is not subtracted from it.
void Debt::pay(const Owed& part, const Owed& rest) {
    credit(part, stage_);
    owed_ = rest;
    iou_.owe(rest);
}

void Debt::forfeit() {
    owed_ = {};
    show_ = nullptr;
    end();
}

void Debt::settle() {
    // A debt that is no longer listed has been credited or forfeited already, so a second call
    // does nothing.
    if (std::ranges::find(debts(), this) == debts().end()) return;
    credit(owed_, stage_);
    end();
    if (auto show = std::exchange(show_, nullptr)) show();
}

// The IOU is torn up in the frame of the credit, so the save never holds both.
void Debt::end() {
    // Off the list first, so that a `settle` set off by the removal below returns at once instead
    // of crediting again.
    std::erase(debts(), this);
    iou_.tearUp();
    removeFromParent();
}

void settleAfter(Node& owner, float seconds, const Owed& owed, std::function<void()> show) {
    Debt* debt = owner.add<Debt>(owed, stageOf(owner), std::move(show));
    debt->run(after(seconds, [debt] { debt->settle(); }));
}

Debt& owePayouts(Node& owner, const Owed& whole, std::function<void()> settled) {
    return *owner.add<Debt>(whole, stageOf(owner), std::move(settled), Debt::Kind::Run);
}

void settleFlights() {
    settlingUnheard = true;
    const auto isFlight = [](const Debt* debt) { return debt->kind() == Debt::Kind::Flight; };
    // Searches from the front after each one, because settling erases it from the list and its
    // callback may change the list further.
    for (auto flight = std::ranges::find_if(debts(), isFlight); flight != debts().end();
         flight = std::ranges::find_if(debts(), isFlight))
        (*flight)->settle();
    settlingUnheard = false;
}

}  // namespace fennimore
