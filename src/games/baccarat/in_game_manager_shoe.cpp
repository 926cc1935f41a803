// The burn that begins a shoe, the shuffle that a player may ask for, and the scoreboard's data.

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "foundation/enums/card_shape.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/model/baccarat_score.h"
#include "games/baccarat/view/card_maker.h"
#include "games/baccarat/view/in_game_controls.h"
#include "games/baccarat/view/panel_score_board_new.h"
#include "games/baccarat/view/table_geometry.h"
#include "games/common/view/card_animation.h"
#include "widgets/table/timer_button_shuffle.h"

namespace zelk {
namespace {

constexpr Vec3 kBurnCardSpot{0, 0, -2.7f};
constexpr Vec3 kBurnedRowCentre{0, 0, -0.8f};
constexpr Vec3 kBurnedRowStep{0.77f, 0, 0};
constexpr float kBurnMoveSeconds = 0.5f;
constexpr double kBetweenBurned = 0.1;
constexpr double kBurnShowSeconds = 2;

// Slides a card out of the shoe. Empty for a card that has no face.
Ref<Node> burn(const PlayingCard& card, Vec3 from, Vec3 to) {
    const Ref<Node> made =
        CardMaker::GetInst()->CardMake(card.Shape_, card.Number_, CARD_POSITION::PLAYER_1, from, false, false);
    // No node means that nothing slides and no sound is played. burnCards ends on this for the
    // first card, but goes on for the row.
    if (!made) return {};
    playSound(SOUND_NUMBER::CARD_SLIDE1);
    engine::tweenPosition(*made, to, kBurnMoveSeconds, engine::Ease::InOut);
    return made;
}

}  // namespace

// burnCards goes on after this call has returned and takes the card from play_, so BurnCard_ has
// to be stored before it starts.
void InGameManager::Proc_Burning(const SC_BURNNING_INFO& record) {
    play_.BurnCard_ = record.Card_;
    play_.CurCardPos_ = record.CardPos_;
    play_.Dis_CurCardPos_ = 0;
    play_.TABLE_STATE_ = TABLE_STATE::TS_CUTTHEDECK;
    InitTable_BeforeGame();
    // At once, so that the old shoe goes even when betting cuts the burn short.
    play_.ScoreBoard_.Count_ = 0;
    Panel_ScoreBoard_New_->Init();
    startRoutine(burnCards());
}

Routine InGameManager::burnCards() {
    playSound(SOUND_NUMBER::BURN_CARD);
    co_await ShowCurTest(tr(STRING_NUMBER::BUNR_CARD));

    // A burn card without a face ends the burn here, before the card count is touched. Otherwise
    // there is one count for this card and one for each that follows: a burn count of 5 adds 6 in
    // all.
    if (!burn(play_.BurnCard_, kShoeSpot, kBurnCardSpot)) co_return;
    Panel_ScoreBoard_New_->Add_CardCount();
    co_await seconds(kBurnMoveSeconds);

    const int count = burnCount(play_.BurnCard_);
    for (int index = 0; index < count; ++index) {
        // The server does not tell them, and they stay face down.
        const auto number = static_cast<uint8_t>(gameRandom().range(PlayingCard::kAce, PlayingCard::kKing + 1));
        // Centres the row on kBurnedRowCentre: five cards stand at -2 to 2 steps, four at -1.5 to
        // 1.5. The division has to be done in floats, or a row of four would sit half a step off.
        const float fromCentre = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
        const Ref<Node> card =
            burn({toInt(CARD_SHAPE::CLOVER), number}, kShoeSpot, kBurnedRowCentre + fromCentre * kBurnedRowStep);
        if (card) animationOf(card).RotCardTo(ConstValues::CARD_DOWN_ROT_);
        co_await seconds(kBetweenBurned);
        Panel_ScoreBoard_New_->Add_CardCount();
    }
    // The last card is still sliding when this begins; its half second fits well within the wait.
    co_await seconds(kBurnShowSeconds);
    returnCards();
}

void InGameManager::Receive_ScoreBoard(const SC_RST_SCOREBOARD& record) {
    play_.ScoreBoard_ = record.ScoreBoard_;
    // An empty board has no last game to log, but the panel is still brought in line with it.
    if (const auto games = play_.ScoreBoard_.entries(); !games.empty()) {
        QvLogManager::ShowLog(fmt::format("Scoreboard: {} games, the last {} on {}", games.size(),
                                          games.back().WinInfo_, games.back().WinNumber_));
    }
    Panel_ScoreBoard_New_->Sync();
}

void InGameManager::Receive_PossibleShuffle(const SC_BC_POSSIBLE_SHUFFLE& record) {
    InGameControls_->Timer_Button_Shuffle_->Show(record.LeftSec_);
}

void InGameManager::Receive_ShuffleResult(const SC_BC_RESULT_SHUFFLE& record) {
    // Only a successful ST_ALL shuffle empties the scoreboard and resets the card position; any
    // other answer is merely announced.
    if (record.Result_ == RESULT_SHUFFLE_TYPE::RST_SUCCEED && record.ShuffleType_ == SHUFFLE_TYPE::ST_ALL) {
        play_.ScoreBoard_.Count_ = 0;
        play_.CurCardPos_ = 0;
        Panel_ScoreBoard_New_->Sync();
    }
    announceShuffle(record.Result_, record.ShuffleType_);
}

}  // namespace zelk
