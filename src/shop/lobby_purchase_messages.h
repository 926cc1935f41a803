#pragma once

#include "shop/protocol/lobby_purchase_records.h"
#include "shop/protocol/membership_records.h"

namespace zelk {

// The event shop's payload: the store takes the purchase, or the player hears why not.
void receivePayload(const SC_RST_PAYLOAD& reply);
void receiveStoreKey(const SC_RST_STORE_KEY_INFO& key);
// The class and the seconds, as they come; the lobby redraws the player.
void receiveMembership(const SC_MEMBERSHIP_UPDATE& update);

}  // namespace zelk
