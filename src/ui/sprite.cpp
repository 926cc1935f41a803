#include "ui/sprite.h"

#include <fmt/format.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <typeinfo>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/screen.h"
#include "ui/anchor.h"
#include "ui/canvas.h"
#include "ui/layout/library.h"

namespace zelk::ui {
namespace {

using engine::DrawList;
using engine::Paint;

// The part of the unit square that a straight fill covers.
Rect filledPart(Fill fill, float amount) {
    switch (fill) {
        case Fill::Right: return {{0, 0}, {amount, 1}};
        case Fill::Left: return {{1 - amount, 0}, {1, 1}};
        case Fill::Up: return {{0, 0}, {1, amount}};
        case Fill::Down: return {{0, 1 - amount}, {1, 1}};
        default: return Rect::unit();
    }
}

// Below this height sliced art shrinks as a whole: a middle slice crushed further is sampled so coarsely that it
// smears.
float leastSlicedHeight(const Texture& texture, float bleed) {
    // Half the way between the borders alone and the full height, where the middle slice has half
    // its own height. With a height of 60 and borders of 20 and 20 that is 50, less the bleed on
    // both sides. The floor of 1 keeps draw() from dividing by zero.
    const float fixed = texture.borders().top + texture.borders().bottom;
    return std::max(1.0f, (fixed + texture.size().y) / 2 - 2 * bleed);
}

// A bar keeps its round ends when it is shorter than it is thick: it is then drawn longer, and clipped.
Rect slicedPart(DrawList& list, const Rect& box, Fill fill, float amount) {
    const auto partAt = [&](float share) {
        const Rect part = filledPart(fill, share);
        return Rect{box.at(part.min), box.at(part.max)};
    };
    const Vec2 size = box.size();
    // The share at which the bar is as long as it is thick. A 200 by 20 bar has 0.1: at an amount
    // of 0.05 it is drawn 20 long and clipped to 10.
    const float least = std::min(size.x, size.y) / std::max(size.x, size.y);
    if (fill != Fill::None && amount < least) list.clipTo(partAt(amount));
    return partAt(std::max(amount, least));
}

// A fan from the middle to the edge, with a spoke at every eighth of a turn so that it reaches the corners.
void drawSector(DrawList& list, const Texture& texture, const Rect& box, const Paint& paint, float turns) {
    constexpr int kSpokes = 8;
    std::vector<engine::Vertex> vertices{{Vec3(box.centre(), 0), kCentre, {}}};
    std::vector<uint16_t> indices;
    // 0.3 of a turn needs ceil(2.4) = 3 steps, with spokes at 0, 0.125, 0.25 and 0.3; the min
    // below stops the last one at the amount.
    const int count = static_cast<int>(std::ceil(std::abs(turns) * kSpokes));
    for (int spoke = 0; spoke <= count; ++spoke) {
        const float reached = std::min(static_cast<float>(spoke) / kSpokes, std::abs(turns));
        const float angle = std::copysign(reached, turns) * glm::two_pi<float>();
        // Sine for x and cosine for y, so that the sector starts at the top and positive turns go
        // clockwise.
        const Vec2 way(std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the point from the circle out to the square's edge:
        // an eighth of a turn lands on the corner (1, 1).
        const Vec2 uv = kCentre + way / (2 * std::max(std::abs(way.x), std::abs(way.y)));
        vertices.push_back({Vec3(box.at(uv), 0), uv, {}});
        // The middle is vertex 0, so a spoke is vertex spoke + 1 and the one before it is vertex
        // spoke.
        if (spoke > 0)
            indices.insert(indices.end(), {0, static_cast<uint16_t>(spoke), static_cast<uint16_t>(spoke + 1)});
    }
    list.triangles(texture, vertices, indices, paint);
}

}  // namespace

bool Sprite::exists(std::string_view name) {
    return static_cast<bool>(Texture::sprite(name));
}

Sprite::Art Sprite::findArt(std::string_view name) {
    if (name.empty()) return {};
    // Art with words on it may be drawn once for each language, as "name@ko".
    if (const std::string code = language(); !code.empty()) {
        const std::string localised = fmt::format("{}@{}", name, code);
        if (Texture texture = Texture::sprite(localised)) {
            return {std::move(texture), layout::sharedDefinitions().bleedOf(localised)};
        }
    }
    // Reached without a language or without art for it. The bleed is looked up under the same name
    // as the texture, since the two versions may differ in it.
    return {Texture::sprite(name), layout::sharedDefinitions().bleedOf(name)};
}

std::string Sprite::fullName(std::string_view name) const {
    if (folder_.empty() || name.empty() || name.find('/') != std::string_view::npos) return std::string(name);
    return folder_ + "/" + std::string(name);
}

void Sprite::setSprite(std::string_view name) {
    if (name == name_) return;
    engine::markShown();
    name_ = name;
    const size_t slash = name_.rfind('/');
    // The first name with a folder sets it for later bare names: after "shop/coin", "gem" means
    // "shop/gem". A full name from another folder does not change it.
    if (folder_.empty() && slash != std::string::npos) folder_ = name_.substr(0, slash);
    // Measured before art_ changes, so that the anchors below are applied again only if the new
    // art alters the size.
    const Vec2 before = size();
    art_ = findArt(fullName(name_));
    if (size() != before) Anchor::applyBelow(node());
}

// Looks the same name up again for the present language; setSprite() would return early, as the
// name has not changed.
void Sprite::localise() {
    if (name_.empty()) return;
    engine::markShown();
    const Vec2 before = size();
    art_ = findArt(fullName(name_));
    if (size() != before) Anchor::applyBelow(node());
}

// Takes the name as it is, without folder_. The natural size still comes from art_, so no anchors
// need applying. An empty name brings the sprite's own art back.
void Sprite::setStandIn(std::string_view fullName) {
    engine::markShown();
    standIn_ = findArt(fullName);
}

void Sprite::setFillAmount(float amount) {
    engine::changeShown(fillAmount_, amount > 0 ? std::min(amount, 1.0f) : 0.0f);
}

Vec2 Sprite::naturalSize() const {
    // The bleed is a margin that does not count as size: a 104 by 54 texture with a bleed of 2 is
    // 100 by 50. draw() lets it reach outside the box.
    return art_.texture ? art_.texture.size() - 2 * art_.bleed : Vec2(0);
}

std::optional<uint64_t> Sprite::appearance() const {
    if (typeid(*this) != typeid(Sprite)) return std::nullopt;
    engine::Appearance appearance;
    // Whatever field draw() reads has to be added here, or two different looks could give the same
    // value.
    appearance.add(drawnRect()).add(drawnColor()).add(fill_).add(fillAmount_).add(flipX_).add(flipY_).add(additive_);
    appearance.add(keepAspect_).add(art_.texture).add(art_.bleed).add(standIn_.texture).add(standIn_.bleed);
    return appearance.value();
}

bool Sprite::marksChanges() const {
    return typeid(*this) == typeid(Sprite);
}

// A plain picture as large as the canvas, such as a window's backdrop; what it draws tells whether it covers it.
bool Sprite::mayCoverCanvas() const {
    if (additive_ || fill_ != Fill::None) return false;
    constexpr float kRounding = 1;
    const Vec2 drawn = drawnRect().transformed(node().worldMatrix()).size();
    return glm::all(glm::greaterThanEqual(drawn + kRounding, engine::screen().canvas()));
}

void Sprite::draw(DrawList& list) const {
    const auto& [texture, bleed] = standIn_.texture ? standIn_ : art_;
    Rect box = drawnRect();
    if (!texture || box.empty() || (fill_ != Fill::None && fillAmount_ == 0)) return;

    const Paint paint{.color = drawnColor(), .blend = additive_ ? engine::Blend::Additive : engine::Blend::Alpha};
    const Vec2 native = texture.size() - 2 * bleed;
    if (keepAspect_) {
        const Vec2 room = box.size() / native;
        box = Rect::centred(native * std::min(room.x, room.y), box.centre());
    }
    const bool sliced = texture.borders().any();
    const float shrink = sliced ? std::min(1.0f, box.size().y / leastSlicedHeight(texture, bleed)) : 1;
    const Vec2 scale = Vec2(flipX_ ? -1 : 1, flipY_ ? -1 : 1) * shrink;
    if (scale != Vec2(1)) {
        // The origin moves to the box's centre, so that flips and shrinking work about the middle.
        // The box is enlarged to make up for the shrinking: 300 by 25 at a shrink of 0.5 is laid
        // out as 600 by 50.
        list.setMatrix(glm::scale(glm::translate(node().worldMatrix(), Vec3(box.centre(), 0)), Vec3(scale, 1)));
        box = Rect::centred(box.size() / shrink);
    }

    const Rect part = filledPart(fill_, fillAmount_);
    if (fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise) {
        drawSector(list, texture, box, paint, fill_ == Fill::Clockwise ? fillAmount_ : -fillAmount_);
    } else if (sliced) {
        list.sliced(texture, slicedPart(list, box, fill_, fillAmount_).grown(Vec2(bleed)), paint);
    } else {
        // A plain quad stretches as a whole, so its bleed stretches too: art 100 wide in a box of
        // 200 turns a bleed of 2 into 4. Sliced art above takes the bleed unstretched.
        box = box.grown(bleed * box.size() / native);
        list.quad(texture, Rect{box.at(part.min), box.at(part.max)}, paint, part);
    }
}

}  // namespace zelk::ui
