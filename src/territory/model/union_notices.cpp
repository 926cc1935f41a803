/*
 * Compares the two union entries of the new state with those seen before and returns one notice,
 * the first that fits. The order of the tests is the order of precedence: a union made or renamed,
 * then one ended, then a new request, then a parting asked or withdrawn. Nothing is kept here, so
 * the caller has to hand in the earlier state each time.
 */
#include "territory/model/union_notices.h"

namespace zelk {

UnionNotice unionNoticeFor(const std::array<CITYWAR_UNION_DATA, 2>& now,
                           const std::array<std::optional<CITYWAR_UNION_DATA>, 2>& before, uint16_t turn) {
    using Status = CITYWAR_UNION_STATUS;
    const std::optional<CITYWAR_UNION_DATA>& r0 = before[0];
    const std::optional<CITYWAR_UNION_DATA>& r1 = before[1];
    if (!r0 || turn == 1) return UnionNotice::None;
    const CITYWAR_UNION_DATA& u0 = now[0];
    const CITYWAR_UNION_DATA& u1 = now[1];
    const bool united = u0.Status_ == Status::CUS_UNION;
    if (united && (r0->UnionName_.empty() || r0->UnionName_ != u0.UnionName_)) {
        return r0->UnionName_.empty() ? UnionNotice::Became : UnionNotice::Renamed;
    }
    if (!united && r0->Status_ == Status::CUS_UNION) return UnionNotice::Parted;
    const bool askedBefore = r1 && r1->Status_ == Status::CUS_REQ;
    // A standing request is told once, and again only when it names another UnionID_.
    if (u1.Status_ == Status::CUS_REQ && !(askedBefore && r1->UnionID_ == u1.UnionID_)) {
        return UnionNotice::RequestReserved;
    }
    // Past this line the family is surely united, as both parting notices require.
    if ((u1.Status_ == Status::CUS_NONE && askedBefore) || !united) return UnionNotice::None;
    if (u1.Status_ == Status::CUS_REQ_UNUNION) return UnionNotice::PartingReserved;
    if (r1 && r1->Status_ == Status::CUS_REQ_UNUNION) return UnionNotice::PartingWithdrawn;
    return UnionNotice::None;
}

}  // namespace zelk
