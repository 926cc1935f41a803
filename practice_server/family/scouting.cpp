// Offers from families' officers to players outside them. A robot family's officer scouts a player who sits at a
// table without a family, once a visit.

#include <algorithm>

#include "family/protocol/scout_records.h"
#include "practice_server/core/accounts.h"
#include "practice_server/family/family.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {
namespace {

// Seconds between two looks at one visit's seat. Each look sets the timer for the next, so a
// player may sit about this long before the offer comes.
constexpr double kTableCheckSeconds = 5;

// The family and the sender are kept as ids and looked up again in offerData, so an old offer
// shows the family's present name and mark.
struct StoredOffer {
    int32_t seq = 0;
    int32_t familyId = 0;
    std::string from;
    int64_t madeUnix = 0;
};
// A new member must be listed here too, or code that walks the described members will not see it.
BOOST_DESCRIBE_STRUCT(StoredOffer, (), (seq, familyId, from, madeUnix))

struct OfferBook {
    // Shared by the offers to all players, so a number names one offer in the whole book.
    int32_t nextSeq = 1;
    std::map<std::string, std::vector<StoredOffer>> byPlayer;
};
BOOST_DESCRIBE_STRUCT(OfferBook, (), (nextSeq, byPlayer))

struct ScoutedThisVisit {
    bool done = false;
};

OfferBook& offers(Server& server) {
    return server.store().section<OfferBook>("scout offers");
}

// A family that is no longer found gives an empty name and a mark of 0. An offer made at second
// 1000 and told at 1090 has an age of 90; if the clock has gone back to 990, the age is 0 and not
// -10.
SCOUT_REQ_DATA offerData(Server& server, const StoredOffer& offer) {
    const PracticeFamily* family = familyById(server, offer.familyId);
    return {.ReqSeq_ = offer.seq,
            .UserName_ = nicknameOf(server, offer.from),
            .FamilyID_ = offer.familyId,
            .FamilyName_ = family ? family->name : std::string(),
            .UploadMark_ = family ? family->mark : uint8_t{0},
            .PassedSec_ = static_cast<int32_t>(std::max<int64_t>(0, server.unixSeconds() - offer.madeUnix))};
}

}  // namespace

// Makes no checks of its own: both callers first see that the player has no family. The offer is
// in the book before the player is told, so his answer will find it.
void scoutPlayer(Server& server, const std::string& to, int32_t familyId, const std::string& from) {
    OfferBook& book = offers(server);
    const StoredOffer made{.seq = book.nextSeq++, .familyId = familyId, .from = from, .madeUnix = server.unixSeconds()};
    book.byPlayer[to].push_back(made);
    SC_RST_SCOUT_RECEIVE told;
    told.Scout_Req_Data_[0] = offerData(server, made);
    tellAccount(server, to, told);
}

namespace {

void watchTables(Server& server, Ref<Session> session) {
    server.timers().after(server, kTableCheckSeconds, [&server, session] {
        // The chain of timers ends here once the session is gone. Otherwise it goes on even after
        // an offer, and the done flag keeps it from making a second one.
        if (!session) return;
        const std::string me = session->account().id;
        if (!session->state<ScoutedThisVisit>().done && session->state<Seating>().table && !familyOf(server, me)) {
            session->state<ScoutedThisVisit>().done = true;
            // The book must hold at least one family, since front() on an empty list is undefined.
            // A family without a leader leaves the sender's id empty.
            const PracticeFamily& robots = familyBook(server).families.front();
            scoutPlayer(server, me, robots.id, robots.leader() ? robots.leader()->id : std::string());
        }
        watchTables(server, session);
    });
}

}  // namespace

void installScouting(Server& server) {
    server.on<CS_FM_REQ_SCOUT_INFO>([&server](Session& session) {
        if (!server.domain<FamilyService>().open) return session.send(SC_RST_SCOUT_INFO{});
        SC_RST_SCOUT_INFO info{.IsUse_ = 1};
        auto& mine = offers(server).byPlayer[session.account().id];
        // Offers from closed or vanished families leave the book itself, and do so before the
        // count is taken, so they use up no slot in the reply.
        std::erase_if(mine, [&](const StoredOffer& each) {
            const PracticeFamily* family = familyById(server, each.familyId);
            return !family || family->closed;
        });
        const size_t shown = std::min(mine.size(), info.Scout_Req_Data_.size());
        // When there are more offers than slots, the newest are shown, oldest of them first: with
        // 12 offers and 10 slots, entries 2 to 11.
        for (size_t n = 0; n < shown; ++n) info.Scout_Req_Data_[n] = offerData(server, mine[mine.size() - shown + n]);
        session.send(info);
    });

    // To any player the server knows, a robot met at a table as well as an account.
    server.on<CS_REQ_SCOUT>([&server](Session& session, const CS_REQ_SCOUT& request) {
        const std::string me = session.account().id;
        PracticeFamily* family = familyOf(server, me);
        const FamilyMember* member = family ? family->member(me) : nullptr;
        const auto target = personOf(server, request.UserID_);
        const std::string to = target ? target->first.id : std::string();
        SC_RST_SCOUT_SEND reply;
        // One side of the choice is a temporary, so this is a copy of the list, kept alive by the
        // reference, and not a view into the book.
        const auto& theirs = target ? offers(server).byPlayer[to] : std::vector<StoredOffer>{};
        // This test must stay first: a null family gives a null member, so the branches below can
        // use family freely.
        if (!member || !isOfficer(member->status)) {
            reply.Result_ = toInt(SCOUT_REQ_RESULT::SRR_REQ_FAILED_AUTHORITY);
        } else if (family->members.size() >= DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT) {
            reply.Result_ = toInt(SCOUT_REQ_RESULT::SRR_REQ_FAILED_FULL);
        } else if (!target || to == me || familyOf(server, to)) {
            reply.Result_ = toInt(SCOUT_REQ_RESULT::SRR_REQ_FAILED_ETC);
        } else if (std::ranges::find(theirs, family->id, &StoredOffer::familyId) != theirs.end()) {
            reply.Result_ = toInt(SCOUT_REQ_RESULT::SRR_REQ_FAILED_ALREADY);
        }
        if (target) reply.UserName_ = target->first.nickname;
        session.send(reply);
        // The offer goes out only if no branch above set a failure, and after the officer has his
        // reply.
        if (reply.Result_ == toInt(SCOUT_REQ_RESULT::SRR_REQ_OK)) scoutPlayer(server, to, family->id, me);
    });

    // An accepted offer makes the player a member, and his own place follows.
    server.on<CS_REQ_SCOUT_ACCEPT>([&server](Session& session, const CS_REQ_SCOUT_ACCEPT& request) {
        const std::string me = session.account().id;
        auto& mine = offers(server).byPlayer[me];
        const auto found = std::ranges::find(mine, request.ReqSeq_, &StoredOffer::seq);
        // Any answer other than SRT_ACCEPT counts as a refusal.
        const bool accept = request.AcceptType_ == SCOUT_ACCEPT_TYPE::SRT_ACCEPT;
        SC_RST_SCOUT_ACCEPT reply{.ReqSeq_ = request.ReqSeq_};
        if (found == mine.end()) {
            reply.Result_ = toInt(accept ? SCOUT_REQ_RESULT::SRR_ACCEPT_FAILED : SCOUT_REQ_RESULT::SRR_REFUSE_FAILED);
            return session.send(reply);
        }
        // Looked up before the erase, which invalidates found. The offer is spent by any answer,
        // even an acceptance that fails below because the family is full.
        PracticeFamily* family = familyById(server, found->familyId);
        mine.erase(found);
        if (!accept) {
            reply.Result_ = toInt(SCOUT_REQ_RESULT::SRR_REFUSE_OK);
            return session.send(reply);
        }
        if (familyOf(server, me)) {
            reply.Result_ = toInt(SCOUT_REQ_RESULT::SRR_ACCEPT_FAILED_ALREADY);
        } else if (!family || family->closed) {
            reply.Result_ = toInt(SCOUT_REQ_RESULT::SRR_ACCEPT_FAILED);
        } else if (family->members.size() >= DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT) {
            reply.Result_ = toInt(SCOUT_REQ_RESULT::SRR_ACCEPT_FAILED_FULL);
        } else {
            reply.Result_ = toInt(SCOUT_REQ_RESULT::SRR_ACCEPT_OK);
            // An application elsewhere lapses.
            if (PracticeFamily* applied = applicationOf(server, me)) {
                std::erase_if(applied->applicants, [&](const FamilyApplicant& each) { return each.id == me; });
            }
            admit(server, *family, me, 0);
        }
        session.send(reply);
        // Comes after admit, so that what is sent already reflects the new membership.
        if (reply.Result_ == toInt(SCOUT_REQ_RESULT::SRR_ACCEPT_OK)) sendMyInfo(server, session);
    });

    // The watch holds a Ref and not the bare reference, because the timer belongs to the server
    // and can fire after the session has ended.
    server.domain<FirstBatch>().sending.connect(
        server, [&server](Session& session) { watchTables(server, Ref<Session>(session)); });
}

}  // namespace zelk::practice
