#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "ui/layout/element.h"

namespace zelk::ui::layout {

// Reads an element's attributes as values, and knows which were never read. Every fault is a LayoutError.
class Attributes {
public:
    explicit Attributes(const Element& element) : element_(element), read_(element.attributes.size()) {}

    const Element& element() const { return element_; }
    bool has(std::string_view name) const { return element_.attribute(name) != nullptr; }

    std::string text(std::string_view name, std::string_view fallback = {});
    // Between `least` and `most` of them; none when the attribute is not there.
    std::vector<float> numbers(std::string_view name, size_t least, size_t most);
    float number(std::string_view name, float fallback);
    int integer(std::string_view name, int fallback);
    bool flag(std::string_view name, bool fallback = false);
    // One number stands for both.
    Vec2 vec2(std::string_view name, Vec2 fallback);
    // What the attribute leaves out comes from the fallback.
    Vec3 vec3(std::string_view name, Vec3 fallback);
    // One number is an angle about z.
    Vec3 rotation(std::string_view name, Vec3 fallback);
    Vec3 scale(std::string_view name, Vec3 fallback);
    Color color(std::string_view name, Color fallback);
    // A word such as "top-left", as a pivot.
    std::optional<Vec2> point(std::string_view name);
    // "x", "y" or "both".
    glm::bvec2 axes(std::string_view name);

    template <class T>
    T choice(std::string_view name, T fallback, std::initializer_list<std::pair<std::string_view, T>> choices) {
        if (!has(name)) return fallback;
        const std::string given = text(name);
        std::string known;
        for (const auto& [word, value] : choices) {
            if (word == given) return value;
            known += " " + std::string(word);
        }
        fail(name, "it must be one of:" + known);
    }

    // For an attribute of several words, one of which is a number or a colour.
    float toNumber(std::string_view name, std::string_view word) const;
    Color toColor(std::string_view name, std::string_view word) const;

    // Fails on an attribute that nothing has read.
    void finish() const;
    [[noreturn]] void fail(std::string_view name, std::string_view message) const;

private:
    const Element& element_;
    std::vector<bool> read_;
};

}  // namespace zelk::ui::layout
