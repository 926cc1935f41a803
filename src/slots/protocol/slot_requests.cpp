/*
 * Each function here copies its arguments unchecked into one request record and passes it to
 * SendPacket, returning nothing, so a caller must have valid values beforehand and gets no result
 * back.
 */
#include "foundation/services/analytics.h"
#include "net/send_functions.h"
#include "slots/protocol/in_game_slot_records.h"
#include "slots/protocol/mini_slot_records.h"
#include "slots/protocol/slot_records.h"

namespace zelk::SendFunctions {

void GC_Req_Slot_Info() {
    SendPacket(CS_REQ_GC_SLOT_INFO{});
}

void GC_Req_Slot_Enter(uint8_t SlotIndex) {
    SendPacket(CS_REQ_GC_SLOT_ENTER{.SlotIndex_ = SlotIndex});
}

void GC_Req_Slot_Leave(uint8_t SlotIndex) {
    SendPacket(CS_REQ_GC_SLOT_LEAVE{.SlotIndex_ = SlotIndex});
}

void ETC_Send_SlotInfo() {
    SendPacket(CS_REQ_SLOT_INFO{});
}

// Bet and Multiply are single bytes, 0 to 255: a caller's 300 would already have become 44 on the
// way in.
void ETC_Send_Slot_Spin(uint8_t SlotIndex, uint8_t Bet, uint8_t Multiply) {
    SendPacket(CS_REQ_SLOT_SPIN{.SlotIndex_ = SlotIndex, .Bet_ = Bet, .Multiply_ = Multiply});
}

void ETC_Send_SlotWinnerList(uint8_t SlotIndex) {
    SendPacket(CS_REQ_SLOT_WON_USER_LIST{.SlotIndex_ = SlotIndex});
}

void ETC_Send_Slot_Enter(uint8_t SlotIndex) {
    SendPacket(CS_REQ_SLOT_ENTER{.SlotIndex_ = SlotIndex});
}

// The leave travels as the enter record under its own number.
void ETC_Send_Slot_Leave(uint8_t SlotIndex) {
    SendPacket(CS_REQ_SLOT_LEAVE{.SlotIndex_ = SlotIndex});
}

void ETC_Send_BuyItem(uint8_t ItemSeq) {
    // Counted before the packet goes out, so the analytics see purchase requests and not confirmed
    // purchases.
    Adbrix_Manager::Adbrix_Buy_Item(ItemSeq);
    SendPacket(CS_REQ_BUY_ITEM{.ItemSeq_ = ItemSeq});
}

void ETC_Send_InGameSlotInfo() {
    SendPacket(CS_REQ_INGAMESLOT_INFO{});
}

void ETC_Send_InGameSlot_Spin(REWARD_TYPE BetType, int32_t Bet) {
    SendPacket(CS_REQ_INGAMESLOT_SPIN{.BetType_ = BetType, .Bet_ = Bet});
}

// The item count travels in the BetAmount_ field: for this machine, the items used are the bet.
void Send_Req_MiniSlot_Spin(int32_t UseItemCount, uint8_t Multiplication) {
    SendPacket(CS_REQ_MINISLOT_SPIN{.BetAmount_ = UseItemCount, .Multiplication = Multiplication});
}

}  // namespace zelk::SendFunctions
