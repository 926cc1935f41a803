/*
 * Evaluates easing curves, either one of the named formulas or a smooth line through given keys.
 * Curve::parse builds both kinds from text; operator() uses the keys if there are any and the
 * formula otherwise. Keys must rise strictly in time, since throughKeys and slopeAt divide by the
 * time between them.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

namespace zelk::engine {
namespace {

constexpr std::array<std::pair<std::string_view, Ease>, 7> kEaseNames{{{"linear", Ease::Linear},
                                                                       {"in", Ease::In},
                                                                       {"out", Ease::Out},
                                                                       {"in-out", Ease::InOut},
                                                                       {"back", Ease::Back},
                                                                       {"bounce", Ease::Bounce},
                                                                       {"step", Ease::Step}}};

// Starts at 0, peaks near 1.1 at about t = 0.58 and settles on 1.
float overshoot(float t) {
    constexpr float kTension = 1.7f;
    const float left = t - 1;
    return 1 + left * left * ((kTension + 1) * left + kTension);
}

// One fall and three hops, each half as long and a quarter as high as the one before.
float bounce(float t) {
    // The fall takes 1 unit and the hops 1, 0.5 and 0.25, which makes 2.75.
    const float time = t * 2.75f;
    if (time < 1) return time * time;
    float start = 1;
    float half = 0.5f;
    // The limit on half keeps t = 1 within the third hop, where the result is exactly 1, instead
    // of opening a fourth.
    while (half > 0.125f && time >= start + 2 * half) {
        start += 2 * half;
        half /= 2;
    }
    const float fromPeak = time - start - half;
    return 1 - half * half + fromPeak * fromPeak;
}

}  // namespace

Curve Curve::parse(std::string_view text) {
    for (const auto& [name, ease] : kEaseNames) {
        if (name == text) return ease;
    }
    // Text without a semicolon counts as a misspelt name, so a single key has to be written as "0
    // 1;".
    if (text.find(';') == std::string_view::npos) {
        throw std::invalid_argument("unknown curve \"" + std::string(text) + "\"");
    }
    Curve curve;
    while (!text.empty()) {
        const size_t end = std::min(text.find(';'), text.size());
        const Vec3 key = parseVec3(text.substr(0, end));
        if (!curve.keys_.empty() && key.x <= curve.keys_.back().time) {
            throw std::invalid_argument("a curve's keys must rise in time");
        }
        curve.keys_.push_back({key.x, key.y});
        // "0 0; 1 1" first drops four characters and leaves " 1 1"; the last key has no semicolon,
        // so the minimum stops at the end of the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return curve;
}

float Curve::operator()(float t) const {
    if (!keys_.empty()) return throughKeys(t);
    switch (ease_) {
        case Ease::Linear: break;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Back: return overshoot(t);
        case Ease::Bounce: return bounce(t);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

float Curve::throughKeys(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // The two returns above leave a time strictly inside the range, so there is a key on both
    // sides. They also cover a curve with a single key.
    const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    const Key& a = keys_[next - 1];
    const Key& b = keys_[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    // A cubic Hermite segment.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
           span * t * u * (slopeAt(next - 1) * u - slopeAt(next) * t);
}

float Curve::slopeAt(size_t key) const {
    const Key& before = keys_[key == 0 ? 0 : key - 1];
    const Key& after = keys_[std::min(key + 1, keys_.size() - 1)];
    const bool inner = key > 0 && key + 1 < keys_.size();
    // Flat at a peak or a hold, so that the line never passes a key's value.
    if (inner && (keys_[key].value - before.value) * (after.value - keys_[key].value) <= 0) return 0;
    return (after.value - before.value) / (after.time - before.time);
}

}  // namespace zelk::engine
