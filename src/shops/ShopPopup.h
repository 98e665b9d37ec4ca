// The shop, opened on the lot: three tabs that sell cars, tracks and coupons.
#pragma once

#include <array>
#include <optional>

#include "core/screen/widgets/PagePopup.h"
#include "shops/shop/CarDelivery.h"
#include "shops/shop/ShopList.h"
#include "shops/shop/ShopTutorial.h"

namespace fennimore {

class CarList;
class CarLot;
class PerkList;

// The three lists exist from `init` on and are then shown or hidden; `update` refreshes all of
// them, hidden ones included.
class ShopPopup : public ScreenOf<ShopPopup, PagePopup> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

    void HideScroll();

private:
    struct Tab {
        Sprite* button = nullptr;
        ShopList* list = nullptr;
    };

    Tab buildTab(std::string_view caption, float x, float captionShift, ShopList* list);
    ShopList* createCarPopup();
    ShopList* createTrackPopup();
    ShopList* createCouponPopup();
    ShopList::OrderHandler orderHandler();

    void update(float seconds) override;
    bool mayClose() const override;
    // `tutorial_` is filled at the end of `init`, so the popup must not close before that.
    void onClosing() override { tutorial_->closed(); }
    void refreshLists();
    void select(const Tab& tab);
    void onTabTapped(const Tab& tab);

    void ActionPressed(Button& sender, Order order);
    void orderCar(Button& sender, Order order);
    // `block` has to be a free one. When an exchange is due, the offer opens and no car is sold
    // here.
    void sellCarForCoins(CarLot& lot, int block, int level);
    void orderPerk(Button& sender, Order order);
    void grantVideoCar();

    std::array<Tab, 3> tabs_;
    // The same lists as in `tabs_`, kept under their own types; they are children of the popup.
    CarList* cars_ = nullptr;
    PerkList* tracks_ = nullptr;
    PerkList* coupons_ = nullptr;
    std::optional<ShopTutorial> tutorial_;
};

}  // namespace fennimore
