#pragma once

#include "games/gostop_engine/gostop_board.h"
#include "games/gostop_engine/gostop_record.h"

// How the engine plays a seat. It looks only at what a player could see.
namespace zelk::auto_play {

struct Pick {
    GOSTOP_DRAW_TYPE type{};
    FlowerCards cards;
    FlowerCards shaken;  // shown before the play, if any
};

// In order of liking: a capture, a bomb, a bonus card, an empty turn, a shake, the first card.
// Nothing for a seat that has nothing left to play.
std::optional<Pick> pickPlay(const GoStop_Record& seat, const GoStop_Board& floor);

GOSTOP_RESULT pickGoOrStop(const GoStop_Record& seat, int otherScore);

}  // namespace zelk::auto_play
