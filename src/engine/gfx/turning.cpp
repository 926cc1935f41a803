#include "engine/gfx/turning.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelk::engine {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// A step of the light is a degree; a larger turn is drawn as before.
constexpr double kMostTurn = 0.2;
// How far the centre or the radius may move, in pixels, and the edges' turns differ, in radians, for it to be a turn.
constexpr double kSamePlace = 1e-3;
constexpr double kSameTurn = 1e-4;
// Below this, two areas share no pixel's centre.
constexpr double kNoRoom = 1e-3;

// Into [-pi, pi).
double wrapped(double angle) {
    return angle - kTurn * std::floor((angle + std::numbers::pi) / kTurn);
}

double areaOf(std::span<const glm::dvec2> corners) {
    double twice = 0;
    for (size_t at = 0; at < corners.size(); ++at) {
        const glm::dvec2 from = corners[at];
        const glm::dvec2 to = corners[(at + 1) % corners.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

PixelBox boxRound(std::span<const glm::dvec2> corners) {
    glm::dvec2 low = corners.front();
    glm::dvec2 high = corners.front();
    for (const glm::dvec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {int(std::floor(low.x)), int(std::floor(low.y)), int(std::ceil(high.x)), int(std::ceil(high.y))};
}

// The inner side of a line through `at` along which `inward` points.
glm::dvec3 side(glm::dvec2 inward, glm::dvec2 at, double beyond = 0) {
    return {inward.x, inward.y, beyond - glm::dot(inward, at)};
}

}  // namespace

std::vector<glm::dvec3> sidesOf(const PixelBox& box) {
    return {{1, 0, -box.left}, {-1, 0, box.right}, {0, 1, -box.bottom}, {0, -1, box.top}};
}

std::vector<glm::dvec2> clipped(std::vector<glm::dvec2> corners, std::span<const glm::dvec3> sides) {
    std::vector<glm::dvec2> kept;
    for (const glm::dvec3& line : sides) {
        kept.clear();
        const auto distance = [&line](glm::dvec2 point) { return line.x * point.x + line.y * point.y + line.z; };
        for (size_t at = 0; at < corners.size(); ++at) {
            const glm::dvec2 from = corners[at];
            const glm::dvec2 to = corners[(at + 1) % corners.size()];
            const double fromDistance = distance(from);
            const double toDistance = distance(to);
            if (fromDistance >= 0) kept.push_back(from);
            if ((fromDistance >= 0) != (toDistance >= 0))
                kept.push_back(from + (to - from) * (fromDistance / (fromDistance - toDistance)));
        }
        std::swap(corners, kept);
        if (corners.size() < 3) return {};
    }
    return corners;
}

std::optional<std::vector<ConvexArea>> turnedAreas(const Spokes& was, const Spokes& now) {
    if (was.edges.size() != now.edges.size() || now.edges.empty() ||
        std::abs(double(was.reach) - now.reach) > kSamePlace ||
        glm::distance(glm::dvec2(was.centre), glm::dvec2(now.centre)) > kSamePlace ||
        std::abs(double(was.radius) - now.radius) > kSamePlace || !(now.radius > 0) || !(now.reach >= 0))
        return std::nullopt;
    const double turn = wrapped(double(now.edges.front()) - was.edges.front());
    if (turn == 0 || std::abs(turn) > kMostTurn) return std::nullopt;

    // Each edge sweeps from one angle to the other, the short way round.
    struct Sweep {
        double from;
        double to;
    };
    std::vector<Sweep> sweeps;
    for (size_t edge = 0; edge < now.edges.size(); ++edge) {
        if (std::abs(wrapped(double(now.edges[edge]) - was.edges[edge]) - turn) > kSameTurn) return std::nullopt;
        const double from = wrapped(std::min(double(was.edges[edge]), was.edges[edge] + turn));
        sweeps.push_back({from, from + std::abs(turn)});
    }
    std::ranges::sort(sweeps, {}, &Sweep::from);
    // The narrowest room between two sweeps tells how far from the centre their bands part.
    double narrowest = kTurn - std::abs(turn);
    for (size_t at = 0; at + 1 < sweeps.size(); ++at)
        narrowest = std::min(narrowest, sweeps[at + 1].from - sweeps[at].to);
    if (sweeps.size() > 1) narrowest = std::min(narrowest, sweeps.front().from + kTurn - sweeps.back().to);
    const double reach = std::max(was.reach, now.reach);
    const double radius = double(now.radius) + reach;
    if (!(narrowest > 0)) return std::nullopt;
    const double parting = reach / std::sin(std::min(narrowest, std::numbers::pi) / 2);
    if (parting + reach >= radius) return std::nullopt;

    const glm::dvec2 centre(now.centre);
    const PixelBox middle{int(std::floor(centre.x - parting - 1)), int(std::floor(centre.y - parting - 1)),
                          int(std::ceil(centre.x + parting + 1)), int(std::ceil(centre.y + parting + 1))};
    std::vector<ConvexArea> areas{{sidesOf(middle), middle}};
    // Round the middle box, four parts that meet it and one another on the edges of pixels.
    const auto left = double(middle.left);
    const auto right = double(middle.right);
    const auto bottom = double(middle.bottom);
    const auto top = double(middle.top);
    const std::array<std::vector<glm::dvec3>, 4> round{{
        {{1, 0, -right}},
        {{-1, 0, left}},
        {{1, 0, -left}, {-1, 0, right}, {0, 1, -top}},
        {{1, 0, -left}, {-1, 0, right}, {0, -1, bottom}},
    }};
    const std::vector<glm::dvec2> square{centre + glm::dvec2(-radius, -radius), centre + glm::dvec2(radius, -radius),
                                         centre + glm::dvec2(radius, radius), centre + glm::dvec2(-radius, radius)};
    std::vector<std::vector<glm::dvec2>> cornersOf{{}};
    for (const Sweep& sweep : sweeps) {
        const glm::dvec2 from(std::cos(sweep.from), std::sin(sweep.from));
        const glm::dvec2 to(std::cos(sweep.to), std::sin(sweep.to));
        const double middleAngle = (sweep.from + sweep.to) / 2;
        const glm::dvec2 out(std::cos(middleAngle), std::sin(middleAngle));
        // Within the reach of the lines from the centre at both angles, on the side of the sweep, and of the radius.
        std::vector<glm::dvec3> band{side({-from.y, from.x}, centre, reach), side({to.y, -to.x}, centre, reach),
                                     side(out, centre, reach), side(-out, centre, radius)};
        for (const std::vector<glm::dvec3>& part : round) {
            std::vector<glm::dvec3> sides = band;
            sides.insert(sides.end(), part.begin(), part.end());
            std::vector<glm::dvec2> corners = clipped(square, sides);
            if (areaOf(corners) < kNoRoom) continue;
            areas.push_back({std::move(sides), boxRound(corners)});
            cornersOf.push_back(std::move(corners));
        }
    }
    // The bands part from one another beyond the middle box, or else this is no turn to draw so.
    for (size_t first = 1; first < areas.size(); ++first) {
        for (size_t second = first + 1; second < areas.size(); ++second) {
            if (areas[first].box.meeting(areas[second].box).empty()) continue;
            if (areaOf(clipped(cornersOf[first], areas[second].sides)) >= kNoRoom) return std::nullopt;
        }
    }
    return areas;
}

}  // namespace zelk::engine
