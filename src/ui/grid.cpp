#include "ui/grid.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/core/shown_changes.h"

namespace zelk::ui {
namespace {

int linesFor(int count, int perLine) {
    return (count + perLine - 1) / perLine;
}

Vec2 topLeftOf(Vec2 block, Vec2 pivot) {
    return {-block.x * pivot.x, block.y * (1 - pivot.y)};
}

// Where each of these lengths begins when they are laid end to end, and last of all the whole length.
std::vector<float> startsOf(const std::vector<float>& lengths, float gap) {
    std::vector<float> starts{0};
    for (const float length : lengths) starts.push_back(starts.back() + length + gap);
    starts.back() -= gap;
    return starts;
}

}  // namespace

std::vector<Ref<Node>> Arrangement::activeChildren() const {
    std::vector<Ref<Node>> active;
    for (const auto& child : node().children()) {
        if (child->activeSelf()) active.emplace_back(*child);
    }
    return active;
}

std::vector<Ref<Node>> Arrangement::items() const {
    std::vector<Ref<Node>> sorted = activeChildren();
    if (order) std::ranges::stable_sort(sorted, [this](const auto& a, const auto& b) { return order(*a, *b); });
    return sorted;
}

void Grid::reposition() {
    activeChildren_ = activeChildren();
    const std::vector<Ref<Node>> placed = items();
    const int count = static_cast<int>(placed.size());
    if (count == 0) return;

    const int perLine = rows > 0 ? rows : columns > 0 ? columns : count;
    const auto oriented = [this](int along, int line) { return rows > 0 ? Vec2(line, along) : Vec2(along, line); };
    const Vec2 topLeft = topLeftOf(cell * oriented(perLine, linesFor(count, perLine)), pivot);
    for (int i = 0; i < count; ++i) {
        const Vec2 place = topLeft + (oriented(i % perLine, i / perLine) + kCentre) * cell * Vec2(1, -1);
        placed[i]->setPosition(place.x, place.y);
    }
}

// A child that comes, goes, shows or hides marks what is shown: until a mark, its children are those compared last.
void Grid::catchUp() {
    if (!automatic || comparedAt_ == engine::ShownChanges::count()) return;
    if (activeChildren() != activeChildren_) reposition();
    comparedAt_ = engine::ShownChanges::count();
}

void Grid::onCloned(const engine::CloneMap& copies) {
    comparedAt_.reset();
    for (Ref<Node>& child : activeChildren_) copies.redirect(child);
}

void Table::reposition() {
    const std::vector<Ref<Node>> placed = items();
    const int count = static_cast<int>(placed.size());
    if (count == 0) return;

    const int perLine = columns > 0 ? columns : count;
    std::vector<float> widths(std::min(perLine, count));
    std::vector<float> heights(linesFor(count, perLine));
    std::vector<Rect> boxes;
    for (int i = 0; i < count; ++i) {
        Node& item = *placed[i];
        // What is inside is laid out first, or the item would be measured a frame late.
        if (const Ref<Arrangement> inner = item.get<Arrangement>()) inner->catchUp();
        const Rect own = widgetBounds(item, item).value_or(Rect{});
        const Rect& box = boxes.emplace_back(own.transformed(glm::scale(engine::Mat4(1), item.scale())));
        widths[i % perLine] = std::max(widths[i % perLine], box.size().x);
        heights[i / perLine] = std::max(heights[i / perLine], box.size().y);
    }

    const std::vector<float> lefts = startsOf(widths, gap.x);
    const std::vector<float> tops = startsOf(heights, gap.y);
    if (const Ref<Widget> outer = fits ? node().parent()->getInParents<Widget>() : nullptr) {
        node().setScale(lefts.back() > outer->width() ? outer->width() / lefts.back() : 1);
    }
    const Vec2 topLeft = topLeftOf({lefts.back(), tops.back()}, pivot);
    for (int i = 0; i < count; ++i) {
        const Vec2 size(widths[i % perLine], heights[i / perLine]);
        const Vec2 bottomLeft = topLeft + Vec2(lefts[i % perLine], -tops[i / perLine] - size.y);
        const Vec2 place = bottomLeft + size * align - boxes[i].at(align);
        placed[i]->setPosition(place.x, place.y);
    }
}

Table::Placing Table::placing(std::vector<Ref<Node>> items) const {
    return {engine::ShownChanges::count(), std::move(items), columns, pivot, gap, align, fits};
}

void Table::catchUp() {
    if (!automatic) return;
    // Measuring every item is most of a table's frame: while nothing shown has changed, the last placing stands. Its
    // items are those of the last placing too, unless an order of their own, which reads what it will, sorts them.
    if (placed_ && !order && placed_->shownChanges == engine::ShownChanges::count() &&
        std::tie(placed_->columns, placed_->pivot, placed_->gap, placed_->align, placed_->fits) ==
            std::tie(columns, pivot, gap, align, fits)) {
        return;
    }
    Placing now = placing(items());
    if (placed_ == now) return;
    reposition();
    now.shownChanges = engine::ShownChanges::count();
    placed_ = std::move(now);
}

void Table::onCloned(const engine::CloneMap&) {
    placed_.reset();
}

}  // namespace zelk::ui
