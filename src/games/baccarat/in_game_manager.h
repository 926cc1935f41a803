#pragma once

#include <map>

#include "foundation/scene_singleton.h"
#include "games/baccarat/protocol/baccarat_records.h"

namespace zelk {

class BaseCard;
class ETCInfo;
class InGameControls;
class Panel_Ingame_Things;
class Panel_OpenHand;
class Panel_Result;
class Panel_ScoreBoard_New;
class Table;

// The controller of the scene "GameTable".
class InGameManager : public SceneSingleton<InGameManager> {
public:
    void Cancel_BetAmount(BET_AREA area);
    void ClearSameBet();
    void DoubleBet();
    void Swap();
    void BettingFromUI(BET_AREA area, int64_t chips);
    void AniClearSame(bool showclear);
    void ShowFingerHand();
    void StopTimer();
    void OpenCard(int nWhere);
    void OpenUpCard(bool bMyOpen, CARD_STATE card_state, CARD_POSITION card_pos, const SqueezeVector& pos,
                    const SqueezeVector& rot);
    void SetRvenue();
    bool IsSubPanelShowing() const;
    void ShowHideMenu(bool bShow);
    void OnBTN_Chat();
    void OnBTN_Emot();
    void OnBTN_BudyAllowDeny();

    Ref<Table> Table_;
    Ref<ETCInfo> ETCInfo_;
    Ref<InGameControls> InGameControls_;
    Ref<Panel_Ingame_Things> Panel_Ingame_Things_;
    Ref<Panel_OpenHand> Panel_OpenHand_;
    Ref<Panel_Result> Panel_Result_;
    Ref<Panel_ScoreBoard_New> Panel_ScoreBoard_New_;
};

}  // namespace zelk
