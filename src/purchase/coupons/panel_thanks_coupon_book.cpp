/*
 * Shows the coupon book, lets a row's coupon be used or deleted, and takes new coupon numbers from
 * the clipboard. Pasted text is checked, cut into numbers and, on OK, sent one by one; the
 * server's answers arrive in Thanks_CouponManager_ETC, which changes the book and refreshes the
 * open window. A use goes the same way, while a deletion happens at once without the server. The
 * windows keep no copy of the coupons: rows are filled by index from the shared book, so it must
 * be sorted before the list is built.
 */
#include "purchase/coupons/panel_thanks_coupon_book.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/strings/units.h"
#include "lobby/menu/panel_menu.h"
#include "lobby/menu/panel_menu_tab.h"
#include "platform/device.h"
#include "purchase/coupons/thanks_coupon_data_list.h"
#include "purchase/coupons/thanks_coupon_manager_etc.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/utf16.h"
#include "ui/text_list.h"
#include "ui/touchable.h"

namespace zelk {
namespace {

// In seconds, and waited after each number sent: ten new numbers take about one second in all.
constexpr double kBetweenChecks = 0.1;

Thanks_CouponManager_ETC& coupons() {
    return Thanks_CouponManager_ETC::Instance();
}

// The icon, its size and the value's text of a reward; none for a kind that the book does not draw.
struct RewardLook {
    std::string sprite;
    // Before SetData scales it by 0.6: 110 is drawn at 66 and 150 at 90.
    float size = 110;
    // Set where the value is a number of days, so that the day unit is written after it.
    bool days = false;
};

std::optional<RewardLook> lookOf(const THANKS_COUPON_DATA& data) {
    switch (data.RewardType_) {
        case REWARD_TYPE::CHIP: return RewardLook{"rewards/Icon_Money"};
        case REWARD_TYPE::GEM: return RewardLook{"rewards/Icon_Dia", 150};
        case REWARD_TYPE::CARD:
            // SubInfo_ 0 and 1 both give index 0, and 3 gives 2. The test for 0 keeps the index
            // from becoming -1.
            return RewardLook{"cards/" + ConstFunctions::GetCardBackName(data.SubInfo_ == 0 ? 0 : data.SubInfo_ - 1),
                              110, true};
        case REWARD_TYPE::COUPON_1: return RewardLook{"rewards/icon_coupon"};
        case REWARD_TYPE::VAULT_PERIOD: return RewardLook{"rewards/Icon_StrongBox", 110, true};
        case REWARD_TYPE::ZELKPOINT: return RewardLook{"rewards/zelk_point"};
        case REWARD_TYPE::CHIP_2: return RewardLook{"rewards/Icon_Token"};
        case REWARD_TYPE::CHANGE_GOOD: return RewardLook{"rewards/Icon_money_Change"};
        case REWARD_TYPE::LADDER_COUNT: return RewardLook{"rewards/Icon_SADARI"};
        default: return std::nullopt;
    }
}

// Joins a number that was copied in groups or over several lines. Only spaces, carriage returns
// and line feeds go; a tab stays and counts as a character.
std::string withoutBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    return text;
}

// The text cut into whole numbers of 16 characters from its start; a shorter rest is dropped.
std::vector<std::string> numbersIn(std::string_view text) {
    std::vector<std::string> numbers;
    constexpr int kUnits = static_cast<int>(Panel_Thanks_Coupon_Add::kNumberLength);
    // With 40 characters the loop takes 16 twice and leaves 8, which are dropped. Lengths are in
    // UTF-16 units, but the cut is by number.size(), the bytes that those units take in UTF-8.
    while (ui::utf16Length(text) >= kUnits) {
        std::string number = ui::utf16Prefix(text, kUnits);
        text.remove_prefix(number.size());
        numbers.push_back(std::move(number));
    }
    return numbers;
}

std::string upperCased(std::string text) {
    // The parameter is unsigned char because std::toupper is undefined for a negative char, which
    // a byte of a multibyte character can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// At least 16 characters, none of four bytes in UTF-8, no chat-filter pattern and no block word.
bool isNumber(std::string_view text) {
    const StringManager& strings = StringManager::Instance();
    return ui::utf16Length(text) >= static_cast<int>(Panel_Thanks_Coupon_Add::kNumberLength) &&
           ConstFunctions::IsUTF3Byte(text) && !strings.IsMatched(text) && !strings.isBlockString(text);
}

// Does nothing while the book is closed. The row's delete answer needs it, since changing the list
// does not redraw the window by itself.
void refreshOpenBook() {
    if (const auto book = ifOpen<Panel_ThanksCouponBook>()) book->Refresh();
}

}  // namespace

void ThanksCouponItem::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Use", this, &ThanksCouponItem::OnBTN_Use);
}

// Fills the row for one coupon. The number is written before the reward is looked up, so a coupon
// of a kind without a picture can still be used or deleted.
void ThanksCouponItem::SetData(const std::optional<THANKS_COUPON_DATA>& data) {
    if (!data) return;
    view_.setText("Label_Number_", data->CouponNumber_);
    const auto look = lookOf(*data);
    const auto icon = view_.find<ui::Sprite>("Sprite_Reawrd_");
    if (!look) {
        icon->node().setActive(false);
        view_.setText("Label_ReawrdValue_", "");
        return;
    }
    // The row may have shown a kind without a picture before, which switched the icon off, so it
    // must be switched on again.
    icon->node().setActive(true);
    icon->setSprite(look->sprite);
    icon->setSize({look->size * 0.6F, look->size * 0.6F});
    const std::string amount = ConstFunctions::GetStringWith3Dot(data->RewardValue_);
    // The unit is chosen from the formatted amount, the same text that stands before it.
    view_.setText("Label_ReawrdValue_", look->days
                                            ? ui::format("{0} {1}", amount, unitOf(amount, tr(STRING_NUMBER::WORD_DAY)))
                                            : ui::format("{0}", amount));
}

void ThanksCouponItem::OnBTN_Use() {
    playSound(SOUND_NUMBER::CLICK);
    // The label is the row's only record of its number, so it must show the bare number: whatever
    // it displays is what gets sent or deleted.
    const std::string number = view_.find<ui::Label>("Label_Number_")->text();
    PopupManager::GetInst()->AddPopupVOID(
        BUTTON_TYPE::USE_DELETE, tr(STRING_NUMBER::WORD_USE_DELETE),
        [number] {
            // Tested when the use is chosen, not when the popup opens, so a count that changed in
            // between is respected.
            if (coupons().Usable_Count() <= 0) return tell(STRING_NUMBER::WORD_USABLE_COUNT_INSUFFICIENT);
            PopupManager::GetInst()->OnOffWaitCircle(true, 60);
            // The coupon stays in the book here. It is removed when the server's answer comes,
            // which also ends the wait circle.
            SendFunctions::ETC_Send_Thanks_Coupon_Use(number);
        },
        {},
        [number] {
            ThanksCouponDataList& book = ThanksCouponDataList::Instance();
            book.Delete_ThanksCoupon(number);
            // Deleting changes only the list in memory; without this the coupon would be back
            // after a restart.
            book.Save();
            refreshOpenBook();
        });
}

// Runs at every refresh of the book. The callbacks read the shared book at the time they are
// called, so they need no new data after a change.
void ThanksCouponListView::Init() {
    CUIListView_.OnGetItemCount = [] { return coupons().ListCount(); };
    CUIListView_.OnUpdateItem = [](int index, Node& row) {
        row.get<ThanksCouponItem>()->SetData(coupons().GetData(index));
    };
    // Comes before the list is built, because rows are matched to coupons by index and a later
    // sort would leave them showing the old order.
    coupons().Sort();
    CUIListView_.Init(true, false, false);
}

void Panel_ThanksCouponBook::bind(const ui::Layout& view) {
    view.node("Panel_Menu_Tab_").add<Panel_Menu_Tab>(Panel_Menu_Tab::Tab::CouponBook);
    ThanksCouponListView_.CUIListView_.m_ItemList = view.find<ui::ScrollView>("ThanksCouponListView_");
    ThanksCouponListView_.CUIListView_.m_Item = view.find("Row");
    // Gives each new row the component that OnUpdateItem fetches; without it the fetch would find
    // none to fill.
    ThanksCouponListView_.CUIListView_.onCreateItem = [](Node& row) { row.add<ThanksCouponItem>(); };
    view.onClick("BTN_Coupon_Add", this, &Panel_ThanksCouponBook::OnBTN_Coupon_Add);
    view.onClick("BTN_Coupon_DeleteAll", this, &Panel_ThanksCouponBook::OnBTN_Coupon_DeleteAll);
}

void Panel_ThanksCouponBook::Show() {
    open();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("메뉴_감사쿠폰북");
}

void Panel_ThanksCouponBook::refresh() {
    const ui::Layout& layout = view();
    Panel_Menu_Tab::showIn(layout, isWindowOpen<Panel_Menu>());
    layout.setText("Const_Label_Add_", tr(STRING_NUMBER::WORD_ADD));
    layout.setText("Const_Label_ThanksCouponBook_", tr(STRING_NUMBER::WORD_COUPON_BOOK));
    layout.setText("Const_Label_DeleteAll_", tr(STRING_NUMBER::WORD_DELETE_ALL));
    Refresh();
}

// Redraws what depends on the book's contents: the uses left, the rows and the empty state. The
// fixed texts are left to refresh(), so this can run after each change.
void Panel_ThanksCouponBook::Refresh() {
    Refresh_Usable_Count();
    ThanksCouponListView_.Init();
    const bool empty = coupons().ListCount() == 0;
    view().show("Empty_", empty);
    // An empty book has nothing to delete.
    view().find<ui::Button>("BTN_Coupon_DeleteAll")->setEnabled(!empty);
}

void Panel_ThanksCouponBook::Refresh_Usable_Count() {
    view().setText("Label_UsableCount_",
                   ui::format("{0} : {1}", tr(STRING_NUMBER::WORD_USABLE_COUNT), coupons().Usable_Count()));
}

void Panel_ThanksCouponBook::OnBTN_Coupon_Add() {
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_Thanks_Coupon_Add>().Show();
}

void Panel_ThanksCouponBook::OnBTN_Coupon_DeleteAll() {
    playSound(SOUND_NUMBER::CLICK);
    // Nothing is deleted until the player confirms. Delete_All then refreshes this window itself.
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::WANT_TO_DELETE),
                                          [] { coupons().Delete_All(); });
}

void Panel_Thanks_Coupon_Add::bind(const ui::Layout& view) {
    view.onClick("BTN_Paste", this, &Panel_Thanks_Coupon_Add::OnBTN_Paste);
    view.onClick("BTN_Ok", this, &Panel_Thanks_Coupon_Add::OnBTN_Ok);
    view.onClick("BTN_Cancel", this, &Panel_Thanks_Coupon_Add::Hide);
}

// Starts from nothing each time: the visible list and NumberString_ are cleared together, as the
// one must show just what the other would send.
void Panel_Thanks_Coupon_Add::Show() {
    open();
    view().find<ui::TextList>("TextList_")->clear();
    NumberString_.clear();
    const ui::Layout& layout = view();
    layout.setText("Label_Title_", tr(STRING_NUMBER::THANKS_COUPON_NUMBER_INPUT));
    layout.setText("Label_Explanation_", tr(STRING_NUMBER::THANKS_COUPON_EXPLAIN));
    layout.setText("Label_Ok_", tr(STRING_NUMBER::WORD_ADD));
    layout.setText("Label_Paste_", tr(STRING_NUMBER::WORD_PASTE));
    layout.setText("Label_Cancel_", tr(STRING_NUMBER::WORD_CANCEL));
}

void Panel_Thanks_Coupon_Add::onClosed() {
    // Numbers not yet sent are never sent.
    check_.stop();
}

void Panel_Thanks_Coupon_Add::OnBTN_Paste() {
    playSound(SOUND_NUMBER::CLICK);
    const std::string pasted = platform::device().clipboard();
    // Measured with breaks included, and too short a text leaves the earlier numbers standing
    // without a message.
    if (ui::utf16Length(pasted) < static_cast<int>(kNumberLength)) return;
    const auto list = view().find<ui::TextList>("TextList_");
    list->clear();
    NumberString_.clear();
    const std::string text = withoutBreaks(pasted);
    // The whole text is tested before it is cut. By now the old numbers are gone, so a refused
    // paste leaves the list empty: 18 characters of which 3 are spaces pass the first test but
    // fail here with 15.
    if (!isNumber(text)) return tell(STRING_NUMBER::THANKS_COUPON_NO_NUMBER);
    for (const std::string& piece : numbersIn(text)) {
        const std::string number = upperCased(piece);
        list->add(number);
        NumberString_ += number;
    }
}

void Panel_Thanks_Coupon_Add::OnBTN_Ok() {
    // Also catches OK without a paste, as an empty string is shorter than 16. Only a least length
    // is asked, so several joined numbers pass.
    if (!isNumber(NumberString_)) return tell(STRING_NUMBER::THANKS_COUPON_NO_NUMBER);
    playSound(SOUND_NUMBER::CLICK);
    check_ = startRoutine(EM_Thanks_Coupon_Check(withoutBreaks(NumberString_)));
}

// Sends the numbers one after another, leaving out those already in the book. The parameter is
// taken by value so that the text lives in the routine across its waits.
Routine Panel_Thanks_Coupon_Add::EM_Thanks_Coupon_Check(std::string numbers) {
    for (const std::string& piece : numbersIn(numbers)) {
        const std::string number = upperCased(piece);
        if (coupons().isSearch(number)) {
            tell(ui::format("{0}\n{1}", number, tr(STRING_NUMBER::WORD_ALREADY_ADDED)));
            // Goes on with the next number at once, without the pause, since nothing was sent.
            continue;
        }
        PopupManager::GetInst()->OnOffWaitCircle(true, 60);
        SendFunctions::ETC_Send_Thanks_Coupon_Check(number);
        co_await seconds(kBetweenChecks);
    }
    // Reached only after the last number has been handled; the answers do not need this window.
    Hide();
}

}  // namespace zelk
