#pragma once

#include <array>
#include <vector>

#include "foundation/strings/string_number.h"
#include "foundation/window.h"
#include "minigames/protocol/ladder_records.h"

namespace zelk {

class LadderMake;

// The ladder game: five tops with their prices and factors, a random board from the chosen one, the server's five
// rewards under the bottoms so that the path ends on the one won, and the fever and countdown games that may follow.
class Panel_Ladder : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Ladder_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr std::array<int32_t, 5> Bet_TBL_{1, 2, 5, 10, 20};
    static constexpr std::array<int32_t, 5> Fever_TBL_{1, 2, 5, 10, 20};

    Panel_Ladder() : Window("minigames/panel_ladder") {}

    void Show();
    void Hide() override;
    void OnBTN_Close();
    void OnBTN_Start();
    void OnBTN_Skip();
    void OnBTN_Explain();
    void OnBTN_Number(int k);
    Routine ContinueGame();
    void GameStart();
    void OnLadder_Use(const SC_RST_LADDER_USE& reply);

    void Bet();
    void ButtonColor(int index);
    void FeverCount();
    void FeverCountReset();
    void ZelkPoint();
    void Refresh_SkipBTN();
    void TagetReward_Clear();
    bool isUsePoint(int index);
    void SetTagetReward(const std::array<REWARD_INFO, 5>& Rewards, int WinIndex, int Taget);
    bool isPro_Rndom_TBL(int nRate);

    Ref<LadderMake> LadderMake_;
    bool bPlay_ = false;
    int32_t BetIndex_ = 0;
    int32_t Seletc_Number_ = -1;
    int32_t FeverLeft_Old_ = 0;
    SC_RST_LADDER_USE SC_RST_LADDER_USE_{};
    std::vector<int32_t> RandomTBL_;
    int32_t Rate_ = 0;

private:
    void bind(const ui::Layout& view) override;
    void onBackKey() override { Hide(); }

    int64_t balance() const;
    void setBalance(int64_t left);
    void notEnough() const;
    void banner(STRING_NUMBER text, std::string_view clip);
    void clearBoard();
    void markFeverEntry(int column);
    Routine waitForPath();
    Routine EM_LadderMake(LADDER_GAME_DATA game, bool bFeverGame);
    Routine EM_FeverEntry_LadderMake(LADDER_GAME_DATA game);
    Routine EM_FeverCount();
    Routine EM_Normal();
    Routine EM_Fever(bool sudden);
    Routine EM_KeepOpen();
    void Reward(uint8_t Reward_To_Where, REWARD_TYPE RewardType, int64_t RewardValue, bool bFeverGame);
    void rewardOf(const LADDER_GAME_DATA& game, bool fever);
    // A reply that ends the play without the window: back to idle.
    void playRefused();

    RoutineHandle sequence_;
};

}  // namespace zelk
