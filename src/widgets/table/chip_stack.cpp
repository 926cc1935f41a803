#include "widgets/table/chip_stack.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/gfx/mesh.h"
#include "engine/input/collider.h"
#include "foundation/const_values.h"
#include "foundation/resource_manager.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr int64_t kSmallestPlaque = 50'000'000;
// Taller than any screen. The amount comes from the server, and must not decide how long a frame takes.
constexpr size_t kMostChips = 200;
constexpr int kFullTurn = 360;
// The top chip shows its value to the own seat, turned no further than this either way so that it never reads upside
// down; the chips under it show only their edges and take any turn.
constexpr int kReadableTurn = 35;

}  // namespace

void ChipStack::awake() {
    Type_ = BASE_OBJECT_TYPE::CHIP;
    const auto view = ui::Layout::load(node(), "widgets/chip_stack");
    ChipModel_Round_ = view.find("ChipModel_Round_");
    ChipModel_Box_ = view.find("ChipModel_Box_");
    node().getOrAdd<BoxCollider>();
    fitCollider();
}

int64_t ChipStack::GetChipV(int64_t chip) {
    const auto found = std::ranges::find_if(ConstValues::ChipValues_, [chip](int64_t value) { return value <= chip; });
    return found == ConstValues::ChipValues_.end() ? -1 : *found;
}

void ChipStack::MakeChipStack(int64_t amount, const Style& style) {
    RemoveAllChips();
    while (amount > 0 && List_Model_.size() < kMostChips) {
        const int64_t denomination = GetChipV(amount);
        if (denomination < 0) {
            log::warning("MakeChipStack value {}", amount);
            break;
        }
        amount -= denomination;
        addChip(denomination, style, amount <= 0 || List_Model_.size() + 1 == kMostChips);
    }
    fitCollider();
}

void ChipStack::RemoveAllChips() {
    for (const Ref<Node>& model : List_Model_) {
        if (model) model->destroy();
    }
    List_Model_.clear();
}

void ChipStack::addChip(int64_t denomination, const Style& style, bool top) {
    const bool plaque = denomination >= kSmallestPlaque;
    Node& model = (plaque ? ChipModel_Box_ : ChipModel_Round_)->clone(node());
    const Texture face = ResourceManager::Instance().GetChipTexture(style.game, denomination);
    model.getInChildren<Mesh>()->front = plaque ? Texture::sprite(face.name() + "_plaque") : face;

    engine::Random& random = gameRandom();
    const float height = List_Model_.size() * (style.gap + style.scale * ChipSize_.z);
    model.setPosition({random.range(-style.jitter, style.jitter), height, random.range(-style.jitter, style.jitter)});
    if (!plaque)
        model.setEuler({0, top ? random.range(-kReadableTurn, kReadableTurn + 1) : random.range(1, kFullTurn), 0});
    model.setScale(style.scale);
    model.setActive(true);
    List_Model_.emplace_back(model);
}

void ChipStack::fitCollider() {
    const float height = ChipSize_.z * List_Model_.size();
    const Ref<BoxCollider> collider = node().get<BoxCollider>();
    collider->size = {ChipSize_.x, height, ChipSize_.y};
    collider->centre = {0, height / 2, 0};
}

}  // namespace zelk
