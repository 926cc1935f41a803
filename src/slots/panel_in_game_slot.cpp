/*
 * Runs a three-reel slot in gems: the bet buttons set the stake, SpinGo takes it from the user's
 * gems and sends the spin, and the reply sets the reels turning. When all three columns have
 * stopped, ShowResult presents the win or the loss. bSpining_ holds from SpinGo until the result
 * is settled and blocks a second spin and any change of the bet. Auto play is a loop from the
 * result through EM_NextSpin back to SpinGo, and StopAuto clears the flag that keeps it going.
 */
#include "slots/panel_in_game_slot.h"

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/pref_slot_win.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "slots/manager_slot.h"
#include "slots/protocol/in_game_slot_records.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr std::array<float, 3> kColumnDelays{0, 0.5f, 1.0f};
constexpr float kCellPitch = 90;
constexpr Vec3 kWinAt{-20, 100, 0};
// The win's pill rises from the top row to the reels' edge, inside the window: rising 300, it left the window and
// faded behind the table's buttons.
constexpr float kWinRise = 60;
constexpr float kWinSeconds = 1.5f;
constexpr double kWinStep = 0.5;
constexpr double kAfterWin = 2;
constexpr double kAfterLoss = 1;

std::string GetInGameSlotItemName(int type) {
    static constexpr std::array<const char*, 10> kNames{
        "Minislot_seven", "Minislot_bar3",  "Minislot_bar2",    "Minislot_bar1",  "Minislot_bell",
        "Minislot_gem",   "Minislot_spade", "Minislot_diamond", "Minislot_heart", "Minislot_club"};
    // Types count from 1: type 1 gives mini_slots/Minislot_seven, and a type outside 1 to 10 an
    // empty name.
    if (type < 1 || type > 10) return {};
    return std::string("mini_slots/") + kNames[type - 1];
}

// The result points into the manager's record and is null when the manager has none, so
// OnBTN_Bet_Up and SpinGo fetch and check it on each call.
const INGAMESLOT_INFO_DATA* slotInfo() {
    const SC_RST_INGAMESLOT_INFO* info = Manager_Slot::Instance().Get_InGameSlotInfo();
    return info ? &info->SlotInfo_ : nullptr;
}

void refreshLobbyUser() {
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
}

}  // namespace

void Panel_InGameSlot::bind(const ui::Layout& view) {
    for (int c = 0; c < 3; ++c) {
        const ui::Layout column = view.at("SlotLine_" + std::to_string(c));
        std::array<Ref<SlotItem>, 4> cells;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Cell_" + std::to_string(i);
            cells[i] = column.node(name).add<SlotItem>();
            cells[i]->wire(column.find<ui::Sprite>(name), &GetInGameSlotItemName, false, kCellPitch);
        }
        SlotLine_[c] = column.root().add<SlotLine_New>();
        // All three columns report to the same Receive_Finish, which returns as long as any of
        // them is not at STOP, so only the last landing shows the result.
        SlotLine_[c]->wire(cells, column.node("RotationAni_"),
                           [this](const SlotLine_New::Result& result) { Receive_Finish(result); });
    }
    Panel_Effect_ = view.node("Panel_Effect_");
    SP_Spin_ = view.find<ui::Sprite>("SP_Spin_");
    SP_BetType_ = view.find<ui::Sprite>("SP_BetType_");
    Label_BetValue_ = view.find<ui::Label>("Label_BetValue_");
    Label_CurGoodValue_ = view.find<ui::Label>("Label_CurGoodValue_");
    view.onClick("OnBTN_Bet_Up", this, &Panel_InGameSlot::OnBTN_Bet_Up);
    view.onClick("OnBTN_Bet_Down", this, &Panel_InGameSlot::OnBTN_Bet_Down);
    view.onClick("SP_Spin_", this, &Panel_InGameSlot::OnBTN_Spin);
    // One button takes three events: the press starts the hold timer, the release clears it, and
    // the click spins or ends auto play.
    view.onPress("SP_Spin_", this, [this](bool down) { down ? OnBTN_Press() : OnBTN_Release(); });
    view.onClick("OnBTN_Close", this, [this] {
        playSound(SOUND_NUMBER::CLICK);
        Hide();
    });
}

void Panel_InGameSlot::Show() {
    if (!Manager_Slot::Instance().IsUseInGameSlot()) return;
    open();
    // Only the first opening resets the columns and the bet; later ones keep the bet that was
    // chosen.
    if (OpenCount_ == 0) {
        for (const Ref<SlotLine_New>& column : SlotLine_) column->Init();
        Init();
        stopAllRoutines();
    }
    switch (BetType_) {
        case REWARD_TYPE::CHIP: SP_BetType_->setSprite("kit/icon_chip"); break;
        case REWARD_TYPE::GEM: SP_BetType_->setSprite("kit/icon_gem"); break;
        case REWARD_TYPE::CHIP_2: SP_BetType_->setSprite("kit/icon_token"); break;
        default: break;
    }
    Refresh_Chip_Gem();
    ++OpenCount_;
}

void Panel_InGameSlot::Init() {
    BetType_ = slotInfo()->BetType_;
    // The bet starts at 0, which SpinGo refuses, so nothing is staked before the player raises it.
    BetValue_ = 0;
    bSpining_ = false;
    Refresh_Chip_Gem();
    StopAuto();
}

void Panel_InGameSlot::Refresh_Chip_Gem() {
    CurGoodValue_ = BetType_ == REWARD_TYPE::GEM ? UserInfoManager::Instance().Gem_ : 0;
    Refresh();
}

void Panel_InGameSlot::Refresh() {
    Label_BetValue_->setText(ConstFunctions::GetStringWith3Dot(BetValue_));
    Label_CurGoodValue_->setText(ConstFunctions::GetStringWith3Dot(CurGoodValue_));
}

void Panel_InGameSlot::Hide() {
    if (!isOpen()) return;
    StopAuto();
    // Reels that stop turning while hidden would never land: the spin is over for the panel, and its balance is what
    // the server's reply set.
    if (bSpining_) {
        for (const Ref<SlotLine_New>& column : SlotLine_) column->Init();
        bSpining_ = false;
    }
    close();
    SoundManager::Instance().StopEffect();
}

void Panel_InGameSlot::OnBTN_Bet_Up() {
    if (bSpining_) return;
    const INGAMESLOT_INFO_DATA* info = slotInfo();
    // The gems must cover the bet after the raise: with 3 gems and a bet of 3, 3 >= 4 fails and
    // the warning sounds.
    if (info && CurGoodValue_ >= BetValue_ + 1 && BetValue_ < info->MaxBet_) {
        ++BetValue_;
        playSound(SOUND_NUMBER::SLOT_BUTTON);
        Refresh();
        StopAuto();
    } else {
        playSound(SOUND_NUMBER::WARNING);
    }
}

void Panel_InGameSlot::OnBTN_Bet_Down() {
    if (bSpining_ || BetValue_ == 0) return;
    --BetValue_;
    playSound(SOUND_NUMBER::SLOT_BUTTON);
    Refresh();
    StopAuto();
}

void Panel_InGameSlot::SpinGo() {
    if (bSpining_) return;
    if (!isOpen()) {
        StopAuto();
        return;
    }
    const INGAMESLOT_INFO_DATA* info = slotInfo();
    if (!info || info->OnOff_ == 0) {
        Hide();
        return;
    }
    // The bet buttons step through values below MinBet_, so the minimum is enforced only here.
    if (BetValue_ == 0 || CurGoodValue_ < BetValue_ || BetValue_ > info->MaxBet_ || BetValue_ < info->MinBet_) {
        playSound(SOUND_NUMBER::WARNING);
        Refresh();
        StopAuto();
        return;
    }
    bSpining_ = true;
    auto& user = UserInfoManager::Instance();
    // The stake leaves the gems before the reply: with 10 gems and a bet of 3, the panel and the
    // lobby show 7 at once, and takenBet_ holds 3.
    user.Gem_ = CurGoodValue_ - BetValue_;
    takenBet_ = BetValue_;
    CurGoodValue_ = user.Gem_;
    Refresh();
    refreshLobbyUser();
    playSound(SOUND_NUMBER::SLOT_PULL);
    SendFunctions::ETC_Send_InGameSlot_Spin(REWARD_TYPE::GEM, static_cast<int32_t>(BetValue_));
}

void Panel_InGameSlot::OnBTN_Press() {
    // A new press drops the mark of an earlier hold, so a hold whose click never came cannot
    // swallow this tap.
    autoByHold_ = false;
    if (!bAuto_) fAutoPressTime_ = gameClock().realNow();
}

void Panel_InGameSlot::OnBTN_Release() {
    fAutoPressTime_ = 0;
}

void Panel_InGameSlot::OnBTN_Spin() {
    // Lifting the finger that held the button for auto play is not a tap.
    if (std::exchange(autoByHold_, false)) return;
    if (bAuto_) {
        StopAuto();
        return;
    }
    SpinGo();
}

void Panel_InGameSlot::update() {
    // Auto play starts while the button is still down, after more than 1.8 seconds. During a spin
    // the hold waits until bSpining_ is cleared.
    if (fAutoPressTime_ > 0 && !bAuto_ && !bSpining_ && gameClock().realNow() - fAutoPressTime_ > kHoldForAuto) {
        GoAuto();
        // bAuto_ is read back because GoAuto can refuse, and SpinGo inside it can stop auto play;
        // the lifted finger then counts as an ordinary tap.
        autoByHold_ = bAuto_;
    }
}

void Panel_InGameSlot::GoAuto() {
    if (BetValue_ <= 0 || CurGoodValue_ < BetValue_) return;
    SP_Spin_->setSprite("mini_slots/Minislot_auto");
    // Set before SpinGo, whose refusals switch it off again through StopAuto.
    bAuto_ = true;
    SpinGo();
}

void Panel_InGameSlot::StopAuto() {
    SP_Spin_->setSprite("mini_slots/Minislot_spin");
    bAuto_ = false;
}

void Panel_InGameSlot::Receive_SlotSipn(const SC_RST_INGAMESLOT_SPIN& record) {
    if (record.Result_ != 0) {
        // The server took nothing: the bet that the spin took on the client is given back.
        UserInfoManager::Instance().Gem_ += std::exchange(takenBet_, 0);
        Refresh_Chip_Gem();
        bSpining_ = false;
        StopAuto();
        return;
    }
    takenBet_ = 0;
    // The server's balance replaces the client's own sum, even when the panel was closed in the
    // meantime; only the reels are left out then.
    UserInfoManager::Instance().Gem_ = record.CurGem_;
    if (!isOpen()) return;
    playSound(SOUND_NUMBER::SLOT_SPIN);
    const int winIndex = mini_slot::knownWinIndex(record.WinIndex_);
    // The symbols are built here from the win index, so the random source changes the picture and
    // not the prize.
    NumberArray_ = mini_slot::inGameNumberArray(winIndex, gameRandom());
    const SlotLine_New::Result result{
        .rewardType = record.RewardType_, .rewardValue = record.RewardValue_, .winIndex = winIndex};
    for (int c = 0; c < 3; ++c)
        SlotLine_[c]->Do_Spin(result, kColumnDelays[c], mini_slot::reelSymbols(NumberArray_, c));
}

void Panel_InGameSlot::Receive_Finish(const SlotLine_New::Result& result) {
    for (const Ref<SlotLine_New>& column : SlotLine_) {
        if (column->SPIN_STATE_ != SPIN_STATE::STOP) return;
    }
    ShowResult(result);
}

void Panel_InGameSlot::ShowResult(const SlotLine_New::Result& result) {
    if (result.winIndex == mini_slot::kNoResult) {
        bSpining_ = false;
        Refresh();
    } else if (result.rewardValue >= 1 && result.rewardType != REWARD_TYPE{}) {
        Node& effect = Panel_Effect_->createChild("Pref_InGameSlot_Win_");
        effect.setPosition(kWinAt);
        effect.add<Pref_InGameSlot_Win>().ShowStart(result.rewardType, result.rewardValue, kWinRise, kWinSeconds);
        // bSpining_ stays set until EM_WinPopup clears it, so no spin can start in the first half
        // second of the win.
        startRoutine(EM_WinPopup());
    } else {
        Refresh_Chip_Gem();
        bSpining_ = false;
        if (bAuto_) startRoutine(EM_NextSpin(kAfterLoss));
    }
    refreshLobbyUser();
}

Routine Panel_InGameSlot::EM_WinPopup() {
    co_await seconds(kWinStep);
    Refresh_Chip_Gem();
    bSpining_ = false;
    // With the half second above, the next automatic spin comes 0.5 + 2 = 2.5 seconds after the
    // win appears; after a loss it comes after 1 second.
    if (bAuto_) co_await EM_NextSpin(kAfterWin);
}

Routine Panel_InGameSlot::EM_NextSpin(double wait) {
    co_await seconds(wait);
    // SpinGo checks the panel, the limits and the balance once more, as they may have changed
    // during the wait.
    SpinGo();
}

}  // namespace zelk
