/*
 * Turns layout elements into components on a node. Each add function wraps its element in an
 * Attributes reader, adds the component and fills its fields. The reader picks a parse overload by
 * the field's type, leaves the field as it was where the attribute is absent, and removes what it
 * has read. A parse error comes out as an exception that names the attribute. Meshes take their
 * triangles from a cache, so equal shapes share one Geometry.
 */
#include "engine/gfx/gfx_xml.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "engine/gfx/camera.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/particles.h"
#include "engine/input/collider.h"

namespace zelk::engine {
namespace {

template <class T>
T choose(const std::string& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    throw std::runtime_error("not one of its choices");
}

template <class Number>
    requires std::is_arithmetic_v<Number>
void parse(const std::string& text, Number& into) {
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, into);
    // The whole text must be the number: "12px" stops short of the end and throws, as do an empty
    // text, a leading space and a value too large for the type.
    if (result.ec != std::errc() || result.ptr != end) throw std::runtime_error("not a number");
}

// bool counts as arithmetic too; this overload is chosen because a plain function wins over an
// equally good template.
void parse(const std::string& text, bool& into) {
    into = choose<bool>(text, {{"true", true}, {"false", false}});
}

void parse(const std::string& text, Vec3& into) {
    into = parseVec3(text, into);
}

void parse(const std::string& text, ParticleSettings::Range& into) {
    // Low must be read first, since the reading of high is given it.
    into.low = parseVec3(text).x;
    into.high = parseVec3(text, Vec3(into.low)).y;
}

void parse(const std::string& text, Color& into) {
    const std::optional<Color> color = Color::parse(text);
    if (!color) throw std::runtime_error("not a colour");
    into = *color;
}

void parse(const std::string& text, Texture& into) {
    // The word "white" is taken by the plain white texture, so a sprite of that name cannot be
    // asked for here.
    into = text == "white" ? Texture::white() : Texture::sprite(text);
    if (!into) throw std::runtime_error("no such sprite");
}

void parse(const std::string& text, Blend& into) {
    into = choose<Blend>(text, {{"alpha", Blend::Alpha}, {"additive", Blend::Additive}});
}

void parse(const std::string& text, Plane& into) {
    into = choose<Plane>(text, {{"floor", Plane::Floor}, {"upright", Plane::Upright}});
}

enum class Shape { Quad, Disc, Box };

void parse(const std::string& text, Shape& into) {
    into = choose<Shape>(text, {{"quad", Shape::Quad}, {"disc", Shape::Disc}, {"box", Shape::Box}});
}

// The list replaces what the field held, and an empty attribute gives an empty list. Words part at
// spaces, so no element can contain one. An overload for a new element type belongs above this
// template: one declared later is not found for a type such as int.
template <class T>
void parse(const std::string& text, std::vector<T>& into) {
    into.clear();
    std::istringstream words(text);
    for (std::string word; words >> word;) parse(word, into.emplace_back());
}

// Sets a field from the attribute of that name, where the element has it, and takes the attribute away.
class Attributes {
public:
    explicit Attributes(pugi::xml_node element) : element_(element) {}

    template <class T>
    void operator()(const char* name, T& field) {
        const pugi::xml_attribute attribute = element_.attribute(name);
        if (!attribute) return;
        try {
            parse(attribute.value(), field);
        } catch (const std::exception& error) {
            // For example, a shape of "ring" gives: shape="ring": not one of its choices.
            throw std::runtime_error(fmt::format("{}=\"{}\": {}", name, attribute.value(), error.what()));
        }
        // Comes last because the error text above still needs the value. The node is a handle, so
        // the attribute leaves the caller's document as well.
        element_.remove_attribute(attribute);
    }

    // The fallback's type picks the parse overload, and the fallback, a copy, is itself
    // overwritten.
    template <class T>
    T valueOr(const char* name, T fallback) {
        (*this)(name, fallback);
        return fallback;
    }

private:
    pugi::xml_node element_;
};

Geometry makeGeometry(Shape shape, Vec3 size, Plane plane, glm::ivec3 segments) {
    if (shape == Shape::Disc) return Geometry::disc(size, plane);
    if (shape == Shape::Box) return Geometry::box(size, plane);
    return Geometry::quad(size, plane, segments.x, segments.y);
}

// Meshes of one shape share its triangles, which nothing changes once made: a pot's hundred stacks of five chips hold
// one disc, not five hundred. A shape that no mesh uses any more is let go of.
std::shared_ptr<const Geometry> readGeometry(Attributes& read) {
    const Shape shape = read.valueOr("shape", Shape::Quad);
    const Vec3 size = read.valueOr("size", Vec3(1, 1, 0));
    const Plane plane = read.valueOr("plane", Plane::Floor);
    // Only a quad is divided. A disc or a box leaves the attribute unread and puts 0 in the key,
    // so that segments never tell two equal ones apart.
    const glm::ivec3 segments = shape == Shape::Quad ? glm::ivec3(read.valueOr("segments", Vec3(1))) : glm::ivec3(0);
    using Key = std::tuple<Shape, float, float, float, Plane, int, int>;
    // Weak pointers let a shape go with its last mesh. Its entry stays, lock() then gives null,
    // and the shape is made again in the same place.
    static std::map<Key, std::weak_ptr<const Geometry>> made;
    std::weak_ptr<const Geometry>& shared = made[{shape, size.x, size.y, size.z, plane, segments.x, segments.y}];
    if (std::shared_ptr<const Geometry> found = shared.lock()) return found;
    auto geometry = std::make_shared<const Geometry>(makeGeometry(shape, size, plane, segments));
    shared = geometry;
    return geometry;
}

void readEmission(Attributes& read, ParticleSettings& settings) {
    read("duration", settings.duration);
    read("delay", settings.delay);
    read("rate", settings.rate);
    read("burst", settings.burst);
    read("limit", settings.limit);
    read("loop", settings.loop);
    read("autoplay", settings.autoplay);
    read("trail", settings.trail);
    read("ambient", settings.ambientRate);
}

void readFlight(Attributes& read, ParticleSettings& settings) {
    read("area", settings.area);
    read("radius", settings.radius);
    read("direction", settings.direction);
    read("spread", settings.spread);
    read("depth-spread", settings.depthSpread);
    read("speed", settings.speed);
    read("gravity", settings.gravity);
    read("drag", settings.drag);
    read("life", settings.life);
}

// An attribute's name is not always its field's: "angle" sets rotation and "sprite" sets sprites.
void readLook(Attributes& read, ParticleSettings& settings) {
    read("sprite", settings.sprites);
    read("colors", settings.colors);
    read("blend", settings.blend);
    read("size", settings.size);
    read("angle", settings.rotation);
    read("spin", settings.spin);
    read("tumble", settings.tumble);
    read("end-scale", settings.endScale);
    read("end-color", settings.endColor);
    read("fade-in", settings.fadeIn);
    read("fade-out", settings.fadeOut);
}

}  // namespace

void addCamera(Node& node, pugi::xml_node element) {
    Attributes read(element);
    Camera& camera = node.add<Camera>();
    // Without the attribute the list is empty, and the camera keeps the layers it was made with.
    for (const int layer : read.valueOr("layers", std::vector<int>())) camera.layers.add(layer);
    read("depth", camera.depth);
    read("fov", camera.fieldOfView);
    read("ortho", camera.orthographicSize);
    read("near", camera.nearPlane);
    read("far", camera.farPlane);
}

void addMesh(Node& node, pugi::xml_node element) {
    Attributes read(element);
    // The geometry is read before the mesh is added, so a bad shape throws with no mesh on the
    // node; a bad attribute further down throws with the mesh already there.
    Mesh& mesh = node.add<Mesh>(readGeometry(read));
    read("sprite", mesh.front);
    read("back", mesh.back);
    read("blend", mesh.blend);
    read("solid", mesh.solid);
    mesh.setColor(read.valueOr("color", Color::white()));
}

void addCollider(Node& node, pugi::xml_node element) {
    Attributes read(element);
    BoxCollider& collider = node.add<BoxCollider>();
    read("centre", collider.centre);
    read("size", collider.size);
    collider.setEnabled(read.valueOr("enabled", true));
}

void addParticles(Node& node, pugi::xml_node element) {
    Attributes read(element);
    ParticleSettings settings;
    readEmission(read, settings);
    readFlight(read, settings);
    readLook(read, settings);
    // All settings must be read by now, as they are moved into the component. The colour is read
    // after the component is added.
    node.add<Particles>(std::move(settings)).setColor(read.valueOr("color", Color::white()));
}

}  // namespace zelk::engine
