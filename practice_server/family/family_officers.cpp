// What the officers do: applicants, positions, the greeting, the mark, salaries, disbanding; and the daily bonus.

#include <algorithm>
#include <limits>

#include "family/protocol/family_replies.h"
#include "family/protocol/family_requests.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/accounts.h"
#include "practice_server/family/family.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/profile/profiles.h"

namespace zelk::practice {
namespace {

constexpr int64_t kDailyBonusChips = 5'000;
// The robots come one after the other: the first after 4 seconds, the second after 8.
constexpr double kRobotApplySeconds = 4;

// The family of an officer who is here; null for anyone else.
PracticeFamily* officersFamily(Server& server, Session& session, FamilyMember** officer = nullptr) {
    PracticeFamily* family = familyOf(server, session.account().id);
    FamilyMember* member = family ? family->member(session.account().id) : nullptr;
    if (!member || !isOfficer(member->status)) return nullptr;
    // Filled only on success, so callers must test the family before they read it. It points into
    // the family's member vector and holds only until members are added or removed.
    if (officer) *officer = member;
    return family;
}

// Goes through tellAccount, which passes over officers who have no account or no session here.
template <class Record>
void tellOfficers(Server& server, const PracticeFamily& family, const Record& record) {
    for (const FamilyMember& member : family.members) {
        if (isOfficer(member.status)) tellAccount(server, member.id, record);
    }
}

// Two robots of the practice world ask to join a player's new family, once a family: enough, with the founder, to
// reserve territories.
void robotsApply(Server& server, int32_t familyId) {
    for (int n = 1; n <= kRobotApplicants; ++n) {
        // The timer keeps the family's number, since the book's vector may move its families while
        // it waits. The checks below are made when it fires, because the family may have closed by
        // then.
        server.timers().after(server, kRobotApplySeconds * n, [&server, familyId, n] {
            PracticeFamily* family = familyById(server, familyId);
            if (!family || family->closed || family->robots) return;
            const Account robot = robotApplicant(familyId, n);
            // The member list request can set these timers several times while the founder is
            // alone; this keeps a robot that already waits or has joined from applying twice.
            if (family->applicant(robot.id) || family->member(robot.id)) return;
            server.domain<Strangers>().met(robot, Profile{.level = 3});
            // Finds the lowest free slot from 1: with 1 and 3 taken it gives 2.
            uint8_t slot = 1;
            while (family->applicant(slot)) ++slot;
            family->applicants.push_back({.slot = slot, .id = robot.id});
            SC_FM_ZELK_RST_JOIN told;
            // The number shown for an applicant is the family's times 1000 plus his slot: slot 2
            // of family 7 is 7002. A slot is at most 255, so the numbers of two families never
            // meet, and the int64_t keeps the product from overflowing. The applicant list builds
            // the same number.
            told.ApplicantList_[0] = {
                .ApplicantIndex_ = slot, .UserIndex_ = int64_t{familyId} * 1000 + slot, .UserName_ = robot.nickname};
            tellOfficers(server, *family, told);
        });
    }
}

}  // namespace

void installFamilyOfficers(Server& server) {
    server.on<CS_FM_ZELK_APPLICANT_LIST>([&server](Session& session) {
        PracticeFamily* family = officersFamily(server, session);
        // Someone who is no officer gets the same answer as an officer with nobody waiting.
        if (!family || family->applicants.empty()) return session.send(SC_FM_RST_ZELK_APPLICANT_NONE{});
        SC_FM_RST_ZELK_APPLICANT_LIST list;
        size_t at = 0;
        for (const FamilyApplicant& applicant : family->applicants) {
            list.ApplicantList_[at++] = {.ApplicantIndex_ = applicant.slot,
                                         .UserIndex_ = int64_t{family->id} * 1000 + applicant.slot,
                                         .UserName_ = nicknameOf(server, applicant.id)};
        }
        session.send(list);
    });

    // An admission goes to every member and the newcomer; a refusal to the officers and the applicant.
    server.on<CS_FM_ZELK_JOIN_ALLOW_DENY>([&server](Session& session, const CS_FM_ZELK_JOIN_ALLOW_DENY& request) {
        PracticeFamily* family = officersFamily(server, session);
        if (!family) {
            return session.send(SC_FM_RST_ZELK_JOIN_ALLOW_DENY{.Result_ = FAMILY_APPLICANT_ALLOW_RESULT::NOT_AUTHORITY,
                                                               .ApplicantIndex_ = request.ApplicantIndex_});
        }
        const FamilyApplicant* applicant = family->applicant(request.ApplicantIndex_);
        // A player may have joined a family since he applied. Admitting him then only drops the
        // application, and the officer hears the same as for an empty slot. A refusal skips this
        // test and goes on below.
        if (!applicant || (request.IsAllow_ == 1 && familyOf(server, applicant->id))) {
            if (applicant)
                std::erase_if(family->applicants,
                              [&](const auto& each) { return each.slot == request.ApplicantIndex_; });
            return session.send(SC_FM_RST_ZELK_JOIN_ALLOW_DENY{.Result_ = FAMILY_APPLICANT_ALLOW_RESULT::NO_APPLICANT,
                                                               .ApplicantIndex_ = request.ApplicantIndex_});
        }
        // Copied out, since erasing the applicant makes the pointer stale while the id is still
        // needed to tell him.
        const std::string id = applicant->id;
        // Only the value 1 admits; every other value is a refusal.
        if (request.IsAllow_ == 1 && family->members.size() < DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT) {
            return admit(server, *family, id, request.ApplicantIndex_);
        }
        // Reached by a refusal and by an admission to a full family. Both end the application, so
        // after OVER_LIMIT the player has to apply again.
        const SC_FM_RST_ZELK_JOIN_ALLOW_DENY told{.Result_ = request.IsAllow_ == 1
                                                                 ? FAMILY_APPLICANT_ALLOW_RESULT::OVER_LIMIT
                                                                 : FAMILY_APPLICANT_ALLOW_RESULT::DENY_SUCCEED,
                                                  .ApplicantIndex_ = request.ApplicantIndex_};
        std::erase_if(family->applicants, [&](const auto& each) { return each.slot == request.ApplicantIndex_; });
        tellOfficers(server, *family, told);
        tellAccount(server, id, told);
    });

    // The leader names any member to any place below his own; a vice leader moves the No. 2 and the members between
    // those two places; nobody moves the leader this way.
    server.on<CS_FM_ZELK_PROMOTE_DEMOTE>([&server](Session& session, const CS_FM_ZELK_PROMOTE_DEMOTE& request) {
        FamilyMember* officer = nullptr;
        PracticeFamily* family = officersFamily(server, session, &officer);
        SC_FM_ZELK_RST_PROMOTE_DEMOTE reply{.MemberIndex_ = request.MemberIndex_,
                                            .MemberPosition_ = request.MemberPosition_};
        FamilyMember* member = family ? family->member(request.MemberIndex_) : nullptr;
        const auto below = [](FAMILY_MEMBER_STATUS status) {
            return status == FAMILY_MEMBER_STATUS::NORMAL || status == FAMILY_MEMBER_STATUS::NO_2;
        };
        // The family test comes first, because officer is null without it. A No. 2 passes neither
        // branch and moves nobody. A vice leader who names an empty slot is let through, so that
        // he hears NOT_MEMBER below and not NOT_AUTHORITY. Nobody can be made ZELK here; that
        // place passes on through the entrust request.
        const bool allowed =
            family && (officer->status == FAMILY_MEMBER_STATUS::ZELK
                           ? below(request.MemberPosition_) || request.MemberPosition_ == FAMILY_MEMBER_STATUS::VICEZELK
                           : officer->status == FAMILY_MEMBER_STATUS::VICEZELK && below(request.MemberPosition_) &&
                                 (!member || below(member->status)));
        if (!allowed) {
            reply.Result_ = FAMILY_PROMOTE_DEMOTE_RESULT::NOT_AUTHORITY;
        } else if (!member || member->status == FAMILY_MEMBER_STATUS::ZELK) {
            reply.Result_ = FAMILY_PROMOTE_DEMOTE_RESULT::NOT_MEMBER;
        }
        // No branch sets SUCCEED, so this relies on the record starting out with it, as the
        // entrust, expel and salary handlers do.
        if (reply.Result_ != FAMILY_PROMOTE_DEMOTE_RESULT::SUCCEED) return session.send(reply);
        member->status = request.MemberPosition_;
        tellMembers(server, *family, reply);
    });

    // Hands the leader's place to another member. The old leader becomes a plain member, whatever
    // place the new one held, so one leader is replaced by one. Naming oneself is answered with
    // NOT_MEMBER.
    server.on<CS_FM_ZELK_ENTRUST>([&server](Session& session, const CS_FM_ZELK_ENTRUST& request) {
        FamilyMember* officer = nullptr;
        PracticeFamily* family = officersFamily(server, session, &officer);
        SC_FM_RST_ZELK_ENTRUST reply{.ToMemberIndex_ = request.MemberIndex_};
        FamilyMember* member = family ? family->member(request.MemberIndex_) : nullptr;
        if (!family || officer->status != FAMILY_MEMBER_STATUS::ZELK) {
            reply.Result_ = FAMILY_ZELK_ENTRUST_RESULT::NOT_AUTHORITY;
        } else if (!member || member == officer) {
            reply.Result_ = FAMILY_ZELK_ENTRUST_RESULT::NOT_MEMBER;
        }
        if (reply.Result_ != FAMILY_ZELK_ENTRUST_RESULT::SUCCEED) return session.send(reply);
        // Both pointers hold through the two changes, since only statuses change and the member
        // vector keeps its size.
        reply.FromMemberIndex_ = officer->slot;
        officer->status = FAMILY_MEMBER_STATUS::NORMAL;
        member->status = FAMILY_MEMBER_STATUS::ZELK;
        tellMembers(server, *family, reply);
    });

    // Nobody expels the leader or an officer above him; the expelled member hears it too.
    server.on<CS_FM_ZELK_OUT>([&server](Session& session, const CS_FM_ZELK_OUT& request) {
        FamilyMember* officer = nullptr;
        PracticeFamily* family = officersFamily(server, session, &officer);
        SC_FM_RST_ZELK_OUT reply{.MemberIndex_ = request.MemberIndex_};
        const FamilyMember* member = family ? family->member(request.MemberIndex_) : nullptr;
        if (!family) {
            reply.Result_ = FAMILY_OUT_RESULT::NOT_AUTHORITY;
        } else if (!member || member == officer) {
            // An officer who names himself ends here too; this request is no way to leave.
            reply.Result_ = FAMILY_OUT_RESULT::NOT_MEMBER;
        } else if (member->status == FAMILY_MEMBER_STATUS::ZELK) {
            reply.Result_ = FAMILY_OUT_RESULT::IM_ZELK;
        }
        if (reply.Result_ != FAMILY_OUT_RESULT::SUCCEED) return session.send(reply);
        // Told before the removal, because tellMembers walks the member list and would miss the
        // expelled one afterwards. The member pointers must not be used once he is removed.
        tellMembers(server, *family, reply);
        removeMember(*family, request.MemberIndex_);
    });

    server.on<CS_FM_ZELK_CHANGE_HELLO_MESSAGE>(
        [&server](Session& session, const CS_FM_ZELK_CHANGE_HELLO_MESSAGE& request) {
            // Any of the three officer places is enough here, as it is for applicants, the mark
            // and salaries.
            PracticeFamily* family = officersFamily(server, session);
            if (!family) {
                return session.send(
                    SC_FM_ZELK_RST_CHANGE_HELLO_MESSAGE{.Result_ = FAMILY_CHANGE_HELLO_MESSAGE_RESULT::NOT_AUTHORITY});
            }
            family->hello = request.Hello_Message_;
            tellMembers(server, *family, SC_FM_ZELK_RST_CHANGE_HELLO_MESSAGE{.Hello_Message_ = family->hello});
        });

    // After the picture's upload: the web server holds it under the family's number.
    server.on<CS_FM_ZELK_UPLOAD_MARK>([&server](Session& session, const CS_FM_ZELK_UPLOAD_MARK& request) {
        PracticeFamily* family = officersFamily(server, session);
        if (!family || request.Option_ != FAMILY_MARK_UPLOAD_RESULT::UPLOADED) {
            return session.send(SC_FM_ZELK_RST_UPLOAD_MARK{.Result_ = FAMILY_MARK_UPLOAD_RESULT::UNKNOWN});
        }
        // Each upload sets the same 1, so a second picture leaves the record unchanged and the
        // members hear of it through the message below.
        family->mark = 1;
        tellMembers(server, *family, SC_FM_ZELK_RST_UPLOAD_MARK{.Result_ = FAMILY_MARK_UPLOAD_RESULT::UPLOADED});
    });

    // Only the leader, and only once alone.
    server.on<CS_FM_REQ_DELETE>([&server](Session& session) {
        FamilyMember* officer = nullptr;
        PracticeFamily* family = officersFamily(server, session, &officer);
        if (!family || officer->status != FAMILY_MEMBER_STATUS::ZELK) {
            return session.send(SC_FM_ZELK_RST_DELETE{.Result_ = FAMILY_DELETE_RESULT::NOT_ZELK});
        }
        // The leader himself is the one allowed; anyone else, robots included, has to be gone
        // first.
        if (family->members.size() > 1) {
            return session.send(SC_FM_ZELK_RST_DELETE{.Result_ = FAMILY_DELETE_RESULT::NOT_USER_EXIST});
        }
        // The family stays in the book, marked closed, so a timer that looks it up by number finds
        // the mark and stops.
        family->closed = true;
        family->members.clear();
        family->applicants.clear();
        // Sent to the session alone: the member list is empty by now, so tellMembers would reach
        // nobody.
        session.send(SC_FM_ZELK_RST_DELETE{.Result_ = FAMILY_DELETE_RESULT::SUCCEED});
    });

    // Each chosen member, or every member for a count of 0, is paid the amount from the budget. The payer hears the
    // budget left; those paid hear what they got.
    server.on<CS_FM_ZELK_GIVE_SALARY_NEW>([&server](Session& session, const CS_FM_ZELK_GIVE_SALARY_NEW& request) {
        PracticeFamily* family = officersFamily(server, session);
        SC_FM_ZELK_RST_GIVE_SALARY reply{.SalaryType_ = request.SalaryType_, .SalaryValue_ = request.SalaryValue_};
        if (!family) {
            reply.Result_ = FAMILY_GIVE_SALARY_RESULT::NOT_AUTHORITY;
            return session.send(reply);
        }
        // Set before the checks, so an officer who is refused also hears the budget as it stands.
        reply.LeftValue_ = family->budget;
        std::vector<FamilyMember*> paid;
        if (request.MemberCount_ == 0) {
            // These pointers lead into the member vector, which must not grow or shrink until the
            // last of them is paid.
            for (FamilyMember& member : family->members) paid.push_back(&member);
        } else if (request.MemberCount_ <= request.MemberIndex_.size()) {
            // A count beyond the slots in the record never gets here and leaves paid empty, which
            // is refused below as LIMIT_MEMBER.
            for (size_t n = 0; n < request.MemberCount_; ++n) {
                FamilyMember* member = family->member(request.MemberIndex_[n]);
                // Empty slots and repeats are passed over: for slots 3, 3 and 5, two members are
                // paid and the count is 2.
                if (member && std::ranges::find(paid, member) == paid.end()) paid.push_back(member);
            }
        }
        const auto count = static_cast<int64_t>(paid.size());
        // This test has to come first: it rules out a count of 0 before the budget is divided by
        // it.
        if (paid.empty() || count > DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT) {
            reply.Result_ = FAMILY_GIVE_SALARY_RESULT::LIMIT_MEMBER;
        } else if (request.SalaryType_ != REWARD_TYPE::CHIP || request.SalaryValue_ < kSalaryMinimum) {
            // Salaries are paid in chips alone. The minimum also keeps out zero and negative
            // amounts, and a negative one would add to the budget.
            reply.Result_ = FAMILY_GIVE_SALARY_RESULT::UNKNOWN;
        } else if (request.SalaryValue_ > family->budget / count) {
            // The check divides the budget because amount times count could overflow. A budget of
            // 1,000 for three members allows 333 each, so 999 goes out and 1 stays; 334 is
            // refused.
            reply.Result_ = FAMILY_GIVE_SALARY_RESULT::NOT_ENOUGH_GOODS;
        }
        if (reply.Result_ != FAMILY_GIVE_SALARY_RESULT::SUCCEED) return session.send(reply);

        family->budget -= request.SalaryValue_ * count;
        // The result tells the two records apart: REQ_SUCCEED for the payer, SUCCEED for those
        // paid. A payer who is on the list gets both, the payer's first. It is changed only after
        // the check above, which lets nothing but SUCCEED pass.
        reply.Result_ = FAMILY_GIVE_SALARY_RESULT::REQ_SUCCEED;
        reply.LeftValue_ = family->budget;
        session.send(reply);
        SC_FM_ZELK_RST_GIVE_SALARY received = reply;
        received.Result_ = FAMILY_GIVE_SALARY_RESULT::SUCCEED;
        for (FamilyMember* member : paid) {
            // A member with no account here, such as a robot, is credited nothing, though his
            // share has left the budget.
            if (Account* account = server.accounts().find(member->id))
                account->earn(REWARD_TYPE::CHIP, request.SalaryValue_);
            tellAccount(server, member->id, received);
        }
    });

    // Pays the bonus once a game day to a member of any family. The day is kept by account and not
    // by family, so changing families brings no second bonus that day.
    server.on<CS_FM_REQ_TODAY_BONUS>([&server](Session& session) {
        Account& me = session.account();
        SC_FM_RST_TODAY_BONUS reply;
        // The lookup adds an entry of 0 for a player who has none, and the reference lets the last
        // branch write the new day in place.
        int64_t& day = familyBook(server).bonusDay[me.id];
        if (!familyOf(server, me.id)) {
            reply.Result_ = FAMILY_TODAY_BONUS_RESULT::UNKNOWN;
        } else if (day == gameDay(server.unixSeconds())) {
            reply.Result_ = FAMILY_TODAY_BONUS_RESULT::ALREADY;
        } else {
            day = gameDay(server.unixSeconds());
            me.earn(REWARD_TYPE::CHIP, kDailyBonusChips);
            // The balance is read after earn, so that it counts the bonus.
            reply.BonusList_[0] = {
                .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = kDailyBonusChips, .CurValue_ = me.chips};
        }
        session.send(reply);
    });

    server.on<CS_FM_REQ_APPLICANT_DATA_DETAIL>(
        [&server](Session& session, const CS_FM_REQ_APPLICANT_DATA_DETAIL& request) {
            PracticeFamily* family = officersFamily(server, session);
            const FamilyApplicant* applicant = family ? family->applicant(request.ApplicantIndex_) : nullptr;
            // Each step that fails hands null to the next: a sender who is no officer, a slot
            // nobody applied under and an id that is nobody's all end in UNKNOWN.
            const auto person = applicant ? personOf(server, applicant->id) : std::nullopt;
            if (!person) {
                return session.send(
                    SC_FM_RST_APPLICANT_DATA_DETAIL{.Result_ = FAMILY_APPLICANT_DATA_DETAIL_RESULT::UNKNOWN});
            }
            SC_FM_RST_APPLICANT_DATA_DETAIL reply;
            // Fills the part that an applicant's record shares with a member's details, and leaves
            // the rest of it as it was made.
            static_cast<FAMILY_MEMBER_DATA_DETAIL&>(reply.ApplicantDataDetail_[0]) =
                detailOf(person->first, person->second);
            session.send(reply);
        });

    // A new family soon has someone knocking.
    server.on<CS_FM_REQ_MEMBER_LIST>([&server](Session& session) {
        SC_FM_RST_MEMBER_LIST list;
        // A player with no family gets an empty list.
        if (const PracticeFamily* family = familyOf(server, session.account().id)) {
            size_t at = 0;
            for (const FamilyMember& member : family->members)
                list.MemberList_[at++] = memberData(server, *family, member);
            // A lone member of a player's family who asks for the list also sets the robots'
            // timers. Asking again sets them again, and robotsApply sorts out the repeats when
            // they fire.
            if (family->members.size() == 1 && !family->robots) robotsApply(server, family->id);
        }
        session.send(list);
    });
}

}  // namespace zelk::practice
