#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/node.h"

namespace zelk::engine {

// One property of one node over a clip's time.
struct Track {
    enum class Property { Position, X, Y, Z, Rotation, Scale, Alpha, Color, Active, Sprite };

    struct Key {
        float time = 0;
        Vec4 value{0};
        std::string sprite;
        // How this key is approached.
        Curve curve;
    };

    void apply(Node& target, float time) const;

    // As Node::find takes it; empty for the animator's own node.
    std::string node;
    Property property = Property::Position;
    std::vector<Key> keys;
};

struct Clip {
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

using ClipSet = std::map<std::string, Clip, std::less<>>;

// The clips of content/clips/<name>.xml, read once. A broken file throws, naming its line.
const ClipSet& loadClips(std::string_view name);
ClipSet parseClips(std::string_view xml, std::string_view fileName);

}  // namespace zelk::engine
