/*
 * Draws the daily and weekly quest tabs from their managers' data and sends the requests for
 * rewards. A tab's Show hands the quest indexes to its TableListView_Quests, which gives one to
 * each row; the row looks its quest up by that index whenever it draws or is pressed, so it keeps
 * no copy of the counts. questState turns a quest's two counts into the state that decides text,
 * colour and button. A claim changes nothing here: the screen follows when a list refresh reads
 * the managers again.
 */
#include "events/panel_quests.h"

#include "events/daily_quest_manager.h"
#include "events/user_goal_manager.h"
#include "events/weekly_quest_manager.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {
namespace {

using ConstFunctions::GetStringWith3Dot;

constexpr int kListedQuests = 5;
constexpr Vec2 kRewardIconSize{36, 36};
const Color kCanClaimAll = Color::bytes(19, 255, 255);
const Color kCannotClaimAll = Color::bytes(176, 176, 176);

// The counts as a row shows them: a rewarded quest stands at its goal.
void drawProgress(ui::Label& label, ui::Sprite& bar, int now, int goal) {
    // A rewarded quest's count lies past its goal, which would read oddly. With 6 counted for a
    // goal of 5 the label says "5 / 5" and the bar is full; with 3 it says "3 / 5" and progressOf
    // sets the bar.
    const int shown = questState(now, goal) == QuestState::Rewarded ? goal : now;
    label.setText(ui::format("{0} / {1}", shown, goal));
    bar.setFillAmount(questState(now, goal) == QuestState::Rewarded ? 1.0f : static_cast<float>(progressOf(now, goal)));
}

void drawState(ui::Label& label, ui::Sprite& button, QuestState state) {
    label.setText(tr(questStateText(state)));
    label.setColor(questStateColor(state));
    button.setSprite(questButtonSprite(state));
}

// Serves both the daily and the weekly list, whose entries pair an index with a quest. The rows
// appear in the list's own order.
template <class Quests>
std::vector<int> indexesOf(const Quests& list) {
    std::vector<int> indexes;
    for (const auto& [index, quest] : list) indexes.push_back(index);
    return indexes;
}

// The total is the fixed five, not the length of the list: two finished quests give the text
// followed by "(2/5)".
std::string headline(STRING_NUMBER text, int finished) {
    return ui::format("{0}({1}/{2})", tr(text), finished, kListedQuests);
}

}  // namespace

// Reads three states from two counts. A count past the goal is the mark of a reward already paid,
// so for a goal of 10, 9 is running, 10 is waiting to be claimed and 11 is rewarded. The claim
// handlers below test for equality and so agree with Waiting.
QuestState questState(int now, int goal) {
    if (now < goal) return QuestState::Running;
    return now == goal ? QuestState::Waiting : QuestState::Rewarded;
}

STRING_NUMBER questStateText(QuestState state) {
    switch (state) {
        case QuestState::Waiting: return STRING_NUMBER::GET_REWARD;
        case QuestState::Running: return STRING_NUMBER::NOT_FINISH;
        default: return STRING_NUMBER::FINISH_REWARD;
    }
}

Color questStateColor(QuestState state) {
    switch (state) {
        case QuestState::Waiting: return Color::bytes(255, 255, 255);
        case QuestState::Running: return Color::bytes(4, 253, 243);
        default: return Color::bytes(150, 150, 150);
    }
}

// Running and rewarded quests share the plain box; a claimable one alone gets the round button.
std::string_view questButtonSprite(QuestState state) {
    return state == QuestState::Waiting ? "events/Common_Circle_Full32" : "events/common_box10";
}

std::string_view rewardIcon(REWARD_TYPE kind) {
    switch (kind) {
        case REWARD_TYPE::CHIP: return "rewards/Icon_Money";
        case REWARD_TYPE::GEM: return "rewards/Icon_Dia";
        case REWARD_TYPE::COUPON_1: return "rewards/icon_coupon";
        case REWARD_TYPE::VAULT_PERIOD: return "rewards/Icon_StrongBox";
        case REWARD_TYPE::ZELKPOINT: return "rewards/zelk_point";
        case REWARD_TYPE::CHIP_2: return "rewards/Icon_Token";
        // A kind without an icon of its own still gets a picture here, while rewardWord gives it
        // an empty word.
        default: return "events/Untitled-4";
    }
}

std::string rewardWord(REWARD_TYPE kind) {
    switch (kind) {
        case REWARD_TYPE::CHIP: return tr(STRING_NUMBER::WORD_CHIP_2);
        case REWARD_TYPE::GEM: return tr(STRING_NUMBER::WORD_GEM);
        case REWARD_TYPE::COUPON_1: return tr(STRING_NUMBER::WORD_COUPON);
        case REWARD_TYPE::VAULT_PERIOD: return tr(STRING_NUMBER::WORD_BANK);
        case REWARD_TYPE::ZELKPOINT: return tr(STRING_NUMBER::WORD_ZELKPOINT);
        case REWARD_TYPE::CHIP_2: return tr(STRING_NUMBER::WORD_TOKEN);
        default: return {};
    }
}

// Daily quests are numbered in blocks of ten a game: 10 is still baccarat, 11 is the first of
// blackjack, and anything above 50 is matgo.
std::string_view dailyQuestIcon(int Quest_Index) {
    if (Quest_Index <= 10) return "events/baccarat_b";
    if (Quest_Index <= 20) return "events/blackjack_b";
    if (Quest_Index <= 30) return "events/7_poker_b";
    if (Quest_Index <= 40) return "events/badugi_b";
    if (Quest_Index <= 50) return "events/holdem_b";
    return "events/matgo_b";
}

// The blocks are uneven and the tests run upward, each relying on the ones before: 4 is baccarat,
// 5 to 11 blackjack, 12 and 13 poker. 18 and 19 belong to baccarat again and are named in the
// first test. 20 to 22 and numbers above 26 give an empty name, which the weekly row takes as a
// quest of no single game.
std::string_view weeklyQuestIcon(int Quest_Index) {
    if (Quest_Index <= 4 || Quest_Index == 18 || Quest_Index == 19) return "events/baccarat";
    if (Quest_Index <= 11) return "events/blackjack";
    if (Quest_Index <= 13) return "events/7poker";
    if (Quest_Index <= 15) return "events/badugi";
    if (Quest_Index <= 17) return "events/holdem";
    if (Quest_Index >= 23 && Quest_Index <= 26) return "events/matgo";
    return {};
}

void DailyQuestItemData_NEW::awake() {
    const ui::Layout row(node());
    Label_Goal_ = row.find<ui::Label>("Label_Goal_");
    Label_Quest_Detail = row.find<ui::Label>("Label_Quest_Detail");
    Label_Reward_Count_ = row.find<ui::Label>("Label_Reward_Count_");
    Label_Count_ = row.find<ui::Label>("Label_Count_");
    Label_Reward_State = row.find<ui::Label>("Label_Reward_State");
    Sprite_Reward_ = row.find<ui::Sprite>("Sprite_Reward_");
    Sprite_Reward_Button = row.find<ui::Sprite>("Sprite_Reward_Button");
    Sprite_Rate_ = row.find<ui::Sprite>("Sprite_Rate_");
    Sprite_Quest_Game = row.find<ui::Sprite>("Sprite_Quest_Game");
    Sprite_Quest_Kind = row.find<ui::Sprite>("Sprite_Quest_Kind");
    // The button takes clicks in every state; OnBTN_GetPrize decides whether a press counts.
    row.onClick("Sprite_Reward_Button", this, &DailyQuestItemData_NEW::OnBTN_GetPrize);
}

void DailyQuestItemData_NEW::SetData(int Quest_Index) {
    Quest_Index_ = Quest_Index;
    RefreshData();
}

void DailyQuestItemData_NEW::RefreshData() {
    const DAILY_QUEST_DATA* quest = DailyQuestManager::Instance().Get_DailyQuest(Quest_Index_);
    // If the manager has no such quest, the row is left as it was drawn last.
    if (!quest) return;
    Label_Goal_->setText(tr(STRING_NUMBER::WORD_GOAL));
    // Quest numbers start at 1 and the texts follow one another, so quest 1 takes DAILY_QUEST_01
    // itself and quest 7 the text six further on. A number outside the range gets an empty line
    // instead of some unrelated text.
    const bool hasText = Quest_Index_ >= 1 && Quest_Index_ <= quests::kDailyTexts;
    Label_Quest_Detail->setText(hasText ? tr(STRING_NUMBER::DAILY_QUEST_01 + (Quest_Index_ - 1)) : std::string{});
    Sprite_Quest_Game->setSprite(dailyQuestIcon(Quest_Index_));
    Label_Reward_Count_->setText(GetStringWith3Dot(quest->Reward_Value_));
    Sprite_Reward_->setSprite(rewardIcon(quest->Reward_Type_));
    Sprite_Reward_->setSize(kRewardIconSize);
    drawState(*Label_Reward_State, *Sprite_Reward_Button, questState(quest->Count_Now_, quest->Count_Goal_));
    drawProgress(*Label_Count_, *Sprite_Rate_, quest->Count_Now_, quest->Count_Goal_);
}

void DailyQuestItemData_NEW::OnBTN_GetPrize() {
    const DAILY_QUEST_DATA* quest = DailyQuestManager::Instance().Get_DailyQuest(Quest_Index_);
    // The quest is looked up again at the press, so the current count decides and not the one last
    // drawn. An unfinished or already rewarded quest sends nothing.
    if (quest && quest->Count_Now_ == quest->Count_Goal_) SendFunctions::ETC_Send_DailyQuestReward(Quest_Index_);
}

void WeeklyQuestItemData_NEW::awake() {
    const ui::Layout row(node());
    Label_Goal_ = row.find<ui::Label>("Label_Goal_");
    Label_Goal_Detail_ = row.find<ui::Label>("Label_Goal_Detail_");
    Label_Count_ = row.find<ui::Label>("Label_Count_");
    Sprite_Rate_ = row.find<ui::Sprite>("Sprite_Rate_");
    Sprite_Quest_Game = row.find<ui::Sprite>("Sprite_Quest_Game");
    Sprite_Quest_Friend = row.find<ui::Sprite>("Sprite_Quest_Friend");
    for (int i = 0; i < kShownRewards; ++i) {
        // The slots use the same names for their parts, so each is searched through a layout of
        // its own. The parts are added in slot order, which keeps index i the same in all these
        // lists and in the quest's rewards.
        const ui::Layout slot(row.node(ui::format("Reward_{0}", i)));
        Reward_.push_back(slot.root());
        Label_Quest_State.push_back(slot.find<ui::Label>("Label_Quest_State"));
        Label_Reward_Count_.push_back(slot.find<ui::Label>("Label_Reward_Count_"));
        Sprite_Reward_.push_back(slot.find<ui::Sprite>("Sprite_Reward_"));
        Sprite_Reward_Button.push_back(slot.find<ui::Sprite>("Sprite_Reward_Button"));
        // Any slot's button claims for the whole quest; the handler is not told which reward was
        // pressed.
        slot.onClick("Sprite_Reward_Button", this, &WeeklyQuestItemData_NEW::OnBTN_GetPrize);
    }
}

void WeeklyQuestItemData_NEW::SetData(int Quest_Index) {
    Quest_Index_ = Quest_Index;
    RefreshData();
}

void WeeklyQuestItemData_NEW::RefreshData() {
    const WEEKLY_QUEST_DATA* quest = WeeklyQuestManager::Instance().Get_WeeklyQuest(Quest_Index_);
    if (!quest) return;
    Label_Goal_->setText(tr(STRING_NUMBER::WORD_GOAL));
    const bool hasText = Quest_Index_ >= 1 && Quest_Index_ <= quests::kWeeklyTexts;
    Label_Goal_Detail_->setText(hasText ? tr(STRING_NUMBER::WEEKLY_QUEST_01 + (Quest_Index_ - 1)) : std::string{});
    const std::string_view game = weeklyQuestIcon(Quest_Index_);
    // The friend picture and the game picture take turns: an empty icon name shows the first, any
    // other name the second.
    Sprite_Quest_Friend->node().setActive(game.empty());
    Sprite_Quest_Game->node().setActive(!game.empty());
    if (!game.empty()) Sprite_Quest_Game->setSprite(game);
    // Worked out once for the row, because its rewards share one pair of counts and so one state.
    const QuestState state = questState(quest->Count_Now_, quest->Count_Goal_);
    for (int i = 0; i < kShownRewards; ++i) {
        // A reward needs both an amount of at least 1 and a kind. A slot that lacks either is
        // hidden, and its parts are not drawn.
        const bool shown = quest->Reward_Value_[i] >= 1 && quest->Reward_Type_[i] != REWARD_TYPE::NONE;
        Reward_[i]->setActive(shown);
        if (!shown) continue;
        Label_Reward_Count_[i]->setText(GetStringWith3Dot(quest->Reward_Value_[i]));
        Sprite_Reward_[i]->setSprite(rewardIcon(quest->Reward_Type_[i]));
        Sprite_Reward_[i]->setSize(kRewardIconSize);
        drawState(*Label_Quest_State[i], *Sprite_Reward_Button[i], state);
    }
    drawProgress(*Label_Count_, *Sprite_Rate_, quest->Count_Now_, quest->Count_Goal_);
}

void WeeklyQuestItemData_NEW::OnBTN_GetPrize() {
    const WEEKLY_QUEST_DATA* quest = WeeklyQuestManager::Instance().Get_WeeklyQuest(Quest_Index_);
    // Same rule as for the daily row: the count has to stand exactly at the goal.
    if (quest && quest->Count_Now_ == quest->Count_Goal_) SendFunctions::ETC_Send_WeeklyQuestReward(Quest_Index_);
}

// Both are defined here, where CUIListView is a complete type; the unique_ptr needs that to delete
// it.
TableListView_Quests::TableListView_Quests() : CUIListView_(std::make_unique<CUIListView>()) {}
TableListView_Quests::~TableListView_Quests() = default;

// Connects the list widget to this object for one type of row. The callbacks hold this object's
// address, so it must stay in place for as long as the widget may call them.
template <class Row>
void TableListView_Quests::bind(Ref<ui::ScrollView> view, Ref<Node> item) {
    CUIListView& list = *CUIListView_;
    list.m_ItemList = std::move(view);
    list.m_Item = std::move(item);
    list.m_ItemPadding = {0, 8};
    list.OnGetItemCount = [this] { return OnGetItemCount(); };
    list.OnUpdateItem = [this](int index, Node& row) {
        // The widget counts positions, the row wants a quest number: with ItemList_ holding 3, 12
        // and 25, position 1 sets quest 12.
        if (const auto data = row.get<Row>()) data->SetData(ItemList_[index]);
    };
    // Gives a new row its component; OnUpdateItem passes over a row that has none.
    list.onCreateItem = [](Node& row) { row.add<Row>(); };
}

void TableListView_Quests::_BuildList(std::vector<int> indexes) {
    // The new indexes go in before Init, since the widget's callbacks read the count and the rows
    // from ItemList_.
    ItemList_ = std::move(indexes);
    CUIListView_->Init(true, true, true);
}

// Keeps the indexes as they are. Changed counts show up, but a quest added to or dropped from the
// manager needs _BuildList.
void TableListView_Quests::Refresh() {
    CUIListView_->Refresh();
}

void TableListView_Quests::Reset() {
    CUIListView_->Reset();
}

// Shared by both tabs, so the two layouts must use the same names for these parts; just the layout
// and the row's name differ. The tab's own awake connects the button afterwards, once the layout
// has been loaded.
template <class Row>
void QuestTab::bindTab(std::string_view layout, std::string_view rowName, TableListView_Quests& list) {
    const ui::Layout view = ui::Layout::load(node(), layout);
    Label_Quset_Explain_1_ = view.find<ui::Label>("Label_Quset_Explain_1_");
    Label_Quset_Explain_2_ = view.find<ui::Label>("Label_Quset_Explain_2_");
    Const_Label_Quset_ = view.find<ui::Label>("Const_Label_Quset_");
    Const_Label_Reward_ = view.find<ui::Label>("Const_Label_Reward_");
    UISprite_PrizeAll_ = view.find<ui::Sprite>("UISprite_PrizeAll_");
    Prize_All_ = view.find("Prize_All_");
    list.bind<Row>(view.find<ui::ScrollView>("UIScrollView_"), view.find(rowName));
}

void QuestTab::Hide() {
    node().setActive(false);
}

// Also makes the tab visible, which the refresh functions take as the sign that there is something
// to redraw.
void QuestTab::showTitles(STRING_NUMBER text, int finished) {
    node().setActive(true);
    Const_Label_Quset_->setText(tr(STRING_NUMBER::WORD_GOAL));
    Const_Label_Reward_->setText(tr(STRING_NUMBER::WORD_REWARD));
    Label_Quset_Explain_1_->setText(headline(text, finished));
}

void QuestTab::colourPrizeAll(bool claimable) {
    UISprite_PrizeAll_->setColor(claimable ? kCanClaimAll : kCannotClaimAll);
}

void Panel_DailyQuest::awake() {
    bindTab<DailyQuestItemData_NEW>("events/panel_daily_quest", "DailyQuestItem", TableListView_DailyQuest_);
    ui::Layout(node()).onClick("UISprite_PrizeAll_", this, &Panel_DailyQuest::OnBTN_GetPrizeAll);
}

void Panel_DailyQuest::Show() {
    const auto& manager = DailyQuestManager::Instance();
    showTitles(STRING_NUMBER::DAILY_QUEST_EXPLAIN_1, manager.DailyQuest_Count_Now_);
    TableListView_DailyQuest_._BuildList(indexesOf(manager.DailyQuestList_));
    // Without an amount or a kind there is no all-clear reward, and its line is hidden. This must
    // come before Refresh_PrizeAll, which checks whether the line is active before writing its
    // text.
    Prize_All_->setActive(manager.Reward_Value_All_ != 0 && manager.Reward_Type_All_ != REWARD_TYPE::NONE);
    Refresh_PrizeAll();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("퀘스트_일일퀘스트");
}

void Panel_DailyQuest::Refresh_PrizeAll() {
    const auto& manager = DailyQuestManager::Instance();
    // Claimable means that all quests are finished and the reward has not been given;
    // OnBTN_GetPrizeAll tests the same two values before sending.
    colourPrizeAll(manager.Reward_Given_ == 0 && manager.bDailyQuest_AllFinish_);
    if (!Prize_All_->activeSelf()) return;
    // The wording for a paid reward needs Reward_Given_ to be 1 and all quests finished; in any
    // other case the line states what can be won. Both texts are given the amount and the reward's
    // word.
    const bool given = manager.Reward_Given_ == 1 && manager.bDailyQuest_AllFinish_;
    const STRING_NUMBER text =
        given ? STRING_NUMBER::DAILY_QUEST_ALL_PAYMENT_COMPLETED : STRING_NUMBER::DAILY_QUEST_EXPLAIN_2;
    Label_Quset_Explain_2_->setText(
        tr(text, GetStringWith3Dot(manager.Reward_Value_All_), rewardWord(manager.Reward_Type_All_)));
}

void Panel_DailyQuest::Refresh_DailyQuest_List() {
    // A hidden tab is skipped without loss, because Show builds the list and texts anew from the
    // manager.
    if (!node().activeSelf()) return;
    const auto& manager = DailyQuestManager::Instance();
    Label_Quset_Explain_1_->setText(headline(STRING_NUMBER::DAILY_QUEST_EXPLAIN_1, manager.DailyQuest_Count_Now_));
    TableListView_DailyQuest_.Refresh();
    Refresh_PrizeAll();
}

void Panel_DailyQuest::OnBTN_GetPrizeAll() {
    playSound(SOUND_NUMBER::CLICK);
    const auto& manager = DailyQuestManager::Instance();
    // Rows send their own quest number through this same request; 0 stands for the all-clear
    // reward.
    if (manager.Reward_Given_ == 0 && manager.bDailyQuest_AllFinish_) SendFunctions::ETC_Send_DailyQuestReward(0);
}

void Panel_WeeklyQuest::awake() {
    bindTab<WeeklyQuestItemData_NEW>("events/panel_weekly_quest", "WeeklyQuestItem", TableListView_WeeklyQuest_);
    ui::Layout(node()).onClick("UISprite_PrizeAll_", this, &Panel_WeeklyQuest::OnBTN_GetPrizeAll);
}

void Panel_WeeklyQuest::Show() {
    const auto& manager = WeeklyQuestManager::Instance();
    const std::string word = rewardWord(manager.Reward_Type_All_);
    showTitles(STRING_NUMBER::WEEKLY_QUEST_EXPLAIN_1, manager.WeeklyQuest_Count_Now_);
    TableListView_WeeklyQuest_._BuildList(indexesOf(manager.WeeklyQuestList_));
    colourPrizeAll();
    const bool hasAllClear = manager.Reward_Value_All_ != 0 && manager.Reward_Type_All_ != REWARD_TYPE::NONE;
    // The line is set here alone: Refresh_WeeklyQuest_List renews the headline, the rows and the
    // button's colour but not this text.
    Prize_All_->setActive(hasAllClear);
    // The week's all-clear line keeps its plain wording, also once it has been paid.
    if (hasAllClear)
        Label_Quset_Explain_2_->setText(
            tr(STRING_NUMBER::DAILY_QUEST_EXPLAIN_2, GetStringWith3Dot(manager.Reward_Value_All_), word));
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("퀘스트_주간퀘스트");
}

void Panel_WeeklyQuest::colourPrizeAll() {
    const auto& manager = WeeklyQuestManager::Instance();
    // This function hides the base's version of the same name, so the call has to name QuestTab to
    // reach the one that takes a bool.
    QuestTab::colourPrizeAll(manager.Reward_Given_ == 0 && manager.bWeeklyQuest_AllFinish_);
}

void Panel_WeeklyQuest::Refresh_WeeklyQuest_List() {
    // As with the daily tab, nothing is redrawn while hidden, since Show reads the manager again.
    if (!node().activeSelf()) return;
    const auto& manager = WeeklyQuestManager::Instance();
    Label_Quset_Explain_1_->setText(headline(STRING_NUMBER::WEEKLY_QUEST_EXPLAIN_1, manager.WeeklyQuest_Count_Now_));
    TableListView_WeeklyQuest_.Refresh();
    colourPrizeAll();
}

void Panel_WeeklyQuest::OnBTN_GetPrizeAll() {
    const auto& manager = WeeklyQuestManager::Instance();
    // Tests the same two values as the button's colour, so a greyed button sends nothing; 0 again
    // asks for the all-clear reward, here of the week.
    if (manager.Reward_Given_ == 0 && manager.bWeeklyQuest_AllFinish_) SendFunctions::ETC_Send_WeeklyQuestReward(0);
}

}  // namespace zelk
