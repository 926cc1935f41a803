/*
 * Turns clip XML into tracks and events, and writes a track's value at a given time to a node.
 * loadClips finds the file and caches the result, while parseClips hands the text to a fresh
 * ClipReader. The reader checks what playback relies on: each track gets at least one key, its
 * keys stand in order of time, and events are sorted. Track::apply then needs no checks of its
 * own, so a Track built by hand must keep the same order and not be empty.
 */
#include "engine/anim/clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/anim/tween.h"
#include "engine/core/paths.h"
#include "engine/core/visual.h"

namespace zelk::engine {
namespace {

using Property = Track::Property;

// Element names inside a clip, apart from "event", which readClip handles before it looks here.
const std::map<std::string_view, Property> kPropertyNames{{"position", Property::Position},
                                                          {"x", Property::X},
                                                          {"y", Property::Y},
                                                          {"z", Property::Z},
                                                          {"rotation", Property::Rotation},
                                                          {"scale", Property::Scale},
                                                          {"alpha", Property::Alpha},
                                                          {"color", Property::Color},
                                                          {"active", Property::Active},
                                                          {"sprite", Property::Sprite}};

// Gives every property the same Vec4 form, so that Track::apply can blend them all with one mix.
// Single numbers such as alpha are read back from x.
Vec4 parseValue(Property property, std::string_view text) {
    switch (property) {
        // A sprite's name cannot be blended; readTrack keeps the text in Key::sprite instead.
        case Property::Sprite: return Vec4(0);
        case Property::Scale: return {parseScale(text), 0};
        // Any text other than these two, such as "True" or "yes", means inactive and raises no
        // error.
        case Property::Active: return Vec4(text == "true" || text == "1");
        case Property::Color:
            if (const auto color = Color::parse(text)) return {color->r, color->g, color->b, color->a};
            throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
        default: return {parseVec3(text), 0};
    }
}

// Reads one file, remembering the element at hand so that a failure can name its line.
class ClipReader {
public:
    ClipSet read(std::string_view xml, std::string_view fileName) {
        pugi::xml_document document;
        try {
            if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
                offset_ = result.offset;
                throw std::invalid_argument(result.description());
            }
            ClipSet clips;
            // Without a <clips> root, pugixml yields an empty node, so the result is an empty set
            // and no exception.
            for (const pugi::xml_node element : document.child("clips").children()) {
                Clip clip = readClip(element);
                // When two clips share a name, the later one in the file replaces the earlier.
                clips[clip.name] = clip;
            }
            return clips;
        } catch (const std::invalid_argument& failure) {
            const auto line = 1 + std::ranges::count(xml.substr(0, offset_), '\n');
            throw std::runtime_error(fmt::format("{}:{}: {}", fileName, line, failure.what()));
        }
    }

private:
    // Moves the offset before looking, so that a bad value found later by the caller is also
    // reported at this element. The view returned points into the XML document, so it must be
    // copied if it is to outlive read.
    std::string_view required(pugi::xml_node element, const char* attribute) {
        offset_ = element.offset_debug();
        if (!element.attribute(attribute)) {
            throw std::invalid_argument(fmt::format("<{}> needs \"{}\"", element.name(), attribute));
        }
        return element.attribute(attribute).value();
    }

    float time(pugi::xml_node element) { return parseVec3(required(element, "t")).x; }

    Clip readClip(pugi::xml_node element) {
        Clip clip{.name = std::string(required(element, "name")), .loop = element.attribute("loop").as_bool()};
        for (const pugi::xml_node child : element.children()) {
            if (std::string_view(child.name()) == "event") {
                clip.events.push_back({time(child), std::string(required(child, "name"))});
                // The length grows to the latest key or event: keys up to 0.5 and an event at 0.8
                // make it 0.8.
                clip.length = std::max(clip.length, clip.events.back().time);
            } else {
                clip.tracks.push_back(readTrack(child));
                clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
            }
        }
        // An explicit length wins over the computed one, even when it is shorter.
        clip.length = element.attribute("length").as_float(clip.length);
        // Stable, so events at the same time keep their order in the file.
        std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
        return clip;
    }

    Track readTrack(pugi::xml_node element) {
        offset_ = element.offset_debug();
        const auto property = kPropertyNames.find(element.name());
        if (property == kPropertyNames.end()) {
            throw std::invalid_argument(fmt::format("unknown track <{}>", element.name()));
        }
        Track track{element.attribute("node").value(), property->second};
        // A key without an ease of its own takes the track's, and that one defaults to linear.
        const char* const trackEase = element.attribute("ease").as_string("linear");
        for (const pugi::xml_node key : element.children("key")) {
            const std::string_view value = required(key, "v");
            // Equal times are allowed and make a jump: Track::apply takes the later of the two
            // from that moment on.
            if (!track.keys.empty() && time(key) < track.keys.back().time) {
                throw std::invalid_argument("keys must be in order of time");
            }
            track.keys.push_back({time(key), parseValue(track.property, value),
                                  track.property == Property::Sprite ? std::string(value) : std::string(),
                                  Curve::parse(key.attribute("ease").as_string(trackEase))});
        }
        // With no key read, the offset still stands at the track, so the message names the track's
        // line.
        if (track.keys.empty()) throw std::invalid_argument("a track needs a <key>");
        return track;
    }

    size_t offset_ = 0;
};

}  // namespace

void Track::apply(Node& target, float time) const {
    // The first key later than the time. The keys on either side of the time therefore differ in
    // time, and the division below cannot be by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key its value holds, and after the last key that one's does. In between,
    // with keys 0 at 0 s and 10 at 1 s and a linear curve, 0.25 s gives 2.5.
    const Key& last = next == keys.begin() ? *next : *std::prev(next);
    Vec4 value = last.value;
    if (next != keys.begin() && next != keys.end()) {
        value = glm::mix(last.value, next->value, next->curve((time - last.time) / (next->time - last.time)));
    }

    const Vec3 position = target.position();
    switch (property) {
        case Property::Position: return target.setPosition(value);
        case Property::X: return target.setX(value.x);
        case Property::Y: return target.setY(value.x);
        case Property::Z: return target.setPosition({position.x, position.y, value.x});
        case Property::Rotation: return target.setEuler(value);
        case Property::Scale: return target.setScale(value);
        case Property::Alpha: return property::Alpha::write(target, value.x);
        case Property::Color: return property::Tint::write(target, {value.r, value.g, value.b, value.a});
        // Uses the last key reached, not the blend, which would already be non-zero just after a
        // key of 0 that leads to a key of 1.
        case Property::Active: return target.setActive(last.value.x != 0);
        case Property::Sprite:
            if (const Ref<Visual> visual = target.get<Visual>()) visual->setFrame(last.sprite);
    }
}

ClipSet parseClips(std::string_view xml, std::string_view fileName) {
    return ClipReader().read(xml, fileName);
}

const ClipSet& loadClips(std::string_view name) {
    // Map entries stay where they are when others are added, so the references handed out remain
    // valid. There is no lock, so calls must not overlap on several threads.
    static std::map<std::string, ClipSet, std::less<>> cache;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;

    const std::string fileName = fmt::format("clips/{}.xml", name);
    std::ifstream file(contentPath(fileName));
    if (!file) throw std::runtime_error("cannot read " + fileName);
    const std::string xml(std::istreambuf_iterator<char>(file), {});
    // If parsing throws, nothing is stored and the next call reads the file again.
    return cache.emplace(name, parseClips(xml, fileName)).first->second;
}

}  // namespace zelk::engine
