#pragma once

#include <vector>

#include "engine/gfx/particles.h"
#include "foundation/scene_singleton.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {

// The small displays and effects on a Baccarat table: scores, bet amounts, marks, naturals and driver buttons.
class ETCInfo : public SceneSingleton<ETCInfo> {
public:
    // For a popup that closes over the table, so that the closing tap does not bet as well. Harmless in other scenes.
    static void ignoreTapsBriefly();
    bool ignoresTaps() const { return bRemove_ || fRemoveTime_ > 0; }

    void Init();

    void OnOffNumber(bool bOn);
    void SetNumber();
    // Only that side's score stays above the dimming: two lit ones would seem to name the two raised cards.
    void spotlightScore(BET_AREA side);

    void OnOffBetAmount(bool bOn) { Root_BetAmount_->setActive(bOn); }
    void SetBetAmount(uint8_t nSuper6);
    void CancelBet(BET_AREA area);
    void ShowFingerHand();
    void FinishFingerHand() { FingerHande_->setActive(false); }

    // `pos` is a seat widget's position; the button stands beside it. fSpeed is the time that the move takes.
    void MoveDriverButton(BET_AREA betarea, Vec3 pos, float fSpeed, bool SizeDown);

    // After a synchronisation: the marks that the open cards have earned, without ceremony.
    void ShowPPBPTie();
    void ShowPP() { stamp(*PP_Mark_); }
    void ShowBP() { stamp(*BP_Mark_); }
    void ShowSuper6() { stamp(*S6_Mark_); }
    void ShowTie(uint8_t Super6);
    void ShowDragonEffect();

    void Play_Natural_9_Effect_NEW_LEFT(int number) { playNatural(*Natural_9_Effect_NEW_LEFT, number); }
    void Play_Natural_9_Effect_NEW_RIGHT(int number) { playNatural(*Natural_9_Effect_NEW_RIGHT, number); }
    void Play_Natural_9_Effect();
    void Stop_Natural_9_Effect();
    // Speed lines and tense music, while a card that decides a nine is opened.
    void Play_CartoonLine_Effect();
    void Stop_CartoonLine_Effect();
    void Stop_CardOpen_Effect() { Card_Effect_->setActive(false); }

    // True while a bet mark shrinks.
    bool bRemove_ = false;
    float fRemoveTime_ = 0;

private:
    void awake() override;
    void update() override;

    void showScores(int player, int banker);
    void placeTieMark(uint8_t super6);
    Node& betMark(BET_AREA area) const { return *betMarks_.at(toInt(area)); }
    static void stamp(Node& mark);
    static void playNatural(Node& effect, int number);

    Ref<Node> Root_Number_;
    std::vector<Ref<Node>> scorePlates_;
    std::vector<Ref<ui::Sprite>> Sprite_Number_;
    Ref<Node> Root_BetAmount_;
    std::vector<Ref<ui::Label>> Label_BetAmount_;
    std::vector<Ref<Node>> betMarks_;
    Ref<Node> FingerHande_;
    Ref<Node> PP_Mark_;
    Ref<Node> BP_Mark_;
    Ref<Node> Tie_Mark_;
    Ref<Node> S6_Mark_;
    std::vector<Ref<Node>> DriverButton_;
    Ref<Node> Cartoon_Line_Effect_;
    Ref<Node> Natural_9_Effect_;
    Ref<Node> Natural_9_Effect_NEW_LEFT;
    Ref<Node> Natural_9_Effect_NEW_RIGHT;
    Ref<Node> Card_Effect_;
    Ref<Node> Dragon_Effect_;
    engine::RoutineHandle naturalTimeout_;
};

}  // namespace zelk
