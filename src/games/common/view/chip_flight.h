#pragma once

#include <array>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "ui/sprite.h"

namespace zelk {

// How many chips of each value make an amount, the values largest first; what is left below the smallest is dropped.
std::vector<std::pair<int64_t, int64_t>> greedySplit(int64_t amount, std::span<const int64_t> values);

// One flat chip of a payout's flight, drawn over the table: it glides from one object to another and fades as it
// arrives.
class Chip2D_HD : public Component {
public:
    // The picture of a chip of that value.
    static std::string_view spriteOf(int64_t chip);

    void Init();
    void Move(const Node& s_obj, const Node& e_obj, int64_t chip, float duration);
    // Where a world point that a camera sees lies below the parent of trans, as its own layer draws it.
    static Vec3 OverlayPosition(const Node& trans, Vec3 worldPos, int worldLayer);
    void Hide();

    Ref<ui::Sprite> Chip_;

private:
    void awake() override { Chip_ = node().get<ui::Sprite>(); }

    bool bInit_ = false;
};

// A payout's flight of up to five flat chips, from the pot to a winner, one after another.
class ChipAni2D_HD : public Component {
public:
    static constexpr std::array<int64_t, 5> ChipValue_{500'000, 5'000, 1'000, 100, 50};
    static constexpr double kBetweenChips = 0.1;

    void Create(Node& s_obj, Node& e_obj, int64_t ChipValue, float duration);
    void Init();
    Routine EM_Move(Ref<Node> s_obj, Ref<Node> e_obj, float duration);
    // Some chip is still to leave or on its way.
    bool isFlying() const;
    // How many chips of each value the amount is, the largest first; a rest below 50 is dropped.
    static std::map<int64_t, int, std::greater<>> split(int64_t ChipValue);

    std::array<Ref<Chip2D_HD>, 5> Chip2D_HD_{};
    std::map<int64_t, int, std::greater<>> List_ChipType;

private:
    void awake() override;

    RoutineHandle launching_;
};

}  // namespace zelk
