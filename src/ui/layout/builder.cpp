/*
 * Builds the node tree depth first. Each element becomes a node that gets its pose, drawing
 * settings, widget and anchor, then its children, and last its controls. One attribute reader
 * serves all these steps, so whatever none of them has read is an error at the end. Tweens and
 * animators make no node of their own but are attached to the parent.
 */
#include "ui/layout/builder.h"

#include "ui/anchor.h"
#include "ui/layout.h"
#include "ui/layout/tags.h"

namespace zelk::ui::layout {
namespace {

void readPose(Node& node, Attributes& attributes) {
    node.setPosition(attributes.vec3("pos", Vec3(0)));
    node.setScale(attributes.scale("scale", Vec3(1)));
    if (attributes.has("rot")) node.setEuler(attributes.rotation("rot", Vec3(0)));
}

void readDrawing(Node& node, Attributes& attributes) {
    node.setAlpha(attributes.number("alpha", 1));
    node.setLayer(attributes.integer("layer", node.layer()));
    setGrey(node, attributes.flag("grey"));
    if (attributes.has("depth")) setDepth(node, attributes.integer("depth", 0));
    if (attributes.has("order")) setOrder(node, attributes.integer("order", 0));
}

engine::Vec4 readMargin(Attributes& attributes) {
    const std::vector<float> sides = attributes.numbers("margin", 1, 4);
    if (sides.empty()) return engine::Vec4(0);
    if (sides.size() == 3) attributes.fail("margin", "it takes 1, 2 or 4 numbers");
    // The index wraps round, so "10 20" gives (10, 20, 10, 20) and "5" gives 5 on all sides. Three
    // numbers would not pair up, hence the check above.
    const auto side = [&sides](size_t index) { return sides[index % sides.size()]; };
    return {side(0), side(1), side(2), side(3)};
}

void readAnchor(Node& node, Attributes& attributes) {
    Anchor::Rule rule{.point = attributes.point("anchor")};
    // Without a widget, stretch and margin are not read here, which leaves them for finish() to
    // reject unless another step takes them.
    if (node.get<Widget>()) {
        const glm::bvec2 stretch = attributes.axes("stretch");
        rule.stretchX = stretch.x;
        rule.stretchY = stretch.y;
        rule.margin = readMargin(attributes);
    }
    if (rule.point || rule.stretchX || rule.stretchY) node.add<Anchor>(rule);
}

void fill(Node& node, Attributes& attributes, Node& scope) {
    const Element& element = attributes.element();
    readPose(node, attributes);
    readDrawing(node, attributes);
    const bool widget = addWidget(node, attributes);
    readAnchor(node, attributes);
    const bool sceneObject = addSceneObject(node, attributes);

    // The children must exist before the controls are added: a scroll view looks for its scroll
    // bars among them.
    buildChildren(node, element.children, scope);
    if (!widget && !sceneObject && !addArrangement(node, attributes) && element.tag != "node") {
        element.fail("there is no such tag or template");
    }
    addControls(node, attributes, scope);
    attributes.finish();
}

// Faults that the engine finds are given the element's place.
template <class Step>
void atPlaceOf(const Element& element, Step step) try {
    step();
} catch (const LayoutError&) {
    // A LayoutError already names the element at fault, so it passes unchanged. Its handler must
    // stand before the one for std::exception, which would catch it too and add a second place.
    throw;
} catch (const std::exception& fault) {
    element.fail(fault.what());
}

}  // namespace

Node& buildNode(Node& parent, const Element& element, Node& scope) {
    Attributes attributes(element);
    // Inactive until it is whole, so that nothing begins to play on half a subtree.
    Node& node = parent.createChild(attributes.text("name"), false);
    // Read before fill(), whose last step rejects attributes that are still unread.
    const bool active = attributes.flag("active", true);
    atPlaceOf(element, [&] { fill(node, attributes, scope); });
    node.setActive(active);
    return node;
}

void buildChildren(Node& parent, const std::vector<Element>& elements, Node& scope) {
    for (const Element& element : elements) {
        if (!isMotion(element)) buildNode(parent, element, scope);
    }
    // Motions wait until their sibling nodes are built, wherever they stand in the file.
    for (const Element& element : elements) {
        if (isMotion(element)) atPlaceOf(element, [&] { addMotion(parent, element); });
    }
}

}  // namespace zelk::ui::layout
