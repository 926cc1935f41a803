#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace zelk::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Euler angles are degrees, applied about z, then x, then y.
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat rotation);

// Into [0, 360).
float wrapDegrees(float degrees);

// Reads "x y z", with spaces or commas; what the text leaves out comes from `rest`. Throws on anything else.
Vec3 parseVec3(std::string_view text, Vec3 rest = {});

// Reads a scale: one number for all three axes, else as parseVec3 with the rest 1.
Vec3 parseScale(std::string_view text);

}  // namespace zelk::engine

namespace zelk {
using engine::Vec2;
using engine::Vec3;
}  // namespace zelk
