#include "engine/core/math.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace zelk::engine {
namespace {

// Fills `into` from the front and returns how many numbers there were.
int readNumbers(std::string_view text, Vec3& into) {
    const char* const end = text.data() + text.size();
    int count = 0;
    for (const char* at = text.data(); at != end;) {
        if (*at == ' ' || *at == ',') {
            ++at;
            continue;
        }
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc() || count == Vec3::length()) {
            throw std::invalid_argument(fmt::format("\"{}\" is not one to three numbers", text));
        }
        into[count++] = number;
        at = next;
    }
    return count;
}

}  // namespace

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosX = std::hypot(m[0][1], m[1][1]);
    Vec3 angles(std::atan2(-m[2][1], cosX), 0, 0);
    if (cosX > 1e-4f) {
        angles.y = std::atan2(m[2][0], m[2][2]);
        angles.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Pitched straight up or down, y and z turn about the same axis: y takes it all.
        angles.y = std::atan2(-m[0][2], m[0][0]);
    }
    angles = glm::degrees(angles);
    return {wrapDegrees(angles.x), wrapDegrees(angles.y), wrapDegrees(angles.z)};
}

float wrapDegrees(float degrees) {
    const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    // Rounding noise just below zero must not read as a full turn.
    return wrapped < 359.9995f ? wrapped : 0.0f;
}

Vec3 parseVec3(std::string_view text, Vec3 rest) {
    readNumbers(text, rest);
    return rest;
}

Vec3 parseScale(std::string_view text) {
    Vec3 scale(1);
    return readNumbers(text, scale) == 1 ? Vec3(scale.x) : scale;
}

}  // namespace zelk::engine
