/*
 * Converts the attributes of one element into numbers, vectors, colours and flags, and keeps track
 * of which have been used. Values pass through text(), which sets the mark, while the typed
 * readers add parsing and a fallback. Once all readers have run, finish() turns an attribute
 * without a mark into an error, so a misspelt name does not go unnoticed. Faults carry the
 * attribute's name and go out through the element, which adds its place.
 */
#include "ui/layout/attributes.h"

#include <fmt/format.h>

#include <stdexcept>

#include "ui/layout/expression.h"
#include "ui/layout/library.h"

namespace zelk::ui::layout {

std::string Attributes::text(std::string_view name, std::string_view fallback) {
    const Attribute* found = element_.attribute(name);
    if (!found) return std::string(fallback);
    // The pointer lies in the element's own vector, so the subtraction gives the index. The
    // element's attributes must therefore not be added to or removed while this reader is in use.
    read_[found - element_.attributes.data()] = true;
    return found->value;
}

std::vector<float> Attributes::numbers(std::string_view name, size_t least, size_t most) {
    std::vector<float> values;
    if (!has(name)) return values;
    for (const std::string& word : words(text(name))) values.push_back(toNumber(name, word));
    if (values.size() < least || values.size() > most)
        fail(name, fmt::format("it takes {} to {} numbers", least, most));
    return values;
}

float Attributes::number(std::string_view name, float fallback) {
    return has(name) ? toNumber(name, text(name)) : fallback;
}

int Attributes::integer(std::string_view name, int fallback) {
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return has(name) ? static_cast<int>(std::lround(number(name, 0))) : fallback;
}

bool Attributes::flag(std::string_view name, bool fallback) {
    return choice(name, fallback, {{"true", true}, {"false", false}, {"1", true}, {"0", false}});
}

Vec2 Attributes::vec2(std::string_view name, Vec2 fallback) {
    const std::vector<float> values = numbers(name, 1, 2);
    return values.empty() ? fallback : Vec2(values.front(), values.back());
}

Vec3 Attributes::vec3(std::string_view name, Vec3 fallback) {
    int axis = 0;
    // With a fallback of (1, 2, 3), the text "7 8" gives (7, 8, 3).
    for (const float value : numbers(name, 1, 3)) fallback[axis++] = value;
    return fallback;
}

Vec3 Attributes::rotation(std::string_view name, Vec3 fallback) {
    const std::vector<float> values = numbers(name, 1, 3);
    // A lone 90 becomes (0, 0, 90). Two or three numbers, or none, go to vec3(), which fills the
    // axes from x on.
    return values.size() == 1 ? Vec3(0, 0, values.front()) : vec3(name, fallback);
}

Vec3 Attributes::scale(std::string_view name, Vec3 fallback) {
    const std::vector<float> values = numbers(name, 1, 3);
    // A lone 2 gives (2, 2, 2), whereas vec3() would change x only.
    return values.size() == 1 ? Vec3(values.front()) : vec3(name, fallback);
}

Color Attributes::color(std::string_view name, Color fallback) {
    return has(name) ? toColor(name, text(name)) : fallback;
}

std::optional<Vec2> Attributes::point(std::string_view name) {
    if (!has(name)) return std::nullopt;
    return choice<Vec2>(name, {},
                        {{"top-left", {0, 1}},
                         {"top", {0.5f, 1}},
                         {"top-right", {1, 1}},
                         {"left", {0, 0.5f}},
                         {"center", {0.5f, 0.5f}},
                         {"centre", {0.5f, 0.5f}},
                         {"right", {1, 0.5f}},
                         {"bottom-left", {0, 0}},
                         {"bottom", {0.5f, 0}},
                         {"bottom-right", {1, 0}}});
}

glm::bvec2 Attributes::axes(std::string_view name) {
    return choice<glm::bvec2>(
        name, {false, false},
        {{"x", {true, false}}, {"y", {false, true}}, {"both", {true, true}}, {"none", {false, false}}});
}

// The parser knows neither the attribute nor the element, so its exception is turned into one that
// names both.
float Attributes::toNumber(std::string_view name, std::string_view word) const try {
    return static_cast<float>(layout::toNumber(word));
} catch (const std::invalid_argument& fault) {
    fail(name, fault.what());
}

Color Attributes::toColor(std::string_view name, std::string_view word) const try {
    return element_.definitions->color(word);
} catch (const std::invalid_argument& fault) {
    fail(name, fault.what());
}

void Attributes::finish() const {
    for (size_t i = 0; i < read_.size(); ++i) {
        if (!read_[i]) fail(element_.attributes[i].name, "there is no such attribute here");
    }
}

void Attributes::fail(std::string_view name, std::string_view message) const {
    element_.fail(fmt::format("{}: {}", name, message));
}

}  // namespace zelk::ui::layout
