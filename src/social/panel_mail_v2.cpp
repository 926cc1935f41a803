/*
 * Draws the mailbox with its tabs for mails, presents and player messages, and runs collecting and
 * deleting in bulk. TapMail picks the source list in MailInfoManager; the list view keeps only
 * sequence numbers, and a row looks its record up again whenever it is filled. The manager's
 * changed signal leads back to a redraw while the window is open. Bulk work runs as routines that
 * go through the mails one by one, with collecting_ set so that the button starts no second run.
 * Both routines and an early closing go through endCollecting, which releases the top bar and the
 * wait circle.
 */
#include "social/panel_mail_v2.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/menu/contact_operators.h"
#include "social/mail_info_manager.h"
#include "social/panel_mail_detail.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "widgets/effects/panel_reward_box_effect.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk {
namespace {

// Collecting waits this long before each request, and deleting messages waits this long after each
// one.
constexpr double kBetweenRequests = 0.3;
constexpr float kWaitCircleSeconds = 60;
constexpr Color kTabOff = ConstFunctions::GetColorFromRGB(58, 58, 58);
constexpr float kSubjectBelowType = -20;
constexpr float kMarkGap = 14;

MailInfoManager& mails() {
    return MailInfoManager::Instance();
}

// The art of each icon, in the order of _ITEM_TYPE.
constexpr std::array<std::string_view, static_cast<size_t>(_ITEM_TYPE::COUNT)> kIconSprites{
    "rewards/Icon_Money",      "rewards/Icon_Dia",          "rewards/icon_coupon",        "rewards/box_closed",
    "rewards/Icon_bank",       "rewards/zelk_point",        "rewards/Icon_Token",         "rewards/NAME_CHANGE",
    "rewards/Icon_pocket",     "rewards/MEMBERSHIP",        "rewards/MEMBERSHIP",         "rewards/MEMBERSHIP",
    "rewards/MEMBERSHIP",      "rewards/Icon_money_Change", "rewards/Icon_chance",        "rewards/CARD",
    "rewards/THANKS_COUPON",   "rewards/Icon_SADARI",       "rewards/Icon_Coupon_Book",   "rewards/Icon_hamer_shop",
    "rewards/LOTTERY",         "rewards/LUCKY_TICKET",      "rewards/INAPP_BONUS_COUPON", "rewards/Icon_key",
    "rewards/CARD_COLLECTION",
};

// A collection card's own art: the cards are counted suit by suit, and anything past the deck is the joker.
std::string collectionCardSprite(int32_t card) {
    static constexpr std::array<std::string_view, 4> kSuits{"Spade", "Dia", "Heart", "Clover"};
    // Negative numbers must be caught before the division below, which would otherwise index
    // outside kSuits; they get the general picture.
    if (card < 0) return "rewards/CARD_COLLECTION";
    if (card > 51) return "cards/joker";
    // Thirteen cards make a suit and ranks start at 1. Card 0 gives Spade_01; card 27 gives 27 /
    // 13 = 2 and 27 % 13 + 1 = 2, so Heart_02; card 51 gives Clover_13.
    return ui::format("cards/{0}_{1:D2}", kSuits[card / 13], card % 13 + 1);
}

// How a reward changes its row: the text replaces the one chosen by mail type unless it is
// kNoText, and a false amount empties the value column.
struct TypeLook {
    _ITEM_TYPE icon;
    STRING_NUMBER text;
    bool amount;
};

// Number 0 is taken as the mark for no text, so a string with that number could not be shown
// through TypeLook.
constexpr STRING_NUMBER kNoText = static_cast<STRING_NUMBER>(0);

// A type not listed here yields no look; lookOfMail then falls back to the gift icon and keeps
// both the mail type's text and the amount.
std::optional<TypeLook> lookOfReward(REWARD_TYPE type) {
    using enum REWARD_TYPE;
    using I = _ITEM_TYPE;
    using S = STRING_NUMBER;
    switch (type) {
        case CHIP: return TypeLook{I::CHIP, kNoText, true};
        case GEM: return TypeLook{I::GEM, kNoText, true};
        case CARD: return TypeLook{I::CARD, kNoText, true};
        case COUPON_1: return TypeLook{I::COUPON, kNoText, true};
        case VAULT_PERIOD: return TypeLook{I::BANK, kNoText, true};
        case ZELKPOINT: return TypeLook{I::ZELKPOINT, kNoText, true};
        case CHIP_2: return TypeLook{I::CHIP_2, kNoText, true};
        case NAME_CHANGE: return TypeLook{I::NAME_CHANGE, S::CHANGE_NICKNAME, false};
        case RANDOM_POCKET: return TypeLook{I::RANDOM_POCKET, S::ITEM_ETC_LUCKYBAG, false};
        case REWARD_TYPE::CHANGE_GOOD: return TypeLook{I::CHANGE_GOOD, S::CHANGE_GOOD, false};
        case CHANCE_ITEM: return TypeLook{I::CHANCE_ITEM, S::WORD_CHANCE_ITEM, true};
        case THANKS_COUPON: return TypeLook{I::THANKS_COUPON, S::WORD_THANKS_COUPON, false};
        case LADDER_COUNT: return TypeLook{I::LADDER_COUNT, S::WORD_LADDER, false};
        case THANKS_COUPON_USE_COUNT:
            return TypeLook{I::THANKS_COUPON_USE_COUNT, S::WORD_THANKS_COUPON_USE_COUNT, true};
        case GOLDHAMMER: return TypeLook{I::GOLDEN_HAMMER, S::WORD_GOLDEN_HAMMER, true};
        case LOTTERY: return TypeLook{I::LOTTERY, S::WORD_LOTTERY, true};
        case LUCKY_TICKET: return TypeLook{I::LUCKY_TICKET, S::WORD_LUCKY_TICKET, true};
        case INAPP_BONUS_COUPON: return TypeLook{I::INAPP_BONUS_COUPON, S::WORD_INAPP_BONUS_COUPON, true};
        case KEY: return TypeLook{I::KEY, S::WORD_RANDOM_BOX_KEY, true};
        case CARD_COLLECTION: return TypeLook{I::ONDRA_CARD, S::WORD_ONDRA_CARD, false};
        default: return std::nullopt;
    }
}

std::string typeTextOf(const MAIL_DATA& mail) {
    using enum MAIL_TYPE;
    // An empty result has a meaning of its own: the row then moves the subject to its middle. For
    // a player's message the title is the sender's name.
    switch (mail.Type_) {
        case TEXT_SYSTEM:
        case TEXT_ADMIN: return tr(STRING_NUMBER::ADMIN_MESSAGE);
        case TEXT_FROM_USER: return mail.Title_;
        case PRESENT_FROM_USER: return tr(STRING_NUMBER::FRIEND_PRESENT);
        case PRESENT_MEMBERSHIP_1:
        case PRESENT_MEMBERSHIP_2:
        case PRESENT_MEMBERSHIP_3:
        case PRESENT_MEMBERSHIP_4: return tr(STRING_NUMBER::MEMBERSHIP_PRESENT);
        case FAMILY_SALARY: return tr(STRING_NUMBER::WORD_FAMILY_SALARY);
        default: return {};
    }
}

// Korean number words for a Korean reader; elsewhere the short form, chips with a dollar sign outside Korea.
std::string amountOf(const REWARD_INFO& reward) {
    if (SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN)
        return ConstFunctions::GetChips_Shop_KR(reward.RewardValue_);
    const std::string amount = ConstFunctions::GetChipsString(reward.RewardValue_);
    // Language and edition are separate settings: a Korean edition set to another language shows
    // chips without the dollar sign. Other rewards never get one.
    if (reward.RewardType_ == REWARD_TYPE::CHIP && !ConstValues::IsKoreanEdition()) return ui::format("$ {0}", amount);
    return amount;
}

// Any tab number other than TAP_MAIL_MAIL yields the presents, the message tab's included. Callers
// must therefore deal with TAP_MAIL_USER first, as tabCount does.
std::vector<MAIL_DATA>& tabList(int tab) {
    return tab == Panel_Mail_V2::TAP_MAIL_MAIL ? mails().MailList_MAIL : mails().MailList_ETC;
}

int tabCount(int tab) {
    return tab == Panel_Mail_V2::TAP_MAIL_USER ? static_cast<int>(mails().MailList_USER.size())
                                               : static_cast<int>(tabList(tab).size());
}

// A message from a player, dressed as a mail for its row and the detail window.
MAIL_DATA asMail(const USER_MESSAGE_DATA& message) {
    // Only these four fields are filled. The sender's name goes into the title, where the row, the
    // detail window and the reply look for it.
    MAIL_DATA mail;
    mail.Type_ = MAIL_TYPE::TEXT_FROM_USER;
    mail.Seq_ = message.Seq_;
    mail.Title_.assign(message.FromUserName_);
    mail.Message_.assign(message.Message_);
    return mail;
}

}  // namespace

// Builds a row's look in layers: first the text by mail type, then the mark for unread messages,
// then icon and amount for presents. The reward's own text comes last and wins over the first.
MailRowLook lookOfMail(const MAIL_DATA& mail) {
    MailRowLook look;
    look.typeText = typeTextOf(mail);
    // The set of read numbers belongs to messages alone, so a player's mail on another tab is not
    // looked up in it and gets no mark.
    if (mail.Type_ == MAIL_TYPE::TEXT_FROM_USER && Panel_Mail_V2::TapMail == Panel_Mail_V2::TAP_MAIL_USER)
        look.newMark = !mails().IsAleadyReadUserMessage_Seq(mail.Seq_);
    // Letters stop here, without icon or value; everything below is for presents.
    if (MailInfoManager::IsMailTypeMail(mail.Type_)) return look;
    look.background = MailRowLook::_BG_TYPE::WHITE;
    look.valueText = amountOf(mail.RewardInfo_);
    look.hasIcon = true;
    const int type = static_cast<int>(mail.Type_);
    if (type >= static_cast<int>(MAIL_TYPE::PRESENT_MEMBERSHIP_1) &&
        type <= static_cast<int>(MAIL_TYPE::PRESENT_MEMBERSHIP_4)) {
        // The icon is computed from the mail type, so the four membership entries must stand in
        // the same order in both enums, 3 apart. Moving either group would show wrong icons. These
        // rows return before the reward is looked at and so keep the membership text and the
        // amount.
        look.icon = static_cast<_ITEM_TYPE>(type + 3);
        look.iconSprite = kIconSprites[static_cast<size_t>(look.icon)];
        return look;
    }
    const auto reward = lookOfReward(mail.RewardInfo_.RewardType_);
    look.icon = reward ? reward->icon : _ITEM_TYPE::GIFT;
    look.iconSprite = look.icon == _ITEM_TYPE::ONDRA_CARD ? collectionCardSprite(mail.RewardInfo_.SubInfo_)
                                                          : std::string(kIconSprites[static_cast<size_t>(look.icon)]);
    // A present from a friend that holds a KEY thus shows the key's text with its amount, while
    // one with NAME_CHANGE shows its text and no amount.
    if (reward && reward->text != kNoText) look.typeText = tr(reward->text);
    if (reward && !reward->amount) look.valueText.clear();
    return look;
}

// Rewards are left out unless named here, so a new type has to be collected singly until it is
// added. The two tickets that open a window of their own, NAME_CHANGE and CHANGE_GOOD, are among
// those left out.
bool isCollectedByAll(const MAIL_DATA& mail) {
    using enum REWARD_TYPE;
    switch (mail.RewardInfo_.RewardType_) {
        case CHIP:
        case GEM:
        case COUPON_1:
        case VAULT_PERIOD:
        case ZELKPOINT:
        case CHIP_2:
        case LADDER_COUNT:
        case GOLDHAMMER:
        case LOTTERY:
        case KEY: return true;
        default: return false;
    }
}

// Returns copies in the tab's order, so the run that uses them is not disturbed when the manager's
// lists change under it.
std::vector<MAIL_DATA> mailsCollectedByAll(const std::vector<MAIL_DATA>& tab) {
    std::vector<MAIL_DATA> taken;
    std::ranges::copy_if(tab, std::back_inserter(taken), isCollectedByAll);
    return taken;
}

void MailListItem_V2::awake() {
    view_ = ui::Layout(node());
    node().get<ui::Touchable>()->clicked.connect(this, &MailListItem_V2::OnClickMe);
    view_.onClick("BTN_Open", this, &MailListItem_V2::OnClickMe);
}

void MailListItem_V2::Setting(const MAIL_DATA& mail) {
    MAIL_DATA_ = mail;
    shown_ = true;
    Refresh();
}

void MailListItem_V2::Refresh() {
    // Rows are reused for other mails, so what the last one showed is hidden first. A row that was
    // never given a mail stops after this with no background.
    view_.hide("BG_Notice");
    view_.hide("BG_White");
    view_.hide("ItemType_");
    if (!shown_) return;
    const MailRowLook look = lookOfMail(MAIL_DATA_);
    view_.show(look.background == MailRowLook::_BG_TYPE::NOTICE ? "BG_Notice" : "BG_White");
    view_.setText("Label_Type_", look.typeText);
    view_.show("NewMark_", look.newMark);
    if (look.newMark) {
        // The mark follows the sender's name, however short, and never covers a long one.
        const auto type = view_.find<ui::Label>("Label_Type_");
        // The drawn width counts only up to the label's own width. With the label at x = -100 and
        // 200 wide, and a mark 40 wide, a name of 80 puts the mark at -100 + 80 + 14 + 20 = 14; a
        // name of 260 is cut to 200 and gives 134.
        const float name = std::min(type->textSize().x, type->size().x);
        const float half = view_.find<ui::Widget>("NewMark_")->size().x / 2;
        view_.node("NewMark_").setX(type->node().position().x + name + kMarkGap + half);
    }
    // A mail without a kind of its own keeps its subject in the middle of the row, not under an empty line.
    view_.node("Label_Subject_").setY(look.typeText.empty() ? 0 : kSubjectBelowType);
    view_.setText("Label_Value_", look.valueText);
    // The second line: what a player wrote, or the mail's own title.
    view_.setText("Label_Subject_", MAIL_DATA_.Type_ == MAIL_TYPE::TEXT_FROM_USER
                                        ? std::string_view(MAIL_DATA_.Message_)
                                        : std::string_view(MAIL_DATA_.Title_));
    view_.show("ItemType_", look.hasIcon);
    view_.show("Icon_Letter_", !look.hasIcon);
    if (look.hasIcon) view_.setSprite("Sprite_ItemType_", look.iconSprite);
    // A present is collected with the gold pill; a letter is only read, with a blue one.
    view_.setSprite("BTN_Open", look.hasIcon ? "kit/button_gold" : "kit/button_blue");
    view_.find<ui::Label>("Label_Open_")->setColor(ui::color(look.hasIcon ? "on-gold" : "on-blue"));
    view_.setText("Label_Open_", look.hasIcon ? tr(STRING_NUMBER::WORD_RECEIVE) : tr("MAIL_READ"));
}

void MailListItem_V2::OnClickMe() {
    playSound(SOUND_NUMBER::CLICK);
    if (!OnCallBackOnClick_) return;
    // The copy keeps the clicked mail steady: should the callback cause the list to be rebuilt,
    // this row may be given another mail before the call returns.
    const MAIL_DATA mail = MAIL_DATA_;
    OnCallBackOnClick_(mail);
    // Opening a message marks it as read, and the mark is hidden here directly, without waiting
    // for the row to be filled again.
    if (mail.Type_ == MAIL_TYPE::TEXT_FROM_USER) view_.hide("NewMark_");
}

// Takes only the numbers of the open tab, so it has to run again after the tab or the mailbox
// changes.
void MailListView::_BuildList() {
    ItemList_.clear();
    if (Panel_Mail_V2::TapMail == Panel_Mail_V2::TAP_MAIL_USER) {
        for (const USER_MESSAGE_DATA& message : mails().MailList_USER) ItemList_.push_back(message.Seq_);
    } else {
        for (const MAIL_DATA& mail : tabList(Panel_Mail_V2::TapMail)) ItemList_.push_back(mail.Seq_);
    }
    // Both callbacks hold this object's address, so it must not be moved or destroyed while the
    // list can still call them.
    CUIListView_.OnUpdateItem = [this](int index, Node& row) { OnUpdateItem(index, row); };
    CUIListView_.OnGetItemCount = [this] { return OnGetItemCount(); };
    CUIListView_.Init(false, true, true);
}

void MailListView::OnUpdateItem(int index, Node& row) {
    if (index < 0 || index >= OnGetItemCount()) return;
    const int64_t Seq = ItemList_[static_cast<size_t>(index)];
    std::optional<MAIL_DATA> mail;
    if (Panel_Mail_V2::TapMail == Panel_Mail_V2::TAP_MAIL_USER) {
        if (const USER_MESSAGE_DATA* message = mails().GetUserMessage(Seq)) mail = asMail(*message);
    } else if (const MAIL_DATA* held = mails().GetMail(Seq)) {
        mail = *held;
    }
    // A number whose record has left the manager since the list was built leaves the row as it
    // was.
    if (!mail) return;
    const auto item = row.get<MailListItem_V2>();
    item->Setting(*mail);
    // Passed on at every fill because the row may be newly created; the callback must therefore be
    // set before the list is built.
    item->OnCallBackOnClick_ = OnCallBackOnClick_;
}

void Panel_AllDelete_Detail::bind(const ui::Layout& view) {
    view.onClick("BTN_Exit", this, &Panel_AllDelete_Detail::OnBTN_Exit);
}

void Panel_AllDelete_Detail::Refresh() {
    const ui::Layout& layout = view();
    Node& grid = layout.node("Grid_");
    // Counted once before the loop, since instantiate adds children to the grid and the test for
    // reuse needs the number of old rows.
    const int rows = grid.childCount();
    const int mailCount = static_cast<int>(List_MAIL_DATA_AllDelte.size());
    // Runs over the longer of the two. With 3 mails and 5 rows, rows 3 and 4 are hidden; with 5
    // mails and 3 rows, two more are created.
    const int n = std::max(mailCount, rows);
    for (int index = 0; index < n; ++index) {
        if (index >= mailCount) {
            grid.child(index).setActive(false);
            continue;
        }
        ui::Layout row =
            index < rows ? ui::Layout(grid.child(index)) : layout.instantiate("Item_AllDelete_Detail", grid);
        Node& item = row.root();
        item.setName(ui::format("Item_AllDelete_Detail_{0}", index));
        // A reused row may have been hidden by a shorter list before.
        item.setActive(true);
        const MAIL_DATA& mail = List_MAIL_DATA_AllDelte[static_cast<size_t>(index)];
        row.setText("Label_MailType_", mail.Message_);
        row.setText("Label_Reward_",
                    ui::format("{0} : {1}", ConstFunctions::GetRewardTypeString(mail.RewardInfo_.RewardType_),
                               ConstFunctions::GetChipsString(mail.RewardInfo_.RewardValue_)));
    }
    // The grid is laid out once all rows are created or hidden, and the scroll position is reset
    // after that, against the final layout.
    layout.find<ui::Grid>("Grid_")->reposition();
    layout.find<ui::ScrollView>("SV_AllDelete_Detail_")->resetPosition();
    layout.setText("Const_Label_Title_", tr(STRING_NUMBER::MAIL_ALL_DELETE));
    layout.setText("Const_Label_Close_", tr(STRING_NUMBER::CITYWAR_CLOSE));
}

void Panel_AllDelete_Detail::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Mail_V2::bind(const ui::Layout& view) {
    MailListView_.CUIListView_.m_ItemList = view.find<ui::ScrollView>("MailListView_");
    MailListView_.CUIListView_.m_Item = view.find("MailListItem_V2");
    // OnUpdateItem fetches this component from each row it fills, so it has to be added when the
    // row is created.
    MailListView_.CUIListView_.onCreateItem = [](Node& row) { row.add<MailListItem_V2>(); };
    MailListView_.CUIListView_.m_ItemPadding = {0, 10};
    view.onClick("BTN_Tap_Mail", this, &Panel_Mail_V2::OnBTN_Tap_Mail);
    view.onClick("BTN_Tap_ETC", this, &Panel_Mail_V2::OnBTN_Tap_ETC);
    view.onClick("BTN_Tap_User_", this, &Panel_Mail_V2::OnBTN_Tap_USER);
    view.onClick("BTN_AllDeleteMail", this, &Panel_Mail_V2::OnBTN_AllDeleteMail);
    view.onClick("Button_Ask_", this, &Panel_Mail_V2::OnBTN_ShowMemo);
    sharedWindow<Panel_MoneyAnim>().registerStandIn(view.find<ui::Widget>("Counter_"));
    // The connection is made once, in bind, and is not tied to the window being shown, hence the
    // test before drawing.
    mails().changed.connect(this, [this] {
        if (isOpen()) Refresh();
    });
}

void Panel_Mail_V2::Show() {
    if (isOpen()) return Refresh();
    // A summary left open by an earlier bulk run is closed before the mailbox opens again.
    if (const auto summary = ifOpen<Panel_AllDelete_Detail>()) summary->Hide();
    open();
}

// Sets the fixed texts and the two optional buttons, which Refresh leaves alone: a change of the
// mailbox redraws only tabs and rows.
void Panel_Mail_V2::refresh() {
    const ui::Layout& layout = view();
    layout.setText("Label_Title_", tr(STRING_NUMBER::WORD_MESSAGE));
    layout.setText("Label_Mail_Explain_", tr(STRING_NUMBER::UNREAD_MAIL_WILL_DELETE));
    layout.setText("Label_ASK_", tr(STRING_NUMBER::SEND_MESSAGE_ADMIN));
    layout.show("Button_Ask_", Manager_ETC::Instance().SC_RST_CS_MAIL_.IsUse_ != CS_MAIL_TYPE::NONE);
    const auto& info = mails().SC_RST_USERMESSAGE_INFO_;
    layout.show("BTN_Tap_User_", info && info->IsUse_ == 1);
    EN_Refresh();
}

void Panel_Mail_V2::Refresh() {
    EN_Refresh();
}

void Panel_Mail_V2::selectTab(int tab) {
    playSound(SOUND_NUMBER::CLICK);
    // Pressing the open tab again returns early, so its list is not rebuilt and keeps its scroll
    // position.
    if (TapMail == tab) return;
    TapMail = tab;
    EN_Refresh();
}

void Panel_Mail_V2::drawTabs() {
    const ui::Layout& layout = view();
    // The three arrays are indexed by tab number, so their order must follow the TAP_MAIL
    // constants.
    static constexpr std::array<std::string_view, 3> kTabs{"SP_Selection_Mail", "SP_Selection_ETC",
                                                           "SP_Selection_USER"};
    static constexpr std::array<std::string_view, 3> kCounts{"LB_Num_Mail", "LB_Num_ETC", "LB_Num_USER"};
    static constexpr std::array<std::string_view, 3> kEvents{"우편함_우편", "우편함_선물", "우편함_유저메일"};
    for (int tab = 0; tab < 3; ++tab) {
        const auto index = static_cast<size_t>(tab);
        const bool selected = tab == TapMail;
        layout.find<ui::Label>(ui::format("{0}_Text", kTabs[index]))
            ->setColor(selected ? ui::color("on-gold") : ui::color("mist"));
        layout.find<ui::Sprite>(kTabs[index])->setColor(selected ? Color::white() : kTabOff);
        const int count = tabCount(tab);
        layout.show(kCounts[index], count >= 1);
        layout.setText(kCounts[index], std::to_string(count));
    }
    layout.setText("Label_AllDelete_",
                   tr(TapMail == TAP_MAIL_USER ? STRING_NUMBER::WORD_DELETE_ALL : STRING_NUMBER::MAIL_ALL_DELETE));
    // Logged at every drawing of the tabs, so a change in the mailbox records the open tab as well
    // as a press does.
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent(std::string(kEvents[static_cast<size_t>(TapMail)]));
}

void Panel_Mail_V2::EN_Refresh() {
    drawTabs();
    MailListView_.OnCallBackOnClick_ = [this](const MAIL_DATA& mail) { Show_MailDetail(mail); };
    MailListView_._BuildList();
    view().show("Empty_", MailListView_.ItemList_.empty());
    // A reset still pending is dropped first, so several refreshes in a row leave just one.
    // DeleteMail resets directly instead.
    refresh_.stop();
    refresh_ = engine::after(*this, 0, [this] { MailListView_.Reset(); });
}

void Panel_Mail_V2::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Mail_V2::Show_MailDetail(const MAIL_DATA& mail) {
    sharedWindow<Panel_MailDetail>().Show(mail);
}

// The number is not used: the list is rebuilt from the manager, so the mail must already be gone
// from there when this is called.
void Panel_Mail_V2::DeleteMail(int64_t /*MailSeq*/) {
    if (!isOpen()) return;
    drawTabs();
    MailListView_.OnCallBackOnClick_ = [this](const MAIL_DATA& mail) { Show_MailDetail(mail); };
    MailListView_._BuildList();
    view().show("Empty_", MailListView_.ItemList_.empty());
    MailListView_.Reset();
}

void Panel_Mail_V2::OnBTN_ShowMemo() {
    // Outside the lobby the press does nothing and the mailbox stays open.
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    Hide();
    contactOperators();
}

void Panel_Mail_V2::OnBTN_AllDeleteMail() {
    playSound(SOUND_NUMBER::CLICK);
    if (tabCount(TapMail) == 0 || collecting_) return;
    // Deleting messages asks first, whereas collecting starts at once.
    if (TapMail == TAP_MAIL_USER) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::WANT_TO_DELETE),
                                              whileAlive(*this, [this] { CB_DeleteMailAll_USER(); }));
        return;
    }
    std::vector<MAIL_DATA> taken = mailsCollectedByAll(tabList(TapMail));
    // A tab that holds only mails left out of bulk collecting starts no run, and so shows neither
    // box nor summary.
    if (!taken.empty()) collect_ = startRoutine(EM__AllDeleteMail(std::move(taken)));
}

void Panel_Mail_V2::CB_DeleteMailAll_USER() {
    collect_ = startRoutine(EM_AllDeleteMail_USER());
}

// The list is taken by value so that the coroutine's frame owns it; a reference could dangle after
// the first wait, once the caller has returned.
Routine Panel_Mail_V2::EM__AllDeleteMail(std::vector<MAIL_DATA> list) {
    PopupManager& popups = *PopupManager::GetInst();
    auto& user = UserInfoManager::Instance();
    // However the run ends, with the window or with its scene, the top bar follows the money again.
    const struct TopBarHold {
        // Locals of a coroutine are destroyed with its frame even when it is stopped at a wait, so
        // this also covers a run that is never resumed.
        ~TopBarHold() { UserInfoManager::Instance().IsRewardReceiveAll = false; }
    } hold;
    Panel_AllDelete_Detail& summary = sharedWindow<Panel_AllDelete_Detail>();
    Panel_RewardBoxEffect& box = sharedWindow<Panel_RewardBoxEffect>();
    collecting_ = true;
    summary.Init();
    box.Show();
    size_t left = list.size();
    // The flag is up for all requests but the last. With 3 mails it is set here, left falls to 2
    // and 1, and the third request brings it to 0 and clears the flag before its answer is
    // awaited. A single mail never sets it.
    if (left > 1) user.IsRewardReceiveAll = true;
    for (const MAIL_DATA& mail : list) {
        popups.OnOffWaitCircle(true, kWaitCircleSeconds);
        co_await seconds(kBetweenRequests);
        // Lowered before the request goes out: lowering it afterwards could wipe out an answer
        // already noted, and the wait below would not end.
        mails().bReceiveMail_ = false;
        SendFunctions::Req_Delete_Mail(mail.Seq_);
        if (--left == 0) user.IsRewardReceiveAll = false;
        co_await until([] { return mails().bReceiveMail_; });
        // Only what the server gave is listed.
        if (mails().lastDeleteSucceeded()) summary.Add(mail);
        // Put up anew after each answer, so that the circle covers the gap to the next request;
        // endCollecting takes it down after the last.
        popups.OnOffWaitCircle(true, kWaitCircleSeconds);
    }
    // Called before the wait for the animations, so the button works again while they play.
    endCollecting();
    co_await nextFrame();
    // The summary waits for both the reward box to be gone and the money animation to be done, so
    // that it does not cover them.
    co_await until([&box] { return !box.node().activeInHierarchy() && sharedWindow<Panel_MoneyAnim>().IsAnimDone; });
    summary.Show();
}

Routine Panel_Mail_V2::EM_AllDeleteMail_USER() {
    PopupManager& popups = *PopupManager::GetInst();
    collecting_ = true;
    // A copy, because each deletion below takes its message out of the manager's list while this
    // loop is still running.
    const std::vector<USER_MESSAGE_DATA> held = mails().MailList_USER;
    for (const USER_MESSAGE_DATA& message : held) {
        // Unread messages are kept; only those in the read set are deleted.
        if (!mails().IsAleadyReadUserMessage_Seq(message.Seq_)) continue;
        popups.OnOffWaitCircle(true, kWaitCircleSeconds);
        SendFunctions::ETC2_Send_Req_UserMessage_Delete(message.Seq_);
        // As with a single deletion, the message goes locally without waiting for an answer, and
        // its read mark follows.
        mails().Receive_UserMessage_Delete(1, message.Seq_);
        mails().Del_AleadyReadUserMessage_Seq(message.Seq_);
        co_await seconds(kBetweenRequests);
        popups.OnOffWaitCircle(false, kWaitCircleSeconds);
    }
    endCollecting();
}

// Undoes what a run holds. Calling it with the flags already clear changes nothing but the wait
// circle, which it takes down in any case.
void Panel_Mail_V2::endCollecting() {
    collecting_ = false;
    UserInfoManager::Instance().IsRewardReceiveAll = false;
    PopupManager::GetInst()->OnOffWaitCircle(false, kWaitCircleSeconds);
}

// A run cut short by closing leaves neither the top bar held nor the wait circle up.
void Panel_Mail_V2::onClosed() {
    collect_.stop();
    // collecting_ is still true only if the run was stopped inside its loop. Once past it, during
    // the wait for the animations, stopping merely drops the summary.
    if (collecting_) endCollecting();
    refresh_.stop();
}

}  // namespace zelk
