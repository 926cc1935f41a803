#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/node.h"

namespace zelk {

class NumberGrid_PK;

// A table limit in short form, such as 500K, in digit tiles that lie on the felt round its node. Add it to a bare node
// of the table's layer. It is blank until it is given an amount other than 0.
class Number_MinMax : public Component {
public:
    static constexpr int Length_ = 7;

    int64_t number() const { return m_nNumber; }
    void setNumber(int64_t value);

private:
    void awake() override;

    Ref<NumberGrid_PK> NumberGrid_PK_;
    // In reading order.
    std::vector<Ref<Node>> imageList;
    int64_t m_nNumber = 0;
};

}  // namespace zelk
