#pragma once

// The player's registered big-lotto lines, as the server last listed them and as registrations added to them.

#include <cstdint>
#include <map>

#include "events/protocol/big_lotto_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

class BigLottoManager : public BaseSingleton<BigLottoManager> {
public:
    // Under the key count + 1, replacing what was there.
    void AddIssuedBigLottoData(const BIG_LOTTO_DATA& line);
    const BIG_LOTTO_DATA* GetIssuedBigLottoData(int32_t key) const;
    int32_t IssuedBigLottoDataCount() const { return static_cast<int32_t>(IssuedBigLottoData_List_.size()); }
    void Clear() { IssuedBigLottoData_List_.clear(); }

    void Receive_BigLottoList(const SC_RST_BIG_LOTTO_LIST& record);
    void Receive_BigLottoRegi(const SC_RST_BIG_LOTTO_REGI& record);

    // The language of the event's main picture; no screen draws that picture.
    int32_t Language_URL_Main_ = 0;
    // The language of the period event's detail picture last asked for, kept across the detail page's lives.
    int32_t Language_URL_Detail_ = 0;

private:
    std::map<int32_t, BIG_LOTTO_DATA> IssuedBigLottoData_List_;  // keyed 1, 2, 3 ... in the order they arrived
};

}  // namespace zelk
