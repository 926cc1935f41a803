/*
 * Shows one window in two modes, chosen by IsBuyWithStamp: the stamp card with the coupons held,
 * or the coupons alone, to pick one for a purchase. The flag has to be set before Show, which
 * picks the first request by it. The latest replies are kept and redrawn from: in card mode the
 * stamp reply leads to a request for the coupons, and the coupon reply redraws the window. A
 * picked coupon is spent through the open buy dialog, and the result comes back to Recv_StampUse.
 * Hide ends the buy mode and drops the choice.
 */
#include "shop/view/panel_stamp_info.h"

#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "net/send_functions.h"
#include "shop/view/shop_item_buy.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk {
namespace {

constexpr Color kEmptyStamp = ConstFunctions::GetColorFromRGBA(113, 113, 113, 100);
constexpr Color kStamp = ConstFunctions::GetColorFromRGBA(255, 255, 255, 255);
// Where the coupons stand: five a row on the card, four a row in the buy mode.
constexpr int kCardColumns = 5;
// Left edge, step and column count belong together: five columns 240 apart from -480 end at 480,
// and four columns 280 apart from -420 end at 420, so both rows are centred on 0. Changing one
// value means working out the others again.
constexpr float kCardStepX = 240;
constexpr float kCardLeft = -480;
constexpr float kCardTop = 108;
constexpr int kBuyColumns = 4;
constexpr float kBuyStepX = 280;
constexpr float kBuyLeft = -420;
constexpr float kBuyTop = 167;
constexpr float kRowStep = 160;
// The help's background stands this much taller than its text.
constexpr float kHelpMargin = 124;

void say(std::string text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, std::move(text));
}

}  // namespace

void SendFunctions::SHOP_Req_StampInfo() {
    SendPacket(CS_REQ_BUY_STAMP_INFO{});
}

void SendFunctions::SHOP_Req_StampList() {
    SendPacket(CS_REQ_BUY_STAMP_COUPONS{});
}

void SendFunctions::SHOP_Req_StampUse(int32_t pStampSeq, int32_t pItemIdx, uint8_t pItemBuyType) {
    // Designated initialisers must keep the order in which the packet declares its fields.
    SendPacket(CS_REQ_BUY_STAMP_USE{.StampSeq_ = pStampSeq, .ItemIndex_ = pItemIdx, .ItemBuyType_ = pItemBuyType});
}

// ---- the cells

void StampItem_Stamp::Set(int pRunStamp) {
    // Zero and negative counts both draw an empty slot. Its text is cleared as well, because the
    // same slot is drawn again with later replies.
    const bool stamped = pRunStamp >= 1;
    slot_.find<ui::Sprite>("Sprite_Stamp_")->setColor(stamped ? kStamp : kEmptyStamp);
    slot_.setText("Label_Value_", stamped ? ConstFunctions::GetStringWith3Dot(pRunStamp) : std::string());
}

StampItem_Coupon::StampItem_Coupon(ui::Layout cell, Panel_StampInfo& panel) : cell_(std::move(cell)), panel_(&panel) {
    cell_.onClick("Coupon_", this, &StampItem_Coupon::OnBTN_ClickMe);
}

// The coupon is kept along with its drawing, so that a click hands the window the one last shown
// in this cell, which is reused for other coupons.
void StampItem_Coupon::Set(const BUY_STAMP_DATA& coupon) {
    coupon_ = coupon;
    cell_.setText("Label_Value_", ConstFunctions::GetStringWith3Dot(coupon.Value_));
}

void StampItem_Coupon::OnBTN_ClickMe() {
    if (panel_) panel_->Select_StampCoupon(coupon_);
}

// ---- the window

void Panel_StampInfo::bind(const ui::Layout& view) {
    // The slots already stand in the layout under numbered names. They are added in that order
    // because refreshCard pairs slot i with entry i of the reply's stamps, which must therefore
    // have at least as many entries as there are slots.
    for (int i = 0; i < DEFINE_VAL::BUY_STAMP_MAX_COUNT; ++i) {
        Node& slot = view.node(fmt::format("StampItem_Stamp_{}", i));
        stamps_.emplace_back(&slot.add<StampItem_Stamp>(ui::Layout(slot)));
    }
    view.onClick("BTN_Close_", this, &Panel_StampInfo::OnBTN_Close);
    view.onClick("BTN_Help_", this, &Panel_StampInfo::OnBTN_Help_StampCoupon);
    view.onClick("BTN_Use", this, &Panel_StampInfo::OnBTN_BuyWithCoupon);
    view.onClick("BTN_Cancel", this, &Panel_StampInfo::OnBTN_Close);
    // A click on the help box itself goes to the same handler, which closes just the box while it
    // is showing.
    view.onClick("Help_Box_", this, &Panel_StampInfo::OnBTN_Close);
    sharedWindow<Panel_MoneyAnim>().registerStandIn(view.find<ui::Widget>("Counter_"));
}

// Draws what was last received before asking for news. The window is opened before the request
// goes out, since Recv_StampInfo goes on to the coupons only while it is open. The buy mode needs
// no stamps and asks for the coupons directly.
void Panel_StampInfo::Show() {
    Init();
    open();
    if (IsBuyWithStamp) {
        SendFunctions::SHOP_Req_StampList();
    } else {
        SendFunctions::SHOP_Req_StampInfo();
    }
    view().hide("Help_Box_");
}

void Panel_StampInfo::Init() {
    // Dropped before the drawing, so that the buy mode opens without a cursor.
    Selected_BUY_STAMP_DATA.reset();
    Refresh();
}

void Panel_StampInfo::refresh() {
    Refresh();
}

void Panel_StampInfo::Hide() {
    // Ends the buy mode, so that the buy dialog left open buys by the ordinary route and no later opening can spend
    // a coupon on the item bought before.
    IsBuyWithStamp = false;
    Selected_BUY_STAMP_DATA.reset();
    view().hide("Help_Box_");
    Window::Hide();
}

// Sums in 64 bits and skips negative entries, which the slots show as empty too: 3, 0, -1 and 5
// give 8.
int64_t Panel_StampInfo::totalOf(const SC_RST_BUY_STAMP_INFO& info) {
    int64_t total = 0;
    for (const int32_t stamp : info.RunStamp_) {
        if (stamp > 0) total += stamp;
    }
    return total;
}

void Panel_StampInfo::Recv_StampInfo(const SC_RST_BUY_STAMP_INFO& info) {
    // Stored without a redraw: the new stamps appear when the coupon list arrives and
    // Recv_StampList refreshes. If the window is closed, they wait for the next opening.
    SC_RST_BUY_STAMP_INFO_ = info;
    // The card is always followed by its coupons while it is in view.
    if (isOpen()) SendFunctions::SHOP_Req_StampList();
}

void Panel_StampInfo::Recv_StampList(const SC_RST_BUY_STAMP_LIST& list) {
    SC_RST_BUY_STAMP_LIST_ = list;
    Refresh();
}

void Panel_StampInfo::Refresh() {
    view().find<ui::Label>("Label_StampCoupon")->setKey("WORD_STAMP_COUPON");
    if (IsBuyWithStamp) {
        refreshBuy();
    } else {
        refreshCard();
    }
}

// Gives the cell at an index, making it if needed. The index may be at most the number of cells,
// as a new one goes on the end; both callers count up from 0. Each mode passes its own cells,
// because a cell is made under the list node it belongs to. A cell whose reference has gone empty
// is made again in its old slot.
StampItem_Coupon& Panel_StampInfo::cellAt(std::vector<Ref<StampItem_Coupon>>& cells, size_t index, Node& list) {
    if (index < cells.size() && cells[index]) return *cells[index];
    ui::Layout cell = view().instantiate("stamp-coupon", list);
    cell.root().setName(fmt::format("StampItem_Coupon_{}", index));
    cell.root().setScale(1);
    Ref<StampItem_Coupon> made(&cell.root().add<StampItem_Coupon>(cell, *this));
    if (index < cells.size()) {
        cells[index] = made;
    } else {
        cells.push_back(made);
    }
    return *made;
}

void Panel_StampInfo::refreshCard() {
    const ui::Layout& v = view();
    v.show("Parent_Stamp_Info");
    v.hide("Parent_Stamp_Buy");
    v.find<ui::Label>("Label_Title_")->setKey("WORD_STAMP");
    // Before the first reply, each slot is drawn as empty.
    for (size_t i = 0; i < stamps_.size(); ++i)
        stamps_[i]->Set(SC_RST_BUY_STAMP_INFO_ ? SC_RST_BUY_STAMP_INFO_->RunStamp_[i] : 0);
    v.find<ui::Grid>("Grid_Stamp_")->reposition();
    const int64_t total = SC_RST_BUY_STAMP_INFO_ ? totalOf(*SC_RST_BUY_STAMP_INFO_) : 0;
    v.setText("Label_Total_", ui::format("{0:N0}", total));

    Node& list = v.node("List_Coupon_");
    if (!SC_RST_BUY_STAMP_LIST_) {
        for (const auto& cell : cardCoupons_) cell->node().setActive(false);
        return;
    }
    v.find<ui::ScrollView>("Scroll_Coupon_")->resetPosition();
    const auto& coupons = SC_RST_BUY_STAMP_LIST_->HaveStamp_;
    for (size_t i = 0; i < coupons.size(); ++i) {
        StampItem_Coupon& cell = cellAt(cardCoupons_, i, list);
        // The place follows from the entry's index: entry 7 is in column 2 of row 1, at x = 2 *
        // 240 - 480 = 0 and y = 108 - 160 = -52.
        const auto column = static_cast<float>(i % kCardColumns);
        const auto row = static_cast<float>(i / kCardColumns);
        cell.node().setPosition(column * kCardStepX + kCardLeft, kCardTop - row * kRowStep);
        // An empty entry keeps its place empty.
        const bool held = coupons[i].Value_ > 0;
        if (held) cell.Set(coupons[i]);
        cell.node().setActive(held);
    }
    // Cells left over from a longer list are hidden and kept for later: with 12 cells and 9
    // entries, cells 9 to 11 go.
    for (size_t i = coupons.size(); i < cardCoupons_.size(); ++i) cardCoupons_[i]->node().setActive(false);
}

void Panel_StampInfo::refreshBuy() {
    const ui::Layout& v = view();
    v.hide("Parent_Stamp_Info");
    v.show("Parent_Stamp_Buy");
    v.find<ui::Label>("Label_Title_")->setKey("WORD_STAMP_COUPON");
    v.find<ui::Label>("Label_Select_")->setKey("SELECT_STAMP_COUPON");
    v.find<ui::Label>("Label_NoCoupon_")->setKey("NO_STAMP_COUPON");
    v.find<ui::Label>("Label_Desc_")->setKey("STAMP_COUPON_DESC");
    v.find<ui::Label>("Label_Use_")->setKey("WORD_USE");
    v.find<ui::Label>("Label_Cancel_")->setKey("WORD_CANCEL");
    Node& cursor = v.node("Sprite_Cursor_");
    // Hidden first and shown again only beside a match, so a choice that is not in the current
    // list leaves no cursor behind.
    cursor.setActive(false);

    int shown = 0;
    if (SC_RST_BUY_STAMP_LIST_) {
        v.find<ui::ScrollView>("Scroll_Buy_")->resetPosition();
        Node& list = v.node("List_Buy_");
        const auto& coupons = SC_RST_BUY_STAMP_LIST_->HaveStamp_;
        for (size_t i = 0; i < coupons.size(); ++i) {
            StampItem_Coupon& cell = cellAt(buyCoupons_, i, list);
            // Same reckoning with four columns: entry 6 is in column 2 of row 1, at x = 2 * 280 -
            // 420 = 140 and y = 167 - 160 = 7.
            const auto column = static_cast<float>(i % kBuyColumns);
            const auto row = static_cast<float>(i / kBuyColumns);
            cell.node().setPosition(column * kBuyStepX + kBuyLeft, kBuyTop - row * kRowStep);
            const bool held = coupons[i].Value_ > 0;
            cell.node().setActive(held);
            if (!held) continue;
            cell.Set(coupons[i]);
            ++shown;
            // Compares by content, so the choice is found again after a new reply has replaced the
            // list. With nothing chosen, the empty optional equals no coupon and needs no check of
            // its own.
            if (Selected_BUY_STAMP_DATA == coupons[i]) {
                cursor.setPosition(cell.node().position());
                cursor.setActive(true);
            }
        }
        for (size_t i = coupons.size(); i < buyCoupons_.size(); ++i) buyCoupons_[i]->node().setActive(false);
    } else {
        for (const auto& cell : buyCoupons_) cell->node().setActive(false);
    }
    // Counts the coupons drawn, not the entries, so a list of nothing but empty entries shows the
    // label too, as does having no list yet.
    v.show("Label_NoCoupon_", shown == 0);
}

// The redraw is what moves the cursor to the chosen cell. Card cells come here as well, but the
// card draws no cursor.
void Panel_StampInfo::Select_StampCoupon(const BUY_STAMP_DATA& coupon) {
    playSound(SOUND_NUMBER::CLICK);
    Selected_BUY_STAMP_DATA = coupon;
    Refresh();
}

void Panel_StampInfo::OnBTN_BuyWithCoupon() {
    // Without a choice the window stays open, so the player can still pick.
    if (!Selected_BUY_STAMP_DATA) {
        playSound(SOUND_NUMBER::CLICK);
        say(tr("SELECT_STAMP_COUPON"));
        return;
    }
    // The buy dialog's own buy runs its purchase at once in the buy mode, which sends the coupon's use.
    if (const auto buy = ifOpen<Panel_Buy>()) buy->OnBTN_Buy();
    // Has to follow the buy, because hiding ends the buy mode and drops the chosen coupon. If no
    // buy dialog is open, the window just closes.
    Hide();
}

void Panel_StampInfo::Recv_StampUse(const SC_RST_BUY_STAMP_USE& reply) {
    switch (static_cast<BUY_STAMP_RESULT_TYPE>(reply.Result_)) {
        case BUY_STAMP_RESULT_TYPE::BSRT_SUCCEED:
            say(tr("FINISH_BUY_NORMAL"));
            // Fetches the stamps anew after a purchase. With the window closed, the reply is only
            // stored, and the next opening starts from it.
            SendFunctions::SHOP_Req_StampInfo();
            break;
        case BUY_STAMP_RESULT_TYPE::BSRT_FAILED_NONE: say(tr("STAMP_COUPON_NUMBER_UNREGISTERED")); break;
        case BUY_STAMP_RESULT_TYPE::BSRT_FAILED_ALREADY: say(tr("STAMP_COUPON_ALREADY_USED")); break;
        case BUY_STAMP_RESULT_TYPE::BSRT_FAILED_NOTENOUGH: say(tr("STAMP_COUPON_INSUFFICIENT")); break;
        // A result without a text of its own is shown with its number, so 9 ends the message in
        // "code:9".
        default: say(tr("ERROR_OCCURRED") + "code:" + std::to_string(reply.Result_)); break;
    }
    // OnBTN_BuyWithCoupon has normally hidden the window before the reply comes, hence the check;
    // if it is open, success and failure both close it.
    if (isOpen()) Hide();
}

void Panel_StampInfo::OnBTN_Help_StampCoupon() {
    playSound(SOUND_NUMBER::CLICK);
    const ui::Layout& v = view();
    v.show("Help_Box_");
    auto label = v.find<ui::Label>("Label_Help_");
    label->setKey("HELP_STAMP_COUPON");
    // Measured after the key is set, since the height depends on the text now shown: a text 300
    // high gets a background of 424.
    v.find<ui::Sprite>("Sprite_Help_BG_")->setHeight(label->textSize().y + kHelpMargin);
}

// Closes one layer at a time: while the help is showing, the first press hides it, and the next
// one hides the window.
void Panel_StampInfo::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    if (view().node("Help_Box_").activeSelf()) {
        view().hide("Help_Box_");
        return;
    }
    Hide();
}

}  // namespace zelk
