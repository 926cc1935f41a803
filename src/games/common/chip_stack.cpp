/*
 * Breaks an amount into chip values, largest first, and builds one textured model for each chip
 * below a parent node. stackChips asks GetChipV for the largest value that still fits, has addChip
 * create the model, and subtracts the value. It stops when nothing remains, no value fits or 100
 * chips stand.
 */
#include "games/common/chip_stack.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/gfx/mesh.h"
#include "foundation/const_values.h"
#include "foundation/resource_manager.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr int64_t kSmallestPlaque = 50'000'000;
constexpr float kJitter = 0.03f;
constexpr float kGap = 0.02f;
// Far above any table's limit; it keeps an absurd figure from a server from filling the memory.
constexpr size_t kMostChips = 100;

Node& addChip(Node& parent, GAME_TYPE game, int64_t value) {
    const bool round = value < kSmallestPlaque;
    Node& chip = parent.createChild(round ? "ChipModel_Round_" : "ChipModel_Box_");
    const auto view = ui::Layout::load(chip, round ? "table/chip_round" : "table/chip_box");
    view.find<Mesh>("Face")->front = ResourceManager::Instance().GetChipTexture(game, value);
    if (round) chip.setEuler({0, gameRandom().range(1, 360), 0});
    return chip;
}

}  // namespace

int64_t GetChipV(int64_t chip) {
    // The first match is taken, so ChipValues_ must run from largest to smallest.
    const auto found = std::ranges::find_if(ConstValues::ChipValues_, [chip](int64_t value) { return value <= chip; });
    return found == ConstValues::ChipValues_.end() ? 0 : *found;
}

std::vector<Ref<Node>> stackChips(Node& parent, GAME_TYPE game, int64_t amount, float scale) {
    std::vector<Ref<Node>> chips;
    const auto jitter = [] { return gameRandom().range(-kJitter, kJitter); };
    while (amount > 0 && chips.size() < kMostChips) {
        const int64_t value = GetChipV(amount);
        // The remainder is smaller than every chip; those already piled are still returned.
        if (value == 0) {
            engine::log::error("MakeChipStack value {0}", amount);
            break;
        }
        Node& chip = addChip(parent, game, value);
        // The count before adding gives the level: at scale 1 the third chip lies at 2 * 0.11 =
        // 0.22.
        const float height = static_cast<float>(chips.size()) * (kGap + ChipSize_.y);
        chip.setScale(scale);
        chip.setPosition(Vec3{jitter(), height, jitter()} * scale);
        chips.emplace_back(chip);
        amount -= value;
    }
    return chips;
}

}  // namespace zelk
