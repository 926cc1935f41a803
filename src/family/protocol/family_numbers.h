/*
 * Fixes the numbers that tell one family message from another, in two separate namespaces for the
 * two directions. Request and Reply take them as template arguments, so a number becomes part of a
 * record's type and is settled when the program is compiled. Both ends must agree on every value:
 * renumbering or reusing one makes the peer take the packet for another message. The same value
 * may stand in both namespaces, so a number means something only together with its direction.
 */
#pragma once

// The numbers of the family domain: families, territory reservation, the territory war and scouting. Requests and
// replies are numbered apart; members holding ZELK are the leaders' operations.

#include "net/wire/message_id.h"

namespace zelk {

namespace FAMILY_MSG_C2S {
// Requests run from 1 to 50 without a gap once the mark's 18 is counted. A new one takes a value
// that is free here, whatever the replies use.
inline constexpr Number REQ_FAMILY_USE{1};
inline constexpr Number REQ_SEARCH{2};
inline constexpr Number REQ_CREATE{3};
inline constexpr Number REQ_MYINFO{4};
// The member list has two request numbers, this one and 26, but a single numbered reply,
// RESULT_MEMBER_LIST.
inline constexpr Number REQ_MEMBER_LIST_OLD{5};
inline constexpr Number REQ_INFO{6};
inline constexpr Number REQ_JOIN{7};
inline constexpr Number REQ_OUT{8};
inline constexpr Number REQ_ZELK_OUT{9};
inline constexpr Number REQ_ZELK_JOIN_ALLOW_DENY{10};
// Salary too has two request numbers, 11 and 25. The sender in family_requests.cpp builds the
// record named for the newer one, and both names share one reply name, RESULT_ZELK_GIVE_SALARY.
inline constexpr Number REQ_ZELK_GIVE_SALARY{11};
inline constexpr Number REQ_ZELK_APPLICANT_LIST{12};
inline constexpr Number REQ_CHAT{13};
inline constexpr Number REQ_CHAT_LIST{14};
inline constexpr Number REQ_RANK{15};
inline constexpr Number REQ_DELETE{16};
inline constexpr Number REQ_JOIN_CANCEL{17};
// 18, the mark, is declared with the photo's requests, which share its upload.
inline constexpr Number REQ_ZELK_MEMBER_PROMOTE_DEMODE{19};
inline constexpr Number REQ_ZELK_CHANGE_HELLO_MESSAGE{20};
inline constexpr Number REQ_MEMBER_DATA_DETAIL{21};
inline constexpr Number REQ_TODAY_BONUS{22};
inline constexpr Number REQ_ZELK_ENTRUST{23};
inline constexpr Number REQ_APPLICANT_DATA_DETAIL{24};
inline constexpr Number REQ_ZELK_GIVE_SALARY_NEW{25};
inline constexpr Number REQ_MEMBER_LIST{26};
inline constexpr Number REQ_TERRITORY_LIST{27};
inline constexpr Number REQ_TERRITORY_RESERVATION_LIST{28};
inline constexpr Number REQ_TERRITORY_RESERVATION{29};
inline constexpr Number REQ_TERRITORY_RESERVATION_FAMILY_LIST{30};
inline constexpr Number REQ_TERRITORY_RESERVATION_CANCEL{31};
inline constexpr Number REQ_BATTLE_INFO{32};
// The city war's requests fill 33 to 47 and its replies 42 to 60. The distance between a request
// and its reply is not constant: buying soldiers is 34 and 43, the reward history 47 and 60.
inline constexpr Number REQ_CITYWAR_INFO{33};
inline constexpr Number REQ_CITYWAR_BUY_SOLDIER{34};
inline constexpr Number REQ_CITYWAR_AREA_INFO{35};
inline constexpr Number REQ_CITYWAR_MOVE{36};
inline constexpr Number REQ_CITYWAR_MOVE_CANCEL{37};
inline constexpr Number REQ_CITYWAR_HISTORY{38};
inline constexpr Number REQ_CITYWAR_CHAT{39};
inline constexpr Number REQ_CITYWAR_CHAT_LOG{40};
inline constexpr Number REQ_CITYWAR_TURN_INFO{41};
inline constexpr Number REQ_CITYWAR_PANEL_OPEN_CLOSE{42};
inline constexpr Number REQ_CITYWAR_UNION{43};
inline constexpr Number REQ_CITYWAR_AREA_INFO_SOLDIER{44};
inline constexpr Number REQ_CITYWAR_MOVE_TO_UNION{45};
inline constexpr Number REQ_CITYWAR_UNION_LIST{46};
inline constexpr Number REQ_CITYWAR_REWARD_HISTORY{47};
inline constexpr Number REQ_SCOUT_INFO{48};
inline constexpr Number REQ_SCOUT_SEND{49};
inline constexpr Number REQ_SCOUT_CHOICE{50};
}  // namespace FAMILY_MSG_C2S

namespace FAMILY_MSG_S2C {
// Replies start at 0, so zero is a real message here and cannot serve as a sign for "no number".
// Up to RESULT_ZELK_JOIN_ALLOW_DENY the reply is mostly one below its request, as with 8 and 7 for
// leaving, but later ones drift apart, so never compute one from the other.
inline constexpr Number RESULT_FAMILY_USE{0};
inline constexpr Number RESULT_SEARCH{1};
inline constexpr Number RESULT_CREATE{2};
inline constexpr Number RESULT_MYINFO{3};
inline constexpr Number RESULT_MEMBER_LIST{4};
inline constexpr Number RESULT_INFO{5};
inline constexpr Number RESULT_JOIN{6};
inline constexpr Number RESULT_OUT{7};
inline constexpr Number RESULT_ZELK_OUT{8};
inline constexpr Number RESULT_ZELK_JOIN_ALLOW_DENY{9};
// An empty applicant list has its own number with a bare header, so a handler of the list must
// treat 10 and 11 as two outcomes of one question.
inline constexpr Number RESULT_ZELK_APPLICANT_NONE{10};
inline constexpr Number RESULT_ZELK_APPLICANT_LIST{11};
inline constexpr Number RESULT_CHAT{12};
inline constexpr Number RESULT_CHAT_FAILED{13};
// The lines come under 14 and the end under 15. The ranking does the same with 16 and 17, and the
// end messages carry no data beyond their header.
inline constexpr Number RESULT_CHAT_LIST{14};
inline constexpr Number RESULT_CHAT_LIST_END{15};
inline constexpr Number RESULT_RANK{16};
inline constexpr Number RESULT_RANK_END{17};
// Not the answer to the applicant, which is RESULT_JOIN at 6: this one tells the officers that
// somebody applied.
inline constexpr Number RESULT_ZELK_JOIN{18};
inline constexpr Number RESULT_ZELK_DELETE{19};
inline constexpr Number RESULT_JOIN_CANCEL{20};
inline constexpr Number RESULT_ZELK_GIVE_SALARY{21};
inline constexpr Number RESULT_ZELK_UPLOAD_MARK{22};
inline constexpr Number RESULT_ON_OFF_LINE{23};
inline constexpr Number RESULT_CHANGED_DONATED{24};
// The spelling DEMODE is shared with the request's constant, while the records say DEMOTE; a
// search for one spelling misses the other.
inline constexpr Number RESULT_ZELK_MEMBER_PROMOTE_DEMODE{25};
inline constexpr Number RESULT_ZELK_CHANGE_HELLO_MESSAGE{26};
inline constexpr Number RESULT_MEMBER_DATA_DETAIL{27};
inline constexpr Number FAMILY_STOPPED{28};
inline constexpr Number RESULT_TODAY_BONUS{29};
inline constexpr Number RESULT_CHANGE_NICKNAME{30};
inline constexpr Number RESULT_BATTLE_INFO{31};
inline constexpr Number RESULT_BATTLE_RANK_CHANGE{32};
inline constexpr Number RESULT_ZELK_ENTRUST{33};
inline constexpr Number RESULT_APPLICANT_DATA_DETAIL{34};
inline constexpr Number RESULT_TERRITORY_LIST{35};
inline constexpr Number RESULT_TERRITORY_RESERVATION_LIST{36};
inline constexpr Number RESULT_TERRITORY_RESERVATION{37};
inline constexpr Number RESULT_TERRITORY_RESERVATION_FAMILY_LIST{38};
// Closes the pages sent under 38, and is a message of its own, not a flag in the last page.
inline constexpr Number RESULT_TERRITORY_RESERVATION_FAMILY_LIST_FINISH{39};
inline constexpr Number RESULT_TERRITORY_RESERVATION_CANCEL{40};
inline constexpr Number RESULT_TERRITORY_BATTLE_FINISH{41};
inline constexpr Number RESULT_CITYWAR_INFO{42};
inline constexpr Number RESULT_CITYWAR_BUY_SOLDIER{43};
inline constexpr Number RESULT_CITYWAR_CURRENT_INFO{44};
inline constexpr Number RESULT_CITYWAR_AREA_INFO_FINISH{45};
inline constexpr Number RESULT_CITYWAR_MOVE{46};
inline constexpr Number RESULT_CITYWAR_MOVE_CANCEL{47};
inline constexpr Number RESULT_CITYWAR_HISTORY{48};
inline constexpr Number RESULT_CITYWAR_HISTORY_FINISH{49};
inline constexpr Number RESULT_CITYWAR_CHAT{50};
inline constexpr Number RESULT_CITYWAR_CHAT_LOG{51};
inline constexpr Number CITYWAR_STATUS_CHANGE{52};
inline constexpr Number RESULT_CITYWAR_TURN_INFO{53};
inline constexpr Number RESULT_CITYWAR_UNION{54};
inline constexpr Number RESULT_CITYWAR_AREA_INFO_SOLDIER{55};
inline constexpr Number RESULT_CITYWAR_RANDOM_LUCKY{56};
inline constexpr Number RESULT_CITYWAR_MOVE_TO_UNION{57};
inline constexpr Number RESULT_CITYWAR_UNION_LIST{58};
inline constexpr Number RESULT_CITYWAR_RECEIVED_UNION_REQ{59};
inline constexpr Number RESULT_CITYWAR_REWARD_HISTORY{60};
inline constexpr Number RESULT_SCOUT_INFO{61};
inline constexpr Number RESULT_SCOUT_SEND{62};
inline constexpr Number RESULT_SCOUT_RECEIVE{63};
inline constexpr Number RESULT_SCOUT_CHOICE{64};
}  // namespace FAMILY_MSG_S2C

}  // namespace zelk
