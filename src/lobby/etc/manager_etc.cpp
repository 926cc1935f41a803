/*
 * Takes the informational replies for Manager_ETC: some are stored for windows to read later, two
 * are passed on to whichever listener is set, and a big win becomes a ticker message. A win first
 * goes through highScoreText, which picks its text or drops it, and only then reaches the popup
 * manager.
 */
#include "lobby/etc/manager_etc.h"

#include "foundation/const_functions.h"
#include "foundation/enums/game_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/lobby_event_receiver.h"
#include "ui/text/trimmed.h"

namespace zelk {
namespace {

std::optional<STRING_NUMBER> tableWinText(GAME_TYPE game) {
    switch (game) {
        case GAME_TYPE::BACCARAT: return STRING_NUMBER::NOTIFY_BACCARAT_WIN;
        case GAME_TYPE::BLACKJACK: return STRING_NUMBER::NOTIFY_BLACKJACK_WIN;
        case GAME_TYPE::POKER: return STRING_NUMBER::NOTIFY_POKER_WIN;
        case GAME_TYPE::BADUGI: return STRING_NUMBER::NOTIFY_BADUGI_WIN;
        case GAME_TYPE::HOLDEM: return STRING_NUMBER::NOTIFY_HOLDEM_WIN;
        default: return std::nullopt;
    }
}

// An empty result drops the notice. NONE, SLOT and any value outside the enum end that way, as
// does a table game that tableWinText does not name.
std::optional<STRING_NUMBER> highScoreText(const SC_NOTIFY_HIGH_SCORE& record) {
    switch (record.High_Score_Type_) {
        case HIGH_SCORE_TYPE::RANDOM_BOX: return STRING_NUMBER::NOTIFY_RANDOM_BOX_WIN;
        case HIGH_SCORE_TYPE::LIMIT_RANDOM_BOX: return STRING_NUMBER::NOTIFY_LIMIT_RANDOM_BOX_WIN;
        case HIGH_SCORE_TYPE::LADDER: return STRING_NUMBER::NOTIFY_LADDER_WIN;
        case HIGH_SCORE_TYPE::TABLE_GAME: return tableWinText(record.Game_Type_);
        case HIGH_SCORE_TYPE::JACKPOT_RANDOM_BOX: return STRING_NUMBER::NOTIFY_JACKPOT_RANDOM_BOX_WIN;
        case HIGH_SCORE_TYPE::LUCKY_TICKET: return STRING_NUMBER::NOTIFY_LUCKY_TICKET_WIN;
        default: return std::nullopt;
    }
}

std::string winAmount(int64_t value) {
    const bool korean = SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
    return korean ? ConstFunctions::GetChips_Shop_KR(value) : "$ " + ConstFunctions::GetStringWith3Dot(value);
}

}  // namespace

void Manager_ETC::Receive_Notify_Hige_Score(const SC_NOTIFY_HIGH_SCORE& record) {
    const auto text = highScoreText(record);
    if (!text) return;
    // The popup manager is given a function and not a finished text, so amount and language are
    // worked out when it is called. That can be after this returns, hence the copy of the record
    // in the lambda.
    PopupManager::GetInst()->Show_Notice_Message([record, text = *text] {
        const std::string& winner = record.UserName_;
        const std::string amount = winAmount(record.RewardInfo_.RewardValue_);
        const std::string kind = ConstFunctions::GetRewardTypeString(record.RewardInfo_.RewardType_);
        const bool namesTheBox = record.High_Score_Type_ == HIGH_SCORE_TYPE::LIMIT_RANDOM_BOX;
        // The box's text takes SubInfo_ as its second value, which moves the amount to third
        // place; the translations must number their places to match.
        return namesTheBox ? tr(text, winner, record.SubInfo_, amount, kind) : tr(text, winner, amount, kind);
    });
}

void Manager_ETC::Receive_NewUserEvent(const SC_RST_NEW_USER_EVENT& record) {
    // Any result but 1 keeps only the result: 2 gives {2, 0, 0, 0}, so nothing of an earlier event
    // stays behind.
    NewUserEvent_ = record.Result_ == 1 ? NewUserEvent{record.Result_, record.Muilti_, record.GiveDay_, record.LeftSec_}
                                        : NewUserEvent{.Use_ = record.Result_};
}

void Manager_ETC::Receive_EventFrontNumber(const SC_RST_PERIOD_EVENT_FRONT_NUMBER& record) {
    FrontNumber_ = record.FrontNumber_;
}

void Manager_ETC::Receive_EventFrontNumberUpdate(const SC_RST_PERIOD_EVENT_FRONT_NUMBER_UPDATE& record) {
    if (record.Result_ == PERIOD_EVENT_FRONT_NUMBER_CHANGE_RESULT::SUCCEED) FrontNumber_ = record.FrontNumber_;
}

void Manager_ETC::Receive_Facebook_Friends(const SC_RST_FACEBOOK_FRIENDS& record) {
    // Stored before the lobby is told, so that it finds the new record in the manager.
    SC_RST_FACEBOOK_FRIENDS_ = record;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Check_FaceBook();
}

// A listener may replace itself, so a copy is called.
void Manager_ETC::Receive_User_Data_Detail(const SC_RST_USER_DATA_DETAIL& record) {
    if (const auto listener = onUserDataDetail_) listener(record);
}

// Taken by value because the name is trimmed before the listener sees it. The wait circle goes off
// even when no listener is set.
void Manager_ETC::Receive_User_Data_Detail_NEW(SC_RST_USER_INFO record) {
    record.UserName_ = ui::trimmed(record.UserName_);
    if (const auto listener = onUserDataDetail_NEW) listener(record);
    PopupManager::GetInst()->OnOffWaitCircle(false);
}

const EVENT_PAGE_DATA* Manager_ETC::GetEventPageData(int NoticeSeq) const {
    const auto pages = SC_RST_EVENT_PAGE_.entries();
    const auto found = std::ranges::find(pages, NoticeSeq, &EVENT_PAGE_DATA::NoticeSeq_);
    // The pointer leads into SC_RST_EVENT_PAGE_, which the next Receive_Event_Page overwrites, so
    // use it at once and do not keep it.
    return found == pages.end() ? nullptr : &*found;
}

}  // namespace zelk
