#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "foundation/window.h"
#include "profile/protocol/rank_records.h"

namespace zelk {

namespace ui {
class Label;
class Layout;
class Sprite;
}  // namespace ui
class QvDownLoadTexture;
class Panel_HallOfFrame;

// One ranked player's row, in every ranking list.
class RankListItem : public Component {
public:
    void bind(const ui::Layout& row);
    // Keeps the entry and draws it; a top row draws amounts in full.
    void Setting(const RANK_DATA& record, RankType type, bool IsTopRank);
    // A row of the ranking window's pages, drawn as the pages give it on either route.
    void SettingPage(const RANK_DATA& record, RankType type);
    // Opens the player's profile.
    void OnClickME();

    const RANK_DATA& record() const { return RANK_DATA_; }

private:
    void Refresh(bool IsTopRank);
    void drawPage();
    void drawPerson();
    void showReward(bool shown);

    RankType RankType_ = RankType::DAILY_RANK;
    RANK_DATA RANK_DATA_;
    Ref<ui::Sprite> SP_Bg_, SP_UserPic_, Sprite_Flag_, SP_Crown;
    Ref<ui::Label> Label_Rank_, Label_Name_, Label_Chip_, Label_Prize_, Label_Reward_;
    Ref<Node> Obj_Reward_, Sprite_Pirze_;
    Ref<QvDownLoadTexture> Texture_User_;
};

// One of the ranking window's first three.
class RankTop3_Info : public Component {
public:
    void bind(const ui::Layout& view, const std::string& entry);
    void Setting(const RANK_DATA& record, RankType type, bool IsToday);
    void Clear();
    void OnClickME();

private:
    void Refresh();

    RankType RankType_ = RankType::DAILY_RANK;
    std::optional<RANK_DATA> RANK_DATA_;
    bool IsToday_ = false;
    Ref<ui::Sprite> SP_UserPhoto_, Sprite_Flag_;
    Ref<ui::Label> Label_Name_, Label_Prize_, Label_Chip_, Label_Reward_;
    Ref<QvDownLoadTexture> Texture_User_;
};

// The ranking window: the daily ranking by day, the richest players and the hall of fame, with the first three
// apart, the time left of today's ranking and its bonus.
class Panel_Rank : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Rank_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Rank() : Window("profile/panel_rank") {}

    void Show();
    void Hide() override;
    void OnBTN_Daily();
    void OnBTN_Gold();
    void OnBTN_HallOfFame();
    void OnBTN_DayLeft() { moveDay(-1); }
    void OnBTN_DayRight() { moveDay(+1); }
    void OnBTN_Exit() { Hide(); }
    void OnBTN_Help();
    void RefreshDailyRank(const std::string& ShowDate);
    void RefreshGoldRank();
    void RefreshHOFRank() {}
    // The days came while the daily tab had none to show.
    void OnDaysKnown();
    // A tap on one of the first three.
    void OnBTN_RankItem(const RANK_DATA& record);
    bool GetIsToday() const;

    // The more rows.
    void OnBTN_MoreDaily() { askMore(RankType::DAILY_RANK); }
    void OnBTN_MoreGold() { askMore(RankType::GOLD_RANK); }

    // What the countdown shows at that second of the ranking's clock: the time to its next midnight.
    static std::string timeLeftOfDay(int64_t clock);

    RankType shownType() const { return RankType_; }
    const std::string& shownDay() const { return ShowDate_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void update() override;

    void showDaily();
    void OnOff_Tap(int index);
    void moveDay(int step);
    void RefreshRankTop3(int cnt, const std::map<int, RANK_DATA>& list, RankType type);
    void Set_Bonus_Rate();
    void showLastRefresh(int minute);
    void buildList(RankType type);
    // The next page of the list shown, while it holds fewer than a hundred.
    void askMore(RankType type);

    std::array<Ref<RankTop3_Info>, 3> RankTop3_Info_List_{};
    Ref<Panel_HallOfFrame> HallOfFrame_;
    RankType RankType_ = RankType::DAILY_RANK;
    std::string ShowDate_;
    std::string Show_NowDate_;
    int64_t kor_time_ = 0;  // seconds from UTC to the ranking's clock
    int second_ = -1;
};

}  // namespace zelk
