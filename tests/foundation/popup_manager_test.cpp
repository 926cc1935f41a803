/*
 * Drives the message boxes, the settings window, the wait circle and the passing notices through a
 * whole client that has no server. A test queues work on the PopupManager, touches buttons by node
 * name and looks for text on screen. Callbacks append a word to one list, so its contents show
 * which of them ran and in what order. The fixture's `tap` and `sees` run the world for 0.3 s
 * before they look, so checks move time on too, and the tests with time limits count on that.
 */
#include "foundation/popup/popup_manager.h"

#include <gmock/gmock.h>

#include "foundation/app_signals.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/panel_popup.h"
#include "foundation/setting/panel_setting.h"
#include "foundation/setting_info_manager.h"
#include "foundation/user_info_manager.h"
#include "foundation_fixture.h"
#include "platform/question_dialog.h"
#include "platform/system_dialog.h"

namespace zelk {
namespace {

using testing::ElementsAre;

// The base part is built first, so the foundation already exists when `popups` is fetched.
class Popups : public test::WithFoundation {
protected:
    Popups() {
        SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH);
        appSignals().connectionLost.connect(owner, note("lost"));
    }

    // The returned callback keeps its own copy of the word but only a pointer to the fixture, so
    // it must not run after the test has ended.
    PopupCallBack note(std::string what) {
        return [this, what] { happened.push_back(what); };
    }
    // Hands over all three callbacks whatever the type, so a box that ran the wrong one would
    // leave the wrong word in `happened`.
    void ask(BUTTON_TYPE type, std::string message) {
        popups->AddPopupVOID(type, std::move(message), note("ok"), note("cancel"), note("delete"));
    }
    // Waits before the key but not after it, so a check that follows sees the state the key leaves
    // at once.
    void back() {
        world.run(0.3);
        HideGameObjectManager::Instance().Proc_Android_BackButton();
    }

    engine::Object owner;
    std::vector<std::string> happened;
    Ref<PopupManager> popups = PopupManager::GetInst();
};

// Each touch closes one box and brings up the next: Cancel on "first", Delete on "second", OK on
// "third", which gives the list "cancel", "delete", "ok".
TEST_F(Popups, ComeOneAtATimeAndEachButtonRunsItsOwnCallback) {
    ask(BUTTON_TYPE::OK_CANCEL, "first");
    ask(BUTTON_TYPE::USE_DELETE, "second");
    ask(BUTTON_TYPE::NORMAL, "[FF0000]third");
    EXPECT_TRUE(sees("first"));
    EXPECT_FALSE(sees("second"));
    tap("BTN_Cancel");
    tap("BTN_Delete");
    // The bracketed tag has to be found as plain characters, so a message is not taken for colour
    // markup.
    EXPECT_TRUE(sees("[FF0000]third"));
    EXPECT_FALSE(ui::findVisible("BTN_Cancel"));
    tap("BTN_OK");
    EXPECT_FALSE(popups->IsShowPopup());
    EXPECT_FALSE(sees("third"));
    EXPECT_THAT(happened, ElementsAre("cancel", "delete", "ok"));
}

// What the back key means depends on the type: a NORMAL box answers "ok", an UPDATE box "cancel".
// Only the third press reaches the settings window, though it was opened before both boxes.
TEST_F(Popups, TheBackKeyAnswersTheBoxBeforeItClosesTheWindowBeneath) {
    popups->OnOffSetting(true);
    ask(BUTTON_TYPE::NORMAL, "retry");
    ask(BUTTON_TYPE::UPDATE, "update");
    back();
    back();
    EXPECT_THAT(happened, ElementsAre("ok", "cancel"));
    EXPECT_TRUE(popups->IsShowSubPanel());
    back();
    EXPECT_FALSE(popups->IsShowSubPanel());
    EXPECT_FALSE(HideGameObjectManager::Instance().IsShowSubPanel_Android_BackButton());
}

// The first box's callback changes the queue while that box is still being answered. "dropped" is
// cleared unseen, and "again", queued after the clearing, survives it. The list stays empty
// because clearing runs no callbacks.
TEST_F(Popups, ACallbackMayClearAndQueueAgain) {
    popups->AddPopupVOID(BUTTON_TYPE::NORMAL, "first", [this] {
        popups->ClearAllPopup();
        ask(BUTTON_TYPE::NORMAL, "again");
    });
    ask(BUTTON_TYPE::NORMAL, "dropped");
    tap("BTN_OK");
    EXPECT_TRUE(sees("again"));
    popups->ClearAllPopup();
    EXPECT_FALSE(sees("again"));
    EXPECT_FALSE(sees("dropped"));
    EXPECT_TRUE(happened.empty());
}

// Hiding the panel goes round its buttons. The box must still be answered, here with "cancel", and
// the queue must move on to "second".
TEST_F(Popups, ABoxHiddenDirectlyCountsAsCancelled) {
    ask(BUTTON_TYPE::OK_CANCEL, "first");
    ask(BUTTON_TYPE::NORMAL, "second");
    world.step();
    sharedWindow<Panel_Popup>().Hide();
    EXPECT_TRUE(sees("second"));
    EXPECT_THAT(happened, ElementsAre("cancel"));
}

// The text is 81 lines high. `tap` touches the place where the button is drawn, so the "ok"
// arrives only if that place is on screen and not covered.
TEST_F(Popups, ALongMessageScrollsAndItsButtonStaysOnScreen) {
    ask(BUTTON_TYPE::NORMAL, std::string(80, '\n') + "end");
    tap("BTN_OK");
    EXPECT_THAT(happened, ElementsAre("ok"));
}

// The condition given here is true for good, so only the end of the holder can release the queue.
// That is why the holder sits in an optional that can be emptied halfway.
TEST_F(Popups, WaitWhileTheyAreHeld) {
    std::optional<engine::Object> holder(std::in_place);
    popups->holdPopupsWhile(*holder, [] { return true; });
    ask(BUTTON_TYPE::NORMAL, "held");
    EXPECT_FALSE(sees("held"));
    holder.reset();
    EXPECT_TRUE(sees("held"));
}

TEST_F(Popups, ABoxStaysModalWhenShadowsAreCleared) {
    popups->OnOffSetting(true);
    ask(BUTTON_TYPE::NORMAL, "modal");
    world.run(0.1);
    popups->ClearShadow();
    // This touch lands where the close button is drawn, but the box above takes it, so the
    // settings stay open.
    tap("Panel_Setting_/BTN_Close");
    EXPECT_TRUE(isWindowOpen<Panel_Setting>());
    // A box that is fading away already lets the next touch through.
    tap("BTN_OK");
    EXPECT_EQ(ui::nodeAt(ui::screenPosition(*ui::findVisible("Panel_Setting_/BTN_Close")))->name(), "BTN_Close");
}

// One frame after closing, the window is still fading. Opening it again must make it usable, as
// the switch proves, and must leave one entry in the back key's list, not two.
TEST_F(Popups, AWindowReopensWhileFadingAndLeavesTheStackWhenDeactivated) {
    popups->OnOffSetting(true);
    world.run(0.3);
    popups->OnOffSetting(false);
    world.step();
    popups->OnOffSetting(true);
    tap("Switch_BGM");
    EXPECT_FALSE(SettingInfoManager::Instance().GetBGMEnable());
    EXPECT_EQ(HideGameObjectManager::Instance().entries().size(), 1u);

    // Switching the node off without Hide must still take the window off that list, or the back
    // key would answer to a window nobody sees.
    sharedWindow<Panel_Setting>().node().setActive(false);
    EXPECT_FALSE(isWindowOpen<Panel_Setting>());
    EXPECT_TRUE(HideGameObjectManager::Instance().entries().empty());
}

// The touch on OK is swallowed, so the box stays. The 12 s run is longer than the ten seconds
// after which an ordinary wait counts as lost, yet a circle with its own time of 3 ends without
// "lost".
TEST_F(Popups, TheWaitCircleBlocksAndEndsAfterItsOwnTime) {
    ask(BUTTON_TYPE::NORMAL, "covered");
    popups->OnOffWaitCircle(true, 3);
    tap("BTN_OK");
    EXPECT_TRUE(popups->IsShowPopup());
    world.run(12);
    EXPECT_FALSE(popups->IsShowWaitCircle());
    EXPECT_TRUE(happened.empty());
}

// Only time spent really waiting counts: 6 s, then neither the 20 s under the dialog nor the 20 s
// skipped, then 3.9 s, which makes 9.9. Another 0.2 s passes ten and reports the loss. The last 20
// s show that it is reported once.
TEST_F(Popups, TenSecondsOfWaitingAreALostConnectionButTimeAwayIsNot) {
    popups->OnOffWaitCircle(true);
    world.run(6);
    platform::ask({.text = "Anyone there?"}, [](bool) {});
    world.run(20);
    platform::systemDialogs().takeBackKey();
    gameClock().skipRealTime(20);
    world.run(3.9);
    EXPECT_TRUE(happened.empty());
    world.run(0.2);
    EXPECT_FALSE(popups->IsShowWaitCircle());
    world.run(20);
    EXPECT_THAT(happened, ElementsAre("lost"));
}

// Different kinds show side by side, while a second one of the same kind waits for the first. The
// five `sees` calls take 1.5 s in all, and "+ 5,678" must still be waiting at the end of them.
TEST_F(Popups, RewardsToastsAndTickerLinesTakeTurnsAndCleanUp) {
    popups->ShowReward_Mail("", REWARD_TYPE::GEM, 1'234);
    popups->ShowReward_Mail("", REWARD_TYPE::GEM, 5'678);
    popups->ShowToast("toast");
    popups->Show_Notice_Message("line one");
    popups->Show_Notice_Message("line two");
    EXPECT_TRUE(sees("+ 1,234") && sees("toast") && sees("line one"));
    EXPECT_FALSE(sees("+ 5,678") || sees("line two"));
    world.run(0.6);
    EXPECT_TRUE(sees("+ 5,678"));
    world.run(5);
    EXPECT_TRUE(sees("line two"));
    world.run(10);
    EXPECT_FALSE(ui::findVisible("Ticker_") || ui::findVisible("RewardEffect") || ui::findVisible("FloatingText"));
}

// The labels change in the window that is already open. The touch on BTN_LogOut only brings up a
// question, and the signal is sent when that is answered with OK.
TEST_F(Popups, TheSettingsChangeLanguageInPlaceAndAskBeforeLoggingOut) {
    appSignals().logOutRequested.connect(owner, note("log out"));
    UserInfoManager::Instance().LoginSucceed_ = true;
    UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::LOBBY;
    popups->OnOffSetting(true);
    tap("Tab_Korean");
    EXPECT_TRUE(sees("배경 음악") && sees("버전 4.02"));
    EXPECT_FALSE(ui::findVisible("BTN_ChangePassword"));
    tap("BTN_LogOut");
    EXPECT_TRUE(sees("게스트 계정"));
    EXPECT_TRUE(happened.empty());
    tap("BTN_OK");
    EXPECT_THAT(happened, ElementsAre("log out"));
}

}  // namespace
}  // namespace zelk
