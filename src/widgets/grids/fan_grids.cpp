/*
 * Arranges a hand of cards. ResetPosition sends each card to a cell, by a SpringPosition_PK or at
 * once; then, for a pivot other than TopLeft, it rewrites the targets of those springs so that the
 * row is centred, bent and stacked. The springs do the moving in later frames. Reposition sets
 * cellWidth through prepareCells first, while AddChild and RemoveChild go straight to
 * ResetPosition and use the width as it stands.
 */
#include "widgets/grids/fan_grids.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "widgets/grids/springs.h"

namespace zelk {
namespace {

constexpr int kAxisY = 1;
constexpr int kAxisZ = 2;

constexpr float kSpringDegrees = 10;
constexpr float kTurnSecondsPerStrength = 0.001f;
constexpr float kTopCardHeight = 0.07f;
constexpr float kHeightStep = 0.05f;

constexpr double kLongestGlideSeconds = 1;
constexpr float kNarrowingPerCard = 0.04f;
constexpr float kNarrowestCell = 0.25f;
constexpr float kHoleCardCellPerCard = 0.02f;

// A card without a FanCard counts as sorted.
bool isSorted(const Ref<Node>& card) {
    const Ref<FanCard> mark = card->get<FanCard>();
    return !mark || mark->bSorting_;
}

// The leftmost card lies highest: three cards get heights of 0.07, 0.02 and -0.03. It compares
// targets, as the cards themselves may still be on their way.
void stackFromLeftToRight(std::vector<Ref<SpringPosition_PK>> fan) {
    std::ranges::stable_sort(fan, {}, [](const auto& spring) { return spring->target.x; });
    for (size_t place = 0; place < fan.size(); ++place) {
        fan[place]->target.y = kTopCardHeight - kHeightStep * place;
        // The height is also set at once, so that the cards overlap in the right order during the
        // glide and not just at its end.
        fan[place]->node().setY(fan[place]->target.y);
    }
}

}  // namespace

NodeGrid::Children FanGrid::GetChildList() const {
    Children list;
    Children heldApart;
    for (const Ref<Node>& card : unsortedChildren()) (isSorted(card) ? list : heldApart).push_back(card);
    sort(list);
    list.insert(list.end(), heldApart.begin(), heldApart.end());
    return list;
}

void FanGrid::AddChild(Node& child) {
    Children list = GetChildList();
    // The card joins this one layout only; a later Reposition reads the node's children and finds
    // it only if it is one by then.
    list.emplace_back(child);
    ResetPosition(list);
}

void FanGrid::AddChild(Node& child, int index) {
    if (sorting != Sorting::None) {
        log::warning("The Grid has sorting enabled, so AddChild at index may not work as expected.");
    }
    Children list = GetChildList();
    // In a list of 5, an index of -3 becomes 0 and an index of 9 becomes 5, which is the end.
    list.emplace(list.begin() + std::clamp<int>(index, 0, list.size()), child);
    ResetPosition(list);
}

Ref<Node> FanGrid::RemoveChild(int index) {
    const Ref<Node> child = GetChild(index);
    if (child) RemoveChild(*child);
    return child;
}

void FanGrid::ResetPosition(const Children& list) {
    cur_list = list;
    // isReposition counts its second from here, so each new layout starts it afresh.
    glideStartedAt_ = gameClock().realNow();
    const Cells cells{list.size(), maxPerLine, arrangement == Arrangement::Vertical};
    for (size_t index = 0; index < list.size(); ++index) sendToCell(*list[index], cells.at(index));
    if (pivot != Pivot::TopLeft) centreAndBend(cells.pivotOffset(pivot, {cellWidth, cellHeight}));
}

int FanGrid::lineAxis() const {
    return depthType == DepthType::Z_Depth ? kAxisZ : kAxisY;
}

void FanGrid::sendToCell(Node& card, Vec2 cell) {
    Vec3 place = card.position();
    place.x = cellWidth * cell.x;
    // The axis that is neither x nor the line axis keeps the card's present value.
    place[lineAxis()] = -cellHeight * cell.y;
    if (animateSmoothly && card.activeSelf()) {
        // Passing false for bAangle leaves turning to bend; the spring then uses neither root_pos
        // nor the degrees.
        SpringPosition_PK::Begin(card, place, strength, false, node().position(), kSpringDegrees);
    } else {
        card.setPosition(place);
    }
}

void FanGrid::centreAndBend(Vec2 offset) {
    Vec3 shift{offset.x, 0, 0};
    shift[lineAxis()] = offset.y;

    std::vector<Ref<SpringPosition_PK>> fan;
    for (const Ref<Node>& card : node().childRefs()) {
        if (const Ref<SpringPosition_PK> spring = card->get<SpringPosition_PK>()) {
            // The target still holds the flat cell from sendToCell; it has to be centred before it
            // is bent, because the arc is symmetrical about x = 0.
            spring->target = bend(*card, spring->target - shift);
            fan.push_back(spring);
        } else {
            card->setPosition(card->position() - shift);
        }
    }
    stackFromLeftToRight(std::move(fan));
}

// Projects the place onto a circle that touches the row's middle, and mirrors the depth so that the ends of the fan
// come towards the player.
Vec3 FanGrid::bend(Node& card, Vec3 place) const {
    // The circle's centre lies radius_ behind the row. With a radius of 2, a card at x = 1, z = 0
    // has a direction of about 63 degrees and ends at x = 0.89, z = 0.21. The middle card has 90
    // degrees and stays at 0, and its turn of 90 + 270 is a full circle.
    const Vec2 fromCentre{place.x, place.z + radius_};
    const float direction = std::atan2(fromCentre.y, fromCentre.x);
    if (bAangle) {
        constexpr float kStraightAhead = 270;
        const Vec3 turn{0, glm::degrees(direction) + kStraightAhead, 0};
        engine::tweenRotation(card, turn, strength * kTurnSecondsPerStrength, Ease::InOut);
    }
    return {radius_ * std::cos(direction), 0, radius_ - radius_ * std::sin(direction)};
}

bool FanGrid::anyCardGlides() const {
    return std::ranges::any_of(cur_list, [](const Ref<Node>& card) {
        const Ref<SpringPosition_PK> spring = card ? card->get<SpringPosition_PK>() : nullptr;
        return spring && spring->enabled();
    });
}

bool UIGrid_PK::isReposition() const {
    return gameClock().realNow() <= glideStartedAt_ + kLongestGlideSeconds && anyCardGlides();
}

void UIGrid_PK::prepareCells(const Children& list) {
    // With a cellWidth_Max of 0.5, 5 cards get 0.3; 7 cards would get 0.22 and are held at 0.25.
    if (bAuto_cellWidth) cellWidth = std::max(cellWidth_Max - kNarrowingPerCard * list.size(), kNarrowestCell);
}

void UIGrid_HD::prepareCells(const Children& list) {
    cellWidth = kHoleCardCellPerCard * list.size();
}

}  // namespace zelk
