// The store. It shows one of two pages for life: energy packs, or the free diamonds for a video.
#pragma once

#include <vector>

#include "core/screen/Screen.h"
#include "shops/Catalogue.h"

namespace fennimore {

class Button;
class Label;
class RowList;
class Sprite;

class PurchaseStore : public ScreenOf<PurchaseStore> {
public:
    enum Page { kDiamondPage = 1, kEnergyPage };

    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

    /// Builds the page; once, right after opening. Anything but the diamond page is the energy page.
    void setValue(int page);

private:
    /// One of a pack's two price buttons.
    struct PackOffer {
        const EnergyPack* pack;
        bool forDiamonds;
        Button* button;
    };

    void update(float seconds) override;
    RowList& buildList(int rows, float contentHeight);

    void createEnergyShop();
    Button* buildPackButton(Node& list, Vec2 position, const EnergyPack& pack, bool forDiamonds);
    /// Paid for, and adding energy: at the most that the purse holds, a pack is not sold.
    bool canBuy(const PackOffer& offer) const;
    void EnergyActionPressed(const PackOffer& offer);

    void createDiamondShop();
    void DiamondActionPressed();
    void grantFreeDiamonds();
    void showCoolDown();
    void diamondTimer();

    Sprite* close_ = nullptr;
    Label* title_ = nullptr;
    std::vector<PackOffer> packOffers_;
    Button* freeButton_ = nullptr;
    Label* freeCaption_ = nullptr;
    Label* countdown_ = nullptr;
    /// Tapped while a grant held the store: it closes as the hold ends.
    bool closeAsked_ = false;
};

}  // namespace fennimore
