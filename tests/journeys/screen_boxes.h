#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"
#include "foundation/popup/popup_manager.h"
#include "harness/journey.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk::test {

// Where things stand on the screen, in screen points (from the bottom left, y up), for tests of what covers what.
struct ScreenBox {
    Vec2 min{0};
    Vec2 max{0};

    bool overlaps(const ScreenBox& other, float gap = 0) const {
        return min.x < other.max.x + gap && other.min.x < max.x + gap && min.y < other.max.y + gap &&
               other.min.y < max.y + gap;
    }
    bool holds(const ScreenBox& other) const {
        return other.min.x >= min.x && other.max.x <= max.x && other.min.y >= min.y && other.max.y <= max.y;
    }
    ScreenBox united(const ScreenBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Vec2 centre() const { return (min + max) / 2.0f; }
};

inline std::string describe(const ScreenBox& box) {
    return "(" + std::to_string(int(box.min.x)) + ", " + std::to_string(int(box.min.y)) + ")-(" +
           std::to_string(int(box.max.x)) + ", " + std::to_string(int(box.max.y)) + ")";
}

// A rectangle in a node's own space, as it appears through whichever camera draws the node.
inline ScreenBox onScreen(const Node& node, engine::Rect local) {
    const Vec2 a = engine::screenPointOf(node, Vec3(local.min, 0));
    const Vec2 b = engine::screenPointOf(node, Vec3(local.max, 0));
    const Vec2 c = engine::screenPointOf(node, Vec3(local.min.x, local.max.y, 0));
    const Vec2 d = engine::screenPointOf(node, Vec3(local.max.x, local.min.y, 0));
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

// The rectangle of the first widget at or below the visible node of that name.
template <class W = ui::Widget>
ScreenBox widgetOnScreen(std::string_view path) {
    const Ref<Node> node = ui::findVisible(path);
    if (!node) throw std::runtime_error("nothing visible is called " + std::string(path));
    const Ref<W> widget = node->template getInChildren<W>();
    if (!widget) throw std::runtime_error(std::string(path) + " has no such widget");
    return onScreen(widget->node(), widget->rect());
}

// What a label's text covers as drawn, after shrinking, rather than the box it was given.
inline ScreenBox textOnScreen(std::string_view path) {
    const Ref<Node> node = ui::findVisible(path);
    if (!node) throw std::runtime_error("nothing visible is called " + std::string(path));
    const Ref<ui::Label> label = node->getInChildren<ui::Label>();
    if (!label) throw std::runtime_error(std::string(path) + " has no label");
    const Vec2 origin = label->textOrigin();
    const Vec2 size = label->textSize();
    return onScreen(label->node(), {{origin.x, origin.y - size.y}, {origin.x + size.x, origin.y}});
}

// The green band across the top of a window, under its title: the `kit/header` art that holds the title's label.
inline ScreenBox titleBandOnScreen(std::string_view window) {
    const std::string title = std::string(window) + "/Label_Title";
    const Node* band = ui::findVisible(title).get();
    if (!band) throw std::runtime_error("nothing visible is called " + title);
    while (band && !(band->get<ui::Sprite>() && band->get<ui::Sprite>()->sprite() == "kit/header"))
        band = band->parent();
    if (!band) throw std::runtime_error(title + " stands on no title band");
    return onScreen(*band, band->get<ui::Sprite>()->rect());
}

// A card lying on the 3D table, as the four corners of its face on the screen.
struct ScreenQuad {
    std::array<Vec2, 4> corners{};

    Vec2 centre() const { return (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f; }
    // The upright box round it.
    ScreenBox bounds() const {
        return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
                glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
    }
    // How far the point lies from the face: 0 on it.
    float distanceTo(Vec2 point) const {
        bool inside = true;
        float nearest = INFINITY;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i];
            const Vec2 b = corners[(i + 1) % corners.size()];
            const Vec2 edge = b - a;
            const float along = glm::clamp(glm::dot(point - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::distance(point, a + edge * along));
            const Vec2 other = corners[(i + 2) % corners.size()];
            const auto side = [&](Vec2 p) { return edge.x * (p.y - a.y) - edge.y * (p.x - a.x); };
            if (side(point) * side(other) < 0) inside = false;
        }
        return inside ? 0 : nearest;
    }
    // Whether the quad and the box share any point, by the axes that could part them.
    bool overlaps(const ScreenBox& box, float gap = 0) const {
        return overlaps(ScreenQuad{{Vec2(box.min.x - gap, box.min.y - gap), Vec2(box.max.x + gap, box.min.y - gap),
                                    Vec2(box.max.x + gap, box.max.y + gap), Vec2(box.min.x - gap, box.max.y + gap)}});
    }
    bool overlaps(const ScreenQuad& other) const {
        std::vector<Vec2> axes;
        for (const ScreenQuad* quad : {this, &other}) {
            for (size_t i = 0; i < corners.size(); ++i) {
                const Vec2 edge = quad->corners[(i + 1) % corners.size()] - quad->corners[i];
                axes.emplace_back(-edge.y, edge.x);
            }
        }
        for (const Vec2 axis : axes) {
            float low = INFINITY, high = -INFINITY, otherLow = INFINITY, otherHigh = -INFINITY;
            for (const Vec2 corner : corners) {
                low = std::min(low, glm::dot(corner, axis));
                high = std::max(high, glm::dot(corner, axis));
            }
            for (const Vec2 corner : other.corners) {
                otherLow = std::min(otherLow, glm::dot(corner, axis));
                otherHigh = std::max(otherHigh, glm::dot(corner, axis));
            }
            if (high <= otherLow || otherHigh <= low) return false;
        }
        return true;
    }
};

// The rectangle of the first widget at or below the visible node of that name, turned as it is drawn.
inline ScreenQuad widgetQuadOnScreen(std::string_view path) {
    const Ref<Node> node = ui::findVisible(path);
    if (!node) throw std::runtime_error("nothing visible is called " + std::string(path));
    const Ref<ui::Widget> widget = node->getInChildren<ui::Widget>();
    if (!widget) throw std::runtime_error(std::string(path) + " has no widget");
    const engine::Rect local = widget->rect();
    const auto at = [&](float x, float y) { return engine::screenPointOf(widget->node(), Vec3(x, y, 0)); };
    return {{at(local.min.x, local.min.y), at(local.max.x, local.min.y), at(local.max.x, local.max.y),
             at(local.min.x, local.max.y)}};
}

// The face of a poker-family card: its node "Card" lies in the table's plane, the face 0.76 by 1.064.
inline ScreenQuad cardOnScreen(const Node& card) {
    constexpr float kHalfWidth = 0.38f;
    constexpr float kHalfLength = 0.532f;
    return {{engine::screenPointOf(card, Vec3(-kHalfWidth, 0, -kHalfLength)),
             engine::screenPointOf(card, Vec3(kHalfWidth, 0, -kHalfLength)),
             engine::screenPointOf(card, Vec3(kHalfWidth, 0, kHalfLength)),
             engine::screenPointOf(card, Vec3(-kHalfWidth, 0, kHalfLength))}};
}

// The faces of the cards shown below that node.
inline std::vector<ScreenQuad> cardsOnScreen(const Node& root) {
    std::vector<ScreenQuad> cards;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        for (const auto& child : node.children()) {
            if (!child->activeInHierarchy()) continue;
            if (child->name() == "Card") {
                cards.push_back(cardOnScreen(*child));
            } else {
                visit(*child);
            }
        }
    };
    visit(root);
    return cards;
}

// The box stands clear of the cards of the other players' hands ("Another_0" to "Another_4"), by `gap`; returns how
// many of their cards it saw, for the caller to check that the hands were dealt.
inline size_t expectClearOfTheOtherHands(std::string_view what, const ScreenBox& box, float gap,
                                         const engine::Screen& screen) {
    size_t cards = 0;
    for (int hand = 0; hand < 5; ++hand) {
        const Ref<Node> root = ui::findVisible("Another_" + std::to_string(hand));
        if (!root) continue;
        for (const ScreenQuad& card : cardsOnScreen(*root)) {
            ++cards;
            EXPECT_FALSE(box.overlaps(card.bounds(), gap))
                << what << " " << describe(box) << " over Another_" << hand << " " << describe(card.bounds()) << " at "
                << screen.width << " x " << screen.height;
        }
    }
    return cards;
}

// A toast at a table passes well above the player's own seat, whose name and chips it would otherwise cover.
inline void expectToastClearOfTheSeat(Journey& game, std::string_view seat) {
    PopupManager::GetInst()->ShowToast("A toast");
    game.wait(1);
    const float toast = PopupManager::GetInst()->node().find("FloatingText")->worldPosition().y;
    const float own = game.expect(seat).worldPosition().y;
    // In canvas units, up: the seat, its portrait and its name plate reach some 250 units from its middle.
    EXPECT_GT(toast, own + 300) << "the toast at " << toast << ", the seat at " << own;
}

// Follows the plate of a toast on the screen, a few times a second, until it has gone.
inline std::vector<ScreenBox> toastAsItRises(Journey& game, const std::string& text) {
    std::vector<ScreenBox> seen;
    for (int sample = 0; sample < 40; ++sample) {
        const Ref<Node> label = ui::findText(text);
        if (!label) break;
        const Ref<ui::Widget> plate = label->parent()->get<ui::Widget>();
        seen.push_back(onScreen(plate->node(), plate->rect()));
        game.wait(0.25);
    }
    EXPECT_GE(seen.size(), 4u) << "the toast went at once";
    return seen;
}

// Shows a toast and follows it.
inline std::vector<ScreenBox> toastWhileItRises(Journey& game, const std::string& text = "A toast") {
    PopupManager::GetInst()->ShowToast(text);
    return toastAsItRises(game, text);
}

// Shows a toast and holds its plate, as it rises, clear of each of those boxes and cards.
inline void expectToastClearOf(Journey& game, const std::string& text,
                               const std::vector<std::pair<std::string, ScreenBox>>& clear,
                               const std::vector<ScreenQuad>& cards = {}) {
    for (const ScreenBox& toast : toastWhileItRises(game, text)) {
        for (const auto& [part, box] : clear)
            EXPECT_FALSE(toast.overlaps(box)) << describe(toast) << " over " << part << " " << describe(box);
        for (const ScreenQuad& card : cards)
            EXPECT_FALSE(card.overlaps(toast)) << describe(toast) << " over a card " << describe(card.bounds());
    }
}

}  // namespace zelk::test
