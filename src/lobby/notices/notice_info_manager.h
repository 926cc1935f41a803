#pragma once

#include <vector>

#include "foundation/base_singleton.h"
#include "lobby/notices/notice_records.h"
#include "net/route.h"

namespace zelk {

// The day's notices that are to be shown: those that the player has not hidden, and that lead to nothing that is off.
class NoticeInfoManager : public BaseSingleton<NoticeInfoManager> {
public:
    void AddNotice_NEW(const SC_NOTICE_LIST_NEW& record);
    static bool isAdd_Check(const NOTICE_INFO_NEW& notice);
    // Does nothing for a notice that is not listed.
    void DelNotice(int NotiSeq, bool bDoNotShowAgain);
    // Null for a notice that is not listed.
    const NOTICE_INFO_NEW* GetNotice(int NotiSeq) const;

    const std::vector<NOTICE_INFO_NEW>& notices() const { return NoticeNewList_; }

private:
    std::vector<NOTICE_INFO_NEW> NoticeNewList_;
};

RouteTable noticeRoutes();

}  // namespace zelk
