// The table scene: building it, and drawing the seats, the bets, the cards, the pots and the turns as the model has
// them.

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/gfx/camera.h"
#include "engine/shell/display.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/betting_controls.h"
#include "games/common/view/particle_pk.h"
#include "games/common/view/poker_stage.h"
#include "games/holdem/in_game_manager_hd.h"
#include "games/holdem/model/odds_calc.h"
#include "games/holdem/view/bet_managers_hd.h"
#include "games/holdem/view/community_card_hd.h"
#include "games/holdem/view/holdem_cards.h"
#include "games/holdem/view/holdem_dialogs.h"
#include "games/holdem/view/in_game_controls_hd.h"
#include "games/holdem/view/in_game_ui_hd.h"
#include "games/holdem/view/ondra_deal.h"
#include "games/holdem/view/player_hd.h"
#include "games/holdem/view/seat_info_hd.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/model/table_list_manager.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

using enum HD_TABLE_STATE;

constexpr float kDealerMove = 0.2f;
constexpr double kReservePause = 0.5;
// The deal: a card to a seat every 0.1 s, a pause after each time round, and the chances a while after the last.
constexpr double kDealStep = 0.1;
constexpr double kAfterDealPass = 0.5;
constexpr double kBeforeDealtRate = 2;
// A street: the dealer knocks, deals a second later, and the hand's name and chances follow once the cards lie.
constexpr double kBeforeKnock = 2.2;
constexpr double kKnockToDeal = 1;
constexpr double kFlopLaid = 2;
constexpr double kTurnLaid = 1;
constexpr double kRiverLaid = 1.5;
constexpr double kRiverOwnReveal = 0.5;
constexpr double kBeforeMissionPrize = 0.5;
constexpr float kNarrowRate = 0.7619048f;
constexpr float kNarrowScreen = 1.34f;
constexpr std::array kRoomMarks{"TableTexture/White_Holdem_Table_Premium", "TableTexture/White_Holdem_Table_pro",
                                "TableTexture/White_Holdem_Table_vip", "TableTexture/White_Holdem_Table_champion"};
constexpr int kFirstMarkedRoom = 2;
// The dealer's gesture as a card leaves the hands; the first is the resting pose.
constexpr std::array kDealerFrames{"holdem/dealer_hands", "holdem/dealer_hands_1", "holdem/dealer_hands_2",
                                   "holdem/dealer_hands_3"};
constexpr int kFlopPasses = 3;
// The table's camera sees a little wider on a screen of 4:3 or so.
constexpr float kWideFieldOfView = 15;
constexpr float kNarrowFieldOfView = 18;
// Where the dealer's hands hold the deck, behind the far rail.
constexpr Vec3 kDealer{0, 0.3f, -2.95f};
constexpr double kHandNameDelay = 0.5;

}  // namespace

// The main pot's label stands midway between the front of the heap, a chip's width before its front row, and the
// board's far edge, its pill only as tall as leaves a margin to either, down to a little more than its words: the
// table's camera draws the table larger on some screens than on others, and the heap nearer to the board on a narrow
// one, where a label kept at one height on the canvas ran over the board's cards. Where even the least pill leaves no
// margin (a screen of 1350 by 1000, whose camera is the wide one and draws the board larger than at 4:3 while the heap
// is drawn as at 4:3), the heap is drawn smaller about its back, which keeps its place before the dealer's hands, until
// its front leaves the least pill its margins. It follows every fitting of the stage, which puts the heap back first.
void InGameManager_HD::placePotLabel() {
    constexpr float kHeapFront = 0.3f + 0.15f;
    constexpr float kHeapBack = 0.04f - 0.15f;
    constexpr float kMargin = 3;
    constexpr float kTallest = 34;
    constexpr float kLeast = 26;
    // The heap is drawn no smaller than this beside where the stage puts it.
    constexpr float kLeastHeap = 0.6f;
    const Ref<Camera> camera = stage_.find<Camera>("TableCamera");
    const Ref<ui::Sprite> label = view_.find<ui::Sprite>("PotInfo_HD_/Pot_0");
    if (!camera || !label || !BetManager_Pot_HD_) return;
    Node& pot = BetManager_Pot_HD_->node();
    const float board = camera->worldToCanvas(stage_.node("BoardFarEdge").worldPosition()).y;
    const float scale = pot.scale().x;
    const Vec3 back = pot.position() + scale * Vec3(0, 0, kHeapBack);
    // Where the heap's front lies on the canvas with the heap drawn `share` as large about its back.
    const auto frontAt = [&](float share) {
        return camera->worldToCanvas(pot.parent()->toWorld(back + share * scale * Vec3(0, 0, kHeapFront - kHeapBack)))
            .y;
    };
    if (frontAt(1) - board < kLeast + 2 * kMargin) {
        float least = kLeastHeap;
        float most = 1;
        for (int step = 0; step < 20; ++step) {
            const float share = (least + most) / 2;
            (frontAt(share) - board < kLeast + 2 * kMargin ? most : least) = share;
        }
        pot.setScale(scale * least);
        pot.setPosition(back - scale * least * Vec3(0, 0, kHeapBack));
    }
    const float heap = camera->worldToCanvas(pot.toWorld(Vec3(0, 0, kHeapFront))).y;
    const float height = std::clamp(heap - board - 2 * kMargin, kLeast, kTallest);
    label->setSize({label->size().x, height});
    Node& pill = label->node();
    Vec3 at = pill.position();
    at.y = pill.parent()->toLocal(Vec3(0, std::min((heap + board) / 2, heap - kMargin - height / 2), 0)).y;
    pill.setPosition(at);
}

// Each place's round bet stands over the amount that its seat shows, wherever the table's camera draws the felt on
// this screen: the table is drawn larger beside the interface on a narrower screen, where bets kept at one place on
// the felt lay beside their amounts, up to a chip's width and more off at 5:4, and over the cards of the middle places.
void InGameManager_HD::placeBetSpots() {
    if (!stage_.has("BetManager_Player_HD/PositionRoot_")) return;
    Node& spots = stage_.node("BetManager_Player_HD/PositionRoot_");
    const Ref<Camera> camera = Camera::forLayer(spots.layer());
    if (!camera) return;
    for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
        const std::string amount = fmt::format("Seat_{}/Bet_", place);
        const Ref<Node> spot = spots.find(fmt::format("Position_{}", place));
        if (!spot || !view_.has(amount)) continue;
        const engine::Ray ray = camera->rayThrough(engine::screenPointOf(view_.node(amount)));
        if (std::abs(ray.direction.y) < 1e-4f) continue;
        const float level = spot->worldPosition().y;
        Vec3 at = spot->parent()->toLocal(ray.at((level - ray.origin.y) / ray.direction.y));
        at.y = spot->position().y;
        spot->setPosition(at);
        // The stacks of the next bets: the manager keeps the spots as they were when it was set up.
        if (BetManager_Player_HD_ && place < std::ssize(BetManager_Player_HD_->PositionList_))
            BetManager_Player_HD_->PositionList_[place] = {at.x, 0, at.z};
    }
}

void InGameManager_HD::awake() {
    stage_ = ui::Layout::load(node().createChild("Stage3D"), "holdem/stage");
    Stage_ = stage_.root().add<PokerStage>();
    Stage_->bind({stage_.find<Camera>("TableCamera"), stage_.find<Camera>("SqueezeCamera")}, kDealer, kWideFieldOfView,
                 kNarrowFieldOfView);
    Stage_->placeWhenNarrow(stage_.find("BetManager_Pot_HD"), stage_.node("PotNarrowAt").position());
    InstanceManager_HD::GetInst()->MakeCard();
    Player_HD_ = stage_.node("Player_HD").add<Player_HD>();
    Player_HD_->bind(
        {.seated = [this] { return play_.MyGetUserInfo() != nullptr; },
         .state = [this] { return play_.HD_TABLE_STATE_; },
         .ownCards =
             [this] {
                 const HD_UserInfo* mine = play_.MyGetUserInfo();
                 return mine ? mine->GameCards_ : std::vector<HD_GAMECARD>{};
             },
         .cardBack =
             [] {
                 return ResourceManager::Instance().GetCardBackTexture(UserInfoManager::Instance().UsingCardBackIndex_);
             },
         .refreshHandNameLater = [this] { Invoke_SetPedigreeText(); },
         .putFoldedCardsOnSeat = [this] { PutCard_MyFoldOpen(); }},
        stage_.node("OpenCardBend_HD").add<OpenCardBend_HD>());
    CommunityCard_HD_ = stage_.node("CommunityCard_HD").add<CommunityCard_HD>();
    view_ = ui::Layout::load(node().createChild("Interface"), "holdem/game_table");
    BetManager_Player_HD_ = stage_.node("BetManager_Player_HD").add<BetManager_Player_HD>();
    BetManager_Player_HD_->bind(stage_.find("BetManager_Player_HD/PositionRoot_"),
                                stage_.find("BetManager_Player_HD/ChipAnimationBase_"), view_.find("ChipAni2D_Root_"));
    BetManager_Pot_HD_ = stage_.node("BetManager_Pot_HD").add<BetManager_Pot_HD>();
    BetManager_Pot_HD_->bind(stage_.find("BetManager_Pot_HD/PositionRoot_"),
                             stage_.find("BetManager_Pot_HD/ChipAnimationBase_"), view_.find("ChipAni2D_Root_"));
    for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
        seats_.at(place) = &view_.node(fmt::format("Seat_{}", place)).add<SeatInfo_HD>();
    }
    SeatInfo_My_ = seats_.at(PlayManager_HD::kOwnPlace);
    SeatInfo_5_ = &view_.node("SeatInfo_5_").add<SeatInfo_HD>();
    // The amounts won rise over the top bar, which the upper places stand close under.
    for (const Ref<SeatInfo_HD>& widget : seats_) widget->riseOver(view_.node("ResultsOver_"));
    SeatInfo_5_->riseOver(view_.node("ResultsOver_"));
    Ondra_Deal_ = &view_.node("Ondra_Deal_")
                       .add<Ondra_Deal>(view_.find<ui::Sprite>("Ondra_Hands_"),
                                        std::vector<std::string>(kDealerFrames.begin(), kDealerFrames.end()));
    for (const Ref<SeatInfo_HD>& widget : seats_) widget->SetDealer(Ondra_Deal_);
    std::array<Ref<Particle_PK>, PlayManager_HD::kSeatCount> pedigree{};
    for (int place = 0; place < PlayManager_HD::kSeatCount; ++place)
        pedigree.at(place) = view_.node(fmt::format("Pedigree_{}", place)).add<Particle_PK>();
    ParticleManager_HD_ = view_.root().add<ParticleManager_HD>();
    ParticleManager_HD_->bind(pedigree, {});
    UI_AnimationManager_HD_ = view_.root().add<UI_AnimationManager_HD>();
    UI_AnimationManager_HD_->bind(view_.find<engine::Animator>("Shield"),
                                  view_.find<ui::Sprite>("Shield/Sprite_Shield_"),
                                  view_.find<ui::Label>("Shield/Caption"));
    play_.SetEffects(this);
    SeatInfo_5_->SetDealer(Ondra_Deal_);
    InGameControls_HD_ = &view_.root().add<InGameControls_HD>();
    InGameControls_HD_->bind(view_);
    InGameUI_HD_ = &view_.root().add<InGameUI_HD>();
    InGameUI_HD_->bind(view_);
    Stage_->fitted = [this] {
        placePotLabel();
        placeBetSpots();
    };
    placePotLabel();
    placeBetSpots();
    Panel_ShowCard_HD_ = &view_.node("ShowCard_").add<Panel_ShowCard_HD>();
    Panel_ShowCard_HD_->bind(view_.at("ShowCard_"));
    bindTableShortcuts(view_, *this, false);
    bindTable(view_);
    SeatInfo_5_->emoticonButtonClicked.connect(this, &CardTable::OnBTN_Emot);
    Panel_BuyInfo_HD_ = &sharedWindow<Panel_BuyInfo_HD>();
    Panel_Blind_HD_ = &sharedWindow<Panel_Blind_HD>();
    Panel_SitOutOption_HD_ = &sharedWindow<Panel_SitOutOption_HD>();
}

void InGameManager_HD::setUpTable() {
    bAspect_16_9_ = engine::display().screen().aspect() > kNarrowScreen;
    GageEffectRate = bAspect_16_9_ ? 1 : kNarrowRate;
    const int roomClass = UserInfoManager::Instance().SelectTableType_;
    view_.show("VIP_Mark_", roomClass >= kFirstMarkedRoom);
    if (roomClass >= kFirstMarkedRoom)
        view_.setSprite("VIP_Mark_",
                        kRoomMarks.at(std::min<size_t>(kRoomMarks.size() - 1, roomClass - kFirstMarkedRoom)));
    InitTable();
    SendFunctions::HD_Send_Req_Sync();
    PlayBMG();
    Reserved_TableChange_HD_ = 0;
    view_.show("Parent_SB_BB_");
}

void InGameManager_HD::InitTable() {
    InGameControls_HD_->Reserved_Out_Icon(play_.Reserved_);
    InGameUI_HD_->Init();
    History_.Init();
    BetManager_Player_HD_->Init_HD();
    BetManager_Pot_HD_->Init_HD();
    CommunityCard_HD_->Init();
    Player_HD_->Init();
    play_.ClearGame();
    play_.InGameFinishedSync_ = false;
    InGameControls_HD_->SavePos(bAspect_16_9_);
    InGameControls_HD_->Init();
    for (const Ref<SeatInfo_HD>& widget : seats_) {
        widget->SetPedigreeText("");
        widget->TimerStop();
        widget->LeaveSeat_HD();
        widget->SetWinRate(false, 0);
    }
    IsWinRateAll_Need = IsWinRateAll_Showed = false;
    Panel_BuyInfo_HD_->Hide();
    Panel_Blind_HD_->Hide();
    Panel_SitOutOption_HD_->Hide();
    Panel_SitOutOption_HD_->Clear();
    play_.TakeRoom(RoomInfoManager::Instance().GetTableInfo_HD(play_.MinMaxType_));
    _SetMinMax();
    _SetTableNumber();
    const TableDataInfo_HD* listed = TableListManager::Instance().FindTable_HD(play_.TableIndex_);
    MaxUserCount_ = listed && listed->Player_ == 6 ? 6 : 9;
    bNoChip_ImBack_AutoBuyin_ = false;
    Chance_Item_Use(false);
    Rvenue_ = 0;
    Old_Chip_ = UserInfoManager::Instance().PHBG_Chip_();
    InGameUI_HD_->SetRvenue(0);
    SetPotMoney(0);
}

void InGameManager_HD::_SetMinMax() {
    view_.setText("LB_SB", ui::format("{0:N0}", play_.SB_));
    view_.setText("LB_BB", ui::format("{0:N0}", play_.BB_));
}

void InGameManager_HD::_SetTableNumber() {
    const bool numbered = play_.IsMultiPlay_ != 0;
    view_.setText("LB_TableNumbers",
                  numbered ? tr("HOLDEM_TABLE_NAME", play_.TableIndex_) : tr("HOLDEM_TABLE_NAME_SOLO"));
}

void InGameManager_HD::SetPotMoney(int64_t value) {
    view_.setText("LB_POT_Money", ui::format("{0:N0}", value));
}

SeatInfo_HD& InGameManager_HD::seatAt(int seat) const {
    return *seats_.at(placeOf(seat));
}

void InGameManager_HD::showOwnFoldedCards(bool shown) {
    IsOn_ShowFoldCard = shown;
    drawOwnCards();
    if (IsWinRateAll_Need) Show_HD_WinRate_All_In(play_.CommunityCard_.empty());
}

bool InGameManager_HD::AvataOnOff() {
    bAvataShow_ = !bAvataShow_;
    for (const Ref<SeatInfo_HD>& widget : seats_) {
        if (widget->node().activeSelf()) widget->ShowAvata(bAvataShow_);
    }
    return bAvataShow_;
}

void InGameManager_HD::throwOwnChips(int64_t amount) {
    const int own = ownSeatIndex();
    if (own < 0) return;
    playChipSound();
    seatAt(own).SetBet(play_.Get_BetChip(own) + amount);
    BetManager_Player_HD_->DrawChip(placeOf(own), amount);
}

// Drawing

void InGameManager_HD::update() {
    if (InGameControls_HD_ && noteChange()) redraw();
}

// Field by field, without building anything: a table at rest costs a walk over nine seats.
bool InGameManager_HD::noteChange() {
    bool changed = !std::exchange(drawn_.valid, true);
    const auto note = [&changed](auto& seen, const auto& now) {
        if (seen == now) return;
        seen = now;
        changed = true;
    };
    note(drawn_.state, play_.HD_TABLE_STATE_);
    note(drawn_.MySeatIndex_, play_.MySeatIndex_);
    note(drawn_.Chip_Pot_, play_.Chip_Pot_);
    note(drawn_.boardCount, play_.CommunityCard_.size());
    note(drawn_.Reserved_, play_.Reserved_);
    note(drawn_.potHeld, potHeld());
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        DrawnSeat& seen = drawn_.seats.at(seat);
        const HD_UserInfo* user = play_.GetSeatTaken(seat) ? play_.GetUserInfo(seat) : nullptr;
        note(seen.taken_, user != nullptr);
        if (!user) continue;
        note(seen.held_, heldAt(seat) != nullptr);
        if (seen.UserID_ != std::string_view(user->SeatInfo_.UserID_)) {
            seen.UserID_ = std::string_view(user->SeatInfo_.UserID_);
            changed = true;
        }
        note(seen.CurChip_, user->Get_CurChip());
        note(seen.Bet_Chip_, user->Bet_Chip_);
        note(seen.PlayState_, user->PlayState_);
        note(seen.SeatState_, user->SeatInfo_.SeatState_);
        note(seen.ShowOption_, user->ShowOption_);
        note(seen.HD_BETTYPE_, user->HD_BETTYPE_);
        note(seen.cardCount_, user->GameCards_.size());
        for (size_t card = 0; card < seen.cards_.size(); ++card)
            note(seen.cards_[card], card < user->GameCards_.size() ? user->GameCards_[card] : HD_GAMECARD{});
    }
    return changed;
}

void InGameManager_HD::redraw() {
    if (!InGameControls_HD_) return;
    UpDateSeatInfo();
    if (!showdownHeld_) {
        drawOwnCards();
        PutCommunity_Card_HD(shownBoard());
    }
    if (!gathering_) {
        for (int slot = 0; slot < DEFINE_VAL::MAX_POT_COUNT; ++slot) InGameUI_HD_->SetPot(slot, play_.Pots_.at(slot));
    }
    SetPotMoney(potHeld() ? heldPot_.bet : play_.Chip_Pot_);
    InGameControls_HD_->Reserved_Out_Icon(play_.Reserved_);
    Set_SeatButton();
}

const InGameManager_HD::Held* InGameManager_HD::heldAt(int seat) const {
    if (!PlayManager_HD::hasSeat(seat)) return nullptr;
    const Held& held = held_.at(seat);
    return gameClock().now() < held.until ? &held : nullptr;
}

bool InGameManager_HD::potHeld() const {
    return gameClock().now() < heldPot_.until;
}

// What the seat shows now stays until the time is up; a seat already held keeps what it showed first.
void InGameManager_HD::holdSeat(int seat, double seconds, bool money) {
    if (!PlayManager_HD::hasSeat(seat) || !InGameControls_HD_) return;
    Held& held = held_.at(seat);
    const double end = gameClock().now() + seconds;
    if (!heldAt(seat)) {
        held = {.bet = seatAt(seat).GetBet(), .betUntil = end};
    } else if (end > held.until) {
        // A bet still flying when the result comes: its chips land, and its label with them.
        held.later = play_.Get_BetChip(seat);
    }
    if (money && !held.money) held.money = drawn_.seats.at(seat).CurChip_;
    held.until = std::max(held.until, end);
}

void InGameManager_HD::holdPot(double seconds) {
    if (!potHeld()) heldPot_ = {.bet = drawn_.Chip_Pot_};
    heldPot_.until = std::max(heldPot_.until, gameClock().now() + seconds);
}

// Every player at its place, with the own seat's marks; a place without a player empties.
void InGameManager_HD::UpDateSeatInfo() {
    const int own = ownSeatIndex();
    Set_MySeatInfo(PlayManager_HD::kOwnPlace, own >= 0);
    std::array<bool, PlayManager_HD::kSeatCount> placed{};
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (!play_.GetSeatTaken(seat) || !play_.GetUserInfo(seat)) continue;
        placed.at(placeOf(seat)) = true;
        drawSeat(seat);
    }
    for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
        if (!placed.at(place) && widgetAt(place).node().activeSelf()) widgetAt(place).LeaveSeat_HD();
    }
}

void InGameManager_HD::Set_MySeatInfo(int ScreenSeatIndex, bool bMy) {
    const Ref<SeatInfo_HD> shown = bMy ? SeatInfo_My_ : SeatInfo_5_;
    if (seats_.at(ScreenSeatIndex) == shown) return;
    seats_.at(ScreenSeatIndex)->LeaveSeat_HD();
    seats_.at(ScreenSeatIndex) = shown;
    SeatInfo_.at(ScreenSeatIndex) = shown;
}

void InGameManager_HD::drawSeat(int seat) {
    HD_UserInfo& user = *play_.GetUserInfo(seat);
    if (seat == ownSeatIndex()) user.Marks_ = UserInfoManager::Instance().Marks_;
    SeatInfo_HD& widget = seatAt(seat);
    if (!widget.node().activeSelf() || !widget.isUserID_Equals(std::string_view(user.SeatInfo_.UserID_))) {
        widget.TakeSeat_HD(user.SeatInfo_);
        widget.ShowAvata(bAvataShow_);
        widget.SampIP_Color(static_cast<uint8_t>(play_.Get_IP_Type(seat)));
        widget.SetFire_Mark(user.Marks_);
    }
    const Held* held = heldAt(seat);
    widget.SetMoney(held && held->money ? *held->money : user.Get_CurChip());
    if (!gathering_)
        widget.SetBet(!held ? user.Bet_Chip_
                            : (gameClock().now() < held->betUntil || !held->later ? held->bet : *held->later));
    widget.set_bAllin(play_.isGamePlay(seat) && user.Get_CurChip() <= 0 && !play_.isDie(seat));
    // An opponent's cards: face down until the hand shows them; none once folded.
    if (seat == ownSeatIndex() || showdownHeld_) return;
    const bool folded = user.PlayState_ == HD_PLAY_STATE::FOLDED || user.HD_BETTYPE_ == HD_BETTYPE::FOLD;
    if (user.CardCount() == 2 && !folded && widget.GameCardCount() != 2 && !deal_.running()) {
        widget.PutCard(user.GameCards_, user.ShowOption_, placeOf(seat));
    } else if ((user.CardCount() != 2 || folded) && widget.GameCardCount() == 2) {
        widget.Card_Clear();
    }
}

// The own cards as the model holds them, when they are not on the table already: after a sync, or gone.
void InGameManager_HD::drawOwnCards() {
    const HD_UserInfo* mine = play_.MyGetUserInfo();
    const bool holds = mine && mine->CardCount() == 2;
    const bool folded = mine && mine->PlayState_ == HD_PLAY_STATE::FOLDED;
    if (!deal_.running()) {
        if (!holds && Player_HD_->GetCardCount() > 0) Player_HD_->PushUsingCard();
        if (holds && Player_HD_->GetCardCount() == 0) {
            if (folded) {
                My_PutCard_Fold(mine->GameCards_);
            } else {
                My_PutCard(mine->GameCards_);
            }
        }
    }
    SetPedigreeText();
}

// The hand's name over the board, while the player holds it and has looked at it. A flop that is known but not yet
// laid names nothing: the badge and the shield wait for the cards on the felt.
void InGameManager_HD::SetPedigreeText() {
    if (boardShown_ < play_.CommunityCard_.size()) return;
    const HD_UserInfo* mine = play_.MyGetUserInfo();
    const bool holds = mine && mine->CardCount() == 2 && (!deal_.running() || cardsDealt_);
    const bool folded = mine && mine->PlayState_ == HD_PLAY_STATE::FOLDED;
    SeatInfo_HD& own = widgetAt(PlayManager_HD::kOwnPlace);
    const bool looked = Player_HD_->isOpen() || folded;
    if (holds && looked && (!folded || own.IsOn_ShowFoldCard) && ownSeatIndex() >= 0) {
        HD_UserInfo& hand = *play_.MyGetUserInfo();
        if (hand.isPedigree(play_.CommunityCard_)) own.SetPedigreeText_HD_NEW(hand.PokerHand_HD_);
        play_.Play_Pedigree_Effect(true, ownSeatIndex(), false);
    } else {
        own.ClearHandBadge();
    }
}

void InGameManager_HD::showHandNames() {
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) showHandName(seat);
}

// Only a hand shown whole, still in, over a board of three cards or more.
void InGameManager_HD::showHandName(int seat) {
    HD_UserInfo* user = play_.GetUserInfo(seat);
    if (!user || seat == ownSeatIndex() || !play_.isGamePlay(seat) || play_.isDie(seat) || user->CardCount() != 2)
        return;
    const bool both =
        user->ShowOption_ == HD_SHOW_CARD_OPTION::SHOW_BOTH || user->ShowOption_ == HD_SHOW_CARD_OPTION::ALLIN_SHOW;
    if (!both || play_.CommunityCard_.size() < 3) return;
    play_.Play_Pedigree_Effect(true, seat, false);
    user->GetPedigreeStr(play_.CommunityCard_);
    seatAt(seat).SetPedigreeText_HD(user->PokerHand_HD_);
}

Routine InGameManager_HD::EM_Receive_ShowCard(int SeatIndex) {
    constexpr double kBeforeName = 0.5;
    co_await seconds(kBeforeName);
    showHandName(SeatIndex);
}

void InGameManager_HD::Invoke_SetPedigreeText() {
    after(kHandNameDelay, [this] {
        SetPedigreeText();
        showHandNames();
    });
}

void InGameManager_HD::PutCard_MyFoldOpen() {
    const HD_UserInfo* mine = play_.MyGetUserInfo();
    if (mine && mine->CardCount() == 2) widgetAt(PlayManager_HD::kOwnPlace).PutCard_MyFoldOpen(mine->GameCards_);
}

void InGameManager_HD::My_PutCard(std::span<const HD_GAMECARD> cards) {
    Player_HD_->PutCard(cards);
}

void InGameManager_HD::My_PutCard_Fold(std::span<const HD_GAMECARD> cards) {
    Player_HD_->PutCard_Fold(cards);
}

Node& InGameManager_HD::PlayerCardMake_HD(HD_GAMECARD card) {
    Node& made = InstanceManager_HD::GetInst()->PopPlayerCard_HD();
    if (CardAnimator_Player_HD* view = made.get<CardAnimator_Player_HD>().get()) {
        view->Init();
        view->ChangeTexture(0, card.Shape_, card.Number_);
    }
    return made;
}

// An own card leaves the dealer's hands for the own hand, which takes it over when it arrives.
// A card to a place: face down to a seat widget, or face up into the player's own hand.
void InGameManager_HD::DrawCard_HD(bool bMySeatOpen, HD_GAMECARD cd, int ScreenSeatIndex) {
    if (ScreenSeatIndex != PlayManager_HD::kOwnPlace || !bMySeatOpen) {
        SeatInfo_HD& widget = widgetAt(ScreenSeatIndex);
        widget.Fold_Cover(false);
        widget.Play_Deal(ScreenSeatIndex);
        playSound(SOUND_NUMBER::HOLDEM_USER_CARD01);
        return;
    }
    Node& made = PlayerCardMake_HD(cd);
    CardAnimator_Player_HD& view = *made.get<CardAnimator_Player_HD>();
    Player_HD_->AddCard(made);
    view.PlayAni_Deal(
        Player_HD::kDealRoot, [this](Node& arrived) { Player_HD_->OnAnimatorCallBack(arrived); }, 1, false);
    Player_HD_->Grid_Gap_Empty_SetActive(true);
}

void InGameManager_HD::clearCards(bool keepPot) {
    if (!Player_HD_) return;
    Player_HD_->PushUsingCard();
    CommunityCard_HD_->PushUsingCard();
    for (const Ref<SeatInfo_HD>& widget : seats_) widget->Card_Clear();
    if (keepPot) {
        // Clearing all of the pool would take the heap's chips and flights with it.
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) BetManager_Player_HD_->PushUsingChip(place);
        return;
    }
    BetManager_Player_HD_->PushUsingChip_All();
    BetManager_Pot_HD_->PushUsingChip_All();
}

void InGameManager_HD::putChips() {
    BetManager_Player_HD_->PushUsingChip_All();
    BetManager_Pot_HD_->PushUsingChip_All();
    int64_t pot = 0;
    for (const int64_t amount : play_.Pots_) pot += std::max<int64_t>(amount, 0);
    BetManager_Pot_HD_->PutChip(pot);
    putBetChips();
}

// Each seat's round bet as a stack at its place, without movement: after a sync, or when the places turn.
void InGameManager_HD::putBetChips() {
    for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) BetManager_Player_HD_->PushUsingChip(place);
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (const HD_UserInfo* user = play_.GetSeatTaken(seat) ? play_.GetUserInfo(seat) : nullptr)
            BetManager_Player_HD_->PutChip(placeOf(seat), user->Bet_Chip_);
    }
}

// Each seat's chips fly into the pots its bet reaches, which grow as they land.
Routine InGameManager_HD::EM_Receive_PotInfo(SC_HD_POT_INFO pots) {
    constexpr double kBeforeGathering = 1.5;
    constexpr float kFlight = 0.5f;
    constexpr double kBeforeLanding = 0.2;
    constexpr double kWhileFlying = 1;
    gathering_ = true;
    co_await seconds(kBeforeGathering);
    // Each seat's chips fly as far as its own bet reaches into each pot that grew.
    const auto entries = pots.pots();
    std::vector<int64_t> growth;
    for (const HD_POT_INFO& pot : entries)
        growth.push_back(pot.PotChip_ > 0 ? saturatingSub(pot.PotChip_, InGameUI_HD_->GetPot(pot.Priority_)) : 0);
    PerHoldemSeat<int64_t> bets{};
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) bets.at(seat) = seatAt(seat).GetBet();
    const PerHoldemSeat<std::vector<PotFlight>> flights = potFlights(bets, growth);
    std::array<std::vector<int64_t>, PlayManager_HD::kSeatCount> shares{};
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        for (const PotFlight& flight : flights.at(seat)) shares.at(seat).push_back(flight.amount);
    }
    bool flown = false;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        const std::vector<int64_t>& entry = shares.at(seat);
        if (entry.empty() || !play_.GetUserInfo(seat)) continue;
        int64_t total = 0;
        for (const int64_t amount : entry) total += amount;
        for (size_t j = 0; j < entry.size(); ++j) {
            BetManager_Player_HD_->MoveChip_2D(BetManager_Pot_HD_->firstSpot(), placeOf(seat),
                                               static_cast<int64_t>(entry.size()), static_cast<int64_t>(j + 1), total,
                                               entry[j], kFlight);
            startRoutine(EM_PotInfo_PutChip(entry[j], kBeforeLanding));
        }
        BetManager_Player_HD_->ChipShadowClear(placeOf(seat));
        flown = true;
    }
    if (flown) {
        co_await seconds(kWhileFlying);
        for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
            if (!shares.at(seat).empty()) BetManager_Player_HD_->PushUsingChip(placeOf(seat));
        }
    }
    for (const HD_POT_INFO& pot : entries) InGameUI_HD_->SetPot(pot.Priority_, pot.PotChip_);
    for (const Ref<SeatInfo_HD>& widget : seats_) widget->SetBet(0);
    gathering_ = false;
    drawn_.valid = false;
}

// A share lands in the pot's heap as its flight arrives.
Routine InGameManager_HD::EM_PotInfo_PutChip(int64_t ChipValue, double fWait) {
    co_await seconds(fWait);
    BetManager_Pot_HD_->DrawChip(ChipValue);
}

// Each winner of the pot in seat order takes his share from the heap, as far as his winnings still reach.
void InGameManager_HD::payOutChips(const HD_POT_INFO& pot, PerHoldemSeat<int64_t>& left) {
    constexpr float kFlight = 0.5f;
    const auto winners = std::ranges::count(pot.Title_, 1);
    const int64_t share = winners > 0 ? saturatingSub(pot.PotChip_, pot.Rake_) / winners : 0;
    int64_t k = 0;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (share < 1 || pot.Title_[seat] != 1 || left.at(seat) < 1) continue;
        BetManager_Pot_HD_->MoveChip_2D(seatAt(seat).node(), winners, ++k, pot.PotChip_, share, kFlight);
        left.at(seat) -= share;
    }
}

void InGameManager_HD::cheer() {
    constexpr int kCheers = 3;
    playSound(SOUND_NUMBER::MADE_YES_1 + gameRandom().range(0, kCheers));
}

void InGameManager_HD::particle(int screenPlace, int number) {
    if (ParticleManager_HD_) ParticleManager_HD_->Play_Pedigree(screenPlace, number);
}

void InGameManager_HD::animation(int number) {
    constexpr int kFirstBadge = static_cast<int>(HandClass::THREE_OF_A_KIND);
    if (UI_AnimationManager_HD_)
        UI_AnimationManager_HD_->Play(number, tr(STRING_NUMBER::WORD_HIGH_CARD + (number + kFirstBadge)));
}

void InGameManager_HD::sound(SOUND_NUMBER id) {
    playSound(id);
}

void InGameManager_HD::stopEffects() {
    if (ParticleManager_HD_) {
        ParticleManager_HD_->StopAll_Pedigree();
        ParticleManager_HD_->StopAll_Ghost();
    }
    if (UI_AnimationManager_HD_) UI_AnimationManager_HD_->StopAll();
}

// The street's cards come onto the board from the dealer's hands; a board that does not lead to this street is laid
// as it stands.
void InGameManager_HD::dealBoard(HD_TABLE_STATE street) {
    boardShown_ = play_.CommunityCard_.size();
    if (Ondra_Deal_) Ondra_Deal_->SetAnim(street == FLOP ? kFlopPasses : 1, Ondra_Deal::DELAY_ANIM);
    if (!CommunityCard_HD_) return;
    const std::vector<HD_GAMECARD>& cards = play_.CommunityCard_;
    const size_t before = street == FLOP ? 0 : street == TURN ? 3 : 4;
    const size_t after = street == FLOP ? 3 : before + 1;
    if (cards.size() != after || static_cast<size_t>(CommunityCard_HD_->GetCardCount()) != before) {
        PutCommunity_Card_HD(cards);
        return;
    }
    if (street == FLOP) CommunityCard_HD_->CommunityCardMake_HD(ConstValues::CARD_HIDE_POS_);
    for (size_t slot = before; slot < after; ++slot) {
        CommunityCard_HD_->AddCard(cards[slot]);
        CommunityCard_HD_->ChangeTexture(static_cast<int>(slot), cards[slot]);
    }
    if (street == FLOP) CommunityCard_HD_->PlayAni_Flop(1, false);
    if (street == TURN) CommunityCard_HD_->PlayAni_Turn(1, false);
    if (street == RIVER) CommunityCard_HD_->PlayAni_River(1, false);
}

void InGameManager_HD::PutCommunity_Card_HD(std::span<const HD_GAMECARD> board) {
    const std::vector<HD_GAMECARD>& shown = CommunityCard_HD_->GetCardList();
    if (std::ranges::equal(shown, board)) return;
    CommunityCard_HD_->PushUsingCard();
    if (board.empty()) return;
    CommunityCard_HD_->CommunityCardMake_HD(ConstValues::CARD_HIDE_POS_);
    for (size_t slot = 0; slot < board.size(); ++slot) {
        CommunityCard_HD_->AddCard(board[slot]);
        CommunityCard_HD_->ChangeTexture(static_cast<int>(slot), board[slot]);
    }
    if (board.size() >= 3) CommunityCard_HD_->PlayAni_Flop(1, true);
    if (board.size() >= 4) CommunityCard_HD_->PlayAni_Turn(1, true);
    if (board.size() == 5) CommunityCard_HD_->PlayAni_River(1, true);
}

void InGameManager_HD::Set_SeatButton() {
    const bool mine = ownSeatIndex() >= 0;
    InGameControls_HD_->SeatButton_All_Down_Empty(!mine);
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        const bool offered = !mine && !play_.GetSeatTaken(seat) && seat < MaxUserCount_;
        InGameControls_HD_->SeatButton_OnOff(placeOf(seat), offered);
    }
    if (MaxUserCount_ == 6 && play_.GetUserCount() >= 6) InGameControls_HD_->SeatButton_All_OnOff(false);
}

void InGameManager_HD::Set_IP_Type() {
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (play_.GetSeatTaken(seat)) seatAt(seat).SampIP_Color(static_cast<uint8_t>(play_.Get_IP_Type(seat)));
    }
}

// The marker moves in front of the dealer's seat, or goes when that seat is empty.
void InGameManager_HD::moveDealer(bool bSync) {
    if (!InGameUI_HD_) return;
    const int dealer = play_.DealerIndex_;
    if (!PlayManager_HD::hasSeat(dealer) || !play_.GetSeatTaken(dealer)) {
        InGameUI_HD_->ShowHide_Zelk(-1, Vec3(0), kDealerMove, false);
        return;
    }
    const int place = placeOf(dealer);
    const Vec3 at = view_.node(fmt::format("Dealers/Dealer_{}", place)).worldPosition();
    InGameUI_HD_->ShowHide_Zelk(place, at, kDealerMove, bSync);
}

void InGameManager_HD::stopTimers() {
    for (const Ref<SeatInfo_HD>& widget : seats_) widget->TimerStop();
}

InGameManager_HD::Announcement InGameManager_HD::announce(HD_BETTYPE action, int64_t left, int64_t added) {
    using enum HD_BETTYPE;
    using W = STRING_NUMBER;
    using S = SOUND_NUMBER;
    if (action == FOLD) return {.word = W::WORD_FOLD, .sound = S::BET_DIE};
    if (left <= 0) {
        if (added > 0) return {.word = W::WORD_ALLIN, .sound = S::BET_ALLIN, .chips = true, .allIn = true};
        if (action == CALL) return {.word = W::WORD_CALL, .sound = S::BET_CALL};
        return {.word = W::WORD_CHECK, .sound = S::BET_CHECK};
    }
    switch (action) {
        case CHECK: return {.word = W::WORD_CHECK, .sound = S::BET_CHECK};
        case BLIND_SB: return {.word = W::WORD_SMALL_BLIND, .chips = true};
        case BLIND_BB: return {.word = W::WORD_BIG_BLIND, .chips = true};
        case BLIND_LSB:
        case BLIND_LBB:
        case BLIND_LSBB: return {.word = W::WORD_MISSED_BLIND, .chips = true};
        case CALL: return {.word = W::WORD_CALL, .sound = S::BET_CALL};
        case BET: return {.word = W::WORD_BET, .chips = true};
        case RAISE: return {.word = W::WORD_RAISE, .chips = true};
        default: return {};
    }
}

void InGameManager_HD::showStatus(int seat, const Announcement& said) {
    if (!play_.GetUserInfo(seat)) return;
    if (said.word) seatAt(seat).SetStatus(static_cast<int>(*said.word));
    if (said.chips) playOneOf(SOUND_NUMBER::PK_CHIP_2, SOUND_NUMBER::PK_CHIP_5);
    if (said.sound) playSound(*said.sound);
}

// Turns

void InGameManager_HD::takeTurn(const SC_HD_CHOOSE_BET& turn) {
    playSound(SOUND_NUMBER::TURN_CHANGE);
    stopTimers();
    const int own = ownSeatIndex();
    if (turn.SeatIndex_ != own) {
        // The ring runs without the seat's last word.
        seatAt(turn.SeatIndex_).SetTimer(turn.SecBet_);
        seatAt(turn.SeatIndex_).SetStatus(kNoWord);
        offerReserve();
        InGameControls_HD_->ShowHide_Actions(false, kActionSlide);
        return;
    }
    startRoutine(answerOwnTurn(InGameControls_HD_->isReserve_Send()));
}

// A choice made ahead answers half a second into the turn; else the actions come up with the turn's timer.
Routine InGameManager_HD::answerOwnTurn(bool afterPause) {
    if (afterPause) co_await seconds(kReservePause);
    if (!InGameControls_HD_->Buttons_Reserve_Event()) {
        InGameControls_HD_->Buttons_Action();
        if (OwnTurn_) {
            SeatInfo_HD& own = seatAt(ownSeatIndex());
            own.SetTimer(OwnTurn_->SecBet_, true, [this](Node& /*ring*/) { TimeStopCallback(); });
            own.SetStatus(kNoWord);
        }
    } else {
        OwnTurn_.reset();
    }
    InGameControls_HD_->reserve().bBet_Reserve_ = false;
    InGameControls_HD_->ShowHide_Reserve(false, kReserveSlide);
}

void InGameManager_HD::offerReserve() {
    const int own = ownSeatIndex();
    const bool offered = own >= 0 && play_.isGamePlay(own) && !play_.isDie(own) && play_.GetCurChip(own) > 0 &&
                         InGameControls_HD_->reserve().bBet_Reserve_;
    if (offered) {
        InGameControls_HD_->Buttons_Reserve();
    } else {
        InGameControls_HD_->ShowHide_Reserve(false, kReserveSlide);
    }
}

// The deal: a card to each seat in the hand from the one after the dealer, twice round.
Routine InGameManager_HD::EM_PocktCard(PerHoldemSeat<uint8_t> dealt) {
    const bool seated = play_.isMy();
    cardsDealt_ = false;
    for (int round = 0; round < 2; ++round) {
        for (int step = 1; step <= PlayManager_HD::kSeatCount; ++step) {
            const int seat = (play_.DealerIndex_ + step) % PlayManager_HD::kSeatCount;
            const HD_UserInfo* user = play_.GetUserInfo(seat);
            if (dealt.at(seat) != 1 || !user) continue;
            const HD_GAMECARD* card = user->GetCard(round);
            const bool own = seat == ownSeatIndex();
            // A hand folded during the deal gets no more cards: it lies down as it is.
            const bool folded = own && play_.isDie(seat) && user->PlayState_ == HD_PLAY_STATE::FOLDED;
            if ((!own || card) && !folded) DrawCard_HD(own, card ? *card : HD_GAMECARD{}, placeOf(seat));
            co_await seconds(kDealStep);
        }
        co_await seconds(kAfterDealPass);
    }
    cardsDealt_ = true;
    drawn_.valid = false;
    if (!seated) co_return;
    co_await seconds(kBeforeDealtRate);
    // A hand looked at while the deal still ran has waited for it to name itself.
    SetPedigreeText();
    SetWinRate();
}

void InGameManager_HD::SetWinRate() {
    if (IsWinRateAll_Need) {
        Show_HD_WinRate_All_In(false);
        return;
    }
    const int own = ownSeatIndex();
    const HD_UserInfo* mine = play_.GetUserInfo(own);
    if (!mine || !InGameControls_HD_) return;
    bool active = false;
    float rate = 0;
    if (mine->PlayState_ != HD_PLAY_STATE::FOLDED && mine->CardCount() >= 2) {
        const std::string hand =
            Get_CardNameForWinRate(mine->GameCards_[0]) + Get_CardNameForWinRate(mine->GameCards_[1]);
        std::string board;
        for (const HD_GAMECARD& card : play_.CommunityCard_) board += Get_CardNameForWinRate(card);
        // Past the deal the chance is against every player still in the hand, and the badge says how many.
        int against = 0;
        for (int seat = 0; seat < PlayManager_HD::kSeatCount && !board.empty(); ++seat)
            if (seat != own && play_.GetUserInfo(seat) && play_.isGamePlay(seat) && !play_.isDie(seat)) ++against;
        if (!board.empty()) against = std::max(against, 1);
        rate = board.empty() ? OddsCalc::GetScore_PocketHand169TYpe(hand)
                             : OddsCalc::GetWinRate_Against_Players(hand, board, against);
        seatAt(own).SetWinRateAgainst(against);
        active = true;
    }
    seatAt(own).SetWinRate(active, rate);
}

Routine InGameManager_HD::EM_FlopCard(SC_HD_FLOPCARD flop) {
    co_await seconds(kBeforeKnock);
    playSound(SOUND_NUMBER::HOLDEM_KNOCK);
    co_await seconds(kKnockToDeal);
    dealBoard(FLOP);
    co_await seconds(kFlopLaid);
    afterStreet(flop);
}

Routine InGameManager_HD::EM_TurnCard(SC_HD_TURNCARD turn) {
    co_await seconds(kBeforeKnock);
    playSound(SOUND_NUMBER::HOLDEM_KNOCK);
    co_await seconds(kKnockToDeal);
    play_.TakeBoard(turn.TurnCards_, TURN);
    dealBoard(TURN);
    co_await seconds(kTurnLaid);
    afterStreet(turn);
}

Routine InGameManager_HD::EM_RiverCard(SC_HD_RIVERCARD river) {
    co_await seconds(kBeforeKnock);
    playSound(SOUND_NUMBER::HOLDEM_KNOCK);
    co_await seconds(kKnockToDeal);
    play_.TakeBoard(river.RiverCards_, RIVER);
    dealBoard(RIVER);
    co_await seconds(kRiverLaid);
    // Still face down, the own cards turn up by themselves for the last street.
    const HD_UserInfo* mine = play_.MyGetUserInfo();
    if (Player_HD_ && mine && mine->PlayState_ != HD_PLAY_STATE::FOLDED && !Player_HD_->isOpen())
        Player_HD_->PlayAni_Deal_Open(true, HD_SHOW_CARD_OPTION::MUCK);
    co_await seconds(kRiverOwnReveal);
    afterStreet(river);
}

void InGameManager_HD::afterStreet(const StreetNotice& street) {
    if (InGameControls_HD_) {
        SetPedigreeText();
        showHandNames();
    }
    startRoutine(EM_Mission_Reward(street.RewardType_, street.RewardValue_));
    SetWinRate();
}

Routine InGameManager_HD::EM_Mission_Reward(REWARD_TYPE type, int64_t value) {
    const int own = ownSeatIndex();
    if (type == REWARD_TYPE::NONE || own < 0 || !play_.isGamePlay(own) || play_.isDie(own)) co_return;
    co_await seconds(kBeforeMissionPrize);
    constexpr int kScale = 2;
    constexpr int kMove = 400;
    if (const auto popups = PopupManager::GetInst())
        popups->ShowReward_Mail(tr(STRING_NUMBER::BONUS_GET_GAME_MISSION), type, value, {}, kScale, kMove);
}

std::span<const HD_GAMECARD> InGameManager_HD::shownBoard() const {
    return std::span(play_.CommunityCard_).first(std::min(boardShown_, play_.CommunityCard_.size()));
}

// After a sync in mid-hand: the turn that runs, the statuses and every card, without movement.
void InGameManager_HD::showSyncGame(const SC_HD_SYNC_DATA_GAME& game) {
    if (!InGameControls_HD_) return;
    InGameUI_HD_->SetSequence(game.GameSeq_);
    moveDealer(true);
    redraw();
    Set_IP_Type();
    putChips();
    const HD_TABLE_STATE state = play_.HD_TABLE_STATE_;
    const int own = ownSeatIndex();
    if (own >= 0 && (state < FLOP || state == RESULT)) InGameUI_HD_->SetRvenue(Rvenue_);
    // During the result the hands lie as they were shown down, without a turn.
    if (state < BLIND || state > RESULT) return;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        const HD_UserInfo* user = play_.GetUserInfo(seat);
        if (!user || !play_.isGamePlay(seat)) continue;
        if (user->PlayState_ == HD_PLAY_STATE::ALL_IN)
            seatAt(seat).SetStatus(static_cast<int>(STRING_NUMBER::WORD_ALLIN));
        if (user->PlayState_ == HD_PLAY_STATE::FOLDED)
            seatAt(seat).SetStatus(static_cast<int>(STRING_NUMBER::WORD_FOLD));
        if (seat != own && user->CardCount() == 2 && user->PlayState_ != HD_PLAY_STATE::FOLDED) {
            HD_UserInfo& shown = *play_.GetUserInfo(seat);
            const bool first = shown.GameCards_[0].isKnown();
            const bool second = shown.GameCards_[1].isKnown();
            if (first && second) {
                shown.ShowOption_ = HD_SHOW_CARD_OPTION::SHOW_BOTH;
            } else if (first) {
                shown.ShowOption_ = HD_SHOW_CARD_OPTION::SHOW_FIRST;
            } else if (second) {
                shown.ShowOption_ = HD_SHOW_CARD_OPTION::SHOW_SECOND;
            }
            seatAt(seat).PutCard(shown.GameCards_, shown.ShowOption_, placeOf(seat));
        }
    }
    const int acting = game.ActionUser_;
    if (state == RESULT || !PlayManager_HD::hasSeat(acting) || !play_.isGamePlay(acting) || game.LeftSec_ == 0) return;
    const HD_PLAY_STATE playing = play_.GetUserInfo(acting)->PlayState_;
    if (playing == HD_PLAY_STATE::BET && acting != own) {
        seatAt(acting).SetTimer(game.LeftSec_);
    } else if (playing == HD_PLAY_STATE::BET) {
        InGameControls_HD_->Buttons_Action();
        seatAt(own).SetTimer(game.LeftSec_, true, [this](Node& /*ring*/) { TimeStopCallback(); });
    } else if (playing == HD_PLAY_STATE::BLIND) {
        if (acting != own) {
            seatAt(acting).SetTimer(game.LeftSec_);
        } else if (Panel_SitOutOption_HD_->bBlind_Auto_) {
            SendFunctions::HD_Send_Blind(BlindChoice::Post, game.BlindType_);
        } else {
            Panel_Blind_HD_->Show(game.LeftSec_, game.BlindType_, game.CallAmount_);
        }
    }
    drawn_.valid = false;
}

void InGameManager_HD::showWinRates() {
    if (!InGameControls_HD_) return;
    // The own figure is against the other hands shown, and the badge says how many.
    const auto rated =
        std::ranges::count_if(WinRates_, [](const std::optional<float>& rate) { return rate.has_value(); });
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (!play_.GetSeatTaken(seat)) continue;
        const std::optional<float>& rate = WinRates_.at(seat);
        if (seat == ownSeatIndex()) seatAt(seat).SetWinRateAgainst(std::max(static_cast<int>(rated) - 1, 1));
        seatAt(seat).SetWinRate(rate.has_value(), rate.value_or(0));
    }
}

}  // namespace zelk
