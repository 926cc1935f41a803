/*
 * Fills the special event popup and keeps it current while it is open. Show() opens the window and
 * hangs a callback on SP_EventManager that runs Refresh() on a change, and Hide() takes it off
 * again. Refresh() rewrites the labels and ends by choosing between the banner and the loading
 * text. The blinking hand runs apart from this, on a timer in update().
 */
#include "events/panel_sp_event.h"

#include "engine/core/clock.h"
#include "events/sp_event_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "net/web/qv_download_texture.h"
#include "platform/url.h"
#include "social/invite_manager.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr float kHandShown = 0.5f;
constexpr float kHandHidden = 0.3f;

}  // namespace

void Panel_SP_Event::bind(const ui::Layout& view) {
    QvDownLoadTexture_ = view.find("QvDownLoadTexture_")->getOrAdd<QvDownLoadTexture>();
    Label_Loading_ = view.find<ui::Label>("Label_Loading_");
    Label_MyInviteCode_ = view.find<ui::Label>("Label_MyInviteCode_");
    Label_InviteCount_ = view.find<ui::Label>("Label_InviteCount_");
    Label_EntryCount_ = view.find<ui::Label>("Label_EntryCount_");
    Label_Invite_ = view.find<ui::Label>("Label_Invite_");
    Hand_ = view.find("Hand_");
    view.onClick("BTN_Close", this, &Panel_SP_Event::OnBTN_Close);
    view.onClick("BTN_Share", this, &Panel_SP_Event::BTN_Share);
}

void Panel_SP_Event::Show() {
    open();
    // The lambda holds a bare this, so it must not outlive the window's use; Hide() empties the
    // slot. Assigning replaces any callback set before.
    SP_EventManager::Instance().onSP_Event_Change_ = [this] { Refresh(); };
    Refresh();
}

void Panel_SP_Event::Hide() {
    SP_EventManager::Instance().onSP_Event_Change_ = {};
    Window::Hide();
}

void Panel_SP_Event::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_SP_Event::Refresh() {
    const auto& event = SP_EventManager::Instance();
    Label_Loading_->setText(tr(STRING_NUMBER::WORD_LOADING));
    Label_MyInviteCode_->setText(ui::format("{0}", InviteManager::Instance().myCode()));
    Label_InviteCount_->setText(ui::format("{0}", event.CurValue_()));
    Label_EntryCount_->setText(ui::format("{0}", spEventEntries(event.CurValue_(), event.GoalValue_())));
    Label_Invite_->setText(tr(STRING_NUMBER::INVITE_FRIEND));
    Refresh_SP_Event_URL();
}

void Panel_SP_Event::Refresh_SP_Event_URL() {
    const auto& event = SP_EventManager::Instance();
    const bool running = event.Result_() != SP_EVENT_STATUS::NOT;
    QvDownLoadTexture_->node().setActive(running);
    Label_Loading_->node().setActive(!running);
    if (!running) return;
    // The old picture goes first, so a URL that fails the check below cannot leave the previous
    // banner on show.
    QvDownLoadTexture_->RemovePhoto();
    // Pictures come from the web only.
    if (const std::string url = event.URL_Main_(); platform::isWebUrl(url)) {
        QvDownLoadTexture_->url = url;
        QvDownLoadTexture_->DrawPhoto(false);
    }
}

void Panel_SP_Event::BTN_Share() {
    InviteManager::Instance().BTN_Share();
}

void Panel_SP_Event::update() {
    // The timer starts at 0, so the first frame with a positive delta flips the hand at once.
    OnOffTime_ -= gameClock().delta();
    if (OnOffTime_ >= 0) return;
    const bool shown = Hand_->activeSelf();
    Hand_->setActive(!shown);
    // shown is the state before the flip: a hand just hidden waits 0.3 s, one just shown 0.5 s.
    OnOffTime_ = shown ? kHandHidden : kHandShown;
}

}  // namespace zelk
