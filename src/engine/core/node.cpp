/*
 * Keeps a tree of nodes that own their children and components, with state that flows down from
 * parent to child. Active flags are pushed down at once and followed by callbacks, while world
 * matrices are only marked stale and computed at the next read. Copying builds the whole subtree
 * before its components wake. Destruction runs the components' goodbyes before the Refs empty and
 * the subtree is handed to the World.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"

namespace zelk::engine {
namespace {

// The target must be among the owners, as a miss is not checked. The others keep their order.
template <class T>
std::unique_ptr<T> takeOut(std::vector<std::unique_ptr<T>>& owners, const T& target) {
    const auto place = std::ranges::find(owners, &target, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

// Breadth first, so a child wins over a grandchild of the same name; the root itself is not
// compared. The loop goes by index because push_back may move the queue's storage.
Node* nearestNamed(const Node& root, std::string_view name) {
    std::vector<const Node*> queue{&root};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children()) {
            if (child->name() == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

Node::~Node() = default;

// The root's name appears only in its own path: a button in a menu below the root gives
// "menu/button".
std::string Node::path() const {
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name_ : name_;
}

Node& Node::createChild(std::string name, bool active) {
    markShown();
    Node& child = *children_.emplace_back(new Node(std::move(name)));
    child.parent_ = this;
    child.layer_ = layer_;
    child.activeSelf_ = active;
    // Set directly, without callbacks, as the new node has no components yet.
    child.activeInHierarchy_ = active && activeInHierarchy_;
    return child;
}

Node& Node::clone(Node& parent) const {
    // Copying into its own subtree would add children to the very lists that copyInto() is
    // walking.
    if (parent.isWithin(*this)) throw std::logic_error("cannot clone " + path() + " into itself");
    CloneMap copies;
    Node& copy = copyInto(parent, copies);
    const std::vector<Component*> components = copy.subtreeComponents();
    // Every copy hears onCloned() with the full map before the first one wakes, so references
    // within the subtree can be redirected to copies that come later in the tree.
    for (Component* component : components) component->onCloned(copies);
    for (Component* component : components) component->runAwake();
    return copy;
}

Node& Node::copyInto(Node& parent, CloneMap& copies) const {
    Node& copy = parent.createChild(name_, activeSelf_);
    copies.add(*this, copy);
    copy.position_ = position_;
    copy.scale_ = scale_;
    copy.euler_ = euler_;
    copy.rotation_ = rotation_;
    copy.alpha_ = alpha_;
    // Replaces the layer that createChild() took from the new parent.
    copy.layer_ = layer_;
    for (const auto& component : components_) {
        // Only components that add() gave a copier are copied. attach() does not wake them;
        // clone() does that once the tree is complete.
        if (component->copier_) copies.add(*component, copy.attach(component->copier_(*component)));
    }
    for (const auto& child : children_) child->copyInto(copy, copies);
    return copy;
}

void Node::destroy() {
    // A goodbye that calls destroy() on this node again ends here.
    if (dying_ || !alive()) return;
    dying_ = true;
    markShown();
    // The whole subtree can still be reached while its components say goodbye.
    refreshActive();
    for (Component* component : subtreeComponents()) {
        // An earlier goodbye may have moved this one to safety, such as back into a pool.
        if (component->node().isWithin(*this)) component->finish();
    }
    // After the goodbyes, so that Refs into the subtree still work during them.
    expireSubtree();
    // A root has no parent to be detached from, so it expires but stays with its owner.
    if (parent_) world().bury(detach());
}

void Node::destroyChildren() {
    // Works on a snapshot, since destroy() changes children_ and a child's goodbye may destroy a
    // sibling, whose Ref then reads empty.
    for (const Ref<Node>& child : childRefs()) {
        if (child) child->destroy();
    }
}

void Node::expireSubtree() {
    expire();
    for (const auto& component : components_) component->expire();
    for (const auto& child : children_) child->expireSubtree();
}

std::unique_ptr<Node> Node::detach() {
    return takeOut(std::exchange(parent_, nullptr)->children_, *this);
}

void Node::setParent(Node& parent, Keep keep) {
    if (!parent_ || !alive() || !parent.alive() || parent.isWithin(*this)) {
        throw std::logic_error("cannot move " + path() + " below " + parent.path());
    }
    // Read before the move, as these values depend on the old parent.
    const Vec3 position = worldPosition();
    const Quat rotation = worldRotation();
    const Vec3 scale = worldScale();

    if (parent_ != &parent) {
        markShown();
        parent.children_.push_back(detach());
        parent_ = &parent;
        invalidatePose();
    }
    if (keep == Keep::World) {
        const Vec3 divisor = parent.worldScale();
        setWorldPosition(position);
        setWorldRotation(rotation);
        // A world scale of 6 below a parent of scale 2 becomes 3. On an axis where the parent's
        // scale is 0 the division has no answer, and the local scale stays.
        setScale(glm::mix(scale / divisor, scale_, glm::equal(divisor, Vec3(0))));
    }
    refreshActive();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::vector<Ref<Node>> Node::childRefs() const {
    std::vector<Ref<Node>> refs;
    refs.reserve(children_.size());
    for (const auto& child : children_) refs.emplace_back(*child);
    return refs;
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// Of a, b, c, moving a to 2 takes it out first and inserts it after c, giving b, c, a. An index
// out of range is clamped to the first or last place.
void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    // Among the others, once it is taken out.
    const int place = std::clamp(index, 0, parent_->childCount() - 1);
    if (place == siblingIndex()) return;
    markShown();
    auto& siblings = parent_->children_;
    auto self = takeOut(siblings, *this);
    siblings.insert(siblings.begin() + place, std::move(self));
}

void Node::moveToFront() {
    if (parent_) setSiblingIndex(parent_->childCount());
}

// Only the nearest match of each name is followed: when the first A has no B below it, "A/B" is
// empty even if another A has one.
Ref<Node> Node::find(std::string_view namePath) const {
    const size_t slash = namePath.find('/');
    Node* found = nearestNamed(*this, namePath.substr(0, slash));
    return found && slash != std::string_view::npos ? found->find(namePath.substr(slash + 1)) : found;
}

void Node::setActive(bool active) {
    if (active != activeSelf_) markShown();
    activeSelf_ = active;
    refreshActive();
}

void Node::refreshActive() {
    // All flags first, then the callbacks, so that each callback sees a consistent tree.
    std::vector<Component*> affected;
    propagateActive(affected);
    // Routines stop before the first refreshLive(), so none is left running in the subtree when
    // the callbacks begin.
    if (!activeInHierarchy_) {
        for (Component* component : affected) component->stopAllRoutines();
    }
    for (Component* component : affected) component->refreshLive();
}

void Node::propagateActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
    // The nodes below depend on this flag and their own, so when it is unchanged the walk can
    // stop. A child switched on below an inactive parent therefore triggers no callbacks until the
    // parent becomes active.
    if (active == activeInHierarchy_) return;
    markShown();
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->propagateActive(affected);
}

// Overwrites any layer that a descendant had of its own.
void Node::setLayer(int layer) {
    if (layer != layer_) markShown();
    layer_ = layer;
    for (const auto& child : children_) child->setLayer(layer);
}

float Node::worldAlpha() const {
    return parent_ ? alpha_ * parent_->worldAlpha() : alpha_;
}

void Node::setPosition(Vec3 position) {
    if (position == position_) return;
    markShown();
    position_ = position;
    invalidatePose();
}

void Node::setScale(Vec3 scale) {
    if (scale == scale_) return;
    markShown();
    scale_ = scale;
    invalidatePose();
}

void Node::setRotation(Quat rotation) {
    const bool same = rotation == rotation_;
    rotation_ = rotation;
    euler_ = toEuler(rotation);
    if (same) return;
    markShown();
    invalidatePose();
}

void Node::setEuler(Vec3 degrees) {
    const Quat rotation = fromEuler(degrees);
    const bool same = rotation == rotation_;
    rotation_ = rotation;
    // Keeps the caller's angles instead of deriving them from the quaternion, which can name the
    // same turn differently: an x of 120 reads back as 120, where toEuler() would give 60 with y
    // and z at 180. An x of -30 reads as 330.
    euler_ = {wrapDegrees(degrees.x), wrapDegrees(degrees.y), wrapDegrees(degrees.z)};
    if (same) return;
    markShown();
    invalidatePose();
}

// Its callers mark the change, once however many nodes it reaches.
void Node::invalidatePose() {
    // Below a stale node everything is stale already.
    if (std::exchange(poseStale_, true)) return;
    for (const auto& child : children_) child->invalidatePose();
}

// Brings the ancestors up to date first, so a fresh node never has a stale ancestor.
// invalidatePose() relies on this when it stops at a stale node.
const Mat4& Node::worldMatrix() const {
    if (poseStale_) {
        Mat4 local = glm::mat4_cast(rotation_);
        // Scaling the columns applies the scale before the rotation; the position comes last.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
        local[3] = Vec4(position_, 1);
        worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
        poseStale_ = false;
    }
    return worldMatrix_;
}

void Node::setWorldPosition(Vec3 position) {
    setPosition(parent_ ? parent_->toLocal(position) : position);
}

Quat Node::worldRotation() const {
    return parent_ ? parent_->worldRotation() * rotation_ : rotation_;
}

void Node::setWorldRotation(Quat rotation) {
    setRotation(parent_ ? glm::inverse(parent_->worldRotation()) * rotation : rotation);
}

// Multiplies axis by axis, without regard to the rotations between the levels.
Vec3 Node::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

Vec3 Node::toWorld(Vec3 localPoint) const {
    return worldMatrix() * Vec4(localPoint, 1);
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    // Level by level, not through an inverse matrix: flat things often have a z scale of 0.
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    const Vec3 unrotated = glm::inverse(rotation_) * (inParent - position_);
    // Undoes position, rotation and scale in that order: with no rotation, position 10 and scale
    // 2, a parent-space 14 becomes 2. An axis of scale 0 gives 0 instead of a division by zero.
    return glm::mix(unrotated / scale_, Vec3(0), glm::equal(scale_, Vec3(0)));
}

// Does not wake the component; add() and clone() do so afterwards.
Component& Node::attach(std::unique_ptr<Component> component) {
    markShown();
    component->node_ = this;
    return *components_.emplace_back(std::move(component));
}

void Node::release(Component& component) {
    markShown();
    // Ownership passes to the World, so the component is not freed here while its own code may
    // still be running.
    world().bury(takeOut(components_, component));
}

std::vector<Component*> Node::subtreeComponents() const {
    std::vector<Component*> components;
    collectComponents(components);
    return components;
}

void Node::collectComponents(std::vector<Component*>& into) const {
    for (const auto& component : components_) into.push_back(component.get());
    for (const auto& child : children_) child->collectComponents(into);
}

}  // namespace zelk::engine
