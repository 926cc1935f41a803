/*
 * Splits an amount into chips and flies up to five pictures between two nodes. Create() keeps the
 * split in List_ChipType and starts EM_Move(), which takes only the number of chips from it and
 * launches one every 0.1 s. From then on a chip runs by itself: Move() tweens it and sets the
 * timer that hides it.
 */
#include "games/common/view/chip_flight.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/gfx/camera.h"
#include "ui/layout.h"
#include "widgets/effects/table_tweens.h"

namespace zelk {
namespace {

constexpr float kFadeFrom = 0.2f;
constexpr float kFade = 0.05f;
constexpr double kHideAfter = 0.2;
constexpr int kMostChips = 5;

}  // namespace

std::string_view Chip2D_HD::spriteOf(int64_t chip) {
    if (chip >= 500'000) return "poker/Chip_move_500000";
    if (chip >= 5'000) return "poker/Chip_move_5000";
    if (chip >= 1'000) return "poker/Chip_move_1000";
    if (chip >= 100) return "poker/Chip_move_100";
    return "poker/Chip_move_50";
}

void Chip2D_HD::Init() {
    if (std::exchange(bInit_, true)) return;
    engine::tweenPosition(node(), Vec3(0), 0);
    TweenAlpha_PK::Begin(node(), 0, 0);
    engine::stopTweens(node());
}

Vec3 Chip2D_HD::OverlayPosition(const Node& trans, Vec3 worldPos, int worldLayer) {
    const Ref<Camera> camera = Camera::forLayer(worldLayer);
    // Without a camera for that layer the world point is taken as it is. Either way it then goes
    // into the parent's space, where setPosition() in Move() needs it, and loses its depth.
    Vec3 point = camera ? Vec3(camera->worldToCanvas(worldPos), 0) : worldPos;
    if (const Node* parent = trans.parent()) point = parent->toLocal(point);
    return {point.x, point.y, 0};
}

void Chip2D_HD::Move(const Node& s_obj, const Node& e_obj, int64_t chip, float duration) {
    Chip_->setSprite(spriteOf(chip));
    const Vec3 start = OverlayPosition(node(), s_obj.worldPosition(), s_obj.layer());
    const Vec3 end = OverlayPosition(node(), e_obj.worldPosition(), e_obj.layer());
    node().setActive(true);
    node().setPosition(start);
    node().setAlpha(1);
    engine::tweenPosition(node(), end, duration);
    Chip_->setColor(Color::white());
    // A flight of 0.5 s starts to fade at 0.45 s and is clear on arrival. One of 0.2 s or less
    // stays opaque until Hide().
    if (duration > kFadeFrom) TweenAlpha_PK::Begin(node(), kFade, 0).delayed(duration - kFade);
    after(duration + kHideAfter, [this] { Hide(); });
}

void Chip2D_HD::Hide() {
    engine::stopTweens(node());
    node().setActive(false);
}

void ChipAni2D_HD::awake() {
    const auto view = ui::Layout::load(node(), "poker/chip_flight");
    for (int chip = 0; chip < kMostChips; ++chip) {
        Chip2D_HD_.at(chip) = view.node(fmt::format("Chip2D_{}", chip)).add<Chip2D_HD>();
    }
}

void ChipAni2D_HD::Init() {
    List_ChipType.clear();
    for (const Ref<Chip2D_HD>& chip : Chip2D_HD_) {
        chip->Init();
        chip->Hide();
    }
}

std::vector<std::pair<int64_t, int64_t>> greedySplit(int64_t amount, std::span<const int64_t> values) {
    std::vector<std::pair<int64_t, int64_t>> counts;
    int64_t left = amount;
    for (const int64_t value : values) {
        // The values must not be 0, as they divide. 12,350 over the chip values gives 2 of 5,000,
        // 2 of 1,000, 3 of 100 and 1 of 50; a value larger than the rest gets no entry.
        if (left >= value) counts.emplace_back(value, left / value);
        left %= value;
    }
    return counts;
}

std::map<int64_t, int, std::greater<>> ChipAni2D_HD::split(int64_t ChipValue) {
    std::map<int64_t, int, std::greater<>> counts;
    for (const auto& [value, count] : greedySplit(ChipValue, ChipValue_)) counts[value] = static_cast<int>(count);
    return counts;
}

void ChipAni2D_HD::Create(Node& s_obj, Node& e_obj, int64_t ChipValue, float duration) {
    node().setPosition(Vec3(0));
    List_ChipType = split(ChipValue);
    launching_ = startRoutine(EM_Move(s_obj, e_obj, duration));
}

bool ChipAni2D_HD::isFlying() const {
    return launching_.running() || std::ranges::any_of(Chip2D_HD_, [](const Ref<Chip2D_HD>& chip) {
               // The refs are empty until awake() has filled them.
               return chip && chip->node().activeSelf();
           });
}

// However the amount splits, the pictures run from the smallest chip up; only their number follows the amount.
Routine ChipAni2D_HD::EM_Move(Ref<Node> s_obj, Ref<Node> e_obj, float duration) {
    int count = 0;
    for (const auto& [value, chips] : List_ChipType) count += chips;
    // 12,350 splits into 8 chips, of which 5 fly; 150 splits into 2, which fly with the pictures
    // of 50 and 100.
    count = std::min(count, kMostChips);
    for (int chip = 0; chip < count; ++chip) {
        // Either end may go away during the wait between two chips, so both are tested before each
        // launch.
        if (!s_obj || !e_obj) co_return;
        Chip2D_HD_.at(chip)->Move(*s_obj, *e_obj, ChipValue_.at(kMostChips - 1 - chip), duration);
        co_await seconds(kBetweenChips);
    }
}

}  // namespace zelk
