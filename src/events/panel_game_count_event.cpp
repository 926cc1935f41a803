/*
 * Opens the event window in two steps. Show opens it with its content hidden, fills the texts and
 * tickets, then asks for the event's picture and starts a wait; OnDownLoad reveals the content,
 * while a failed download and an expired wait both end in OnDownLoadError, which closes the
 * window. bDownLoad_ tells a wait that ended well from one that did not. Hide stops the wait and
 * clears the tickets before the base window closes.
 */
#include "events/panel_game_count_event.h"

#include "events/game_count_event_manager.h"
#include "events/game_count_lottery_ticket.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "net/web/qv_download_texture.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr float kWaitCircleSeconds = 60;
constexpr int kLastSlot = DEFINE_VAL::GAMECOUNT_EVENT_SLOT_COUNT - 1;

}  // namespace

void Panel_GameCountEvent::bind(const ui::Layout& view) {
    QvDownLoadTexture_ = view.find("QvDownLoadTexture_")->getOrAdd<QvDownLoadTexture>();
    Root_ = &view.node("Root_");
    Notice_ = &view.node("Notice_");
    for (size_t i = 0; i < GameCount_LotteryTicket_.size(); ++i) {
        // The nodes are named with the numbers 0 to 3, and a ticket's place in the array is the
        // slot number Show hands to SetData.
        auto& ticket = view.node("GameCount_LotteryTicket_" + std::to_string(i)).add<GameCount_LotteryTicket>();
        ticket.bind(view);
        GameCount_LotteryTicket_[i] = &ticket;
    }
    view.onClick("BTN_NoticeOpen", this, &Panel_GameCountEvent::OnBTN_NoticeOpen);
    view.onClick("BTN_NoticeClose", this, &Panel_GameCountEvent::OnBTN_NoticeClose);
}

void Panel_GameCountEvent::refresh() {
    const ui::Layout& layout = view();
    // The number of games shown comes from the last slot's record, whereas the picture's address
    // in Show is built from slot 0.
    const auto* last = GameCountEventManager::Instance().GetGameCountData(kLastSlot);
    layout.setText("Label_GameCount_", ConstFunctions::GetStringWith3Dot(last->GameCount_));
    layout.setText("Const_Label_Notice_", tr(STRING_NUMBER::WORD_NOTICE_2));
    layout.setText("Const_Label_Notice_2_", tr(STRING_NUMBER::WORD_NOTICE_2));
    layout.setText("Const_Label_GameCount_1", tr(STRING_NUMBER::WORD_PROGRESSIVE_EDITION));
    layout.setText("Const_Label_GameCount_2", tr(STRING_NUMBER::WORD_COMPPLETED_EDITION));
    layout.setText("Const_Label_Notice_Explain_", tr(STRING_NUMBER::WORD_NOTICE_2_EXPLAIN));
    for (const Ref<GameCount_LotteryTicket>& ticket : GameCount_LotteryTicket_) ticket->RefreshTexts();
}

void Panel_GameCountEvent::Show() {
    open();
    Root_->setActive(false);
    Notice_->setActive(false);
    refresh();
    for (size_t i = 0; i < GameCount_LotteryTicket_.size(); ++i)
        GameCount_LotteryTicket_[i]->SetData(static_cast<int>(i));

    // Has to be false before the download starts: left true from an earlier opening, it would make
    // OnDownLoadError return and the window would stay open without its picture.
    bDownLoad_ = false;
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitCircleSeconds);
    const auto* first = GameCountEventManager::Instance().GetGameCountData(0);
    QvDownLoadTexture_->node().setActive(true);
    QvDownLoadTexture_->RemovePhoto();
    // The address and both callbacks are in place before DrawPhoto, so an answer finds them
    // whenever it comes.
    QvDownLoadTexture_->url = ConstFunctions::GetGameCountEventPicURL(first->FolderName_, first->ImgSeq_);
    QvDownLoadTexture_->onDownLoad_ = whileAlive(*this, [this] { OnDownLoad(); });
    QvDownLoadTexture_->onDownLoadError_ = whileAlive(*this, [this] { OnDownLoadError(); });
    QvDownLoadTexture_->DrawPhoto(false);
    // A picture that has not come by then closes the window; one from an earlier opening does not.
    pictureWait_.stop();
    // OnDownLoad leaves this timer running. When it then runs out, OnDownLoadError sees bDownLoad_
    // set and returns without closing anything.
    pictureWait_ = after(kPictureWait, [this] { OnDownLoadError(); });
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("대박판수이벤트");
}

void Panel_GameCountEvent::OnDownLoad() {
    Root_->setActive(true);
    bDownLoad_ = true;
    PopupManager::GetInst()->OnOffWaitCircle(false, kWaitCircleSeconds);
}

void Panel_GameCountEvent::OnDownLoadError() {
    if (bDownLoad_) return;
    PopupManager::GetInst()->OnOffWaitCircle(false, kWaitCircleSeconds);
    Hide();
}

void Panel_GameCountEvent::Hide() {
    // Stopped first, so that a wait begun by this opening cannot run out after the window has been
    // closed.
    pictureWait_.stop();
    for (const Ref<GameCount_LotteryTicket>& ticket : GameCount_LotteryTicket_) {
        ticket->ClearDepth();
        ticket->Action_Clear();
    }
    Window::Hide();
}

void Panel_GameCountEvent::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_GameCountEvent::OnBTN_NoticeOpen() {
    playSound(SOUND_NUMBER::CLICK);
    Notice_->setActive(true);
}

void Panel_GameCountEvent::OnBTN_NoticeClose() {
    playSound(SOUND_NUMBER::CLICK);
    Notice_->setActive(false);
}

}  // namespace zelk
