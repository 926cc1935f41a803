// Unions: asking, answering, parting and lending soldiers. A robot family asked for a union asks back a little later,
// so that both requests stand in the same turn.

#include <algorithm>

#include "family/protocol/city_war_requests.h"
#include "practice_server/territory/war.h"

namespace zelk::practice {
namespace {

using Result = CITYWAR_ACTION_RESULT;
using Status = CITYWAR_UNION_STATUS;

constexpr double kUnionRobotSeconds = 3;

// A request and its withdrawal go out as the same message and differ just in IsCancel_. Of the
// array in it, slot 0 alone is filled.
void tellAsked(TerritoryWar& war, Server& server, const WarFamily& asking, int32_t asked, bool cancel) {
    SC_CW_RST_RECEIVED_UNION_REQ told{.IsCancel_ = static_cast<uint8_t>(cancel ? 1 : 0)};
    told.UnionReqData_[0] = {asking.id, familyNameOf(server, asking.id)};
    war.tellFamily(asked, told);
}

}  // namespace

// Registers the handlers for asking, lending and listing. A request is a wish kept on the asking
// family, in asked and askedOf; the handlers read partner but do not set it, so a successful
// request does not yet make or end a union.
void installWarUnions(Server& server) {
    server.on<CS_CW_REQ_UNION>([&server](Session& session, const CS_CW_REQ_UNION& request) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        const CITYWAR_REQ_UNION_DATA& asked = request.ReqUnionData_[0];
        PracticeFamily* known = familyOf(server, session.account().id);
        const FamilyMember* member = known ? known->member(session.account().id) : nullptr;
        WarFamily* own = known ? war.family(known->id) : nullptr;
        WarFamily* other = war.family(asked.ToFamilyID_);
        const auto type = static_cast<CITYWAR_ACTION_TYPE>(asked.ReqType_);
        // The checks and the change sit in one lambda, which writes to own just before it returns
        // CWAR_SUCCEED, so a refused request leaves the war as it was. The family check has to
        // come first: without a family, member is null, and the rank check reads through it.
        const auto result = [&]() -> Result {
            if (!own) return Result::CWAR_FAILED_NOFAMILY;
            if (!commandsInWar(member->status)) return Result::CWAR_FAILED_AUTH;
            if (war.book().status != static_cast<uint8_t>(CITYWAR_STATUS::CWS_RUNNING)) {
                return Result::CWAR_FAILED_NOT_RUNNING;
            }
            if (!other || other == own) return Result::CWAR_FAILED_NOFAMILY;
            switch (type) {
                case CITYWAR_ACTION_TYPE::CWAT_REQ_UNION:
                    if (own->partner != 0 || other->partner != 0) return Result::CWAR_FAILED_UNION_ALREADY;
                    // One field holds both kinds of wish, so a family has a single open wish at a
                    // time and must cancel it before it can ask another family.
                    if (own->asked != 0) return Result::CWAR_FAILED_ALREADY;
                    own->asked = static_cast<uint8_t>(Status::CUS_REQ);
                    own->askedOf = other->id;
                    return Result::CWAR_SUCCEED;
                case CITYWAR_ACTION_TYPE::CWAT_REQ_UNUNION:
                    if (own->partner != other->id) return Result::CWAR_FAILED_UNION_NO;
                    if (own->asked != 0) return Result::CWAR_FAILED_ALREADY;
                    own->asked = static_cast<uint8_t>(Status::CUS_REQ_UNUNION);
                    own->askedOf = other->id;
                    return Result::CWAR_SUCCEED;
                case CITYWAR_ACTION_TYPE::CWAT_CANCEL_UNION:
                case CITYWAR_ACTION_TYPE::CWAT_CANCEL_UNUNION: {
                    const Status wanted =
                        type == CITYWAR_ACTION_TYPE::CWAT_CANCEL_UNION ? Status::CUS_REQ : Status::CUS_REQ_UNUNION;
                    // A cancel has to name the same kind and the same family as the open wish.
                    // After asking family 7 for a union, a cancel that names 8, or one for a
                    // parting, ends in CWAR_FAILED_UNION_NO.
                    if (own->asked != static_cast<uint8_t>(wanted) || own->askedOf != other->id) {
                        return Result::CWAR_FAILED_UNION_NO;
                    }
                    // Clearing askedOf as well matters to the robot's timer below, which compares
                    // it with the family that was asked and then stays silent.
                    own->asked = 0;
                    own->askedOf = 0;
                    return Result::CWAR_SUCCEED;
                }
                default: return Result::CWAR_FAILED_UNKNOWN;
            }
        }();
        SC_CW_RST_UNION reply{.Result_ = static_cast<uint8_t>(result)};
        reply.ReqUnionData_[0] = asked;
        session.send(reply);
        if (result != Result::CWAR_SUCCEED) return;
        // A wish to part, or its withdrawal, is answered to the player but not told to the other
        // family here.
        if (type == CITYWAR_ACTION_TYPE::CWAT_REQ_UNION || type == CITYWAR_ACTION_TYPE::CWAT_CANCEL_UNION) {
            tellAsked(war, server, *own, other->id, type == CITYWAR_ACTION_TYPE::CWAT_CANCEL_UNION);
        }
        const PracticeFamily* robots = familyById(server, other->id);
        if (type != CITYWAR_ACTION_TYPE::CWAT_REQ_UNION || !robots || !robots->robots) return;
        // The timer takes ids, not the WarFamily pointers, and looks both families up again, as
        // the book may have changed by the time it runs.
        const int32_t asking = own->id;
        const int32_t answering = other->id;
        server.timers().after(server, kUnionRobotSeconds, [&server, asking, answering] {
            TerritoryWar& war = server.domain<TerritoryWar>();
            WarFamily* player = war.family(asking);
            WarFamily* robot = war.family(answering);
            // The robot asks back if the player's wish still points at it and it has neither a
            // wish nor a partner of its own. Otherwise the timer ends without a change.
            if (!player || !robot || player->askedOf != answering || robot->asked != 0 || robot->partner != 0) return;
            robot->asked = static_cast<uint8_t>(Status::CUS_REQ);
            robot->askedOf = asking;
            tellAsked(war, server, *robot, asking, false);
        });
    });

    // Soldiers of the reserve, once a turn to the partner; withdrawn by the lending's number.
    server.on<CS_CW_REQ_MOVE_TO_UNION>([&server](Session& session, const CS_CW_REQ_MOVE_TO_UNION& request) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        const CITYWAR_MOVE_TO_UNION_DATA& asked = request.MoveData_[0];
        PracticeFamily* known = familyOf(server, session.account().id);
        const FamilyMember* member = known ? known->member(session.account().id) : nullptr;
        WarFamily* own = known ? war.family(known->id) : nullptr;
        auto& lends = war.book().lends;
        SC_CW_RST_MOVE_TO_UNION reply;
        reply.MoveData_[0] = asked;
        const auto result = [&]() -> Result {
            if (!own) return Result::CWAR_FAILED_NOFAMILY;
            if (!commandsInWar(member->status)) return Result::CWAR_FAILED_AUTH;
            if (war.book().status != static_cast<uint8_t>(CITYWAR_STATUS::CWS_RUNNING)) {
                return Result::CWAR_FAILED_NOT_RUNNING;
            }
            // The last kActionLimitSeconds of a turn are closed both to lending and to taking
            // back. With exactly that many seconds left it is still allowed.
            if (war.book().nextTurnUnix - server.unixSeconds() < kActionLimitSeconds) return Result::CWAR_FAILED_TIME;
            if (own->partner == 0 || own->partner != asked.ToFamilyID_) return Result::CWAR_FAILED_UNION_NO;
            if (request.ReqType_ == CITYWAR_ACTION_TYPE::CWAT_CANCEL_SOLDIER_MOVE_TO_UNION) {
                const auto found = std::ranges::find_if(
                    lends, [&](const WarLend& each) { return each.seq == asked.Seq_ && each.from == own->id; });
                if (found == lends.end()) return Result::CWAR_FAILED_UNKNOWN;
                // The reply is filled before the erase, which invalidates found. The count of 0
                // replaces the number that was lent.
                reply.MoveData_[0] = {found->seq, found->from, found->to, 0};
                lends.erase(found);
                return Result::CWAR_SUCCEED;
            }
            if (request.ReqType_ != CITYWAR_ACTION_TYPE::CWAT_SOLDIER_MOVE_TO_UNION) return Result::CWAR_FAILED_UNKNOWN;
            // One lending per family may stand in the book. After taking it back a family can lend
            // again, which is the way to change the number.
            if (std::ranges::any_of(lends, [&](const WarLend& each) { return each.from == own->id; })) {
                return Result::CWAR_FAILED_ALREADY_MOVE_RES;
            }
            if (asked.SoldierCount_ <= 0 || asked.SoldierCount_ > war.freeReserve(own->id)) {
                return Result::CWAR_FAILED_LACK_SOLDIER;
            }
            // The counter is raised first, so with lastSeq at 41 the new lending gets 42. Taking
            // the soldiers back needs this number, which the reply carries.
            const WarLend lend{++war.book().lastSeq, own->id, own->partner, asked.SoldierCount_};
            lends.push_back(lend);
            reply.MoveData_[0] = {lend.seq, lend.from, lend.to, lend.count};
            return Result::CWAR_SUCCEED;
        }();
        reply.Result_ = result;
        // Read after the lambda, when a lending just made or withdrawn is already in the book.
        if (own) reply.ResSoldierCount_From_ = war.reserveChange(own->id);
        session.send(reply);
    });

    server.on<CS_CW_REQ_UNION_LIST>([&server](Session& session) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        const PracticeFamily* known = familyOf(server, session.account().id);
        session.send(war.unionList(known ? known->id : 0));
    });
}

SC_CW_RST_UNION_LIST TerritoryWar::unionList(int32_t familyId) {
    SC_CW_RST_UNION_LIST list;
    const WarFamily* own = family(familyId);
    if (!own) return list;
    if (own->partner != 0) {
        CITYWAR_UNION_DATA_INLIST& partner = list.UnionData_[list.UnionCount_++];
        partner = {own->partner, familyNameOf(server_, own->partner)};
        for (const WarLend& lend : book_.lends) {
            if (lend.from == familyId && lend.to == own->partner) {
                partner.MoveResSoldierCount_ = lend.count;
                partner.MoveResSoldierSeq_ = lend.seq;
            }
        }
    }
    size_t received = 0;
    for (const WarFamily& each : book_.families) {
        // Without this stop a further request would be written past the end of the fixed array.
        if (received == list.UnionReqData_.size()) break;
        if (each.askedOf != familyId || each.asked != static_cast<uint8_t>(CITYWAR_UNION_STATUS::CUS_REQ)) continue;
        list.UnionReqData_[received++] = {each.id, familyNameOf(server_, each.id)};
    }
    return list;
}

}  // namespace zelk::practice
