#pragma once

#include <cstdint>
#include <string>

namespace zelk::SendFunctions {

// The gold ranking from rank 1, among the requests after a login.
void Rank_GoldList();
void Rank_Gold(int32_t fromrank);
// Which days have a daily ranking.
void Req_DailyRankList();
void Rank_Daily(const std::string& strDay, int32_t fromrank);
void Rank_HOF(int32_t fromseq);
void ETC_Send_Rank_Bonus_Rate();
// The latest period of the hall of fame, among the requests after a login.
void Send_Req_HallOfFrameWinnerList();
void Send_Req_HallOfFrameWinner(int32_t Where);

}  // namespace zelk::SendFunctions
