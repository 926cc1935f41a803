#include "territory/model/union_notices.h"

#include <gmock/gmock.h>

namespace zelk::test {
namespace {

using Status = CITYWAR_UNION_STATUS;
using Pair = std::array<CITYWAR_UNION_DATA, 2>;
using Seen = std::array<std::optional<CITYWAR_UNION_DATA>, 2>;

CITYWAR_UNION_DATA side(Status status, int32_t id = 0, std::string_view name = "") {
    return {.Status_ = status, .UnionID_ = id, .UnionName_ = name};
}

const CITYWAR_UNION_DATA kNone = side(Status::CUS_NONE);
const CITYWAR_UNION_DATA kWithMoon = side(Status::CUS_UNION, 5, "Moon");

TEST(UnionNotices, EachChangeOfTheUnionIsToldOnceAndAStandingPartingAtEveryState) {
    struct Case {
        const char* what;
        Seen before;
        Pair now;
        UnionNotice told;
    };
    const Case cases[] = {
        {"a union made", {kNone, kNone}, {kWithMoon, kNone}, UnionNotice::Became},
        {"the partner renamed", {kWithMoon, kNone}, {side(Status::CUS_UNION, 5, "Sun"), kNone}, UnionNotice::Renamed},
        {"the union ended", {kWithMoon, kNone}, {kNone, kNone}, UnionNotice::Parted},
        {"a request reserved", {kNone, kNone}, {kNone, side(Status::CUS_REQ, 7, "Star")}, UnionNotice::RequestReserved},
        {"the same request again",
         {kNone, side(Status::CUS_REQ, 7)},
         {kNone, side(Status::CUS_REQ, 7)},
         UnionNotice::None},
        {"a request to another family",
         {kNone, side(Status::CUS_REQ, 7)},
         {kNone, side(Status::CUS_REQ, 8)},
         UnionNotice::RequestReserved},
        {"a request lapsed or withdrawn", {kNone, side(Status::CUS_REQ, 7)}, {kNone, kNone}, UnionNotice::None},
        {"a parting reserved",
         {kWithMoon, kNone},
         {kWithMoon, side(Status::CUS_REQ_UNUNION, 5)},
         UnionNotice::PartingReserved},
        {"the parting still standing",
         {kWithMoon, side(Status::CUS_REQ_UNUNION, 5)},
         {kWithMoon, side(Status::CUS_REQ_UNUNION, 5)},
         UnionNotice::PartingReserved},
        {"the parting withdrawn",
         {kWithMoon, side(Status::CUS_REQ_UNUNION, 5)},
         {kWithMoon, kNone},
         UnionNotice::PartingWithdrawn},
        {"nothing changed in a union", {kWithMoon, kNone}, {kWithMoon, kNone}, UnionNotice::None},
        {"nothing changed outside one", {kNone, kNone}, {kNone, kNone}, UnionNotice::None},
        {"nothing seen before", {std::nullopt, std::nullopt}, {kWithMoon, kNone}, UnionNotice::None},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(unionNoticeFor(each.now, each.before, 4), each.told) << each.what;
    }
    // A war's first turn tells nothing.
    EXPECT_EQ(unionNoticeFor({kWithMoon, kNone}, {kNone, kNone}, 1), UnionNotice::None);
}

}  // namespace
}  // namespace zelk::test
