#pragma once

#include "purchase/protocol/refill_requests.h"

namespace zelk {

// The server's refill figures and outcomes: the figures go to UserInfoManager, a refill's outcome is told by popup.
namespace RefillReplies {

void Receive_Refill_Info(const SC_RST_REFILL_INFO& record);
void Receive_Refill_Token_Info(const SC_RST_REFILL_TOKEN_INFO& record);
void Receive_Refill_Chip(const SC_RST_REFILL_CHIP& record);
void Receive_Refill_Token(const SC_RST_REFILL_TOKEN& record);

}  // namespace RefillReplies
}  // namespace zelk
