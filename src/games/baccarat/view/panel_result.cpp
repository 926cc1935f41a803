/*
 * Plays the closing sequence of a game as one routine: scores, stamps, the amount of each area,
 * then the total. Each step is awaited, so the next starts only when it has ended. Init puts the
 * panel back to its resting look, and makeWayForPayouts later lifts the frame. The positions and
 * scales for both come from the layout's Resting and Risen nodes.
 */
#include "games/baccarat/view/panel_result.h"

#include "engine/anim/tween.h"
#include "foundation/sounds/sound_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/view/table_host.h"
#include "games/common/view/result_amounts.h"

namespace zelk {
namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kStampSeconds = 0.1f;
constexpr float kStampPauseSeconds = 0.5f;
constexpr float kAreaCountSeconds = 0.5f;
constexpr float kTotalCountSeconds = 1;

struct Stamp {
    BET_AREA area;
    std::string_view sprite;
    // The stamp shrinks from this scale to 1.
    float startScale;
};

// Both lists are in the order of showing.
constexpr Stamp kStamps[] = {
    {BET_AREA::BA_PP, "Sprite_PP_", 20},
    {BET_AREA::BA_BP, "Sprite_BP_", 20},
    {BET_AREA::BA_TIE, "Sprite_Tie_", 30},
    {BET_AREA::BA_SUPER6, "Sprite_S6_", 30},
};

constexpr std::pair<BET_AREA, std::string_view> kAmounts[] = {
    {BET_AREA::BA_PP, "Label_PP_Get_"},         {BET_AREA::BA_BP, "Label_BP_Get_"},
    {BET_AREA::BA_TIE, "Label_Tie_Get_"},       {BET_AREA::BA_SUPER6, "Label_S6_Get_"},
    {BET_AREA::BA_PLAYER, "Label_Player_Get_"}, {BET_AREA::BA_BANKER, "Label_Banker_Get_"},
};

// A game that the backed side won or lost by one point gets a voice.
void playVoice(const PlayManager& play, int64_t total) {
    const BET_AREA backed = play.IsBet_PlayerOrBanker();
    // BA_CNT stands for no single side to judge the result by.
    if (backed == BET_AREA::BA_CNT) return;
    const int playerLead = play.Player_Number_ - play.Banker_Number_;
    // Turns the lead to the backed side's view. With Player 7, Banker 6 and a bet on Banker,
    // playerLead is 1 and lead is -1, which gives the angry voice.
    const int lead = backed == BET_AREA::BA_PLAYER ? playerLead : -playerLead;
    if (lead == 1 && total > 0) playSound(SOUND_NUMBER::ACCLAMATION);
    if (lead == -1) playSound(SOUND_NUMBER::MAN_ANGRY2);
}

}  // namespace

void Panel_Result::awake() {
    // The layout must be loaded before Init, which looks up its nodes.
    view_ = ui::Layout::load(node(), "baccarat/panel_result");
    Init();
    node().setActive(false);
}

void Panel_Result::Init() {
    FadingPanel::Init();
    Node& frame = view_.node("Frame");
    // Tweens still running from makeWayForPayouts would otherwise pull the frame and the shade
    // away from the values set below.
    engine::stopTweens(frame);
    engine::stopTweens(view_.node("FeltShade"));
    view_.node("FeltShade").setAlpha(0);
    frame.setPosition(view_.node("Resting").position());
    frame.setScale(view_.node("Resting").scale());
    for (const Stamp& stamp : kStamps) view_.hide(stamp.sprite);
    // Sets each amount to zero, so that the next count starts there and no old win shows during
    // the fade.
    for (const auto& [area, label] : kAmounts) showAmount(*view_.find<ui::Label>(label), 0, false);
    showAmount(*view_.find<ui::Label>("Label_Total_Get_"), 0, false);
}

Routine Panel_Result::Show() {
    const PlayManager& play = openTable<TableHost>()->play();
    view_.show("Super6", play.Super6_ != 0);
    view_.setText("Label_Player_Number_", std::to_string(play.Player_Number_));
    view_.setText("Label_Banker_Number_", std::to_string(play.Banker_Number_));
    // On equal scores neither winner's sign is shown.
    view_.show("PlayerWon", play.Player_Number_ > play.Banker_Number_);
    view_.show("BankerWon", play.Banker_Number_ > play.Player_Number_);
    // The scores are filled in before this, so the panel never fades in with those of the last
    // game.
    co_await fadeIn();

    co_await EM_Stamp();
    for (const auto& [area, label] : kAmounts) {
        // The areas count up one after another, in the order of kAmounts.
        const int64_t amount = play.GetGetChip_Show(play.SeatIndex_, area);
        co_await countUpAmount(view_.find<ui::Label>(label), amount, kAreaCountSeconds);
    }

    const int64_t total = play.GetTotalGetChipShow(play.SeatIndex_);
    if (total > 0) playSound(SOUND_NUMBER::MONEY_COUNT);
    co_await countUpAmount(view_.find<ui::Label>("Label_Total_Get_"), total, kTotalCountSeconds);
    playVoice(play, total);
    if (total > 0) playSound(SOUND_NUMBER::CLAP_HAND);
    // The table may not be an InGameManager or may be gone by now, hence the check.
    if (const auto table = openTable<InGameManager>()) table->SetRvenue();
}

void Panel_Result::makeWayForPayouts() {
    // A panel that is not up has nothing to move.
    if (!node().activeSelf()) return;
    const Node& risen = view_.node("Risen");
    engine::tweenPosition(view_.node("Frame"), risen.position(), kRiseSeconds, Ease::InOut);
    engine::tweenScale(view_.node("Frame"), risen.scale(), kRiseSeconds, Ease::InOut);
    engine::tweenAlpha(view_.node("FeltShade"), 1, kRiseSeconds);
}

Routine Panel_Result::EM_Stamp() {
    const PlayManager& play = openTable<TableHost>()->play();
    for (const Stamp& stamp : kStamps) {
        // An area that paid nothing is passed over without a pause.
        if (play.GetGetChip(play.SeatIndex_, stamp.area) <= 0) continue;
        Node& sprite = view_.node(stamp.sprite);
        sprite.setActive(true);
        sprite.setScale({stamp.startScale, stamp.startScale, 1});
        engine::tweenScale(sprite, Vec3(1), kStampSeconds);
        playSound(SOUND_NUMBER::BOOM);
        // Longer than the shrinking, so each stamp has landed before the next one falls.
        co_await seconds(kStampPauseSeconds);
    }
}

}  // namespace zelk
