/*
 * Handles two server notices: a completed same-card event becomes a line in the shared message
 * panel, and the commission discount is only stored for others to read.
 */
#include <array>
#include <memory>

#include "events/protocol/bonus_notice_records.h"
#include "events/protocol/campaign_records.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "net/command.h"
#include "ui/text/format.h"
#include "widgets/effects/panel_new_mesage.h"

namespace zelk {
namespace {

// Indexed by card number, so 1 gives A, 11 gives J and 13 gives K.
constexpr std::array<std::string_view, 14> kRanks{"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

void takeSameCard(const SC_RST_EVENT_SAMECARD& record) {
    // The reward itself is told by its own reply.
    sharedWindow<Panel_New_Mesage>().Add(tr(STRING_NUMBER::SAME_CARD_EVENT_COMPLETE,
                                            sameCardRankText(record.CardNumber_), static_cast<int>(record.CardCount_)));
}

// The shop's cells read it, by the sub-info of a discount reward.
void takeCommissionDiscount(const SC_RST_COMMISSION_DISCOUNT_INFO& record) {
    // Each reply gets a copy of its own, so a holder of the earlier pointer keeps the earlier
    // figures.
    UserInfoManager::Instance().SC_RST_COMMISSION_DISCOUNT_INFO_ =
        std::make_shared<SC_RST_COMMISSION_DISCOUNT_INFO>(record);
}

using Execute_SC_RST_EVENT_SAMECARD = Command<SC_RST_EVENT_SAMECARD, &takeSameCard>;
using Execute_SC_RST_COMMISSION_DISCOUNT_INFO = Command<SC_RST_COMMISSION_DISCOUNT_INFO, &takeCommissionDiscount>;

}  // namespace

// Numbers of 14 and over read as A rather than past the table. The view points at a literal, so it
// stays valid.
std::string_view sameCardRankText(uint8_t CardNumber) {
    return CardNumber < kRanks.size() ? kRanks[CardNumber] : kRanks[1];
}

RouteTable bonusNoticeRoutes() {
    return routesOf<Execute_SC_RST_EVENT_SAMECARD, Execute_SC_RST_COMMISSION_DISCOUNT_INFO>();
}

}  // namespace zelk
