#pragma once

// The amount pickers of the war's popups: how many soldiers to buy, to move and to lend. Each steps by 1, 5, 10 or
// 50 and takes typed numbers; the popups draw the counts and send them.

#include <array>
#include <cstdint>
#include <string_view>

namespace zelk {

inline constexpr std::array<int32_t, 4> kSoldierCountSteps = {1, 5, 10, 50};

// The step after this one, back to the first after the last.
int nextSoldierCountStep(int index);
// A typed count: empty text, or text that is not a whole number of 32 bits, is 0.
int32_t typedSoldierCount(std::string_view text);
// Whether a server's area index names an area of the map; others are passed over.
inline bool isMapArea(int index) {
    return index >= 1 && index <= 49;
}

// Soldiers bought with the family's city gold. Amounts are reckoned in 64 bits, so that a large count at a high price
// is still too dear rather than wrapping round to cheap.
struct SoldierPurchase {
    int64_t cityGold = 0;
    int32_t price = 0;
    int32_t count = 0;

    int64_t needGold() const { return int64_t{count} * price; }
    bool covers(int64_t soldiers) const { return cityGold >= int64_t{price} * soldiers; }
    // Whether plus can still add one, for its click.
    bool canGrow() const { return covers(int64_t{count} + 1); }
    void plus(int32_t step);
    void minus(int32_t step);
    // The count the input is rewritten with.
    void type(std::string_view text);
};

enum class SoldierMoveKind : uint8_t { Move, Input, Return };

// Soldiers sent from an area to a neighbour, from the reserve onto an area, or back to the reserve. `reserved` are
// those of the source already reserved to leave.
struct SoldierMove {
    SoldierMoveKind kind = SoldierMoveKind::Input;
    int32_t soldiers = 0;
    int32_t reserved = 0;
    int32_t minimum = 0;
    int32_t count = 0;

    // What may still go, as the popup shows it: a return keeps the minimum behind when nothing is reserved yet.
    int32_t shown() const;
    // Plus goes no further than this.
    int32_t cap() const;
    bool nothingLeft() const { return soldiers == reserved; }
    bool canGrow() const;
    void plus(int32_t step);
    void minus(int32_t step);
    // Raised to the minimum and lowered to what the source has left; false for empty text, which leaves the input be.
    bool type(std::string_view text);
};

// Soldiers of the reserve lent to the union partner. A typed negative number counts as none, so that it is never sent.
struct SoldierLend {
    int32_t possible = 0;
    int32_t count = 0;

    bool canGrow() const { return count < possible; }
    void plus(int32_t step);
    void minus(int32_t step);
    void type(std::string_view text);
};

}  // namespace zelk
