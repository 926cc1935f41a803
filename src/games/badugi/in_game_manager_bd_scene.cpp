// The Badugi table scene: the seven-card table's felt, seats, pot and buttons, with each seat's four cards.

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/camera.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "games/badugi/in_game_manager_bd.h"
#include "games/common/view/betting_controls.h"
#include "games/common/view/card_base_pk.h"
#include "games/common/view/poker_stage.h"
#include "games/common/view/table_widgets_pk.h"
#include "games/poker/view/card_animator_pk.h"
#include "games/poker/view/in_game_controls_pk.h"
#include "games/poker/view/seat_info_pk.h"
#include "lobby/model/room_info_manager.h"
#include "widgets/grids/number_grid_pk.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

using enum BD_TABLE_STATE;
using five_seat::Action;

constexpr float kSlide = 0.7f;
constexpr float kFolded = 0.55f;
constexpr float kDigitCell = 0.11f;
constexpr float kCommaCell = 0.06f;
constexpr float kOpponentCardScale = 0.62f;
constexpr float kOwnCardStep = 0.42f;
constexpr double kResultShown = 4;
constexpr Vec3 kDealer{-0.27f, 0.3f, -3.1f};

bool isBetting(BD_TABLE_STATE state) {
    return state == BETTING_EARLY || state == BETTING_MORNING || state == BETTING_AFTERNOON || state == BETTING_EVENING;
}

}  // namespace

void InGameManager_BD::awake() {
    stage_ = ui::Layout::load(node().createChild("Stage3D"), "poker/stage");
    Stage_ = stage_.root().add<PokerStage>();
    Stage_->bind({stage_.find<Camera>("TableCamera"), stage_.find<Camera>("SqueezeCamera")}, kDealer);
    AnimationBase_ = stage_.find("Stage");
    view_ = ui::Layout::load(node().createChild("Interface"), "poker/game_table");
    // The seven-card table's screen, without its card choice and its hand-class shield, under Badugi's name.
    view_.hide("Label_ChoosePrompt");
    view_.hide("Shield");
    // Badugi's hand ranks and history are not on this table yet.
    view_.hide("BTN_Pedigree");
    view_.hide("BTN_History");
    view_.setText("Label_GameName", tr("GAME_NAME_BADUGI"));
    view_.hide("ChooseTimer");
    for (int place = 0; place < PlayManager_BD::kSeatCount; ++place) {
        seats_.at(place) = view_.node(fmt::format("Seat_{}", place)).add<SeatInfo_PK>();
    }
    NumberGrid_PK& digits = stage_.node("PotNumber/NumberGrid_PK_").add<NumberGrid_PK>();
    digits.cellWidth = kDigitCell;
    digits.cellWidth_2 = kCommaCell;
    PotNumber_ = stage_.node("PotNumber").add<Number_PK>();
    PotNumber_->bind(stage_.find("PotNumber/NumberGrid_PK_"), stage_.find("PotNumber/PrefabsRoot_"),
                     stage_.find("PotNumber/PrefabsRoot_/PrefabsImage_"), {});
    OpenTimer_ = view_.node("OpenTimer").add<OpenTimer_PK>();
    InGameControls_ = view_.root().add<InGameControls_PK>();
    InGameControls_->bind(view_, reserve_, &SendFunctions::BD_Send_Bet);
    bindTableShortcuts(view_, *this, false);
    view_.onClick("BTN_Exit", this, [this] { onBackKey(); });
    bindTable(view_);
}

void InGameManager_BD::setUpTable() {
    play_.ClearGame();
    clearCards();
    InGameControls_->Init();
    const BD_TABLE_INFO* room = RoomInfoManager::Instance().GetTableInfo_BD(play_.MinMaxType_);
    if (!room) {
        log::warning("the Badugi room {} is not in the room list", play_.MinMaxType_);
        SendFunctions::BD_GoToLobby();
        return;
    }
    play_.Ante_ = room->Ante_;
    view_.setText("MinMax_", ConstFunctions::GetChipsString(room->Ante_));
    const bool numbered = play_.IsMultiPlay_ != 0 && play_.TableIndex_ >= 0;
    view_.show("Label_TableNumber", numbered);
    if (numbered) view_.setText("Label_TableNumber", tr("TABLE_NUMBER_PK", play_.TableIndex_));
    Rvenue_ = 0;
    PotNumber_->setNumber(0);
    SendFunctions::BD_Send_Ready();
    PlayBMG();
}

// The exit button and the back key: during the own hand they reserve leaving, or cancel that; else the menu.
void InGameManager_BD::onBackKey() {
    const int own = play_.MySeatIndex_;
    if (play_.Reserved_ != 0 || (play_.isGamePlay(own) && !play_.isDie(own))) {
        playSound(SOUND_NUMBER::CLICK);
        FiveSeatTable::onBackKey();
        return;
    }
    OnBTN_Exit();
}

void InGameManager_BD::update() {
    std::string now = fmt::format("{} {} {} {} {} {}|", static_cast<int>(play_.state()), play_.Chip_Pot_,
                                  play_.Cur_Act_Index_, play_.Reserved_, play_.MySeatIndex_, resultShown_);
    for (int seat = 0; seat < PlayManager_BD::kSeatCount; ++seat) {
        if (!play_.GetSeatTaken(seat)) {
            now += "-|";
            continue;
        }
        const BD_UserInfo& user = play_.GetUserInfo(seat);
        fmt::format_to(std::back_inserter(now), "{} {} {} {} {}:", user.SeatInfo_.UserName_, play_.GetCurChip(seat),
                       static_cast<int>(play_.GetPlayState(seat)), static_cast<int>(play_.GetSeatState(seat)),
                       static_cast<int>(user.GetAction()));
        for (const BD_GAMECARD& card : user.GetCardList())
            fmt::format_to(std::back_inserter(now), "{}.{},", card.Shape_, card.Number_);
        now += '|';
    }
    if (now == drawn_) return;
    drawn_ = std::move(now);
    redraw();
}

void InGameManager_BD::redraw() {
    const BD_TABLE_STATE state = play_.state();
    PotNumber_->setNumber(resultShown_ ? shownPot_ : play_.Chip_Pot_);
    InGameControls_->Reserved_Out_Icon(play_.Reserved_);
    const int own = play_.MySeatIndex_;
    if (state != READY_TIME && OpenTimer_->isRunning()) OpenTimer_->Show(0);
    view_.show("Label_Standby", state > READY_TIME && state != RESULT && !play_.isGamePlay(own));
    for (int seat = 0; seat < PlayManager_BD::kSeatCount; ++seat) {
        SeatInfo& widget = seatWidget(seat);
        const int place = placeOf(seat);
        if (!play_.GetSeatTaken(seat)) {
            if (widget.node().activeSelf()) seats_.at(place)->LeaveSeat_PK();
            view_.hide(fmt::format("Status_{}", place));
            continue;
        }
        showSeat(seat);
        widget.SetPedigreeText("");
        const bool folded = play_.isDie(seat);
        std::optional<STRING_NUMBER> word;
        if (folded) {
            word = STRING_NUMBER::WORD_DIE;
        } else if (play_.isGamePlay(seat) && play_.GetCurChip(seat) <= 0) {
            word = STRING_NUMBER::WORD_ALLIN;
        } else if (isBetting(state) && play_.Cur_Act_Index_ != seat) {
            word = actionWord(play_.GetUserInfo(seat).GetAction());
        }
        widget.node().setAlpha(folded ? kFolded : 1);
        const std::string status = fmt::format("Status_{}", place);
        view_.show(status, word.has_value());
        if (word) view_.setText(status + "/Word", tr(*word));
    }
    for (int place = 0; place < PlayManager_BD::kSeatCount; ++place) {
        const int seat = ConstFunctions::screenPlace(place, kOwnPlace, PlayManager_BD::kSeatCount, own);
        view_.show(fmt::format("Lead_{}", place),
                   play_.ZelkIndex_ == seat && play_.GetSeatTaken(seat) && state >= BETTING_EARLY && state != RESULT);
    }
    drawCards();
    if (!isBetting(state) || play_.Cur_Act_Index_ != own) InGameControls_->ShowHide_Actions(false, kSlide);
}

Ref<Node> InGameManager_BD::makeCard(int place, const BD_GAMECARD& card, bool faceUp) {
    const bool own = place == kOwnPlace;
    const int seat = ConstFunctions::screenPlace(place, kOwnPlace, PlayManager_BD::kSeatCount, play_.MySeatIndex_);
    constexpr PlayingCard kFaceDown{PlayingCard::kHidden, PlayingCard::kHidden};
    const PlayingCard shown = faceUp && card.isKnown() ? PlayingCard(card) : kFaceDown;
    ResourceManager& art = ResourceManager::Instance();
    Texture face =
        own ? art.GetCardTexture(shown.Shape_, shown.Number_) : art.GetCardTexture_PK(shown.Shape_, shown.Number_);
    if (!face) face = own ? art.GetCardTexture(1, 1) : art.GetCardTexture_PK(1, 1);
    if (!face) return {};
    Node& object = own ? InstanceManager_PK::GetInst()->PopPlayerCard_PK()
                       : InstanceManager_PK::GetInst()->PopAnotherCard_PK(play_.Get_UsingCardBackIndex(seat));
    if (!own) object.setScale(kOpponentCardScale);
    CardBase_PK& paper = *object.getInChildren<CardBase_PK>();
    paper.Card_Shape_ = static_cast<CARD_SHAPE>(shown.Shape_);
    paper.Card_Number_ = shown.Number_;
    paper.ChangeTexture(face);
    object.setParent(*AnimationBase_);
    object.get<CardAnimator_PK>()->Init();
    return object;
}

// Each seat in the hand holds its four cards before it: the own face up, the others' face down until the showdown.
void InGameManager_BD::drawCards() {
    clearCards();
    for (int seat = 0; seat < PlayManager_BD::kSeatCount; ++seat) {
        if (!play_.GetSeatTaken(seat)) continue;
        const int place = placeOf(seat);
        const bool own = play_.isOwnSeat(seat);
        const auto& cards = resultShown_ ? shownHands_.at(seat) : play_.GetUserInfo(seat).GetCardList();
        const int count = static_cast<int>(cards.size());
        for (int index = 0; index < count; ++index) {
            const Ref<Node> card = makeCard(place, cards.at(index), own || resultShown_);
            if (!card) continue;
            Vec3 at = GetCardAniPos_PK(place, index, count);
            // The own hand lies in a row, centred before the own seat.
            if (place == kOwnPlace) at.x -= kOwnCardStep * (static_cast<float>(index) - (count - 1) / 2.0f);
            card->get<CardAnimator_PK>()->PlayAniPutCard(at, place, index, {}, 1, true, own || resultShown_);
            cards_.at(place).push_back(card);
        }
    }
}

void InGameManager_BD::clearCards() {
    for (int place = 0; place < PlayManager_BD::kSeatCount; ++place) {
        for (const Ref<Node>& card : cards_.at(place)) {
            if (place == kOwnPlace) {
                InstanceManager_PK::GetInst()->PushPlayerCard_PK(card);
            } else {
                InstanceManager_PK::GetInst()->PushAnotherCard_PK(card);
            }
        }
        cards_.at(place).clear();
    }
}

void InGameManager_BD::showSync(const SC_BD_SYNC_DATA& sync) {
    InGameControls_->Init();
    stopSeatTimers();
    drawn_.clear();
    if (sync.TableState_ == READY_TIME) showCountdown(sync.BetLeftTime_);
    const int acting = sync.Cur_Act_Index_;
    const int own = play_.MySeatIndex_;
    if (acting == own && play_.GetSeatTaken(own) && sync.BetLeftTime_ != 0 &&
        play_.GetPlayState(own) == BD_PLAY_STATE::BET)
        InGameControls_->Buttons_Action(sync.Bet_Amount_, true, play_.GetCurChip(own));
}

void InGameManager_BD::showCountdown(int seconds) {
    drawn_.clear();
    OpenTimer_->Show(static_cast<float>(seconds));
}

void InGameManager_BD::takeTurn(const SC_BD_CHOOSE_BET& turn) {
    const int own = play_.MySeatIndex_;
    if (!play_.isOwnSeat(turn.SeatIndex_)) return InGameControls_->ShowHide_Actions(false, kSlide);
    const int64_t call = five_seat::priceOf(turn.Bet_Amount_, Action::CALL);
    if (reserve_.isReserve_Send(call, play_.GetCurChip(own))) return answerOwnTurn(turn.Bet_Amount_);
    InGameControls_->Buttons_Action(turn.Bet_Amount_, false, play_.GetCurChip(own));
}

void InGameManager_BD::showResult(const SC_BD_GAME_RESULT& result) {
    stopSeatTimers();
    InGameControls_->ShowHide_Actions(false, kSlide);
    InGameControls_->ShowHide_Reserve(false, kSlide);
    resultShown_ = true;
    ++ResultsShown_;
    shownPot_ = play_.Chip_Pot_;
    for (int seat = 0; seat < PlayManager_BD::kSeatCount; ++seat) {
        shownHands_.at(seat) = play_.GetUserInfo(seat).GetCardList();
        if (play_.isGamePlay(seat))
            seats_.at(placeOf(seat))->SetResultChipText(result.BetChip_[seat], result.GetChip_[seat]);
    }
    drawn_.clear();
    startRoutine([](InGameManager_BD& table) -> Routine {
        co_await engine::seconds(kResultShown);
        table.resultShown_ = false;
        table.play_.InitAfterGame();
        table.drawn_.clear();
        SendFunctions::BD_Send_FinishAni(RESULT);
    }(*this));
}

}  // namespace zelk
