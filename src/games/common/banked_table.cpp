/*
 * Runs what the tables played against the house share: the banner, the texts for refused bets and
 * shuffles, and the way out to the lobby. One set of banner nodes serves every text, so each
 * showing first parks the one before. Leaving takes two steps: beginLeaving clears the table and
 * shuts the sync gate, then Receive_LeaveTable either settles up and goes to the lobby or, on a
 * refusal, synchronises the table again.
 */
#include "games/common/banked_table.h"

#include "engine/anim/tween.h"
#include "events/game_count_event_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/navi_manager_manager.h"
#include "social/invite_manager.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr float kBannerMoveSeconds = 0.5f;
// Where it leaves for, right of where it stood, in the units of the screen whatever the scale of the banner's frame:
// past the right edge of the widest screen.
constexpr float kBannerExit = 2000;

constexpr int kMaintenanceWithin = 60;
constexpr float kNoticeSeconds = 2;

// The shuffle type matters only on success. A result without a case of its own gets the general
// refusal, so the player is told something whatever value comes.
STRING_NUMBER shuffleText(RESULT_SHUFFLE_TYPE result, SHUFFLE_TYPE type) {
    switch (result) {
        case RESULT_SHUFFLE_TYPE::RST_SUCCEED:
            return type == SHUFFLE_TYPE::ST_LEFTCOUNT ? STRING_NUMBER::SHUFFLE_REMAIN_SUCCESS
                                                      : STRING_NUMBER::SHUFFLE_ALL_SUCCESS;
        case RESULT_SHUFFLE_TYPE::RST_FAILED_TIME: return STRING_NUMBER::SHUFFLE_PERIOD_PASSED;
        case RESULT_SHUFFLE_TYPE::RST_FAILED_AUTH: return STRING_NUMBER::SHUFFLE_NO_PERMISSION;
        case RESULT_SHUFFLE_TYPE::RST_FAILED_AGAIN: return STRING_NUMBER::SHUFFLE_CANT_NOW;
        default: return STRING_NUMBER::SHUFFLE_CANT;
    }
}

}  // namespace

void BankedTable::bindTable(const ui::Layout& view) {
    banner_ = view.find("Banner");
    CurState_ = view.find<ui::Label>("CurState_");
    plate_ = view.find<ui::Widget>("Banner/Plate");
    // Both widths are read before any banner resizes the nodes, because ShowCurTest works from the
    // layout's values.
    plateWidth_ = plate_->width();
    textWidth_ = CurState_->width();
    CardTable::bindTable(view);
}

// With the default style the banner has grown at 0.5 seconds, starts to leave at 2, is gone at
// 2.5, and the caller goes on at 3. A newer banner takes over the nodes but does not shorten this
// wait.
Routine BankedTable::ShowCurTest(std::string text, BannerStyle style) {
    parkBanner();
    const float width = style.width > 0 ? style.width : plateWidth_;
    plate_->setWidth(width);
    // Scaled from the layout's widths, so changes do not add up from banner to banner. With a
    // plate of 800 and a text of 600, a style width of 400 gives a text of 300.
    CurState_->setWidth(textWidth_ * width / plateWidth_);
    CurState_->setText(text);
    CurState_->setColor(ui::color(style.colour));
    banner_->setPosition(style.position);
    // Shrunk to nothing before it is made active, so that it does not show at full size first.
    banner_->setScale(0);
    banner_->setActive(true);
    engine::tweenScale(*banner_, Vec3(1), kBannerMoveSeconds, engine::Ease::Out);
    // A delayed call, which the next banner cancels by parking this one.
    exit_ = after(style.fWaitinCenter, [this, to = style.position + exitOffset()] {
        engine::tweenPosition(*banner_, to, kBannerMoveSeconds, engine::Ease::In).then(*this, [this] { parkBanner(); });
    });
    co_await seconds(style.fWaitinCenter + style.fWaitTime);
}

// Hidden too, because a wide screen shows the parking place.
void BankedTable::parkBanner() {
    // Both stops are needed: until the banner leaves, its exit is only a pending call, and after
    // that it is a running tween.
    exit_.stop();
    engine::stopTweens(*banner_);
    banner_->setPosition(exitOffset());
    banner_->setActive(false);
}

Vec3 BankedTable::exitOffset() const {
    const Node* frame = banner_->parent();
    // Dividing by the frame's scale keeps the distance on the screen the same: at a scale of 0.5
    // the offset is 4000. Without a frame, or with a scale of zero or less, 1 is used, which also
    // avoids a division by zero.
    const float scale = frame && frame->scale().x > 0 ? frame->scale().x : 1;
    return {kBannerExit / scale, 0, 0};
}

bool BankedTable::endsBetting(BET_RESULT result) {
    return result == BET_RESULT::UNDER_MAINTENACE || result == BET_RESULT::OVER_LOSE;
}

void BankedTable::explainRefusal(BET_RESULT result) {
    if (!endsBetting(result)) return;
    // The check above leaves two results, so whatever is not OVER_LOSE is maintenance. A third
    // result in endsBetting would need its own text here.
    std::string text = result == BET_RESULT::OVER_LOSE ? tr(STRING_NUMBER::OVER_ONE_DAY_LOSE)
                                                       : tr(STRING_NUMBER::MAINTANENCE_WITHIN, kMaintenanceWithin);
    tell(std::move(text));
}

void BankedTable::announceShuffle(RESULT_SHUFFLE_TYPE result, SHUFFLE_TYPE type) {
    PopupManager::GetInst()->ShowRisingNotice(tr(shuffleText(result, type)), kNoticeSeconds, true);
}

void BankedTable::GamePlayCount() const {
    InviteManager::Instance().Add_GamePlayCount();
    GameCountEventManager::Instance().AddGameCount(game());
}

void BankedTable::beginLeaving() {
    // Remembered so that a refusal can tell that the table was cleared and has to be filled again.
    leaving_ = true;
    closeSyncGate();
    ClearInGame();
    NaviManagerManager::GetInst()->ShowBlock();
}

void BankedTable::Receive_LeaveTable(const LeaveTableReply& reply) {
    // Zero lets the player go, and the balance is stored before the lobby opens. Any other result
    // counts only after beginLeaving, and resets the mark, so a second refusal does not
    // synchronise again.
    if (reply.Result_ == 0) {
        settleUp(reply);
        NaviManagerManager::GetInst()->GotoLobby();
    } else if (std::exchange(leaving_, false)) {
        // The player stays, at a table that has been cleared already.
        resynchronise();
    }
}

}  // namespace zelk
