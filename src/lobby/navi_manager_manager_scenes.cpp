// The ways into the lobby, into a table and back to the start.

#include "engine/anim/animator.h"
#include "events/coupon_manager_etc.h"
#include "events/special_mission_manager.h"
#include "events/user_daily_event_manager.h"
#include "family/family_manager.h"
#include "foundation/app_signals.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/panel_screen_shot.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/model/table_list_manager.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/enter_table.h"
#include "lobby/table_scenes.h"
#include "net/active_table.h"
#include "net/packet_manager.h"
#include "platform/device.h"
#include "purchase/bank/bank_manager.h"
#include "slots/panel_for_dovovor.h"
#include "social/buddy_manager.h"
#include "social/invite_manager.h"
#include "social/mail_info_manager.h"

namespace zelk {
namespace {

constexpr double kLobbySettleSeconds = 0.5;

SCENE_INDEX currentScene() {
    return UserInfoManager::Instance().SCENE_INDEX_;
}

bool isBlackjack(SCENE_INDEX scene) {
    return scene == SCENE_INDEX::INGAME_BLACKJACK || scene == SCENE_INDEX::INGAME_BLACKJACK_SOLO;
}

// When the reply names no open type that is known, the last one stays.
void enterBaccarat(const SC_RST_ENTER_TABLE& reply, TableEntry& entry) {
    entry.Super6_ = reply.Options_[1];
    // Unless MuiltiType_ is 1, TableIndex_ carries the open type itself and not the number of a
    // table. With 1 it names a listed Baccarat table, whose own open type is taken.
    if (reply.MuiltiType_ != 1) {
        entry.CARD_OPEN_TYPE_ = enumBetween(reply.TableIndex_, CARD_OPEN_TYPE::NONE, CARD_OPEN_TYPE::SQUEEZE)
                                    .value_or(entry.CARD_OPEN_TYPE_);
    } else if (const TableDataInfo* table = TableListManager::Instance().FindTable_BC(reply.TableIndex_)) {
        entry.CARD_OPEN_TYPE_ = table->OpenType_;
    }
}

// Overwrites the entry in place, so what a reply does not set remains from the entry before:
// Super6_, for one, changes only with a Baccarat reply.
void keepEntry(const SC_RST_ENTER_TABLE& reply, TableEntry& entry) {
    entry.MinMaxType_ = reply.MinMaxType_;
    entry.TableIndex_ = reply.TableIndex_;
    entry.IsMultiPlay_ = reply.MuiltiType_;
    if (reply.GameType_ == GAME_TYPE::BACCARAT) enterBaccarat(reply, entry);
    if (reply.GameType_ == GAME_TYPE::BLACKJACK_SOLO)
        UserInfoManager::Instance().Set_GAME_TYPE(GAME_TYPE::BLACKJACK_SOLO);
}

}  // namespace

void NaviManagerManager::GotoLobby(std::function<void()> arrived) {
    const SCENE_INDEX scene = currentScene();
    const auto popups = PopupManager::GetInst();
    // This must be read before the load, while the scene being left is still the current one.
    // ShowTitleInLobby() uses it later to recognise a return from a table.
    UserInfoManager::Instance().IsGameScene_ = scene != SCENE_INDEX::INTRO && scene != SCENE_INDEX::LOBBY;
    if (scene == SCENE_INDEX::INGAME_BACCARAT || isBlackjack(scene)) popups->CollectionMissionExtendMenu_Hide();

    // A second call replaces the first. The old routine must end before the new one starts, or
    // both would load the lobby and open the door.
    toLobby_.stop();
    lobbyBehindDoor_ = true;
    onArrival_ = std::move(arrived);
    toLobby_ = startRoutine(EM_GotoLobby());
    if (const auto camera = ifOpen<Panel_ScreenShot>()) camera->Hide();
}

// Holds the door shut until the lobby has loaded, so that a half-built scene is never seen.
Routine NaviManagerManager::EM_GotoLobby() {
    const auto popups = PopupManager::GetInst();
    const bool leavingIntro = currentScene() == SCENE_INDEX::INTRO;
    if (leavingIntro) {
        MoveToDown();
        // Recv_ScreenClosed() sets the speed to 0 once the door is shut, so nothing is loaded in
        // view of the player.
        co_await until([this] { return Anim_ScreenTrans->speed() == 0; });
    }
    Tip_Show();
    popups->ShadowBlock_Finish();
    // Popups raised in the intro are kept for the lobby; those of a table go with it.
    if (!leavingIntro) popups->ClearAllPopup();
    scenes().load("Lobby");

    co_await nextFrame();
    popups->ClearShadow();
    co_await ShowTitleInLobby();
    MoveToUp();
    // What waits for the lobby is not told at a table that an entry answered late opened on the way.
    if (const auto told = std::exchange(onArrival_, {}); told && currentScene() == SCENE_INDEX::LOBBY) told();
}

bool NaviManagerManager::tellOnArrival(std::function<void()> told) {
    if (!toLobby_.running()) return false;
    onArrival_ = std::move(told);
    return true;
}

Routine NaviManagerManager::ShowTitleInLobby() {
    co_await seconds(kLobbySettleSeconds);
    // The scene is checked after the wait because it may have changed during that half second.
    if (currentScene() == SCENE_INDEX::LOBBY && UserInfoManager::Instance().IsGameScene_)
        PopupManager::GetInst()->Show_AllInRefill();
}

void NaviManagerManager::Receive_EnterTable(const SC_RST_ENTER_TABLE& reply) {
    // The hook served a try that has now been answered. Left in place, it would catch a later
    // "already playing" reply.
    onEnterTable_YOU_PLAYING = nullptr;
    const auto game = static_cast<size_t>(reply.GameType_);
    // The game's number is the index into kTableScenes, so one past its end is dropped before the
    // entry is touched.
    if (game >= kTableScenes.size()) return;
    keepEntry(reply, TableEntry_);

    const auto popups = PopupManager::GetInst();
    // Tested before popups, music and scene are touched, so that a player whose table has no scene
    // stays where he is and just gets a notice.
    if (!scenes().has(kTableScenes[game])) {
        popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("NOT_AVAILABLE_YET"));
        MoveToUp();
        return;
    }
    platform::device().keepScreenAwake(true);
    SoundManager::Instance().StopBGM();
    popups->ShadowBlock_Finish();
    popups->ClearAllPopup();
    scenes().load(kTableScenes[game]);
}

void NaviManagerManager::Receive_EnterTable_YOU_PLAYING(const SC_RST_ENTER_TABLE& reply) {
    if (currentScene() != SCENE_INDEX::LOBBY || reply.Result_ != EnterResult::AlreadyPlaying) return;

    // This relies on the order of GAME_TYPE: Badugi has to lie between POKER and HOLDEM.
    const bool pokerFamily = reply.GameType_ >= GAME_TYPE::POKER && reply.GameType_ <= GAME_TYPE::HOLDEM;
    // A copy, because the hook may set the next one.
    if (const auto hook = onEnterTable_YOU_PLAYING; hook && pokerFamily) {
        // The hook takes over entirely: no notice is shown and MoveToUp() is not called, so ending
        // the wait circle is left to it.
        hook(reply);
        return;
    }
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::JOINT_TRY_LATER));
    MoveToUp();
}

void NaviManagerManager::LostConnection() {
    const SCENE_INDEX scene = currentScene();
    const auto popups = PopupManager::GetInst();
    PacketManager::GetInst()->DisConnect();
    FamilyManager::Instance().Clear();
    // Otherwise a running way to the lobby would go on and load it after the connection has gone.
    giveUpWayToLobby();

    // In the intro there is no scene to leave, so the player is asked whether to try again. From
    // elsewhere the Intro scene is loaded.
    if (scene == SCENE_INDEX::INTRO) {
        popups->OnOffWaitCircle(false);
        popups->ClearAllPopup();
        popups->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY),
                             [] { PacketManager::GetInst()->CheckIsPossibleLogin(); });
        return;
    }
    if (const auto reels = Panel_For_DovoVor::GetInst()) reels->Hide();
    popups->ShadowBlock_Finish();
    if (const Ref<ActiveTable> table = openTable(); table && !isBlackjack(scene)) table->ClearInGame();
    popups->ClearAllPopup();
    scenes().load("Intro");
}

// Loads no scene: ShowLogin() lowers the title screen over the present one. Because the scene
// index is set back to INTRO, the next GotoLobby() takes the path with the held door and loads the
// lobby anew.
void NaviManagerManager::LogOut() {
    giveUpWayToLobby();
    PopupManager::GetInst()->ClearAllPopup();
    PacketManager::GetInst()->DisConnect();
    UserInfoManager::Instance().ClearUserInfo();
    // The next login gets a lobby of its own, as the first did.
    UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::INTRO;
    // Through the listener set in install(), this runs forgetAccount() and empties the keepsakes.
    appSignals().loggedOut.emit();
    ShowLogin();
    SoundManager::Instance().StopBGM();
}

// A manager that keeps data of the logged-in account needs a line here, or the next account would
// see it.
void NaviManagerManager::forgetAccount() {
    MailInfoManager::Instance().Clear();
    UserDailyEventManager::Instance().Clear();
    CouponManager_ETC::Instance().Clear();
    SpecialMissionManager::Instance().Clear();
    BuddyManager::Instance().Clear();
    BankManager::Instance().Clear();
    InviteManager::Instance().Clear();
    FamilyManager::Instance().Clear();
}

void NaviManagerManager::giveUpWayToLobby() {
    toLobby_.stop();
    onArrival_ = {};
    lobbyBehindDoor_ = false;
    // A door held at speed 0 would otherwise stay shut, because the routine that was to release it
    // has just been stopped.
    Anim_ScreenTrans->setSpeed(1);
}

}  // namespace zelk
