/*
 * Draws the ranking window: a daily tab that can be paged by day, a gold tab and the hall of fame.
 * The lists live in RankInfoManager. The window draws what is there and asks for the rest by
 * packet, and the Refresh methods draw again from the lists. Ranks 1 to 3 go to the RankTop3_Info
 * entries and the others to rows made by buildList. RankType_, ShowDate_ and the manager's
 * CurPanelData_ decide what is drawn and what is asked for, so the order in which they are set
 * matters. Pressed records go on to Panel_Rank_NEW.
 */
#include "profile/panel_rank.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/function_method_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/portraits.h"
#include "foundation/saturating.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "net/web/qv_download_texture.h"
#include "profile/panel_hall_of_frame.h"
#include "profile/panel_rank_new.h"
#include "profile/rank_info_manager.h"
#include "profile/rank_senders.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/trimmed.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

using ConstFunctions::GetColorFromRGB;

// OnOff_Tap takes a place in this array: 0 for daily, 1 for gold, 2 for the hall of fame.
constexpr std::array kRankTabs{"Button_TAP_Daily", "Button_TAP_Gold", "Button_TAP_HOF"};
constexpr int kMostRows = 100;
constexpr int64_t kDaySeconds = 24 * 3600;

// Read anew at each call, so a change of the switch takes effect at the next drawing.
bool webRoute() {
    return UserInfoManager::Instance().isSwitchedOn(FUNCTION_METHOD_TYPE::METHOD_RANK);
}

// The editions that write amounts bare; the others put a dollar before them.
std::string money(const std::string& amount) {
    return ConstValues::IsKoreanEdition() ? amount : "$ " + amount;
}

void showFlag(ui::Sprite& flag, int nation) {
    const std::string_view code = ConstValues::GeoIP_country_code3(nation);
    // A nation without a flag in the atlas gets the "AAA" sprite.
    flag.setSprite(flag.has(code) ? code : "AAA");
}

// A photo comes from the web server; any other code is an avatar, and an unknown one the default.
void showPicture(ui::Sprite& avatar, QvDownLoadTexture& photo, const RANK_DATA& record) {
    if (record.PicUpload_ == portraits::kUploadedPhoto) {
        avatar.node().setActive(false);
        photo.node().setActive(true);
        // The old photo goes before the new one is asked for, so a reused row does not show the
        // last person's face in the meantime. The address is set before DrawPhoto for the same
        // reason of order.
        photo.RemovePhoto();
        photo.url = ConstFunctions::GetUserPicURL(record.UserID_, record.FolderName_);
        photo.DrawPhoto(false);
        return;
    }
    // Photo and avatar share the place, so one is switched off whenever the other is switched on.
    photo.RemovePhoto();
    photo.node().setActive(false);
    avatar.node().setActive(true);
    avatar.setSprite(portraits::spriteOf(record.PicUpload_));
}

// Asked for ranks 1 to 3 alone, so the default is the third one's colour.
Color crownColour(int rank) {
    switch (rank) {
        case 1: return GetColorFromRGB(255, 222, 0);
        case 2: return GetColorFromRGB(255, 255, 255);
        default: return GetColorFromRGB(219, 124, 11);
    }
}

// Here the default is for rank 4 and below, since third has a colour of its own.
Color liveRankColour(int rank) {
    switch (rank) {
        case 1: return GetColorFromRGB(255, 240, 0);
        case 2: return GetColorFromRGB(255, 255, 255);
        case 3: return GetColorFromRGB(255, 128, 107);
        default: return GetColorFromRGB(0, 244, 255);
    }
}

// The gold list always exists, though it may be empty. A day's list can be null when the manager
// does not know CurPanelData_, so callers test the result. Any type but gold is read as daily.
const std::map<int, RANK_DATA>* listOf(RankType type) {
    auto& ranks = RankInfoManager::Instance();
    if (type == RankType::GOLD_RANK) return &ranks.GoldRankList_;
    return ranks.GetDailyList(ranks.CurPanelData_);
}

}  // namespace

// A row.

void RankListItem::bind(const ui::Layout& row) {
    SP_Bg_ = row.root().get<ui::Sprite>();
    SP_UserPic_ = row.find<ui::Sprite>("SP_UserPic_");
    Sprite_Flag_ = row.find<ui::Sprite>("Sprite_Flag_");
    Label_Rank_ = row.find<ui::Label>("Label_Rank_");
    Label_Name_ = row.find<ui::Label>("Label_Name_");
    Label_Chip_ = row.find<ui::Label>("Label_Chip_");
    Label_Prize_ = row.find<ui::Label>("Label_Prize_");
    Sprite_Pirze_ = &row.node("Sprite_Pirze_");
    Texture_User_ = row.node("Texture_User_").add<QvDownLoadTexture>();
    // A row's design may leave out the crown and the reward.
    if (row.has("SP_Crown")) SP_Crown = row.find<ui::Sprite>("SP_Crown");
    if (row.has("Obj_Reward_")) Obj_Reward_ = &row.node("Obj_Reward_");
    if (row.has("Label_Reward_")) Label_Reward_ = row.find<ui::Label>("Label_Reward_");
    // The row is its own button, so it is found by the root's name.
    row.onClick(row.root().name(), this, &RankListItem::OnClickME);
}

// Draws the row by the route in force, where SettingPage keeps to the page's look. The record is
// copied, because a press needs it later.
void RankListItem::Setting(const RANK_DATA& record, RankType type, bool IsTopRank) {
    RANK_DATA_ = record;
    RankType_ = type;
    Refresh(IsTopRank);
}

// The window's pages come by packet whatever route the board's live ranking takes: their rows read the chips in full,
// the crown over the first three alone and the prize where there is one. Drawn as the live board's rows, a gold row
// had no chips and every row kept the crown of its design.
void RankListItem::SettingPage(const RANK_DATA& record, RankType type) {
    RANK_DATA_ = record;
    RankType_ = type;
    Label_Name_->setText(record.UserName_);
    Label_Rank_->setText(std::to_string(record.Rank_));
    drawPage();
    drawPerson();
}

// The look of a row that came by packet. It writes or hides each changing part, so nothing of the
// template's own state stays visible.
void RankListItem::drawPage() {
    const RANK_DATA& record = RANK_DATA_;
    const int rank = record.Rank_;
    showReward(false);
    Label_Chip_->setText(money(ConstFunctions::GetStringWith3Dot(record.Chip_)));
    if (SP_Crown) {
        // Rank 2 gets the crown in white; rank 4, or a rank of 0, gets none.
        SP_Crown->node().setActive(rank >= 1 && rank <= 3);
        if (rank >= 1 && rank <= 3) SP_Crown->setColor(crownColour(rank));
    }
    // A prize of 0 hides the whole plate, so its label need not be written.
    Sprite_Pirze_->setActive(record.Prize_ > 0);
    if (record.Prize_ > 0) Label_Prize_->setText("+" + ConstFunctions::GetStringWith3Dot(record.Prize_));
}

void RankListItem::drawPerson() {
    showFlag(*Sprite_Flag_, RANK_DATA_.NationCode_);
    showPicture(*SP_UserPic_, *Texture_User_, RANK_DATA_);
}

void RankListItem::showReward(bool shown) {
    if (Obj_Reward_) Obj_Reward_->setActive(shown);
    if (Label_Reward_) Label_Reward_->node().setActive(shown);
}

// Off the web route the row is drawn as a page's row. On it, a daily row gets the live look:
// amounts in full for a top row and shortened by GetChipsString_K for the others, and the reward
// in place of the prize plate.
void RankListItem::Refresh(bool IsTopRank) {
    const RANK_DATA& record = RANK_DATA_;
    const int rank = record.Rank_;
    Label_Name_->setText(record.UserName_);
    Label_Rank_->setText(std::to_string(rank));
    if (!webRoute()) {
        drawPage();
    } else if (RankType_ == RankType::DAILY_RANK) {
        const auto amount = [IsTopRank](int64_t value) {
            return money(IsTopRank ? ConstFunctions::GetStringWith3Dot(value)
                                   : ConstFunctions::GetChipsString_K(value));
        };
        Label_Chip_->setText(amount(record.Chip_));
        showReward(record.Prize_ > 0);
        if (record.Prize_ > 0 && Label_Reward_) Label_Reward_->setText(amount(record.Prize_));
        if (!IsTopRank) {
            // Ranks 1 to 3 have plates of their own and the others share the fourth: rank 7 takes
            // "Rank_4". A sprite without that plate keeps the one it has.
            const std::string plate = fmt::format("Rank_{}", rank >= 1 && rank <= 3 ? rank : 4);
            if (SP_Bg_->has(plate)) SP_Bg_->setSprite(plate);
            Label_Rank_->node().setActive(true);
            Label_Rank_->setColor(liveRankColour(rank));
            Label_Name_->setColor(liveRankColour(rank));
            Label_Chip_->setColor(GetColorFromRGB(255, 250, 0));
        }
        Sprite_Pirze_->setActive(false);
    }
    drawPerson();
}

void RankListItem::OnClickME() {
    playSound(SOUND_NUMBER::CLICK);
    // The row passes its own RankType_, not the window's, so it works for a row wherever it
    // stands.
    sharedWindow<Panel_Rank_NEW>().OnBTN_RankItem(RANK_DATA_, RankType_);
}

// One of the first three.

void RankTop3_Info::bind(const ui::Layout& view, const std::string& entry) {
    // The three entries have parts of the same names, so each is found by its path, such as
    // "RankTop3_Info_0/Label_Name_".
    const auto part = [&](std::string_view name) { return entry + "/" + std::string(name); };
    SP_UserPhoto_ = view.find<ui::Sprite>(part("SP_UserPhoto_"));
    Sprite_Flag_ = view.find<ui::Sprite>(part("Sprite_Flag_"));
    Label_Name_ = view.find<ui::Label>(part("Label_Name_"));
    Label_Prize_ = view.find<ui::Label>(part("Label_Prize_"));
    Label_Chip_ = view.find<ui::Label>(part("Label_Chip_"));
    Label_Reward_ = view.find<ui::Label>(part("Label_Reward_"));
    Texture_User_ = view.node(part("Texture_User_")).add<QvDownLoadTexture>();
    view.onClick(entry, this, &RankTop3_Info::OnClickME);
}

void RankTop3_Info::Setting(const RANK_DATA& record, RankType type, bool IsToday) {
    RANK_DATA_ = record;
    RankType_ = type;
    IsToday_ = IsToday;
    Refresh();
}

// The state of a place nobody holds: dashes, no flag and the default avatar. Dropping the record
// also turns off the press.
void RankTop3_Info::Clear() {
    RANK_DATA_.reset();
    Label_Name_->setText("-");
    Label_Prize_->setText("-");
    Label_Chip_->setText("-");
    Sprite_Flag_->node().setActive(false);
    Texture_User_->RemovePhoto();
    Texture_User_->node().setActive(false);
    SP_UserPhoto_->node().setActive(true);
    SP_UserPhoto_->setSprite(portraits::kDefaultSprite);
}

void RankTop3_Info::Refresh() {
    if (!RANK_DATA_) return Clear();
    const RANK_DATA& record = *RANK_DATA_;
    Label_Reward_->setText(tr(STRING_NUMBER::WORD_REWARD));
    Label_Name_->setText(record.UserName_);
    // The dash stays unless a daily prize is written below, so gold entries show no prize.
    Label_Prize_->setText("-");
    Label_Chip_->setText(money(ConstFunctions::GetStringWith3Dot(record.Chip_)));
    if (RankType_ == RankType::DAILY_RANK) {
        int64_t prize = record.Prize_;
        const int32_t rate = UserInfoManager::Instance().RankBonusRate_;
        // The bonus counts for today alone and for a rate above 100. With a rate of 150 today's
        // prize goes through saturatingPercent; at 100, or on an earlier day, it stays as
        // recorded.
        if (IsToday_ && rate > 100) {
            prize = saturatingPercent(prize, rate);
        }
        if (record.Rank_ <= 10 && record.Prize_ > 0) {
            const std::string amount = ConstFunctions::GetStringWith3Dot(prize);
            Label_Prize_->setText(ConstValues::IsKoreanEdition() ? "+" + amount : "+ $ " + amount);
        }
    }
    Sprite_Flag_->node().setActive(true);
    showFlag(*Sprite_Flag_, record.NationCode_);
    showPicture(*SP_UserPhoto_, *Texture_User_, record);
}

void RankTop3_Info::OnClickME() {
    // An empty place gives no click sound either.
    if (!RANK_DATA_) return;
    playSound(SOUND_NUMBER::CLICK);
    // Goes through the window because the entry opens its profile with the window's type of
    // ranking.
    if (const auto window = ifOpen<Panel_Rank>()) window->OnBTN_RankItem(*RANK_DATA_);
}

// The window.

void Panel_Rank::bind(const ui::Layout& view) {
    view.onClick("Button_TAP_Daily", this, &Panel_Rank::OnBTN_Daily);
    view.onClick("Button_TAP_Gold", this, &Panel_Rank::OnBTN_Gold);
    view.onClick("Button_TAP_HOF", this, &Panel_Rank::OnBTN_HallOfFame);
    view.onClick("BTN_DayLeft", this, &Panel_Rank::OnBTN_DayLeft);
    view.onClick("BTN_DayRight", this, &Panel_Rank::OnBTN_DayRight);
    // Both buttons lead to the same toggle, which opens the help when it is closed and closes it
    // when it is open.
    view.onClick("BTN_Help", this, &Panel_Rank::OnBTN_Help);
    view.onClick("BTN_HelpClose", this, &Panel_Rank::OnBTN_Help);
    for (size_t entry = 0; entry < RankTop3_Info_List_.size(); ++entry) {
        const std::string name = fmt::format("RankTop3_Info_{}", entry);
        RankTop3_Info_List_[entry] = view.node(name).add<RankTop3_Info>();
        RankTop3_Info_List_[entry]->bind(view, name);
    }
    for (const char* list : {"List_Daily_", "List_Gold_"}) {
        // The lambda keeps this flag rather than the list's name, and finds the scroll view again
        // when it runs.
        const bool gold = list == std::string_view("List_Gold_");
        view.find<ui::ScrollView>(list)->stopped.connect(*this, [this, gold] {
            const auto scroll = this->view().find<ui::ScrollView>(gold ? "List_Gold_" : "List_Daily_");
            // An amount of 1 is the end of the list. Coming to rest there asks for more, just as a
            // press on the last row does.
            if (scroll->amount().y >= 1.0f) askMore(gold ? RankType::GOLD_RANK : RankType::DAILY_RANK);
        });
    }
    HallOfFrame_ = view.node("Panel_HallOfFrame_").add<Panel_HallOfFrame>();
    HallOfFrame_->bind(view);
}

// Starts afresh on the daily tab. The remembered days are cleared so that showDaily chooses again,
// and everything else is hidden until the tab shows its own parts.
void Panel_Rank::Show() {
    open();
    const auto& resetTime = Manager_ETC::Instance().SC_RST_RANKING_INIT_TIME_;
    // Without a reset time the countdown is hidden, and update then stops at its first test.
    const bool counts = resetTime.Result_ != 0;
    // Shifts Unix time so that a day of the shifted clock begins at the reset. For a reset at
    // 06:00 it is 32400 - 21600 = 10800, so the day turns at 21:00 UTC, which is 06:00 at UTC+9.
    kor_time_ = 9 * 3600 - (resetTime.Hour_ * 3600 + resetTime.Min_ * 60);
    // No second of the clock is -1, so the first update writes the label at once.
    second_ = -1;
    for (const char* label : {"Label_RankTime_", "Label_TimeLeft_", "Label_TimeLeft_Title_"})
        view().show(label, counts);
    ShowDate_.clear();
    Show_NowDate_.clear();
    for (const auto& entry : RankTop3_Info_List_) entry->Clear();
    view().node("Help_").setActive(false);
    view().node("Panel_HallOfFrame_").setActive(false);
    view().node("List_Gold_").setActive(false);
    view().node("List_Daily_").setActive(false);
    RankType_ = RankType::DAILY_RANK;
    // The lobby's board knows only the latest day: the arrows need the others.
    if (RankInfoManager::Instance().DailyRankList_.size() <= 1) SendFunctions::Req_DailyRankList();
    showDaily();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("메뉴_랭킹");
}

void Panel_Rank::Hide() {
    if (HallOfFrame_) HallOfFrame_->Hide();
    Window::Hide();
    // The live board comes back when this window goes, provided there is a lobby to hold it.
    if (LobbyEventReceiver::GetInst()) sharedWindow<Panel_Rank_NEW>().Show();
}

void Panel_Rank::refresh() {
    view().setText("Label_Help_", ui::format("[8f8f8f]{0}", tr(STRING_NUMBER::DAILY_RANK_EXPLAIN)));
    view().setText("Label_TimeLeft_Title_", tr(STRING_NUMBER::WORD_LEFT));
    view().setText("Label_HelpText_", tr(STRING_NUMBER::DAILY_RANK_EXPLAIN));
}

// The help comes and goes with the same button.
void Panel_Rank::OnBTN_Help() {
    playSound(SOUND_NUMBER::CLICK);
    Node& help = view().node("Help_");
    help.setActive(!help.activeSelf());
}

// The chosen tab's label and button are drawn above the others, in their own colours.
void Panel_Rank::OnOff_Tap(int index) {
    view().find<ui::Toggle>(kRankTabs[static_cast<size_t>(index)])->setOn(true);
}

void Panel_Rank::update() {
    if (!isOpen() || !view().node("Label_TimeLeft_").activeInHierarchy()) return;
    const int64_t clock = static_cast<int64_t>(ConstFunctions::UnixTimeNow()) + kor_time_;
    const int second = static_cast<int>(clock % 60);
    // The label is written when the second changes and not at each call.
    if (second == second_) return;
    second_ = second;
    view().setText("Label_TimeLeft_", "[fcff00]" + timeLeftOfDay(clock));
}

std::string Panel_Rank::timeLeftOfDay(int64_t clock) {
    // The double remainder keeps the result within the day even for a negative clock. With 82800
    // seconds of the day gone, 3600 are left and the text is "01:00:00".
    const int64_t left = kDaySeconds - ((clock % kDaySeconds) + kDaySeconds) % kDaySeconds;
    // At the very start of a day the whole day is left, and it is written with a day in front
    // instead of as 24 hours.
    if (left == kDaySeconds) return "1.00:00:00";
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void Panel_Rank::OnBTN_Daily() {
    playSound(SOUND_NUMBER::CLICK);
    showDaily();
}

// Apart from the button so that Show and OnDaysKnown can use it without a click sound.
void Panel_Rank::showDaily() {
    // Set first, because RefreshDailyRank and Set_Bonus_Rate look at it to decide whether daily
    // parts are drawn.
    RankType_ = RankType::DAILY_RANK;
    OnOff_Tap(0);
    view().show("RankTop3_Info_", true);
    view().show("List_Gold_", false);
    view().show("Panel_HallOfFrame_", false);
    view().show("DayNavigation_", true);
    auto& ranks = RankInfoManager::Instance();
    ranks.ChooseShownDay(ShowDate_, Show_NowDate_);
    view().show("List_Daily_", true);
    // With no day known there is nothing to name yet. The days are asked for, and OnDaysKnown
    // comes back here when they are known.
    if (ShowDate_.empty()) {
        buildList(RankType::DAILY_RANK);
        SendFunctions::Req_DailyRankList();
        return;
    }
    showLastRefresh(static_cast<int>((ConstFunctions::UnixTimeNow() + kor_time_) / 60 % 60));
    view().setText("Label_RankDay_", ShowDate_);
    for (const auto& entry : RankTop3_Info_List_) entry->Clear();
    buildList(RankType::DAILY_RANK);
    view().find<ui::ScrollView>("List_Daily_")->resetPosition();
    // ShowDate_ already has this value, so RefreshDailyRank sees no change and draws without
    // asking for an empty day. That is why the request follows here.
    RefreshDailyRank(ShowDate_);
    // A day known only by name, as on the live ranking, where the board holds no page of it, is asked for.
    if (const auto* day = ranks.GetDailyList(ShowDate_); day && day->empty()) SendFunctions::Rank_Daily(ShowDate_, 1);
}

void Panel_Rank::OnDaysKnown() {
    // Days that arrive late must not pull the player off another tab or away from a day already
    // chosen.
    if (isOpen() && RankType_ == RankType::DAILY_RANK && ShowDate_.empty()) showDaily();
}

// The time belongs to the newest day; for an older one the label is emptied.
void Panel_Rank::showLastRefresh(int minute) {
    view().setText("Label_RankTime_",
                   Show_NowDate_ == ShowDate_ ? tr(STRING_NUMBER::LAST_REFRESH_TIME, minute) : std::string());
}

// Makes a day the shown one and draws it. The first call for an empty day asks for its page and
// stops; a second call for the same day finds nothing changed and draws whatever there is, so the
// request does not repeat itself.
void Panel_Rank::RefreshDailyRank(const std::string& ShowDate) {
    if (ShowDate.empty()) return;
    auto& ranks = RankInfoManager::Instance();
    // Compared before ShowDate_ is overwritten below; afterwards the two would always be equal.
    const bool changed = ShowDate != ShowDate_;
    ShowDate_ = ShowDate;
    // buildList and askMore find the day's list through this value, so it has to be set before
    // either of them runs.
    ranks.CurPanelData_ = ShowDate;
    if (Show_NowDate_.empty()) Show_NowDate_ = ranks.GetRecentDay();
    const auto* list = ranks.GetDailyList(ShowDate);
    if (!list) return;
    if (changed && list->empty()) {
        log::warning("!!!!!! 예전랭크");
        log::warning("RefreshDailyRank 1");
        SendFunctions::Rank_Daily(ShowDate, 1);
        return;
    }
    const DateTime local = ConstFunctions::UnixTimeStampToDateTime(ConstFunctions::UnixTimeNow());
    showLastRefresh(local.Minute);
    view().setText("Label_RankDay_", ShowDate_);
    for (const auto& entry : RankTop3_Info_List_) entry->Clear();
    // While another tab is up the day is remembered, but its rows and first three are not drawn.
    if (RankType_ != RankType::DAILY_RANK) return;
    buildList(RankType::DAILY_RANK);
    // A day with two records asks for two places, and the third keeps its dashes.
    if (!list->empty()) RefreshRankTop3(std::min<int>(static_cast<int>(list->size()), 3), *list, RankType::DAILY_RANK);
}

void Panel_Rank::moveDay(int step) {
    playSound(SOUND_NUMBER::CLICK);
    if (ShowDate_.empty()) return;
    // An empty answer means there is no day on that side, and the shown one stays.
    const std::string target = RankInfoManager::Instance().GetDay(ShowDate_, step);
    if (target.empty()) return;
    view().find<ui::ScrollView>("List_Daily_")->resetPosition();
    RefreshDailyRank(target);
}

void Panel_Rank::RefreshRankTop3(int cnt, const std::map<int, RANK_DATA>& list, RankType type) {
    // All three are cleared first, because a shorter list or a missing rank would leave the last
    // person standing.
    for (const auto& entry : RankTop3_Info_List_) entry->Clear();
    const bool today = GetIsToday();
    for (int entry = 0; entry < cnt; ++entry) {
        // The map is keyed by rank, so place 0 looks for rank 1. A rank that is missing leaves its
        // own place empty and does not move the others up.
        const auto record = list.find(entry + 1);
        if (record != list.end()) RankTop3_Info_List_[static_cast<size_t>(entry)]->Setting(record->second, type, today);
    }
    Set_Bonus_Rate();
}

bool Panel_Rank::GetIsToday() const {
    // Compares with today's key and not with the newest day held, which can be an older one.
    return ShowDate_ == todayDayKey();
}

// Shows or hides the badge at each of the first three places. It goes by RankType_, so it has to
// run again after the type changes.
void Panel_Rank::Set_Bonus_Rate() {
    const int32_t rate = UserInfoManager::Instance().RankBonusRate_;
    const bool shown = RankType_ == RankType::DAILY_RANK && GetIsToday() && rate > 100;
    for (size_t entry = 0; entry < RankTop3_Info_List_.size(); ++entry) {
        const std::string badge = fmt::format("RankTop3_Info_{}/Bonus_Rate_", entry);
        view().show(badge, shown);
        if (shown) view().setText(badge + "/Label_Bonus_", ui::format("{0}%", rate));
    }
}

void Panel_Rank::OnBTN_Gold() {
    OnOff_Tap(1);
    view().show("RankTop3_Info_", true);
    view().show("List_Daily_", false);
    view().show("Panel_HallOfFrame_", false);
    view().show("DayNavigation_", false);
    view().show("List_Gold_", true);
    playSound(SOUND_NUMBER::CLICK);
    for (const auto& entry : RankTop3_Info_List_) entry->Clear();
    buildList(RankType::GOLD_RANK);
    view().find<ui::ScrollView>("List_Gold_")->resetPosition();
    // Comes before RankType_ changes, since RefreshGoldRank fills the first three places while the
    // type is still another one.
    RefreshGoldRank();
    RankType_ = RankType::GOLD_RANK;
    // The call inside RefreshRankTop3 still saw the old type and may have shown the daily badges.
    // With the type now gold, this one hides them.
    Set_Bonus_Rate();
}

void Panel_Rank::RefreshGoldRank() {
    const auto& gold = RankInfoManager::Instance().GoldRankList_;
    if (gold.empty()) return;
    // Rows are rebuilt just while the gold list is the one showing.
    if (view().node("List_Gold_").activeSelf()) buildList(RankType::GOLD_RANK);
    if (RankType_ != RankType::GOLD_RANK) {
        RefreshRankTop3(std::min<int>(static_cast<int>(gold.size()), 3), gold, RankType::GOLD_RANK);
    }
}

void Panel_Rank::OnBTN_HallOfFame() {
    OnOff_Tap(2);
    view().show("RankTop3_Info_", false);
    view().show("List_Daily_", false);
    view().show("List_Gold_", false);
    view().show("DayNavigation_", false);
    playSound(SOUND_NUMBER::CLICK);
    for (const auto& entry : RankTop3_Info_List_) entry->Clear();
    HallOfFrame_->Show();
    // With this type set, late daily data no longer draws its rows, and OnDaysKnown does nothing.
    RankType_ = RankType::HONOR_RANK;
}

// One of the first three opens the profile as a row does.
void Panel_Rank::OnBTN_RankItem(const RANK_DATA& record) {
    sharedWindow<Panel_Rank_NEW>().OnBTN_RankItem(record, RankType_);
}

// The rows from rank 4, then the row that asks for more while the list holds fewer than a hundred.
void Panel_Rank::buildList(RankType type) {
    const bool gold = type == RankType::GOLD_RANK;
    Node& grid = view().node(gold ? "Grid_Gold_" : "Grid_Daily_");
    // The rows are made anew at each call, so a longer list needs no merging with the rows already
    // there.
    grid.destroyChildren();
    const auto* list = listOf(type);
    if (list) {
        for (const auto& [rank, record] : *list) {
            // The first three have their own places above the list. A list of ranks 1 to 10 makes
            // seven rows and the row for more.
            if (rank < 4) continue;
            // Copied because a daily name is trimmed for display, while the manager's record keeps
            // the name as it came.
            RANK_DATA shown = record;
            if (!gold) shown.UserName_ = ui::trimmed(record.UserName_);
            ui::Layout row = view().instantiate("RankListItem", grid);
            row.root().setName(fmt::format("Row_{:03}", rank));
            auto& item = row.root().add<RankListItem>();
            item.bind(row);
            item.SettingPage(shown, gold ? RankType::GOLD_RANK : RankType::DAILY_RANK);
        }
    }
    const int held = list ? static_cast<int>(list->size()) : 0;
    // Gold can be asked for from nothing. A daily list needs a known day, so without one there is
    // no such row.
    if (held < kMostRows && (list || gold)) {
        ui::Layout more = view().instantiate("MoreListItem", grid);
        // By name it comes after the ranks, even after Row_100.
        more.root().setName("Row_999_More");
        more.onClick(more.root().name(), this, gold ? &Panel_Rank::OnBTN_MoreGold : &Panel_Rank::OnBTN_MoreDaily);
    }
    view().find<ui::Grid>(gold ? "Grid_Gold_" : "Grid_Daily_")->reposition();
}

// The more row: the next ten from the row after the last one held, up to the hundredth.
void Panel_Rank::askMore(RankType type) {
    auto& ranks = RankInfoManager::Instance();
    const auto popups = PopupManager::GetInst();
    if (type == RankType::GOLD_RANK) {
        if (std::ssize(ranks.GoldRankList_) >= kMostRows) return;
        // With 10 records held the next page starts at 11. Ranks are counted from 1, so the size
        // plus one is the first one lacking.
        SendFunctions::Rank_Gold(static_cast<int32_t>(ranks.GoldRankList_.size()) + 1);
        popups->OnOffWaitCircle(true);
        return;
    }
    // The window pages the shown day on either route; only an empty day's row on the live route asks the
    // live ranking, which is all there is of today.
    const auto* day = ranks.GetDailyList(ranks.CurPanelData_);
    if (webRoute() && (!day || day->empty())) {
        PopupManager::GetInst()->startRoutine(ranks.Request_RealTimeRank(0, NODE_E_REQ_METHOD::ERM_NONE, false));
        return;
    }
    // An unknown day cannot be paged, and a full one has no more to give.
    if (!day || std::ssize(*day) >= kMostRows) return;
    log::warning("!!!!!! 예전테이블");
    SendFunctions::Rank_Daily(ranks.CurPanelData_, static_cast<int32_t>(day->size()) + 1);
    popups->OnOffWaitCircle(true);
}

}  // namespace zelk
