// Opening the cards, side by side: by their driver, or by the dealer.

#include <algorithm>

#include "games/baccarat/model/baccarat_score.h"
#include "games/baccarat/model/card_phases.h"
#include "games/baccarat/view/table_geometry.h"
#include "practice_server/tables/baccarat/baccarat_table.h"

namespace zelk::practice {
namespace {

using enum TABLE_STATE;

// One step of opening: the cards of one side that are uncovered together, with the table states it
// passes through. The cards and their side are derived from the squeeze state, so they need no
// fields of their own.
struct Stage {
    // Only a third card is dealt in its own stage.
    std::optional<TABLE_STATE> draw;
    TABLE_STATE squeeze;
    TABLE_STATE open;

    std::span<const CARD_POSITION> cards() const { return cardsSqueezedIn(squeeze); }
    BET_AREA side() const { return sideOf(cards().front()); }
};

// The order is the order of play, and stage_ is an index into it.
constexpr std::array<Stage, 4> kStages{{
    {{}, TS_SQUEEZE_PLAYER, TS_OPEN_PLAYER},
    {{}, TS_SQUEEZE_BANKER, TS_OPEN_BANKER},
    {TS_CARD_DRAW_PLAYER_SECOND, TS_SQUEEZE_PLAYER_SECOND, TS_OPEN_PLAYER_SECOND},
    {TS_CARD_DRAW_BANKER_SECOND, TS_SQUEEZE_BANKER_SECOND, TS_OPEN_BANKER_SECOND},
}};

// How long the client takes to show these.
constexpr double kSecondsPerCard = 1.05;
constexpr double kCutCardSeconds = 3;
constexpr double kLiftSeconds = 1.7;
constexpr double kLayDownSeconds = 1.2;

constexpr int kSqueezeSeconds = 15;
constexpr int kRobotPoses = 3;
constexpr double kBetweenPoses = 0.3;

// What a client would report of a card that is this far, from 0 to 1, on its way to being open. In hundredths.
SqueezeVector poseAt(CARD_POSITION position, CARD_OPEN_TYPE openType, float progress) {
    // While squeezing, only the middle number moves with progress. For a robot's three poses it is
    // 23, 6 and -10.
    if (openType == CARD_OPEN_TYPE::SQUEEZE) {
        constexpr int32_t kFullCurl = 15'000;
        constexpr int32_t kStraightAcross = 9'000;
        constexpr float kFoldAtEdge = 40;
        constexpr float kFoldBeforeOpening = -10;
        return {kFullCurl, static_cast<int32_t>(std::lerp(kFoldAtEdge, kFoldBeforeOpening, progress)), kStraightAcross};
    }
    constexpr Vec3 kFullSlide{-0.8f, 0.04f, 0};
    // Progress scales the sideways part alone; the lift is there in full from the first pose.
    const Vec3 spot = (ConstValues::CARD_UP_PLAYER_POS_[slotOf(position)] + kFullSlide * Vec3(progress, 1, 1)) * 100.0f;
    return {static_cast<int32_t>(spot.x), static_cast<int32_t>(spot.y), static_cast<int32_t>(spot.z)};
}

}  // namespace

// One card takes 1.05 seconds, or 4.05 if the cut card comes out before it. Needs a dealt game.
double BaccaratTable::dealingSeconds(std::span<const CARD_POSITION> positions) const {
    const bool cut =
        std::ranges::any_of(positions, [this](CARD_POSITION card) { return toInt(card) == coup_->cutBefore; });
    return static_cast<double>(positions.size()) * kSecondsPerCard + (cut ? kCutCardSeconds : 0);
}

// The current stage's cards that are dealt and still face down. dealCoup marks a dealt card DRAW,
// and opening it ends that.
std::vector<CARD_POSITION> BaccaratTable::closedCards() const {
    std::vector<CARD_POSITION> closed;
    for (const CARD_POSITION position : kStages[stage_].cards()) {
        if (coup_->cards[toInt(position)].Status_ == CARD_STATE::DRAW) closed.push_back(position);
    }
    return closed;
}

int BaccaratTable::opener() const {
    // Nobody opens cards outside the squeeze states, even though the drivers stay chosen.
    return isSqueezeState(state_) ? drivers_[toInt(kStages[stage_].side())] : kNobody;
}

void BaccaratTable::beginStage(size_t stage) {
    if (stage == kStages.size()) return showResult();
    stage_ = stage;
    // Passes over a stage with nothing to uncover, such as a third card that was not dealt. stage_
    // must be set first, because closedCards reads it.
    if (closedCards().empty()) return beginStage(stage + 1);
    // The first four cards were dealt before stage 0, so the first two stages go straight to
    // opening.
    if (!kStages[stage].draw) return offerCards();

    enter(*kStages[stage].draw);
    phase(dealingSeconds(kStages[stage].cards()), [this] { offerCards(); });
}

void BaccaratTable::offerCards() {
    const Stage& stage = kStages[stage_];
    const int driver = drivers_[toInt(stage.side())];
    if (driver == kNobody) return turnCardsOver();

    enter(stage.squeeze, driver, kSqueezeSeconds);
    // The driver has 16.7 seconds in all, the lift included; then the remaining cards are opened
    // for him.
    phase(kLiftSeconds + kSqueezeSeconds, [this] { revealRest(); });
    if (isRobot(driver)) robotSqueezes();
}

// A table that opens by itself stays in its dealing states: only in those does a resuming client show closed cards.
void BaccaratTable::turnCardsOver() {
    const Stage& stage = kStages[stage_];
    const auto cards = stage.cards();
    if (openType_ != CARD_OPEN_TYPE::AUTO) enter(stage.open);
    // Marked before the message goes out, so a sync sent from now on shows them open.
    for (const CARD_POSITION position : cards) coup_->cards[toInt(position)].Status_ = CARD_STATE::OPEN;

    // Two cards are announced in one message under their shared position, a third card under its
    // own.
    const CARD_POSITION both =
        stage.side() == BET_AREA::BA_PLAYER ? CARD_POSITION::PLAYER_1_2 : CARD_POSITION::BANKER_1_2;
    broadcast(SC_RST_CARD_OPEN{.OpenState_ = CARD_STATE::OPEN, .CardIndex_ = cards.size() == 1 ? cards.front() : both});
    phase(static_cast<double>(cards.size()) * kSecondsPerCard, [this] { beginStage(stage_ + 1); });
}

void BaccaratTable::openCard(int seat, const CS_CARD_OPEN& request) {
    // Ignores anybody but the opener, and cards that are already open or belong to another stage.
    if (seat != opener() || std::ranges::count(closedCards(), request.CardIndex_) == 0) return;
    if (request.OpenState_ == CARD_STATE::OPEN) return reveal(request.CardIndex_);
    // A card being handled is only shown to the table; its state in the game stays closed.
    broadcast(SC_RST_CARD_OPEN{.OpenState_ = CARD_STATE::UP,
                               .CardIndex_ = request.CardIndex_,
                               .Position_ = request.Position_,
                               .Rotation_ = request.Rotation_});
}

void BaccaratTable::reveal(CARD_POSITION position) {
    coup_->cards[toInt(position)].Status_ = CARD_STATE::OPEN;
    broadcast(SC_RST_CARD_OPEN{.OpenState_ = CARD_STATE::OPEN, .CardIndex_ = position});
    // The stage ends with its last closed card. Entering the open state also ends the opener's
    // turn.
    if (!closedCards().empty()) return;
    enter(kStages[stage_].open);
    phase(kLayDownSeconds, [this] { beginStage(stage_ + 1); });
}

void BaccaratTable::revealRest() {
    // closedCards returns its own list, so the loop is not disturbed as reveal changes the cards.
    for (const CARD_POSITION position : closedCards()) reveal(position);
}

void BaccaratTable::robotSqueezes() {
    double moment = kLiftSeconds;
    for (const CARD_POSITION position : closedCards()) {
        for (int pose = 1; pose <= kRobotPoses; ++pose) {
            const SC_RST_CARD_OPEN notice{
                .OpenState_ = CARD_STATE::UP,
                .CardIndex_ = position,
                .Position_ = poseAt(position, openType_, static_cast<float>(pose) / kRobotPoses)};
            // The message is captured by value, since it is sent long after this loop has ended.
            later(moment, [this, notice] { broadcast(notice); });
            moment += kBetweenPoses;
        }
        later(moment, [this, position] { reveal(position); });
    }
}

}  // namespace zelk::practice
