// How the controller reaches its views: the senders of the hand and the popups, the seats, the counters.

#include "foundation/enums/game_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/betting_controls.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/model/const_functions_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/effects_gs.h"
#include "games/gostop/view/in_game_controls_gs.h"
#include "games/gostop/view/panels_gs.h"
#include "games/gostop/view/table_view_gs.h"
#include "lobby/navi_manager_manager.h"

namespace zelk {
namespace {

// The result window's exit: the leave waits a moment on the navigation, which outlives the table, and is sent only if
// the player is still at this game by then.
void Late_LeaveGame() {
    // With no navigation object there is nothing to hang the delay on, so no leave request goes
    // out at all.
    const auto navigation = NaviManagerManager::GetInst();
    if (!navigation) return;
    engine::after(*navigation, 0.5, [] {
        // The game type is read when the half second is over, not when the window closes. A player
        // who has moved to another game in between is therefore not sent back to the lobby. The
        // lambda captures nothing, so it can run after the table is gone.
        if (UserInfoManager::Instance().GAME_TYPE_() == GAME_TYPE::GOSTOP) SendFunctions::GS_GoToLobby();
    });
}

}  // namespace

// Fills in the callbacks through which the popups, the hand, the result window and the buttons
// reach the controller and the server. It follows view_ and its child views without testing them,
// so the view has to be built before this runs. Many of the callbacks keep a bare pointer to this
// controller and look up view_ afresh at each call, so the controller must outlive their use.
void InGameManager_GS::bindSenders() {
    Panel_PopupManager_GS& popups = *view_->InGameUI_GS_->Panel_PopupManager_GS_;
    popups.sender = PopupSender_GS{
        .wait = [this](bool on) { view_->OnOffWaitCircle(on); },
        .goStop = [](GOSTOP_RESULT choice) { SendFunctions::GS_Send_Choose_GoStop(choice); },
        .shake = [](std::span<const FLOWER_CARD> cards) { SendFunctions::GS_Send_Shake(cards); },
        .draw = [](GOSTOP_DRAW_TYPE type,
                   std::span<const FLOWER_CARD> cards) { SendFunctions::GS_Send_DrawCard(type, cards); },
        .kukssang = [](KUKSSANG_TYPE choice) { SendFunctions::GS_Send_Choose_Kukssang(choice); },
        .chongtong =
            [](uint8_t choice) {
                // The popup hands its answer over as a plain number, so its numbering has to agree
                // with the values of the enum.
                SendFunctions::GS_Send_Chontong_Choose(static_cast<GOSTOP_CHONGTONG_CHOOSE>(choice));
            },
        .isMissionCard = [this](const FLOWER_CARD& card) { return isMissionCard(card, play_); },
    };
    HandCard_GS& hand = *view_->PlayerCard_GS_->HandCard_GS_;
    hand.table = HandCard_GS::Table{
        .floor = [this]() -> const TableCard_GS* { return view_->TableCard_GS_.get(); },
        .capturedByMonth =
            [this] {
                // Indexed by the number of the month, with both players' piles added up. Two cards
                // of a month in the own pile and one in the other give 3 at that index.
                std::array<int, toInt(FLOWER_CARD_NUMBER::COUNT)> captured{};
                const auto& own = view_->PlayerCard_GS_->GotCard_.FLOWER_CARD_NUMBER_COUNT();
                const auto& other = view_->AnotherCard_GS_->GotCard_.FLOWER_CARD_NUMBER_COUNT();
                for (std::size_t month = 0; month < captured.size(); ++month)
                    captured[month] = own[month] + other[month];
                return captured;
            },
        .askShake =
            [this](const FLOWER_CARD& chosen, const std::array<FLOWER_CARD, 4>& cards, uint8_t seconds) {
                // The chosen card travels by address, apart from the four cards it is asked about.
                view_->InGameUI_GS_->Panel_PopupManager_GS_->Show(GS_POPUP_TYPE::SHAKE_ASK, seconds, cards, &chosen);
            },
        .send =
            [this](GOSTOP_DRAW_TYPE type, std::span<const FLOWER_CARD> cards) {
                // The flag drops before the draw goes out, so anything that runs inside the send
                // already finds the hand disabled. Unlike enableHand, this leaves the colliders of
                // the cards as they are.
                HandEnabled_ = false;
                SendFunctions::GS_Send_DrawCard(type, cards);
            },
        .wait = [this] { view_->OnOffWaitCircle(true); },
    };
    for (const Ref<SeatInfo_GS>& seat : view_->SeatInfo_) seat->isRobot = &Robot_GS::isJoinPlayer_Robot;
    view_->Panel_GameResult_GS_->onClose = [this] { CloseResult(); };
    view_->Panel_GameResult_GS_->onExit = &Late_LeaveGame;
    view_->Panel_DealerChooseCard_GS_->onPick = [] { SendFunctions::GS_Send_ChooseCardForFirst(); };
    InGameControls_GS& controls = *view_->InGameControls_GS_;
    controls.exit = [this] { OnBTN_Exit(); };
    controls.gameStart = [this] { OnBTN_GameStart(); };
    controls.emoticons = [this] { OnBTN_Emot(); };
    // The qualified name runs the base table's own handler, without virtual dispatch, while the
    // exit control above goes through the unqualified OnBTN_Exit.
    view_->layout().onClick("BTN_Menu", this, [this] { CardTable::OnBTN_Exit(); });
    view_->layout().onClick("BTN_Store", this, [] {
        playSound(SOUND_NUMBER::CLICK);
        PopupManager::GetInst()->ShowStore(true);
    });
    view_->layout().onClick("Button_FreeChip_", this, [] {
        playSound(SOUND_NUMBER::CLICK);
        PopupManager::GetInst()->ShowHideRefill();
    });
    view_->layout().onClick("SeatInfo_GS_0/Sprite_Chat_", this, [this] { OnBTN_Chat_OnOff(0); });
}

// The flag is kept even when there is no view, while the colliders and the seconds are passed on
// only if one exists.
void InGameManager_GS::enableHand(bool enable, uint8_t seconds) {
    HandEnabled_ = enable;
    if (view_) view_->PlayerCard_GS_->Collider_HandCard(enable, seconds);
}

// The pointer is borrowed from the view, which keeps ownership, and is null while there is no
// view.
SideCards_GS* InGameManager_GS::side(bool bMy) const {
    if (!view_) return nullptr;
    if (bMy) return view_->PlayerCard_GS_.get();
    return view_->AnotherCard_GS_.get();
}

// Redraws the counters from the piles and the deck as they stand, so it has to run after cards
// have moved. Index 0 is the other player and 1 the own one, the same sides that GetScreenPos_GS
// gives.
void InGameManager_GS::Set_PeeCount() {
    if (!view_) return;
    InGameUI_GS& hud = *view_->InGameUI_GS_;
    hud.IconPin_Update();
    hud.SetPileCounts(0, view_->AnotherCard_GS_->GotCard_);
    hud.SetPileCounts(1, view_->PlayerCard_GS_->GotCard_);
    hud.SetPeeCount(0, view_->AnotherCard_GS_->Get_PeeCardCount());
    hud.SetPeeCount(1, view_->PlayerCard_GS_->Get_PeeCardCount());
    hud.SetPeePosition(0, view_->AnotherCard_GS_->GotCard_.Get_EndCard(toInt(GS_GOT_TYPE_INDEX::PEE)));
    hud.SetPeePosition(1, view_->PlayerCard_GS_->GotCard_.Get_EndCard(toInt(GS_GOT_TYPE_INDEX::PEE)));
    hud.SetDeckCount(view_->TableCard_GS_->TableCardDeck_GS_->Count());
}

// Ordered by seat index, not by screen side, which is why refreshBak passes the own seat index
// along with it.
std::array<int, 2> InGameManager_GS::scoresBySeat() const {
    return {play_.Game_[0].Score_, play_.Game_[1].Score_};
}

void InGameManager_GS::refreshBak() {
    if (!view_) return;
    view_->InGameUI_GS_->Set_ShowBak(scoresBySeat(), play_.MySeatIndex_, view_->PlayerCard_GS_->GotCard_,
                                     view_->AnotherCard_GS_->GotCard_);
    // The pills ask the HUD for its baks, so they are drawn after Set_ShowBak has been given the
    // new scores and piles.
    showPills();
}

// A seat's pills show what a stop of its own would be multiplied by: its shakes, and the other side's baks.
void InGameManager_GS::showPills() {
    if (!view_) return;
    using enum GOSTOP_MULTIPLY_TYPE;
    const InGameUI_GS& hud = *view_->InGameUI_GS_;
    for (int place = 0; place < 2; ++place) {
        // Place 0 is the other player's seat, so a stop made there would be paid by the own
        // player. Its pills show the own side's baks, and place 1 shows the other side's.
        const bool payerIsOwn = place == 0;
        SeatInfo_GS& seat = *view_->SeatInfo_[place];
        seat.Set_Pills(seat.ShakeCount(), hud.isBak(KWANG_BAK, payerIsOwn), hud.isBak(PEE_BAK, payerIsOwn),
                       hud.isBak(MUNG_BAK, payerIsOwn));
    }
}

void InGameManager_GS::showSeats() {
    if (!view_) return;
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
        // A seat may have no widget, and is then passed over without ending the loop.
        SeatInfo_GS* shown = widget(seat);
        if (!shown) continue;
        // The bubble and badges of the seat, as every card table has them.
        if (placeOf(seat) < static_cast<int>(SeatInfo_.size())) SeatInfo_[placeOf(seat)]->RealSeatIndex_ = seat;
        if (play_.isSeatTaken(seat)) {
            shown->TakeSeat_GS(play_.SeatInfo_[seat]);
            // A reservation outlives a seat shown again, as after a resume or the robot's arrival.
            shown->setOut_Reserved(toInt(play_.Out_Reserved_[seat]));
            // The own seat has two extras: the player's marks, and a separate reservation sprite
            // in the layout. The sprite is set both ways, so a reservation that was taken back
            // hides it again.
            if (play_.isOwnSeat(seat)) {
                shown->SetFire_Mark(UserInfoManager::Instance().Marks_);
                view_->layout()
                    .node("Sprite_OutReserved_")
                    .setActive(play_.Out_Reserved_[seat] == GOSTOP_OUT_RESERVE_TYPE::RESERVE);
            }
        } else {
            shown->LeaveSeat_GS();
        }
    }
}

// Cards and missions

bool InGameManager_GS::isMissionCard(const FLOWER_CARD& card, const PlayManager_GS& play) {
    const auto& mission = play.Mission_;
    const auto type = mission.Data_.Type_;
    // A mission that is not under way marks no card, even if its list is still filled.
    if (mission.Status_ != GOSTOP_MISSION_STATUS::GOING) return false;
    // Only these three types are matched against the list of needed cards.
    if (type != GOSTOP_MISSION_TYPE::PER_ONE_CARD && type != GOSTOP_MISSION_TYPE::COLLECT_RANDOM &&
        type != GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC)
        return false;
    return std::ranges::any_of(mission.Data_.NeedCards_, [&](const FLOWER_CARD& needed) {
        // An identifier of 0 is an unused place in the list. Without this test a card with
        // identifier 0 would match such a place and count as a mission card.
        return needed.Identifier_ != 0 && needed.Identifier_ == card.Identifier_;
    });
}

void InGameManager_GS::Check_MissionCard(const Ref<Node>& card_obj) const {
    // A null node, or one that carries no card view, is skipped.
    const Ref<Card_3D_GS> view = card_obj ? Card_3D_GS::of(*card_obj) : Ref<Card_3D_GS>{};
    // The mark is only switched on here. A card that is not needed keeps whatever mark it has.
    if (view && isMissionCard(view->FLOWER_CARD_, play_)) view->Mission_SetActive(true);
}

// Bonus cards belong to no month, so they count as 0, as does every card while there is no view.
int InGameManager_GS::Check_TableCard(const FLOWER_CARD& card) const {
    if (card.Number_ == FLOWER_CARD_NUMBER::BONUS || !view_) return 0;
    // The table's counts are brought up to date before one is read, so a caller need not do it
    // first.
    view_->TableCard_GS_->Set_FlowerCardNumber_Count();
    return view_->TableCard_GS_->FLOWER_CARD_NUMBER_COUNT()[toInt(card.Number_)];
}

// Counts the cards of the month that lie open: on the table and in both captured piles. With one
// on the table, two in the own pile and one in the other, the result is 4. Cards still in a hand
// are not included.
int InGameManager_GS::Check_Card_TotalCount(const FLOWER_CARD& card) const {
    if (card.Number_ == FLOWER_CARD_NUMBER::BONUS || !view_) return 0;
    const int month = toInt(card.Number_);
    return Check_TableCard(card) + view_->PlayerCard_GS_->GotCard_.FLOWER_CARD_NUMBER_COUNT()[month] +
           view_->AnotherCard_GS_->GotCard_.FLOWER_CARD_NUMBER_COUNT()[month];
}

bool InGameManager_GS::isTurnCardGot_Check(const FLOWER_CARD& draw_card, std::span<const FLOWER_CARD> GotCard) {
    // Month and identifier must both agree, so another card of the same month is not a match. An
    // empty list gives false.
    return std::ranges::any_of(GotCard, [&](const FLOWER_CARD& got) {
        return got.Number_ == draw_card.Number_ && got.Identifier_ == draw_card.Identifier_;
    });
}

}  // namespace zelk
