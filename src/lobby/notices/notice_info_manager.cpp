/*
 * Holds the notices that the lobby may show. A new list from the server replaces the stored one,
 * each entry passing first a test of the feature behind its panel and then one of the player's
 * stored hiding. Lookups and deletions go by sequence number, and a deletion can start the hiding,
 * which lives in the preferences and so outlasts the list.
 */
#include "lobby/notices/notice_info_manager.h"

#include <fmt/format.h>

#include "family/family_manager.h"
#include "foundation/const_values.h"
#include "lobby/notices/hidden_for_a_day.h"
#include "minigames/girl_manager_etc.h"
#include "minigames/ladder_manager.h"
#include "minigames/random_box_manager.h"
#include "social/buddy_manager.h"

namespace zelk {
namespace {

// Notice 7 uses the keys DONSHOW_NOTICE_SEQ_7 and DONSHOW_NOTICE_SEQ_7_Time_.
HiddenForADay hidingOf(int NotiSeq) {
    return {fmt::format("DONSHOW_NOTICE_SEQ_{0}", NotiSeq), fmt::format("DONSHOW_NOTICE_SEQ_{0}_Time_", NotiSeq)};
}

}  // namespace

bool NoticeInfoManager::isAdd_Check(const NOTICE_INFO_NEW& notice) {
    switch (notice.Panel_Index_) {
        case PANEL_INDEX::STORE_GACHA: return ConstValues::IsKoreanEdition() && RandomBoxManager::Instance().IsUse();
        case PANEL_INDEX::BUDDY: return BuddyManager::Instance().IsUse_ == 1;
        case PANEL_INDEX::FAMILY: return FamilyManager::Instance().IsUse();
        case PANEL_INDEX::ONDRA: return GirlManager_ETC::Instance().isUse();
        case PANEL_INDEX::LADDER: return LadderManager::Instance().IsUse();
        // NONE passes, so a notice without a shortcut is listed; LOTTERY and whatever lies above
        // it are refused.
        default: return notice.Panel_Index_ < PANEL_INDEX::LOTTERY;
    }
}

void NoticeInfoManager::AddNotice_NEW(const SC_NOTICE_LIST_NEW& record) {
    NoticeNewList_.clear();
    for (const NOTICE_INFO_NEW& notice : record.entries()) {
        if (!isAdd_Check(notice) || hidingOf(notice.NotiSeq_).check()) continue;
        // A repeated number keeps its first place with its last content: 5, 8, 5 becomes 5, 8.
        const auto earlier = std::ranges::find(NoticeNewList_, notice.NotiSeq_, &NOTICE_INFO_NEW::NotiSeq_);
        if (earlier == NoticeNewList_.end()) {
            NoticeNewList_.push_back(notice);
        } else {
            *earlier = notice;
        }
    }
}

void NoticeInfoManager::DelNotice(int NotiSeq, bool bDoNotShowAgain) {
    const bool listed =
        std::erase_if(NoticeNewList_, [NotiSeq](const auto& notice) { return notice.NotiSeq_ == NotiSeq; }) > 0;
    if (listed && bDoNotShowAgain) hidingOf(NotiSeq).begin();
}

const NOTICE_INFO_NEW* NoticeInfoManager::GetNotice(int NotiSeq) const {
    const auto found = std::ranges::find(NoticeNewList_, NotiSeq, &NOTICE_INFO_NEW::NotiSeq_);
    // Points into the list, so it holds only until the list next changes.
    return found == NoticeNewList_.end() ? nullptr : &*found;
}

}  // namespace zelk
