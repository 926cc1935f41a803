#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "shop/protocol/catalogue_records.h"
#include "shop/shop_info_manager.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Arrangement;
class ScrollView;
}  // namespace ui

class BonusInfo_ZelkPoint;
class ShopCell;

// A tab's page: it makes its cells once, the first time it is shown with none, and afterwards only redraws them.
// Cells are named by their sort key and stand by name, the greater first, compared as text.
class ShopPage : public Component {
public:
    // The cells stand by name, unless their list keeps its own order.
    void bind(ui::Layout view, std::string_view list = "Table_List_", std::string_view scroll = "Scroll",
              bool byName = true);
    // Redraws the cells, or begins the one build.
    void Refresh();

    static bool CustomSortByName(const Node& a, const Node& b) { return b.name() < a.name(); }

protected:
    // Whether it counts as built.
    virtual bool built() const;
    virtual void redraw(ShopCell& cell) = 0;
    // Makes the cells, through addCell.
    virtual void addCells() = 0;
    virtual void afterRefresh() {}
    // At the end of the frame in which the build began, before the cells are made.
    virtual void beforeCells() {}
    virtual bool tintsBarAcrossOnly() const { return false; }

    template <class T>
    T& addCell(std::string name, std::string_view templateName = "shop-cell");

    ui::Layout view_;
    Ref<ui::Arrangement> Table_List_;
    Ref<ui::ScrollView> scroll_;

private:
    void onEnable() override;
    Routine EM_Refresh();

    // Two refreshes in one frame must not build twice.
    bool building_ = false;
};

// A category of the world shop: the packages, with the paid tools while their events are on; the memberships.
class Shop_Category : public ShopPage {
public:
    void setCategory(STORE_CATEGORY category) { Category_ = category; }
    STORE_CATEGORY category() const { return Category_; }

    void Refresh_Package();
    void Refresh_Month();
    void Refresh_First();
    // Nothing of these categories is sold here: the page closes itself.
    void Refresh_Normal() { node().setActive(false); }
    void Refresh_Accesory() { node().setActive(false); }
    void Refresh_ETC() { node().setActive(false); }

    STORE_CATEGORY Category_ = STORE_CATEGORY::PACKAGE;

protected:
    void redraw(ShopCell& cell) override;
    void addCells() override;
    void afterRefresh() override { Refresh_First(); }

private:
    void onEnable() override;
};

// The gem store.
class Shop_Gem : public ShopPage {
protected:
    void redraw(ShopCell& cell) override;
    void addCells() override;
};

// The ZelkPoint packs of the Korean shop, with the running bonuses: their total, which opens a list of them, and the
// box of what runs now.
class KR_Shop_ZelkPoint : public ShopPage {
public:
    void bindBonuses();
    void Refresh_First();
    void Refresh_BonusInfo();
    void Refresh_BonusInfo_Detail();
    void OnBTN_BonusInfo_Detail_OnOff();
    // The Dezedi edition's button: asks the server once more for a purchase on the payment page that has not come.
    void OnBTN_BTN_Req_BuyInAppFinish_DEZEDI();

protected:
    bool built() const override;
    void redraw(ShopCell& cell) override;
    void addCells() override;
    void afterRefresh() override;
    void beforeCells() override;

private:
    // What the list of running bonuses was last written from: its lines change only with it, the second (the shop's
    // countdowns' one) and the language.
    struct BonusDetailShown {
        std::vector<CStoreBonusRate> rates;
        int64_t second = -1;
        int language = -1;

        bool operator==(const BonusDetailShown&) const = default;
    };

    void update() override;
    BonusDetailShown bonusDetailNow() const;
    // Whether the list was written from what it would be written from now, told without copying the rates.
    bool bonusDetailCurrent() const;

    Ref<BonusInfo_ZelkPoint> BonusInfo_ZelkPoint_;
    RoutineHandle requestAgain_;
    BonusDetailShown bonusDetailShown_;
    // Found once, not searched for by name on every frame.
    Ref<Node> bonusPanel_;
    Ref<Node> bonusDetailPanel_;
};

// What ZelkPoint buys in the Korean shop.
class KR_Shop_CardSkin : public ShopPage {
protected:
    void redraw(ShopCell& cell) override;
    void addCells() override;
};

// What the bank sells, from the second event-store list, in the grid's own order.
class KR_Shop_Bank_Special : public ShopPage {
protected:
    bool tintsBarAcrossOnly() const override;
    void redraw(ShopCell& cell) override;
    void addCells() override;
};

// The memberships that ZelkPoint buys, the cheapest first.
class KR_Shop_Month : public ShopPage {
protected:
    void redraw(ShopCell& cell) override;
    void addCells() override;
};

}  // namespace zelk
