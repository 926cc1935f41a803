/*
 * Opens and fills the profile window for the own player or another, from the lobby, a ranking, a
 * family or a game seat. Each opening runs beginShow, sets what its source knows, fills through
 * RefreshInfo_NEW and ends in finishShow, which lays out the visible rows and logs the event. The
 * fill sets bMy_, which decides between the user's own stored figures and those of the record.
 * RefreshInfo later redraws the own profile from the stored figures alone. Row visibility has to
 * be settled before the layout routine runs, because that hands out positions only to active rows.
 */
#include "profile/panel_user_info_manager.h"

#include <algorithm>

#include "events/card_collection_manager.h"
#include "events/coupon_manager_etc.h"
#include "events/panel_card_collection.h"
#include "family/family_manager.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/membership_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/portraits.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/strings/units.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/view/etc_info.h"
#include "lobby/top_bar/user_info.h"
#include "minigames/key_manager.h"
#include "minigames/ladder_manager.h"
#include "minigames/lucky_ticket_manager.h"
#include "minigames/pig_event_manager.h"
#include "net/web/qv_download_texture.h"
#include "purchase/bank/bank_manager.h"
#include "social/buddy_add_delete.h"
#include "social/mail_info_manager.h"
#include "ui/label_gradient.h"
#include "ui/layout.h"
#include "ui/progress_bar.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"
#include "widgets/table/icon_over100_level.h"

namespace zelk {
namespace {

using ConstFunctions::GetStringWith3Dot;

// From this level on the special mark shows; names start one level higher.
constexpr int kLevelMark = 100;
constexpr int kLastNamedLevel = 110;
// The names of the levels above 100 follow one another in the string table from here on.
constexpr int kLevelNameOffset = 1314;
constexpr int64_t kSecondsInDay = 86400;
// Given to ETCInfo when the profile closes.
constexpr float kTapGuardSeconds = 0.5f;
constexpr std::string_view kNoAmount = "-";
// The info rows' slots: the first line's height above the middle of the band between the tabs and the buttons, and
// the step from one line to the next.
constexpr float kFirstLineToMiddle = 182;
constexpr float kLineStep = 80;
// Where the portrait's column stands, and how far another player's, which is shorter, comes down.
constexpr float kWhoY = -24;
constexpr float kWhoDown = 140;
constexpr float kTabStep = 330;

// showRow uses the InfoRow value as an index into the nodes bound from these names, so the two
// orders must match. The order also decides which visible row gets the first slot.
constexpr std::array kRowNames{"Family_", "Chip_",        "Gem_",    "Token_",       "Bank_", "ZelkPoint_",     "PIG_",
                               "Coupon_", "Profit_Loss_", "Ladder_", "LuckyTicket_", "Key_",  "CardCollection_"};

UserInfoManager& infoUser() {
    return UserInfoManager::Instance();
}

bool infoInLobby() {
    return infoUser().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// Chips are plain in the Korean editions and in dollars elsewhere.
std::string chipText(int64_t chips) {
    const std::string amount = GetStringWith3Dot(chips);
    return ConstValues::IsKoreanEdition() ? amount : ui::format("$ {0}", amount);
}

// These are sprite names and must stay spelled as they are. A membership without a case of its own
// gets the economy sprite.
std::string_view membershipSprite(MEMBERSHIP_TYPE membership) {
    switch (membership) {
        case MEMBERSHIP_TYPE::BUSINESS: return "BusinessClass_Loby";
        case MEMBERSHIP_TYPE::FIRSTCLASS: return "FirstClass_loby";
        case MEMBERSHIP_TYPE::WELCCOME: return "WelcomeClass_Loby";
        default: return "EconomyClass_loby";
    }
}

}  // namespace

Panel_UserInfoManager::Panel_UserInfoManager() : Window("profile/panel_user_info") {}

void Panel_UserInfoManager::bind(const ui::Layout& view) {
    Label_UserName_ = view.find<ui::Label>("Label_UserName_");
    Label_Level_ = view.find<ui::Label>("Label_Level_");
    Icon_Over100Level_ = view.node("Icon_Over100Level_").add<Icon_Over100Level>();
    Sprite_Nation_ = view.find<ui::Sprite>("Sprite_Nation_");
    SP_UserProfile_ = view.find<ui::Sprite>("SP_UserProfile_");
    QvDownLoadTexture_ = view.node("QvDownLoadTexture_").add<QvDownLoadTexture>();
    QvDownLoadTexture_Family_Mark_ = view.node("QvDownLoadTexture_Family_Mark_").add<QvDownLoadTexture>();
    Sprite_Chip_ = view.find<ui::Sprite>("Sprite_Chip_");
    Label_Rate_ = view.findAll<ui::Label>("Label_Rate_");
    Label_GameCount_ = view.findAll<ui::Label>("Label_GameCount_");
    for (const char* row : kRowNames) rows_.emplace_back(view.node(row));

    view.onClick("BTN_Exit", this, &Panel_UserInfoManager::OnBTN_Close);
    view.onClick("BTN_Tap_UserInfo", this, &Panel_UserInfoManager::OnBTN_Tap_UserInfo);
    view.onClick("BTN_Tap_WinRate", this, &Panel_UserInfoManager::OnBTN_Tap_WinRate);
    view.onClick("BTN_Tap_History", this, &Panel_UserInfoManager::OnBTN_Tap_History);
    BuddyAddDelete_ = view.node("BuddyAddDelete_").add<BuddyAddDelete>();
    Panel_CardCollection_ = view.node("Panel_CardCollection_").add<Panel_CardCollection>();
    Panel_CardCollection_->setToggleArrow(view.find<ui::Sprite>("BTN_Panel_Collection_OnOff"));
    view.onClick("ButtonBuddyAdd_", this, &Panel_UserInfoManager::OnBTN_BuddyAdd);
    view.onClick("BTN_Buddy_Ok", this, &Panel_UserInfoManager::OnBTN_Buddy_Ok);
    view.onClick("BTN_Buddy_Cancel", this, &Panel_UserInfoManager::OnBTN_Buddy_Cancel);
    view.onClick("BTN_OpenScoutPopup", this, &Panel_UserInfoManager::OnBTN_OpenScoutPopup);
    view.onClick("BTN_Scout_Ok", this, &Panel_UserInfoManager::OnBTN_Scout_Ok);
    view.onClick("BTN_Scout_Cancel", this, &Panel_UserInfoManager::OnBTN_Scout_Cancel);
    view.onClick("BTN_Present", this, &Panel_UserInfoManager::OnBTN_Present);
    view.onClick("BTN_MailToUser_", this, &Panel_UserInfoManager::OnBTN_MailToUser);
    view.onClick("BTN_Bank", this, &Panel_UserInfoManager::OnBTN_Bank);
    view.onClick("BTN_Picture_Change", this, &Panel_UserInfoManager::OnClick_Picture);
    view.onClick("BTN_Picture_Delete", this, &Panel_UserInfoManager::OnClick_Picture_Delete);
    view.onClick("BTN_Panel_Collection_OnOff", this, &Panel_UserInfoManager::OnBTN_Panel_Collection_OnOff);
    view.onClick("BTN_Arrow_Before", this, &Panel_UserInfoManager::OnBTN_Arrow_Before);
    view.onClick("BTN_Arrow_After", this, &Panel_UserInfoManager::OnBTN_Arrow_After);
}

void Panel_UserInfoManager::refresh() {
    Refresh_Text();
}

// Clears both downloaded pictures and the back-stack flag however the window came to close, so the
// next player does not start with the former one's photo or family mark.
void Panel_UserInfoManager::onClosed() {
    takeOffBackStack();
    QvDownLoadTexture_->RemovePhoto();
    QvDownLoadTexture_Family_Mark_->RemovePhoto();
}

// Openings.

bool Panel_UserInfoManager::beginShow(bool clicks, bool showsPicture) {
    if (clicks) playSound(SOUND_NUMBER::CLICK);
    // Must come before the fill: RefreshInfo_NEW, SetBuddyAddButton and SetFamilyScoutBTN return
    // at once while the window is closed.
    open();
    const ui::Layout& v = view();
    // Puts away what an earlier opening may have left showing. Callers turn on again what applies
    // to this player, so they must do so after beginShow.
    BuddyAddDelete_->Hide();
    Panel_CardCollection_->Hide();
    v.hide("Popup_Scout_");
    v.hide("ButtonBuddyAdd_");
    v.show("Button_Picture_", showsPicture);
    v.hide("BTN_Arrow_Before");
    v.hide("BTN_Arrow_After");
    v.hide("PIG_");
    return true;
}

// Outside the lobby this does nothing at all, not even the click.
void Panel_UserInfoManager::Show_Lobby(const SC_RST_USER_INFO& record) {
    if (!infoInLobby()) return;
    beginShow(true, true);
    UserID_ = record.UserID_;
    UserName_ = record.UserName_;
    RefreshInfo_NEW(record);
    finishShow("유저정보_로비");
}

void Panel_UserInfoManager::Show_Lobby_Rank_Detail_NEW(const SC_RST_USER_INFO& record, const RANK_DATA& entry) {
    if (!infoInLobby()) return;
    const bool mine = entry.UserID_ == infoUser().UserID_;
    beginShow(true, mine);
    // After beginShow, which hides both arrows, and only for openings from a ranking.
    Check_Button_BeforeNextArrow();
    UserID_ = entry.UserID_;
    UserName_ = entry.UserName_;
    // Reads UserID_, so it has to follow the assignment from the entry; the fill sets UserID_
    // again from the record, but only later.
    if (!mine) SetBuddyAddButton();
    RefreshInfo_NEW(record);
    finishShow("유저정보_랭킹");
}

// Sets no id or name itself; the fill takes both from the record. The buddy button stays hidden on
// this way in.
void Panel_UserInfoManager::showFromLobby(const SC_RST_USER_INFO& record, std::string_view eventName) {
    if (!infoInLobby()) return;
    beginShow(false, false);
    RefreshInfo_NEW(record);
    finishShow(eventName);
}

void Panel_UserInfoManager::showFamilyMember(const SC_RST_USER_INFO& record, const std::string& UserName,
                                             const std::string& memberId) {
    if (!infoInLobby()) return;
    beginShow(false, false);
    UserID_ = memberId;
    UserName_ = UserName;
    // Needs the member's id, set just above, to find the buddy state.
    SetBuddyAddButton();
    RefreshInfo_NEW(record);
    finishShow("유저정보_패밀리");
}

void Panel_UserInfoManager::showAtSeat(GAME_TYPE game, const SC_RST_USER_INFO& record, const std::string& seatUserId,
                                       bool bMy) {
    // Unlike the lobby openings this one does not test the scene, as it is called for a seat at a
    // table.
    beginShow(true, false);
    seatGame_ = game;
    UserID_ = seatUserId;
    SetBuddyAddButton();
    RefreshInfo_NEW(record);

    const auto& pig = PigEventManager::Instance();
    const bool banked =
        game == GAME_TYPE::BACCARAT || game == GAME_TYPE::BLACKJACK || game == GAME_TYPE::BLACKJACK_SOLO;
    // The fill has already shown or hidden this row by the chip maximum alone. At these tables the
    // maximum of the currency in play decides instead, so this must come after RefreshInfo_NEW and
    // before finishShow.
    if (banked) {
        const bool tokens = game == GAME_TYPE::BACCARAT ? infoUser().isBC_Chip2() : infoUser().isBJ_Chip2();
        const int64_t maximum = tokens ? pig.PIG_MaxToken_() : pig.PIG_MaxChip_();
        showRow(InfoRow::PIG, bMy && pig.isUse() && maximum > 0);
    }
    switch (game) {
        case GAME_TYPE::BACCARAT: finishShow("유저정보_바카라"); break;
        case GAME_TYPE::BLACKJACK:
        case GAME_TYPE::BLACKJACK_SOLO: finishShow("유저정보_블랙젝"); break;
        case GAME_TYPE::POKER: finishShow("유저정보_포커"); break;
        case GAME_TYPE::HOLDEM: finishShow("유저정보_홀덤"); break;
        case GAME_TYPE::BADUGI: finishShow("유저정보_바둑이"); break;
        default: finishShow("유저정보_고스톱"); break;
    }
}

void Panel_UserInfoManager::finishShow(std::string_view eventName) {
    // Last, when the rows are known: the routine skips hidden ones and closes the gaps.
    startRoutine(Delay_RePostion_Grid_UserInfo());
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent(std::string(eventName));
}

// The fill.

void Panel_UserInfoManager::RefreshInfo_NEW(const SC_RST_USER_INFO& record) {
    if (!isOpen()) return;
    if (!IsAddHideObject) IsAddHideObject = true;  // open() put it on the back key's stack
    Refresh_Text();

    // Set before the steps below, since the buttons, the amounts, the membership and the layout
    // all depend on it.
    bMy_ = record.UserID_ == infoUser().UserID_;
    UserID_ = record.UserID_;
    UserName_ = record.UserName_;
    IsNeedToShow_ = record.IsNeedToShow_ == 1;

    const ui::Layout& v = view();
    // Presents can be sent only in the ASIA client, from the lobby and to someone else.
    v.show("BTN_Present", ConstValues::CLIENT_TYPE_ == CLIENT_TYPE::ASIA && infoInLobby() && !bMy_);
    const auto& messages = MailInfoManager::Instance().SC_RST_USERMESSAGE_INFO_;
    v.show("BTN_MailToUser_", messages && messages->IsUse_ == 1 && !bMy_);

    Label_UserName_->setText(record.UserName_);
    showLevel(record.Level_);

    const int64_t tokens = bMy_ ? infoUser().Chip2_ : record.Token_;
    // The own amounts are passed even for another player, but showCurrencies then only sets the
    // rows and the chip icon and writes none of them.
    showCurrencies(bMy_, infoUser().Chip2_, infoUser().ZelkPoint_);
    showCoupon(bMy_);

    // The own play history is kept on this device, so it has a tab only in the own view, like the rates.
    v.show("BTN_Tap_WinRate", bMy_);
    v.show("BTN_Tap_History", bMy_);
    // Alone, the info tab stands in the middle of its well.
    Node& infoTab = v.node("BTN_Tap_UserInfo");
    // The own view has all three tabs, so this one moves to -330; for another player it sits at 0.
    infoTab.setPosition({bMy_ ? -kTabStep : 0.f, infoTab.position().y, infoTab.position().z});
    v.show("Money_Row_", bMy_);
    if (bMy_) {
        const std::string chips = chipText(infoUser().Chip_);
        v.setText("Label_Chip_", chips);
        v.setText("Label_Money_", chips);
        v.setText("Label_Gem_", GetStringWith3Dot(infoUser().Gem_));
    } else {
        v.setText("Label_Money_", "");
        // Dashes go in first, and the record's amounts replace three of them only if it permits
        // showing. This also wipes the figures of a profile seen earlier.
        for (const char* label : {"Label_Chip_", "Label_Gem_", "Label_ZelkPoint_", "Label_Token_", "Label_Coupon_"}) {
            v.setText(label, kNoAmount);
        }
        if (IsNeedToShow_) {
            v.setText("Label_Chip_", chipText(record.Chip_));
            v.setText("Label_Gem_", GetStringWith3Dot(record.Gem_));
            v.setText("Label_Token_", GetStringWith3Dot(tokens));
        }
    }

    const int32_t rank = infoUser().Rank_FromNode_;
    // The stored rank counts from 0: 0 reads "1" and 11 reads "12". -1 means no rank and hides the
    // background too.
    v.show("Obj_RankBg_", rank != -1);
    v.setText("Label_Rank_", rank == -1 ? "" : std::to_string(rank + 1));

    MyCheck(bMy_);
    showNation(record.Nation_);
    RefreshPhoto(record.UploadPic_, record.UserID_, record.FolderName_);
    showFamily(record.Family_Regi_Info_);
    showMembership();
    Refresh_KeyInfo();
    Refresh_CardCollection_Info();
    // A new fill starts on the info page, whereas RefreshInfo keeps the page that was open.
    showPage(0);
    SetFamilyScoutBTN(record);
}

void Panel_UserInfoManager::RefreshInfo() {
    // Uses only the own stored figures, so it must not run over another player's profile.
    if (!isOpen() || !bMy_) return;
    Refresh_Text();
    const auto& me = infoUser();
    Label_UserName_->setText(me.UserNick_);
    showLevel(me.Level_);
    const std::string chips = chipText(me.Chip_);
    view().setText("Label_Chip_", chips);
    view().setText("Label_Money_", chips);
    view().setText("Label_Gem_", GetStringWith3Dot(me.Gem_));
    MyCheck(true);
    showCurrencies(true, me.Chip2_, me.ZelkPoint_);
    showCoupon(true);
    showNation(me.NationCode_);
    RefreshPhoto(me.PhotoUpload_, me.UserID_, me.FolderName_);
    showFamily(FamilyManager::Instance().ownTag());
    showMembership();
    showPage(NowTap);
    // The rows may have changed with the new figures, so they are laid out afresh.
    startRoutine(Delay_RePostion_Grid_UserInfo());
}

// Sets captions by key and the amounts' gradients; both the fill and the own refresh begin with
// it, and it writes no figures.
void Panel_UserInfoManager::Refresh_Text() {
    const ui::Layout& v = view();
    v.find<ui::Label>("Const_Label_Picture_Change_")->setKey("CHANGE_PICKTURE");
    v.find<ui::Label>("Const_Label_Picture_Delete_")->setKey("DELETE_PICKTURE");
    v.find<ui::Label>("Const_Label_Coming_Soon_")->setKey("OPEN_SOON_WORD");
    v.find<ui::Label>("Const_Label_Profit_Loss_")->setKey("WORD_PROFIT_LOSS");
    ui::setGradient(*v.find<ui::Label>("Label_Money_"), UserInfo::COLOR_CHIP, UserInfo::COLOR_CHIP_B);
    ui::setGradient(*v.find<ui::Label>("Label_Chip_"), UserInfo::COLOR_CHIP, UserInfo::COLOR_CHIP_B);
    ui::setGradient(*v.find<ui::Label>("Label_ZelkPoint_"), UserInfo::COLOR_ZELKPOINT, UserInfo::COLOR_ZELKPOINT_B);
    ui::setGradient(*v.find<ui::Label>("Label_Gem_"), UserInfo::COLOR_GEM, UserInfo::COLOR_GEM_B);
    ui::setGradient(*v.find<ui::Label>("Label_Token_"), UserInfo::COLOR_TOKEN, UserInfo::COLOR_TOKEN_B);
}

void Panel_UserInfoManager::showLevel(int level) {
    view().show("Level_100_", level >= kLevelMark);
    Icon_Over100Level_->SetIcon(level);
    // Only the levels up to 110 have names; those above keep their digits.
    const bool named = level > kLevelMark && level <= kLastNamedLevel;
    view().show("Lv_Caption_", !named);
    if (named) {
        // Level 101 takes string 1415 and level 110 string 1424, so these entries must stay
        // consecutive in the table.
        Label_Level_->setText(tr(static_cast<STRING_NUMBER>(level + kLevelNameOffset)));
    } else {
        // The layout writes "Lv" before it, in the fill and in the own refresh alike.
        Label_Level_->setText(std::to_string(level));
    }
}

// The rows that depend on the scene and on tokens.
void Panel_UserInfoManager::showCurrencies(bool mine, int64_t tokens, int64_t zelkPoints) {
    const ui::Layout& v = view();
    const bool usesTokens = infoUser().isUseChip2();
    const SCENE_INDEX scene = infoUser().SCENE_INDEX_;
    const bool banked = scene == SCENE_INDEX::INGAME_BACCARAT || scene == SCENE_INDEX::INGAME_BLACKJACK ||
                        scene == SCENE_INDEX::INGAME_BLACKJACK_SOLO;
    // At these tables the first money row stands for whichever currency is in play, so its icon
    // changes and the separate token row is hidden.
    if (banked) {
        Sprite_Chip_->setSprite(usesTokens ? "Icon_Token" : "Icon_Money");
        showRow(InfoRow::ZelkPoint, usesTokens && mine);
        showRow(InfoRow::Token, false);
    } else if (scene != SCENE_INDEX::LOBBY) {
        Sprite_Chip_->setSprite("Icon_Money");
        showRow(InfoRow::Token, usesTokens);
        showRow(InfoRow::ZelkPoint, false);
    } else {
        Sprite_Chip_->setSprite("Icon_Money");
        showRow(InfoRow::Token, usesTokens);
        // Without tokens the points row shows on any profile in the lobby; with tokens only on the
        // own one.
        showRow(InfoRow::ZelkPoint, usesTokens ? mine : true);
    }
    // Another player's tokens and points are written by the fill, after this.
    if (mine) {
        v.setText("Label_Token_", GetStringWith3Dot(tokens));
        v.setText("Label_ZelkPoint_", GetStringWith3Dot(zelkPoints));
    }
}

void Panel_UserInfoManager::showCoupon(bool mine) {
    const bool running = CouponManager_ETC::Instance().Result() != PERIOD_EVENT_STATE::NONE;
    // The row needs three things at once: the own profile, a running coupon event and play without
    // tokens. The count is written only when it shows.
    const bool shown = !infoUser().isUseChip2() && mine && running;
    showRow(InfoRow::Coupon, shown);
    if (shown) view().setText("Label_Coupon_", GetStringWith3Dot(infoUser().CouponCount_));
}

void Panel_UserInfoManager::MyCheck(bool bMy) {
    const ui::Layout& v = view();
    showRow(InfoRow::Bank, true);
    showRow(InfoRow::ProfitLoss, true);
    if (bMy) {
        v.show("BTN_Bank", infoInLobby());
        const auto& bank = BankManager::Instance();
        // UseAmount_ is a divisor, so it has to be at least 1; otherwise the vault reads 0.
        const bool divides = bank.BankBalance_ >= 1 && bank.UseAmount_ >= 1;
        // Whole-number division drops the remainder: a balance of 2500 with a unit of 1000 reads
        // 2.
        std::string balance = GetStringWith3Dot(divides ? bank.BankBalance_ / bank.UseAmount_ : 0);
        v.show("Bank_Kinds_");
        v.show("Bank_Token_Kind_", bank.IsUse_TokenBank_);
        if (bank.IsUse_TokenBank_) {
            const int64_t tokens = bank.UseAmount_ >= 1 ? bank.BankBalance_Token_ / bank.UseAmount_ : 0;
            // The token vault becomes a second, coloured line of the same label, beside the kinds
            // shown in Bank_Kinds_.
            balance += "\n[FFB63D]" + ConstFunctions::GetChipsString(tokens);
        }
        v.setText("Label_Bank_", balance);
        showRow(InfoRow::Ladder, true);
        v.setText("Label_Ladder_", ui::format("{0:N0}", LadderManager::Instance().MyLadderCount));
        const auto& lucky = LuckyTicketManager::Instance();
        showRow(InfoRow::LuckyTicket, lucky.isUse());
        v.setText("Label_LuckyTicket_", ui::format("{0:N0}", lucky.SC_RST_LUCKY_TICKET_INFO_.TicketCount_));

        const int64_t daily = infoUser().WinChip_Daily_;
        const std::string amount = GetStringWith3Dot(daily);
        const bool korean = ConstValues::IsKoreanEdition();
        // A day that ends at exactly zero is coloured like a gain. The dollar sign is left out in
        // the Korean editions, as in chipText.
        const std::string_view pattern = daily >= 0 ? (korean ? "[00FF00]{0}[-]" : "[00FF00]$ {0}[-]")
                                                    : (korean ? "[FF0000]{0}[-]" : "[FF0000]$ {0}[-]");
        v.setText("Label_Profit_Loss_", ui::format(pattern, amount));
        v.show("CurExp_");
        Refresh_Level(infoUser().Level_, infoUser().Exp_, infoUser().MaxExp_);
    } else {
        // Each element switched on for the own player is switched off here, because the same
        // window serves both kinds of profile in turn.
        v.hide("CurExp_");
        v.hide("BTN_Bank");
        v.hide("Bank_Kinds_");
        showRow(InfoRow::Ladder, false);
        showRow(InfoRow::LuckyTicket, false);
        v.setText("Label_Bank_", kNoAmount);
        v.setText("Label_Profit_Loss_", kNoAmount);
        v.setText("Label_CurExp_", "");
    }
    Set_PIG(bMy);
}

void Panel_UserInfoManager::Refresh_Level(int /*Level*/, int Exp, int MaxExp) {
    // 250 of 1000 gives 25, shown as "25.00%" with the bar at 0.25. A maximum below 1 gives 0
    // instead of a division by zero.
    const float share = Exp >= 1 && MaxExp >= 1 ? static_cast<float>(Exp) / static_cast<float>(MaxExp) * 100 : 0;
    const std::string text = ui::format("{0:F2}%", share);
    view().setText("Label_CurExp_", text);
    view().setText("Label_CurExp_2_", text);
    // Only the bar is held between 0 and 1: 1200 of 1000 fills it completely, while the text reads
    // "120.00%".
    view().find<ui::ProgressBar>("Sprite_CurExp_Bar_")->setValue(std::clamp(share / 100, 0.f, 1.f));
}

void Panel_UserInfoManager::Set_PIG(bool bMy) {
    const auto& pig = PigEventManager::Instance();
    // Judged by the chip maximum; showAtSeat decides again for tables where tokens may be in play.
    showRow(InfoRow::PIG, pig.isUse() && pig.PIG_MaxChip_() > 0 && bMy);
    Refresh_PIG_Chip();
}

void Panel_UserInfoManager::Refresh_PIG_Chip() {
    const auto& pig = PigEventManager::Instance();
    view().show("MAX_", pig.isMax());
    // With a token maximum set, the label holds chips and tokens as a pair; otherwise chips alone.
    view().setText("Label_PIG_Chip_",
                   pig.PIG_MaxToken_() > 0
                       ? ui::format("{0}/{1}", GetStringWith3Dot(pig.PIG_Chip_()), GetStringWith3Dot(pig.PIG_Token_()))
                       : GetStringWith3Dot(pig.PIG_Chip_()));
}

void Panel_UserInfoManager::showNation(int nation) {
    // An unknown flag falls back to "AAA", so the former player's flag does not stay.
    const std::string_view code = ConstValues::GeoIP_country_code3(nation);
    Sprite_Nation_->setSprite(Sprite_Nation_->has(code) ? code : "AAA");
}

void Panel_UserInfoManager::RefreshPhoto(int UploadPic, const std::string& UserID, int FolderName) {
    if (!isOpen()) return;
    if (UploadPic == portraits::kUploadedPhoto) {
        SP_UserProfile_->node().setActive(false);
        QvDownLoadTexture_->node().setActive(true);
        // The old picture is taken off before the new URL is set, so it does not stand under the
        // new name while the download runs.
        QvDownLoadTexture_->RemovePhoto();
        QvDownLoadTexture_->url = ConstFunctions::GetUserPicURL(UserID, FolderName);
        QvDownLoadTexture_->DrawPhoto(false);
        return;
    }
    // A built-in portrait needs no download: the photo is cleared and its node switched off before
    // the sprite takes its place.
    QvDownLoadTexture_->RemovePhoto();
    QvDownLoadTexture_->node().setActive(false);
    SP_UserProfile_->node().setActive(true);
    SP_UserProfile_->setSprite(portraits::spriteOf(UploadPic));
}

void Panel_UserInfoManager::showFamily(const FAMILY_REGI_INFO& family) {
    showRow(InfoRow::Family, true);
    const ui::Layout& v = view();
    // Removed before the early return below, so a player without a family does not keep the mark
    // of the one shown before.
    QvDownLoadTexture_Family_Mark_->RemovePhoto();
    if (family.FamilyID_ < 1) {
        v.find<ui::Label>("Label_Family_Name_")->setKey("WORD_FAMILY_NON_SIGN_UP");
        return;
    }
    // The row's label reads markup for the vault and the day's result; a family's name is shown as it was written.
    v.setText("Label_Family_Name_", ui::escapeMarkup(family.FamliyName_));
    const std::string prefix = FamilyManager::Instance().IConURL();
    // The mark is fetched only if the family uploaded one and the address prefix is known;
    // otherwise the place stays empty.
    if (family.UploadMark_ == 1 && !prefix.empty()) {
        QvDownLoadTexture_Family_Mark_->url = ConstFunctions::GetFamilyMarkURL(prefix, family.FamilyID_);
        QvDownLoadTexture_Family_Mark_->DrawPhoto(false);
    }
}

void Panel_UserInfoManager::showMembership() {
    const auto& me = infoUser();
    // Zero seconds left still shows the membership, as 0 days; a negative value hides it.
    const bool shown = bMy_ && me.MemberShip_ != MEMBERSHIP_TYPE::NONE && me.MemberShip_Left_Sec_ >= 0;
    view().show("Sprite_MemberShip_", shown);
    view().show("Label_MemberShip_Left_", shown);
    if (!shown) return;
    view().setSprite("Sprite_MemberShip_", membershipSprite(me.MemberShip_));
    const int64_t seconds = me.MemberShip_Left_Sec_;
    // A begun day counts in full: 86400 seconds are 1 day and 86401 are 2.
    const int64_t days = seconds / kSecondsInDay + (seconds % kSecondsInDay != 0 ? 1 : 0);
    view().setText("Label_MemberShip_Left_",
                   ui::format("{0} {1}", days, unitOf(std::to_string(days), tr(STRING_NUMBER::WORD_DAY))));
}

void Panel_UserInfoManager::Refresh_KeyInfo() {
    const auto& keys = KeyManager::Instance();
    showRow(InfoRow::Key, keys.isUse());
    if (!keys.isUse()) return;
    // Own and other player's keys are kept apart in the manager, so bMy_ must be set before this
    // is called.
    const float gauge = bMy_ ? keys.GetGageValue() : keys.GetGageValue_User();
    const int32_t count = bMy_ ? keys.keyCount() : keys.keyCount_User();
    view().find<ui::ProgressBar>("PB_Key_")->setValue(gauge);
    // The key gauge is a fraction: 0.25 goes to the bar as it is and reads "25.0%".
    view().setText("Label_Key_Rate_", ui::format("{0:N1}%", gauge * 100));
    const Ref<ui::Label> number = view().find<ui::Label>("Label_Key_Num_");
    number->setText(ui::format("{0:N0}", count));
    ui::setGradient(*number, UserInfo::COLOR_KEY, UserInfo::COLOR_KEY_B);
}

void Panel_UserInfoManager::Refresh_CardCollection_Info() {
    const auto& cards = CardCollectionManager::Instance();
    showRow(InfoRow::CardCollection, cards.isUse());
    if (!cards.isUse()) return;
    const float share = bMy_ ? cards.GetGageValue() : cards.GetGageValue_User();
    // The collection's share is a percentage, unlike the key gauge: 25 sets the bar to 0.25 and is
    // written without scaling.
    view().find<ui::ProgressBar>("PB_CardCollection_")->setValue(share / 100);
    view().setText("Label_CardCollection_Rate_", ui::format("{0:N1}%", share));
    view().setText("Label_CardCollection_Num_", ui::format("{0:N0}", cards.GetCardCount(bMy_)));
    // The mark for new cards belongs to the own collection only.
    view().show("NewMark_CardCollect_", bMy_ && cards.NewCardNum_ > 0);
}

void Panel_UserInfoManager::showRow(InfoRow row, bool shown) {
    rows_[static_cast<size_t>(row)]->setActive(shown);
}

Routine Panel_UserInfoManager::Delay_RePostion_Grid_UserInfo() {
    // The layout's positions are read once, before any row has been moved. Read again later, they
    // would be the already shuffled ones, and the slots would be lost.
    if (Pos_UserInfo.empty()) {
        for (const auto& child : rows_.front()->parent()->children()) Pos_UserInfo.push_back(child->position());
    }
    size_t slot = 0;
    // Active rows take the slots in order and hidden ones use none: if the second row is hidden,
    // the third moves into the second slot. Rows beyond the last slot keep their place.
    for (const Ref<Node>& row : rows_) {
        if (row->activeSelf() && slot < Pos_UserInfo.size()) row->setPosition(Pos_UserInfo[slot++]);
    }
    // Another player's profile holds a few rows and no money, level bar or picture buttons under the portrait: both
    // columns stand in the middle of the body rather than along its top.
    const float lines = static_cast<float>((slot + 1) / 2);
    // There are two rows to a line, an odd last one counting as a whole line. Five rows make 3
    // lines, so they come down by 182 - 2 * 80 / 2 = 102; with six lines the result would be -18
    // and is held at 0.
    const float rowsDown = bMy_ ? 0.f : std::max(0.f, kFirstLineToMiddle - (lines - 1) * kLineStep / 2);
    view().node("Rows_").setPosition({0, -rowsDown, 0});
    Node& who = view().node("Who_");
    // The height is set from the constants each time rather than added to the current one, so
    // repeated runs do not push it further down: -24 for the own profile, -164 for another's.
    who.setPosition({who.position().x, kWhoY - (bMy_ ? 0.f : kWhoDown), who.position().z});
    co_await nextFrame();
}

// Pages and closing.

void Panel_UserInfoManager::showPage(int page) {
    // NowTap and the toggles are set together; the tab handlers compare against NowTap to ignore a
    // tap on the open page.
    NowTap = page;
    view().show("Obj_Parent_UserInfo", page == 0);
    view().show("Obj_Parent_WinRate", page == 1);
    view().find<ui::Toggle>("BTN_Tap_UserInfo")->setOn(page == 0);
    view().find<ui::Toggle>("BTN_Tap_WinRate")->setOn(page == 1);
}

void Panel_UserInfoManager::OnBTN_Tap_UserInfo() {
    if (NowTap == 0) return;
    playSound(SOUND_NUMBER::CLICK);
    showPage(0);
}

void Panel_UserInfoManager::OnBTN_Close() {
    // Done only where an ETCInfo exists; elsewhere the pointer is empty and the step is skipped.
    if (const Ref<ETCInfo> guard = ETCInfo::GetInst()) guard->fRemoveTime_ = kTapGuardSeconds;
    playSound(SOUND_NUMBER::CLICK);
    // The window goes a frame later than the tap, while the back-stack flag is cleared at once.
    startRoutine(hideAtEndOfFrame());
    takeOffBackStack();
}

Routine Panel_UserInfoManager::hideAtEndOfFrame() {
    co_await nextFrame();
    Hide();
}

// Clears only this window's own flag; RefreshInfo_NEW sets it again at the next fill.
void Panel_UserInfoManager::takeOffBackStack() {
    IsAddHideObject = false;
}

// Hides at once, unlike OnBTN_Close, because another lobby window is opened right after it.
void Panel_UserInfoManager::handOver() {
    takeOffBackStack();
    Hide();
}

}  // namespace zelk
