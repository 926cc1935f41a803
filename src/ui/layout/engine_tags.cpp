/*
 * Connects layout elements to the engine. Tweens and animators are attached to the node that
 * contains them, with an attribute reader and a final check of their own. Cameras, meshes,
 * colliders and particles are handed to the engine as XML, with palette names replaced by hex
 * colours on the way. These share the reader of their node, so the attributes that the engine
 * takes must be marked as read afterwards.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <pugixml.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/gfx/gfx_xml.h"
#include "ui/layout/library.h"
#include "ui/layout/tags.h"

namespace zelk::ui::layout {
namespace {

using engine::Repeat;
namespace property = engine::property;

// An end that is left out is where the node stands.
template <class Property, class Read>
engine::Tween& addTweenOf(Node& node, Attributes& attributes, Read read) {
    auto& tween = node.add<engine::PropertyTween<Property>>();
    // For a node at (10, 4, 0), a position tween with to="20" runs from (10, 4, 0) to (20, 4, 0).
    // This relies on the builder, which reads a node's pose before it adds the motions inside it.
    tween.from = std::invoke(read, attributes, "from", Property::read(node));
    tween.to = std::invoke(read, attributes, "to", Property::read(node));
    return tween;
}

// The reader passed along decides what a lone number means: all axes for scale, the angle about z
// for rotation, x alone for position.
engine::Tween& addTweenOfProperty(Node& node, Attributes& attributes) {
    const std::string name = attributes.text("property");
    if (name == "position") return addTweenOf<property::Position>(node, attributes, &Attributes::vec3);
    if (name == "scale") return addTweenOf<property::Scale>(node, attributes, &Attributes::scale);
    if (name == "rotation") return addTweenOf<property::Rotation>(node, attributes, &Attributes::rotation);
    if (name == "alpha") return addTweenOf<property::Alpha>(node, attributes, &Attributes::number);
    if (name == "color") return addTweenOf<property::Tint>(node, attributes, &Attributes::color);
    attributes.fail("property", "it must be one of: position scale rotation alpha color");
}

void addTween(Node& node, Attributes& attributes) {
    engine::Tween& tween = addTweenOfProperty(node, attributes);
    tween.name = attributes.text("name");
    tween.duration = attributes.number("duration", tween.duration);
    tween.delay = attributes.number("delay", 0);
    tween.curve = engine::Curve::parse(attributes.text("ease", "linear"));
    tween.repeat = attributes.choice("repeat", Repeat::Once,
                                     {{"once", Repeat::Once}, {"loop", Repeat::Loop}, {"ping-pong", Repeat::PingPong}});
    tween.realTime = attributes.flag("real-time");
    // A tween that repeats starts by itself unless told otherwise; one that runs once does so only
    // when asked.
    tween.autoplay = attributes.flag("autoplay", tween.repeat != Repeat::Once);
    tween.ambientRate = attributes.number("ambient", 0);
    // The component was added before its settings were read, so it is restarted now that all of
    // them are in place.
    if (tween.autoplay && tween.live()) tween.restart();
}

void addAnimator(Node& node, Attributes& attributes) {
    const engine::ClipSet& clips = engine::loadClips(attributes.text("clips"));
    const std::string autoplay = attributes.text("play");
    // Checked before the animator is added. Without play the name is empty, and there is no clip
    // to check.
    if (!autoplay.empty() && !clips.contains(autoplay)) attributes.fail("play", "there is no clip " + autoplay);
    node.add<engine::Animator>(clips, autoplay).setAmbientRate(attributes.number("ambient", 0));
}

std::string hexOf(Color color) {
    // Channels are taken to run from 0 to 1: 0.5 gives 127.5, which rounds to 128 and is written
    // as 80.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The engine knows no palette.
std::string withoutPaletteNames(const Attribute& attribute, const Definitions& definitions) {
    // Other attributes keep their text, so a file that happens to be called gold is not turned
    // into a colour.
    if (attribute.name.find("color") == std::string::npos) return attribute.value;
    std::vector<std::string> values = words(attribute.value);
    for (std::string& value : values) {
        // Words outside the palette, such as numbers and hex colours, stay as they are.
        if (definitions.namesColor(value)) value = hexOf(definitions.color(value));
    }
    return fmt::format("{}", fmt::join(values, " "));
}

const std::map<std::string_view, void (*)(Node&, pugi::xml_node)> kSceneObjects{
    {"camera", engine::addCamera},
    {"mesh", engine::addMesh},
    {"collider", engine::addCollider},
    {"particles", engine::addParticles},
};

}  // namespace

bool isMotion(const Element& element) {
    return element.tag == "tween" || element.tag == "animator";
}

void addMotion(Node& node, const Element& element) {
    Attributes attributes(element);
    element.tag == "tween" ? addTween(node, attributes) : addAnimator(node, attributes);
    attributes.finish();
}

bool addSceneObject(Node& node, Attributes& attributes) {
    const Element& element = attributes.element();
    const auto kind = kSceneObjects.find(element.tag);
    if (kind == kSceneObjects.end()) return false;

    pugi::xml_document document;
    pugi::xml_node copy = document.append_child(element.tag.c_str());
    for (const Attribute& attribute : element.attributes) {
        // The element's definitions must be set by now, as they are used without a check.
        copy.append_attribute(attribute.name.c_str()) = withoutPaletteNames(attribute, *element.definitions).c_str();
    }
    kind->second(node, copy);
    // What the engine has removed from the copy counts as used. Anything left there must have been
    // read by another step, as alpha is, or finish() rejects it.
    for (const Attribute& attribute : element.attributes) {
        if (!copy.attribute(attribute.name.c_str())) attributes.text(attribute.name);  // Counts as read.
    }
    return true;
}

}  // namespace zelk::ui::layout
