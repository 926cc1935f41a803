#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "foundation/enums/declarations.h"
#include "foundation/strings/string_number.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
class ScrollView;
}  // namespace ui

class CUIListView;

// How a quest row reads a quest's two counts.
enum class QuestState { Running, Waiting, Rewarded };
QuestState questState(int now, int goal);
STRING_NUMBER questStateText(QuestState state);
Color questStateColor(QuestState state);
std::string_view questButtonSprite(QuestState state);
// The icon of a reward kind, and the word for it in the all-clear line.
std::string_view rewardIcon(REWARD_TYPE kind);
std::string rewardWord(REWARD_TYPE kind);
// The game tile of a daily quest, and of a weekly one (empty for a quest without a game).
std::string_view dailyQuestIcon(int Quest_Index);
std::string_view weeklyQuestIcon(int Quest_Index);

// One row of the day's quests.
class DailyQuestItemData_NEW : public Component {
public:
    void SetData(int Quest_Index);
    void RefreshData();
    void OnBTN_GetPrize();

    int Quest_Index_ = 0;

private:
    void awake() override;

    Ref<ui::Label> Label_Goal_, Label_Quest_Detail, Label_Reward_Count_, Label_Count_, Label_Reward_State;
    Ref<ui::Sprite> Sprite_Reward_, Sprite_Reward_Button, Sprite_Rate_, Sprite_Quest_Game, Sprite_Quest_Kind;
};

// One row of the week's quests: it shows the first two of a quest's three rewards.
class WeeklyQuestItemData_NEW : public Component {
public:
    static constexpr int kShownRewards = 2;

    void SetData(int Quest_Index);
    void RefreshData();
    void OnBTN_GetPrize();

    int Quest_Index_ = 0;

private:
    void awake() override;

    Ref<ui::Label> Label_Goal_, Label_Goal_Detail_, Label_Count_;
    Ref<ui::Sprite> Sprite_Rate_, Sprite_Quest_Game, Sprite_Quest_Friend;
    std::vector<Ref<ui::Label>> Label_Quest_State, Label_Reward_Count_;
    std::vector<Ref<ui::Sprite>> Sprite_Reward_, Sprite_Reward_Button;
    std::vector<Ref<Node>> Reward_;
};

// The recycled list of one quest tab: the rows show the quests kept when it was last built.
class TableListView_Quests {
public:
    TableListView_Quests();
    ~TableListView_Quests();

    template <class Row>
    void bind(Ref<ui::ScrollView> view, Ref<Node> item);
    void _BuildList(std::vector<int> indexes);
    void Refresh();
    void Reset();
    int OnGetItemCount() const { return static_cast<int>(ItemList_.size()); }

    std::vector<int> ItemList_;

private:
    std::unique_ptr<CUIListView> CUIListView_;
};

using TableListView_DailyQuest = TableListView_Quests;
using TableListView_WeeklyQuest = TableListView_Quests;

// What the two quest tabs share: the headline, the column titles, and the all-clear box and its button.
class QuestTab : public Component {
public:
    void Hide();

protected:
    // Loads the tab's layout and binds its list to rows of the given kind.
    template <class Row>
    void bindTab(std::string_view layout, std::string_view rowName, TableListView_Quests& list);
    void showTitles(STRING_NUMBER headline, int finished);
    void colourPrizeAll(bool claimable);

    Ref<ui::Label> Label_Quset_Explain_1_, Label_Quset_Explain_2_, Const_Label_Quset_, Const_Label_Reward_;
    Ref<ui::Sprite> UISprite_PrizeAll_;
    Ref<Node> Prize_All_;
};

// The goals window's tab of the day's quests.
class Panel_DailyQuest : public QuestTab {
public:
    void Show();
    void Refresh_PrizeAll();
    void Refresh_DailyQuest_List();
    void OnBTN_GetPrizeAll();

private:
    void awake() override;

    TableListView_DailyQuest TableListView_DailyQuest_;
};

// The goals window's tab of the week's quests.
class Panel_WeeklyQuest : public QuestTab {
public:
    void Show();
    void Refresh_WeeklyQuest_List();
    void OnBTN_GetPrizeAll();

private:
    void awake() override;
    void colourPrizeAll();

    TableListView_WeeklyQuest TableListView_WeeklyQuest_;
};

}  // namespace zelk
