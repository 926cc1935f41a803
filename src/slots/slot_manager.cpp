/*
 * Carries the player from the lobby into the reel machine and back, each way as a request, a reply
 * and a timed routine. The slot information has to come first, because it supplies the addresses.
 * A successful enter reply then stores the credentials and starts the routine that loads the scene
 * and shows the holder panel, which passes them to the machine. On the way back the leave reply
 * updates the balance before the return routine starts.
 */
#include "slots/slot_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "foundation/app_signals.h"
#include "foundation/enums/scene_index.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/asset_bundle_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/navi_manager_manager.h"
#include "net/packet_manager.h"
#include "net/wire/define_val.h"
#include "platform/device.h"
#include "platform/url.h"
#include "slots/panel_slot_selection.h"
#include "slots/protocol/slot_service_client.h"
#include "slots/reel_manager.h"

namespace zelk {
namespace {

constexpr double kDoorSeconds = 0.5;

void hideTouchBlock() {
    if (const Ref<Node> block = scenes().root().find("Panel_TouchBlock")) block->setActive(false);
}

void showError(int result) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL,
                                          tr(STRING_NUMBER::ERROR_OCCURRED) + std::to_string(result));
}

}  // namespace

void SlotManager::awake() {
    Panel_For_DedaRid_ = Panel_For_DovoVor::GetInst();
    // The scene test comes first in the &&, so outside the machine's scene the handler returns
    // false without running the back-button code or its click sound.
    PacketManager::GetInst()->claimBackKey(BackKeyClaim::SlotMachine, *this, [this] {
        return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::INGAME_DOVOVOR && OnBTN_Android_BackButton();
    });
    appSignals().loggedOut.connect(this, &SlotManager::Clear);
}

void SlotManager::Clear() {
    UserIndex_ = 0;
    Password_ = 0;
}

void SlotManager::Receive_NewSlot_Info(const SC_GC_SLOT_INFO_2& info) {
    const GC_SLOT_INFO_DATA_2& entry = info.SlotInfo_[slots::kDedaRidEntry];
    IsUse_ = entry.IsUse_ == 1;
    SlotIndex_ = entry.SlotIndex_;
    DownUrl_ = entry.DownUrl_;
    ProcUrl_ = entry.ProcUrl_;
    RewardType_ = entry.RewardType_;
    // The bundles are downloaded and the service gets the password: only web addresses are taken.
    if (!platform::isWebUrl(DownUrl_) || !platform::isWebUrl(ProcUrl_)) {
        log::warning("The reel machine's addresses are not web addresses: it stays closed");
        IsUse_ = false;
        return;
    }
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    // The version is appended without a separator, so DownUrl_ has to end in a slash itself: an
    // address ending in "slot/" with version 12 becomes one ending in "slot/12/". It must be set
    // before the version check below starts.
    bundles.URL_Bundle_DovoVor = DownUrl_ + std::to_string(DEFINE_VAL::VERSION_CODE) + "/";
    startRoutine(bundles.EM_CheckAssetBundleVersion());
}

void SlotManager::Req_Slot_Enter() {
    SendFunctions::GC_Req_Slot_Enter(Selected_Slot_Index_);
}

void SlotManager::Receive_NewSlot_Enter(const SC_GC_SLOT_ENTER& reply) {
    switch (reply.Result_) {
        case SLOT_ENTER_RESULT::SER_SUCCESS:
            UserIndex_ = reply.UserIndex_;
            Password_ = reply.Password_;
            RewardType_ = reply.RewardType_;
            startRoutine(EM_GoToMachine());
            // Success leaves the touch block up, because EM_GoToMachine removes it after its first
            // wait; the failures break out to the removal below.
            return;
        case SLOT_ENTER_RESULT::SER_FAIELD_CHIP:
            PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::NEED_CHIP));
            break;
        default: showError(static_cast<int>(reply.Result_)); break;
    }
    hideTouchBlock();
}

Routine SlotManager::EM_GoToMachine() {
    const auto popups = PopupManager::GetInst();
    popups->ShadowBlock_Finish();
    NaviManagerManager::GetInst()->ShowBlock();
    co_await seconds(kDoorSeconds);
    hideTouchBlock();
    // From here on the back key goes to the machine, as the handler claimed in awake tests this
    // value.
    UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::INGAME_DOVOVOR;
    popups->ClearAllPopup();
    // The scene is built at the end of the frame, so the machine finds its entry when it starts.
    scenes().load(std::string(kScene));
    SoundManager::Instance().StopBGM();
    // Show hands over the entry at once, so it has to follow the load request with no wait in
    // between.
    Panel_For_DedaRid_->Show();
    co_await seconds(kDoorSeconds);
    NaviManagerManager::GetInst()->MoveToUp();
}

void SlotManager::InitForDovoVorEnter() {
    slots::singletonUser::GetInstance().SetUserInfomation(std::to_string(UserIndex_), std::to_string(Password_),
                                                          UserInfoManager::Instance().UserNick_);
    slots::WebRequest_Test::SetProcUrl(ProcUrl_);
    // The canvas grows to fit a narrower screen, so the whole 16:9 width stays in view without a camera of its own.
}

void SlotManager::GoTo_Lobby() {
    PopupManager::GetInst()->ClearAllPopup();
    SendFunctions::GC_Req_Slot_Leave(Selected_Slot_Index_);
}

// The key is offered first to an open sub panel, then to the reels, and only then raises the
// question about leaving. Each path returns true, so the key counts as used even if the player
// cancels.
bool SlotManager::OnBTN_Android_BackButton() {
    playSound(SOUND_NUMBER::CLICK);
    HideGameObjectManager& panels = HideGameObjectManager::Instance();
    if (panels.IsShowSubPanel_Android_BackButton()) {
        panels.Proc_Android_BackButton();
        return true;
    }
    if (const Ref<ReelManager> reels = ReelManager::GetInst(); reels && reels->ButtonClick_Android_BackButton())
        return true;
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::GOTO_LOBBY_QUESTION),
                                          whileAlive(*this, [this] { GoTo_Lobby(); }));
    return true;
}

void SlotManager::Receive_NewSlot_Leave(const SC_GC_SLOT_LEAVE& reply) {
    if (reply.Result_ != 0) {
        showError(reply.Result_);
        return;
    }
    UserInfoManager& user = UserInfoManager::Instance();
    // CurChips_ is the new total and replaces the old one: with Chip_ at 500, a CHIP reply of 300
    // leaves 300. Another reward type changes neither balance.
    if (reply.RewardType_ == REWARD_TYPE::CHIP_2) user.Chip2_ = reply.CurChips_;
    if (reply.RewardType_ == REWARD_TYPE::CHIP) user.Chip_ = reply.CurChips_;
    // Emitted after the balances are written, so that listeners reading them get the new amount.
    appSignals().moneyChanged.emit();
    if (const Ref<ReelManager> reels = ReelManager::GetInst()) reels->leaving();
    startRoutine(EM_GoToLobby());
}

Routine SlotManager::EM_GoToLobby() {
    NaviManagerManager::GetInst()->ShowBlock();
    co_await seconds(kDoorSeconds);
    NaviManagerManager::GetInst()->GotoLobby();
    co_await seconds(kDoorSeconds);
    Panel_For_DedaRid_->Hide();
}

void Panel_For_DovoVor::Show() {
    showing_ = true;
    platform::device().keepScreenAwake(true);
    SlotManager::Instance().InitForDovoVorEnter();
}

void Panel_For_DovoVor::Hide() {
    showing_ = false;
}

}  // namespace zelk
