/*
 * Shows the daily ranking on a board and in a popup of the first ranks, each window owning a list
 * with recycled rows. rankWebRoute picks between two sources: pages of the live ranking, or
 * rankings kept by day. Both windows read and write the same RankInfoManager, which holds the
 * entries, the kind of the last request and the request timer. The lists keep rank numbers only
 * and look the entry up when a row is drawn, so held data has to change before _BuildList_NEW is
 * called. The tapped entry is kept by the board, and the popup steps from it too.
 */
#include "profile/panel_rank_new.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "foundation/enums/function_method_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shadow_back.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "profile/panel_hall_of_frame_new.h"
#include "profile/panel_rank.h"
#include "profile/panel_user_info_manager.h"
#include "profile/protocol/profile_requests.h"
#include "profile/rank_info_manager.h"
#include "profile/rank_my.h"
#include "profile/rank_senders.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/text/trimmed.h"
#include "ui/widget.h"

namespace zelk {
namespace {

// A day's ranking holds a hundred at most.
constexpr int kMostRanks = 100;
constexpr double kScrollToTopSeconds = 0.3;
// Alpha at which Panel_Rank_NEW_Top::Show leaves its widgets and EM_Show starts its fades.
constexpr float kRankHidden = 0.01f;
// Both fade steps are added once per frame, so the length of a fade follows the frame rate. From
// 0.01, a step of 0.02 reaches 1 in 50 frames and a step of 0.08 in 13.
constexpr float kTopRowFade = 0.02f;
constexpr float kFade = 0.08f;
constexpr double kShowPauseSeconds = 0.3;
constexpr double kListPauseSeconds = 0.1;
// The node server's pages overlap by this much, so that a page down begins a few ranks above the last row.
constexpr int kPageOverlap = 5;
// A page up is asked from this many ranks below the first row held: with rank 41 first, the
// request starts at 44.
constexpr int kPageBack = 3;

bool rankWebRoute() {
    return UserInfoManager::Instance().isSwitchedOn(FUNCTION_METHOD_TYPE::METHOD_RANK);
}

RankInfoManager& ranks() {
    return RankInfoManager::Instance();
}

void startRequest(int32_t start, NODE_E_REQ_METHOD method, bool top) {
    PopupManager::GetInst()->startRoutine(ranks().Request_RealTimeRank(start, method, top));
}

// A live page can begin at any rank, so a rank is not an index and has to be searched for. The
// result points into the list given, and must not be kept once that list is refilled.
const RANK_DATA* entryOfRank(const std::vector<RANK_DATA>& list, int rank) {
    for (const RANK_DATA& entry : list) {
        if (entry.Rank_ == rank) return &entry;
    }
    return nullptr;
}

// Null stands both for a day that is not held and for a rank missing from it. Otherwise the
// pointer leads into the held day itself.
const RANK_DATA* dayEntry(const std::string& day, int rank) {
    const auto* list = ranks().GetDailyList(day);
    if (!list) return nullptr;
    const auto found = list->find(rank);
    return found == list->end() ? nullptr : &found->second;
}

// The ranks of a live page, each nickname trimmed where it is kept.
std::vector<int> ranksOf(std::vector<RANK_DATA>& list) {
    std::vector<int> shown;
    for (RANK_DATA& entry : list) {
        // Written back to the held entry, because the board's OnUpdateItem later compares this
        // name with the player's own nickname.
        entry.UserName_ = ui::trimmed(entry.UserName_);
        shown.push_back(entry.Rank_);
    }
    return shown;
}

// An unknown day gives an empty list, which makes the callers show their load-more row.
std::vector<int> ranksOfDay(const std::string& day) {
    std::vector<int> shown;
    auto& days = ranks().DailyRankList_;
    const auto found = days.find(day);
    if (found == days.end()) return shown;
    for (auto& [rank, entry] : found->second.RankList_) {
        entry.UserName_ = ui::trimmed(entry.UserName_);
        shown.push_back(rank);
    }
    return shown;
}

// The shown day's next page, while it holds fewer than a hundred.
void askNextDayPage() {
    const auto* day = ranks().GetDailyList(ranks().CurPanelData_);
    // Ranks are taken to run from 1 without gaps, so the size gives the next start: 30 entries ask
    // from rank 31, an empty day from rank 1, and 100 entries ask for nothing. The day asked for
    // is CurPanelData_, not the calling list's ShowDate_.
    if (!day || std::ssize(*day) >= kMostRanks) return;
    SendFunctions::Rank_Daily(ranks().CurPanelData_, static_cast<int32_t>(day->size()) + 1);
    PopupManager::GetInst()->OnOffWaitCircle(true);
}

// The load-more row of an empty list: the live ranking round the own rank, or the shown day's next page.
void loadMore() {
    if (rankWebRoute()) {
        startRequest(0, NODE_E_REQ_METHOD::ERM_NONE, false);
    } else {
        askNextDayPage();
    }
}

// Notes that the player has moved the list, by finger or wheel.
void followHand(ui::ScrollView& scroll, const Component& owner, bool& moved) {
    // The lambdas keep a reference to the flag, so it must live as long as the connections. Both
    // callers pass a member of the owner itself.
    scroll.dragStarted.connect(owner, [&moved] { moved = true; });
    scroll.scrolled.connect(owner, [&moved] { moved = true; });
}

// The first activation of a recycled row: its drawing, and its tap.
void makeRow(Node& row) {
    // OnUpdateItem and rowOf dereference this component without a check, so a row must pass
    // through here before either reaches it.
    auto& item = row.add<RankListItem>();
    item.bind(ui::Layout(row));
}

std::string dayText(const std::string& day) {
    return day == todayDayKey() ? tr("RANK_TODAY") : day;
}

}  // namespace

// The board's list.

void TableListView_Daily_NEW::bind(const ui::Layout& view) {
    CUIListView_.m_ItemList = view.find<ui::ScrollView>("List_Board_");
    CUIListView_.m_Item = view.find("RankListItem_Board");
    // The padding fills the row up to Rank_My::kRowHeight, so the distance between rows equals the
    // marker's constant whatever the template's height. A row 90 high under a constant of 100
    // would get 10.
    CUIListView_.m_ItemPadding = {0, Rank_My::kRowHeight - view.node("RankListItem_Board").get<ui::Widget>()->size().y};
    CUIListView_.onCreateItem = makeRow;
    Rank_LoadMore_ = view.find("Rank_LoadMore_");
    view.onClick("Rank_LoadMore_", this, &loadMore);
    Rank_My_ = view.node("Rank_My_").add<Rank_My>();
    Rank_My_->bind(view, view.node("TouchBlock_For_Anim_"));
    const Ref<ui::ScrollView> scroll = CUIListView_.m_ItemList;
    // The own-rank marker is a node apart from the recycled rows, so it has to be placed again
    // whenever the list moves.
    scroll->moved.connect(this, [this] { Rank_My_->Reposition_MyRank(); });
    followHand(*scroll, *this, scrolledByHand_);
    scroll->stopped.connect(this, [this] {
        // Only a stop that follows the player's hand may ask for a page. Without the flag,
        // focusing the last row after a page up could pass for reaching the end and ask for
        // another page.
        if (std::exchange(scrolledByHand_, false)) OnValueChange();
    });
}

void TableListView_Daily_NEW::update() {
    // While this is above zero, OnValueChange sends no live request.
    if (DelayCnt_Req_RealTImeRank_Scroll > 0) {
        DelayCnt_Req_RealTImeRank_Scroll = std::max(DelayCnt_Req_RealTImeRank_Scroll - gameClock().delta(), 0.0f);
    }
}

Node* TableListView_Daily_NEW::rowOf(int rank) const {
    for (const CListViewItem& item : CUIListView_.GetList()) {
        // A row out of use still carries the record it drew last, so inactive rows are passed
        // over. Null means that no row shows the rank at present.
        if (item.row && item.row->activeSelf() && item.row->get<RankListItem>()->record().Rank_ == rank) {
            return item.row.get();
        }
    }
    return nullptr;
}

void TableListView_Daily_NEW::Hide() {
    node().setActive(false);
}

void TableListView_Daily_NEW::_BuildList_NEW(const std::string& ShowDate) {
    node().setActive(true);
    ShowDate_ = ShowDate;
    // Read before ItemList_ is replaced. Only a list that was empty is sent to its top here, so a
    // further page of the same day does not send the reader back to rank 1.
    const bool hadRanks = !ItemList_.empty();
    // The callbacks read ItemList_ at the time they are called, so each route fills it before
    // Init.
    CUIListView_.OnGetItemCount = [this] { return static_cast<int>(ItemList_.size()); };
    CUIListView_.OnUpdateItem = [this](int index, Node& row) { OnUpdateItem(index, row); };
    auto& held = ranks();
    if (!rankWebRoute()) {
        ItemList_ = ranksOfDay(ShowDate);
        CUIListView_.Init(false, false, false);
        if (!hadRanks) CUIListView_.SetFocus(0);
        Rank_LoadMore_->setActive(ItemList_.empty());
        Rank_My_->Hide();
        return;
    }
    if (held.NODE_E_REQ_METHOD_ == NODE_E_REQ_METHOD::ERM_NONE) {
        // Positive when the player has climbed: from rank 12 to rank 9 gives 3. It is worked out
        // before the rows are drawn, because OnUpdateItem takes it when it meets the player's own
        // row.
        held.MyRealTimeRankChange = held.MyRealTimeRank_OLD - held.MyRealTimeRank;
    }
    ItemList_ = ranksOf(held.List_RealTimeRank_);
    CUIListView_.Init(false, true, false);
    if (!hadRanks) CUIListView_.SetFocus(0);
    Rank_LoadMore_->setActive(false);
    std::vector<Ref<Node>> rows;
    for (const CListViewItem& item : CUIListView_.GetList()) rows.push_back(item.row);
    Rank_My_->SetRankItems(std::move(rows));

    int focus = 0;
    // The kind of request decides where the reader lands: on the own rank after a plain refresh,
    // or the first row if it is not in the page, and on the last row after a page up, next to the
    // ranks just left.
    switch (held.NODE_E_REQ_METHOD_) {
        case NODE_E_REQ_METHOD::ERM_NONE: focus = std::max(held.Find_MyRankList_Index(), 0); break;
        case NODE_E_REQ_METHOD::ERM_BY_RANK_UP: focus = static_cast<int>(ItemList_.size()) - 1; break;
        case NODE_E_REQ_METHOD::ERM_BY_RANK_DOWN:
            // An empty page, or one longer than RankCount_Once_, keeps the focus it has, and
            // EM_Focus is not started for it.
            if (ItemList_.empty() || std::ssize(ItemList_) > held.RankCount_Once_) return;
            // Past the last row, so a page down stays at its first row.
            focus = held.RankCount_Once_ + 2;
            break;
    }
    startRoutine(EM_Focus(focus));
}

// Places the marker again three times after the focus, a pause before each, so that it follows
// rows that have not settled at once.
Routine TableListView_Daily_NEW::EM_Focus(int index) {
    CUIListView_.SetFocus(index);
    for (int again = 0; again < 3; ++again) {
        co_await seconds(kFocusRepositionSeconds);
        Rank_My_->Reposition_MyRank();
    }
}

void TableListView_Daily_NEW::OnUpdateItem(int index, Node& row) {
    if (index < 0 || index >= std::ssize(ItemList_)) return;
    const int rank = ItemList_[static_cast<size_t>(index)];
    RankListItem& item = *row.get<RankListItem>();
    if (!rankWebRoute()) {
        // If the entry has gone from the held day, the row keeps what it drew before.
        if (const RANK_DATA* entry = dayEntry(ShowDate_, rank)) item.Setting(*entry, RankType::DAILY_RANK, false);
        return;
    }
    auto& held = ranks();
    const RANK_DATA* entry = entryOfRank(held.List_RealTimeRank_, rank);
    if (!entry) return;
    item.Setting(*entry, RankType::DAILY_RANK, false);
    // The own row is told by nickname, against the name trimmed in ranksOf. Everything below is
    // for that row alone.
    if (std::string(entry->UserName_) != UserInfoManager::Instance().UserNick_) return;
    Rank_My_->SetMyRankItem(*entry);
    Rank_My_->Reposition_MyRank();
    if (held.MyRealTimeRankChange != 0) {
        // The change is set to zero as it is taken, so drawing the same row again while scrolling
        // does not replay the move.
        startRoutine(Rank_My_->EM_ChangeMyRankPos(std::exchange(held.MyRealTimeRankChange, 0)));
    }
}

void TableListView_Daily_NEW::OnValueChange() {
    const Ref<ui::ScrollView> scroll = CUIListView_.m_ItemList;
    const float amount = scroll->amount().y;
    auto& held = ranks();
    if (!rankWebRoute()) {
        // An amount of 1 is the end of the list and 0 its beginning. A day is held from its first
        // rank on, so on this route only the end can ask for more.
        if (amount >= 1) askNextDayPage();
        return;
    }
    if (held.List_RealTimeRank_.empty() || DelayCnt_Req_RealTImeRank_Scroll > 0) return;
    if (amount >= 1) {
        // With rank 50 last, the next page starts at 45, and it is asked for only if
        // TotalRankCount_ is above 45.
        const int start = held.List_RealTimeRank_.back().Rank_ - kPageOverlap;
        if (start < held.TotalRankCount_) startRequest(start, NODE_E_REQ_METHOD::ERM_BY_RANK_DOWN, false);
    } else if (amount <= 0) {
        startRequest(held.List_RealTimeRank_.front().Rank_ + kPageBack, NODE_E_REQ_METHOD::ERM_BY_RANK_UP, false);
    }
    Rank_My_->Reposition_MyRank();
}

// The board.

void Panel_Rank_NEW::bind(const ui::Layout& view) {
    TableListView_Daily_ = view.node("TableListView_Daily_").add<TableListView_Daily_NEW>();
    TableListView_Daily_->bind(view);
    view.onClick("BTN_DayLeft", this, &Panel_Rank_NEW::OnBTN_DayLeft);
    view.onClick("BTN_DayRight", this, &Panel_Rank_NEW::OnBTN_DayRight);
    view.onClick("BTN_RankTop10", this, &Panel_Rank_NEW::OnBTN_RankTop10);
    view.onClick("BTN_HallOfFame", this, &Panel_Rank_NEW::OnBTN_HallOfFame);
}

void Panel_Rank_NEW::Show() {
    open();
    // Emptied so that ChooseShownDay, called from showDaily, does not start from the day of the
    // last opening.
    ShowDate_.clear();
    Show_NowDate_.clear();
    // The list stays off until _BuildList_NEW turns it on, so rows of an earlier opening do not
    // show while no day is known.
    TableListView_Daily_->Hide();
    if (!started_) firstActivation();
    showDaily();
    after(kScrollToTopSeconds, [this] { view().find<ui::ScrollView>("List_Board_")->resetPosition(); });
    Adbrix_Manager::Adbrix_Retention_openRank();
}

// Runs once in the window's life. The first request goes out here, and the buttons are laid out by
// the route in force at that moment.
void Panel_Rank_NEW::firstActivation() {
    started_ = true;
    auto& held = ranks();
    const bool live = rankWebRoute();
    if (live) {
        held.List_RealTimeRank_.clear();
        // The popup's update counts this timer up to the same value to space requests. Setting it
        // here marks that pause as already over before the request is made.
        held.DelayCnt_Request_NodeRank_Auto = RankInfoManager::DELAY_REQ_RANK_ONCE;
        startRequest(0, NODE_E_REQ_METHOD::ERM_NONE, false);
        TableListView_Daily_->startScrollBlock();
    } else {
        // With no day known yet the server answers for today.
        SendFunctions::Rank_Daily(held.GetRecentDay(), 1);
    }
    view().show("BTN_RankTop10", live);
    // The days are the game server's; the live ranking is only today's.
    view().show("BTN_DayLeft", !live);
    view().show("BTN_DayRight", !live);
    if (!live) view().node("BTN_HallOfFame").setX(0);
}

void Panel_Rank_NEW::Hide() {
    // Hide may come before bind has made the list, hence the check.
    if (TableListView_Daily_) TableListView_Daily_->marker().Hide();
    Window::Hide();
}

void Panel_Rank_NEW::refresh() {
    view().setText("Label_RankDay_", rankWebRoute() ? tr("RANK_TODAY") : dayText(ShowDate_));
}

// The web route refreshes itself every minute, while the first ten are not open.
void Panel_Rank_NEW::update() {
    if (!isOpen() || !rankWebRoute()) return;
    auto& held = ranks();
    // The timer counts seconds upwards, and the request goes out once it reaches
    // DELAY_REQ_RANK_AUTO. This method does not set it back.
    if (held.DelayCnt_Request_NodeRank_Auto < RankInfoManager::DELAY_REQ_RANK_AUTO) {
        held.DelayCnt_Request_NodeRank_Auto += gameClock().delta();
        return;
    }
    if (isWindowOpen<Panel_Rank_NEW_Top>()) return;
    startRequest(0, NODE_E_REQ_METHOD::ERM_NONE, false);
}

void Panel_Rank_NEW::OnBTN_Daily() {
    playSound(SOUND_NUMBER::CLICK);
    showDaily();
}

void Panel_Rank_NEW::showDaily() {
    auto& held = ranks();
    // Both strings are passed to be filled in. If ShowDate_ is still empty afterwards, no day is
    // known: the data is asked for and the list is left unbuilt.
    held.ChooseShownDay(ShowDate_, Show_NowDate_);
    refresh();
    if (ShowDate_.empty()) {
        if (rankWebRoute()) {
            startRequest(0, NODE_E_REQ_METHOD::ERM_NONE, false);
        } else {
            SendFunctions::Req_DailyRankList();
        }
        return;
    }
    TableListView_Daily_->_BuildList_NEW(ShowDate_);
    TableListView_Daily_->Reset();
    // The day passed is the one already shown, so on the day route this sets CurPanelData_ and
    // draws, but does not ask for a first page.
    RefreshDailyRank(ShowDate_);
}

void Panel_Rank_NEW::RefreshDailyRank(const std::string& ShowDate) {
    if (rankWebRoute()) {
        // The live ranking has no days, so the argument is ignored. An empty page leaves the list
        // as it stands.
        if (!ranks().List_RealTimeRank_.empty()) TableListView_Daily_->_BuildList_NEW(ShowDate_);
        return;
    }
    if (ShowDate.empty()) return;
    auto& held = ranks();
    // Has to be compared before ShowDate_ is overwritten on the next line.
    const bool changed = ShowDate != ShowDate_;
    ShowDate_ = ShowDate;
    // askNextDayPage and taps that name no day read this, so it must follow the shown day.
    held.CurPanelData_ = ShowDate;
    refresh();
    const auto* list = held.GetDailyList(ShowDate);
    if (!list) return;
    // Only a change of day asks for the first page. When the answer brings the same day again,
    // changed is false, so a day without entries ends as an empty list with its load-more row
    // instead of being asked for over and over.
    if (changed && list->empty()) {
        SendFunctions::Rank_Daily(ShowDate, 1);
        return;
    }
    TableListView_Daily_->_BuildList_NEW(ShowDate_);
}

void Panel_Rank_NEW::moveDay(int step) {
    playSound(SOUND_NUMBER::CLICK);
    if (ShowDate_.empty()) return;
    const std::string target = ranks().GetDay(ShowDate_, step);
    // An empty answer means there is no day that step away, and the shown day stays.
    if (target.empty()) return;
    TableListView_Daily_->ListItemCreate();
    RefreshDailyRank(target);
}

void Panel_Rank_NEW::OnBTN_HallOfFame() {
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_HallOfFrame_NEW>().Show();
}

void Panel_Rank_NEW::OnBTN_RankTop10() {
    playSound(SOUND_NUMBER::CLICK);
    if (const auto top = ifOpen<Panel_Rank_NEW_Top>()) {
        top->Hide();
    } else {
        sharedWindow<Panel_Rank_NEW_Top>().Show();
    }
}

bool Panel_Rank_NEW::isOwnRowAnimating() const {
    return TableListView_Daily_ && TableListView_Daily_->marker().IsAnim;
}

void Panel_Rank_NEW::OnBTN_RankItem(const RANK_DATA& entry, RankType type) {
    OnBTN_RankItem(entry, type, ranks().CurPanelData_);
}

// The day is taken by value and kept with the entry, so stepping to neighbours stays in the day
// that was tapped even after CurPanelData_ moves on.
void Panel_Rank_NEW::OnBTN_RankItem(const RANK_DATA& entry, RankType type, std::string day) {
    Selected_RANK_DATA = entry;
    selectedType_ = type;
    selectedDay_ = std::move(day);
    // Set before the request is sent. The callback reads the stored selection, not the argument,
    // whose list may be refilled before the answer comes; a second tap in between replaces both.
    Manager_ETC::Instance().onUserDataDetail_NEW = whileAlive(*this, [this](const SC_RST_USER_INFO& info) {
        PopupManager::GetInst()->OnOffWaitCircle(false);
        if (Selected_RANK_DATA)
            sharedWindow<Panel_UserInfoManager>().Show_Lobby_Rank_Detail_NEW(info, *Selected_RANK_DATA);
    });
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::ETC_Send_User_Data_Detail_NEW(entry.UserID_);
}

// Finds the neighbour of the tapped entry: rank 7 with a step of 1 looks for rank 8. Null means
// nothing is selected or that rank is not held, which on the live route includes ranks outside the
// current page.
const RANK_DATA* Panel_Rank_NEW::GetRankData_From_SelectedRankItem(int step) const {
    if (!Selected_RANK_DATA) return nullptr;
    const int wanted = Selected_RANK_DATA->Rank_ + step;
    const auto& held = ranks();
    if (selectedType_ == RankType::DAILY_RANK && rankWebRoute()) return entryOfRank(held.List_RealTimeRank_, wanted);
    // Every type but gold is looked up in the day kept at the tap.
    if (selectedType_ != RankType::GOLD_RANK) return dayEntry(selectedDay_, wanted);
    const auto found = held.GoldRankList_.find(wanted);
    return found == held.GoldRankList_.end() ? nullptr : &found->second;
}

// The popup's list.

void TableListView_Daily_NEW_Top::bind(const ui::Layout& view) {
    SV_ = view.find<ui::ScrollView>("List_Top_");
    CUIListView_.m_ItemList = SV_;
    CUIListView_.m_Item = view.find("RankListItem_Top");
    // A fixed gap is enough here, as this list has no own-rank marker whose row height it must
    // match.
    CUIListView_.m_ItemPadding = {0, 8};
    CUIListView_.onCreateItem = makeRow;
    Rank_LoadMore_ = view.find("Rank_LoadMore_Top_");
    view.onClick("Rank_LoadMore_Top_", this, &loadMore);
    followHand(*SV_, *this, scrolledByHand_);
    SV_->stopped.connect(this, [this] {
        if (std::exchange(scrolledByHand_, false)) OnValueChange();
    });
}

void TableListView_Daily_NEW_Top::update() {
    // This may end slightly below zero, which is enough for the test in OnValueChange.
    if (DelayCnt_Req_RealTImeRank_Scroll > 0) DelayCnt_Req_RealTImeRank_Scroll -= gameClock().delta();
}

void TableListView_Daily_NEW_Top::_BuildList_NEW(const std::string& ShowDate) {
    // This component sits on Widget_TableListView_, so building also turns on the widget that Show
    // has just turned off. Until EM_Show fades it in, its low alpha is what keeps it out of view.
    node().setActive(true);
    ShowDate_ = ShowDate;
    const bool hadRanks = !ItemList_.empty();
    CUIListView_.OnGetItemCount = [this] { return static_cast<int>(ItemList_.size()); };
    CUIListView_.OnUpdateItem = [this](int index, Node& row) { OnUpdateItem(index, row); };
    if (!rankWebRoute()) {
        ItemList_ = ranksOfDay(ShowDate);
        CUIListView_.Init(false, false, false);
        if (!hadRanks) CUIListView_.SetFocus(0);
        Rank_LoadMore_->setActive(ItemList_.empty());
        return;
    }
    ItemList_ = ranksOf(ranks().List_RankTop_);
    CUIListView_.Init(false, true, false);
    Rank_LoadMore_->setActive(false);
    // After a page up the reader goes on from the end of the new page. Any other build returns to
    // the first row, one frame after Init.
    if (ranks().NODE_E_REQ_METHOD_ == NODE_E_REQ_METHOD::ERM_BY_RANK_UP) {
        CUIListView_.SetFocus(static_cast<int>(ItemList_.size()) - 1);
    } else {
        startRoutine(EM_FocusFirst());
    }
}

Routine TableListView_Daily_NEW_Top::EM_FocusFirst() {
    co_await nextFrame();
    CUIListView_.SetFocus(0);
}

void TableListView_Daily_NEW_Top::OnUpdateItem(int index, Node& row) {
    if (index < 0 || index >= std::ssize(ItemList_)) return;
    const int rank = ItemList_[static_cast<size_t>(index)];
    const RANK_DATA* entry = rankWebRoute() ? entryOfRank(ranks().List_RankTop_, rank) : dayEntry(ShowDate_, rank);
    // The last argument marks a top row, so amounts are drawn in full here, unlike on the board.
    if (entry) row.get<RankListItem>()->Setting(*entry, RankType::DAILY_RANK, true);
}

void TableListView_Daily_NEW_Top::OnValueChange() {
    const float amount = SV_->amount().y;
    auto& held = ranks();
    if (!rankWebRoute()) {
        if (amount >= 1) askNextDayPage();
        return;
    }
    if (held.List_RankTop_.empty() || DelayCnt_Req_RealTImeRank_Scroll > 0) return;
    if (amount >= 1) {
        const int last = held.List_RankTop_.back().Rank_;
        // Keeps the start from going below zero: a last rank of 4 gives 0 and not -1, while a last
        // rank of 10 gives 5.
        const int start = last <= 4 ? 0 : last - kPageOverlap;
        if (start >= held.TotalRankCount_) return;
        startRequest(start, NODE_E_REQ_METHOD::ERM_BY_RANK_DOWN, true);
        // Holds back further pages until update has counted this down, so stopping at the end
        // again does not repeat the request.
        DelayCnt_Req_RealTImeRank_Scroll = kPageSeconds;
    } else if (amount <= 0 && held.List_RankTop_.front().Rank_ >= 5) {
        // The start is never less than RankCount_Once_ - 1. If that count were 10, a first rank of
        // 5 would ask from 9, and a first rank of 20 from 23.
        const int start = std::max(held.List_RankTop_.front().Rank_ + kPageBack, held.RankCount_Once_ - 1);
        if (start < 1) return;
        startRequest(start, NODE_E_REQ_METHOD::ERM_BY_RANK_UP, true);
        DelayCnt_Req_RealTImeRank_Scroll = kPageSeconds;
    }
}

// The popup.

void Panel_Rank_NEW_Top::bind(const ui::Layout& view) {
    // The first three are fixed rows of the layout, not recycled ones, so they are bound once
    // here. The row draws the entry, while the widget of the same index is what gets turned on and
    // faded.
    for (size_t top = 0; top < RankListItem_Top3.size(); ++top) {
        Node& row = view.node(fmt::format("RankListItem_Top3_{}", top));
        RankListItem_Top3[top] = row.add<RankListItem>();
        RankListItem_Top3[top]->bind(ui::Layout(row));
        Widget_Rank3_[top] = view.find(fmt::format("Widget_Rank3_{}", top));
    }
    Widget_TableListView_ = view.find("Widget_TableListView_");
    TableListView_Daily_NEW_Top_ = Widget_TableListView_->add<TableListView_Daily_NEW_Top>();
    TableListView_Daily_NEW_Top_->bind(view);
}

void Panel_Rank_NEW_Top::Show() {
    // The backdrop belongs to the popup manager and not to this window, so onClosed has to put its
    // usual strength back.
    PopupManager::GetInst()->Shadow_Back_->fAlphaRate = kBackdropAlphaRate;
    open();
    auto& held = ranks();
    // Emptied before showDaily builds anything, so entries of the last opening do not show while
    // the new ones are on their way.
    held.List_RankTop3_.clear();
    held.List_RankTop_.clear();
    for (const Ref<Node>& widget : Widget_Rank3_) widget->setAlpha(kRankHidden);
    Widget_TableListView_->setAlpha(kRankHidden);
    Widget_TableListView_->setActive(false);
    showDaily();
    startRoutine(EM_Show());
}

void Panel_Rank_NEW_Top::Hide() {
    Window::Hide();
}

void Panel_Rank_NEW_Top::onClosed() {
    PopupManager::GetInst()->Shadow_Back_->fAlphaRate = Shadow_Back::kUsualStrength;
}

// Keeps the node server's requests spaced while the board, beneath, does not count.
void Panel_Rank_NEW_Top::update() {
    auto& held = ranks();
    // Counts only to the pause between requests, not on to the board's DELAY_REQ_RANK_AUTO; the
    // popup sends no timed refresh of its own.
    if (isOpen() && held.DelayCnt_Request_NodeRank_Auto < RankInfoManager::DELAY_REQ_RANK_ONCE) {
        held.DelayCnt_Request_NodeRank_Auto += gameClock().delta();
    }
}

void Panel_Rank_NEW_Top::OnBTN_Daily() {
    playSound(SOUND_NUMBER::CLICK);
    showDaily();
}

void Panel_Rank_NEW_Top::showDaily() {
    auto& held = ranks();
    held.ChooseShownDay(ShowDate_, Show_NowDate_);
    if (rankWebRoute()) {
        held.DelayCnt_Request_NodeRank_Auto = RankInfoManager::DELAY_REQ_RANK_ONCE;
        // Asked as a page down although it starts at 0, because _BuildList_NEW goes to the last
        // row only for a page up.
        startRequest(0, NODE_E_REQ_METHOD::ERM_BY_RANK_DOWN, true);
    } else {
        SendFunctions::Req_DailyRankList();
    }
    // Draws what is held now, without waiting for the answer to the request above.
    TableListView_Daily_NEW_Top_->_BuildList_NEW(ShowDate_);
    Refresh();
}

void Panel_Rank_NEW_Top::Refresh() {
    const auto& top3 = ranks().List_RankTop3_;
    for (size_t top = 0; top < RankListItem_Top3.size(); ++top) {
        // With only two entries the third widget is turned off. Alpha is left alone, so entries
        // that arrive during EM_Show appear at whatever point the fade has reached.
        const bool shown = top < top3.size();
        Widget_Rank3_[top]->setActive(shown);
        if (shown) RankListItem_Top3[top]->Setting(top3[top], RankType::DAILY_RANK, true);
    }
    TableListView_Daily_NEW_Top_->_BuildList_NEW(ShowDate_);
}

// The first three come in one after another, then the list.
Routine Panel_Rank_NEW_Top::EM_Show() {
    co_await seconds(kShowPauseSeconds);
    for (size_t top = 0; top < Widget_Rank3_.size(); ++top) {
        const float step = top == 0 ? kTopRowFade : kFade;
        Node& widget = *Widget_Rank3_[top];
        while (widget.alpha() < 1) {
            // The cap makes the alpha end at exactly 1, which also ends the loop: 0.97 plus 0.08
            // becomes 1.
            widget.setAlpha(std::min(widget.alpha() + step, 1.0f));
            co_await nextFrame();
        }
    }
    co_await seconds(kListPauseSeconds);
    Widget_TableListView_->setActive(true);
    while (Widget_TableListView_->alpha() < 1) {
        Widget_TableListView_->setAlpha(std::min(Widget_TableListView_->alpha() + kFade, 1.0f));
        co_await nextFrame();
    }
}

const RANK_DATA* Panel_Rank_NEW_Top::GetRankData_From_SelectedRankItem_Top(int step) const {
    // The selection lives in the board, so with the board closed or nothing tapped there is no
    // neighbour to give.
    const auto board = ifOpen<Panel_Rank_NEW>();
    if (!board || !board->selected()) return nullptr;
    const int wanted = board->selected()->Rank_ + step;
    if (!rankWebRoute()) return dayEntry(ranks().CurPanelData_, wanted);
    // Ranks 1 to 3 are held apart from the rest, so a step can cross from one list to the other:
    // from rank 3, a step of 1 looks for rank 4 in List_RankTop_.
    return entryOfRank(wanted < 4 ? ranks().List_RankTop3_ : ranks().List_RankTop_, wanted);
}

}  // namespace zelk
