#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/shown_changes.h"

namespace zelk::engine {

// Which pose a node keeps when it changes parent.
enum class Keep { Local, World };

// One place in the scene tree: a name, a pose, an opacity, children and components. Its parent owns it.
class Node final : public Object {
public:
    Node(const Node&) = delete;
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The names from the root down, for messages.
    std::string path() const;

    // The child starts on this node's layer.
    Node& createChild(std::string name = {}, bool active = true);
    // Copies the subtree, with its cloneable components, to the end of `parent`'s children.
    Node& clone(Node& parent) const;
    // The subtree leaves the tree and its Refs empty at once; its memory lasts to the end of the frame.
    void destroy();
    void destroyChildren();

    Node* parent() const { return parent_; }
    void setParent(Node& parent, Keep keep = Keep::Local);
    // True for the node itself too.
    bool isWithin(const Node& ancestor) const;
    // Walk childRefs() instead when the loop may add, move or destroy children.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::vector<Ref<Node>> childRefs() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(index); }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveToFront();
    // The nearest descendant of that name, active or not. In "A/B", B is looked for below A.
    Ref<Node> find(std::string_view namePath) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    int layer() const { return layer_; }
    // For the whole subtree.
    void setLayer(int layer);

    // Multiplies into everything drawn at or below this node.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { changeShown(alpha_, alpha); }
    float worldAlpha() const;

    // The pose, relative to the parent unless it says world.
    Vec3 position() const { return position_; }
    void setPosition(Vec3 position);
    void setPosition(float x, float y) { setPosition({x, y, position_.z}); }
    void setX(float x) { setPosition(x, position_.y); }
    void setY(float y) { setPosition(position_.x, y); }
    Vec3 scale() const { return scale_; }
    void setScale(Vec3 scale);
    void setScale(float uniform) { setScale(Vec3(uniform)); }
    Quat rotation() const { return rotation_; }
    void setRotation(Quat rotation);
    // Degrees, read back from 0 to 360.
    Vec3 euler() const { return euler_; }
    void setEuler(Vec3 degrees);

    const Mat4& worldMatrix() const;
    Vec3 worldPosition() const { return worldMatrix()[3]; }
    void setWorldPosition(Vec3 position);
    Quat worldRotation() const;
    void setWorldRotation(Quat rotation);
    Vec3 worldScale() const;
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (T::kCloneable) {
            component->copier_ = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        T& added = *component;
        attach(std::move(component)).runAwake();
        return added;
    }

    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    T& getOrAdd() {
        const Ref<T> found = get<T>();
        return found ? *found : add<T>();
    }

    template <class T>
    Ref<T> getInParents() const {
        for (const Node* at = this; at; at = at->parent_) {
            if (Ref<T> found = at->get<T>()) return found;
        }
        return {};
    }

    template <class T>
    Ref<T> getInChildren() const {
        if (Ref<T> found = get<T>()) return found;
        for (const auto& child : children_) {
            if (Ref<T> found = child->template getInChildren<T>()) return found;
        }
        return {};
    }

    // Every T of the subtree in tree order, active or not.
    template <class T>
    std::vector<Ref<T>> allInChildren() const {
        std::vector<Ref<T>> found;
        for (Component* component : subtreeComponents()) {
            if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Component;
    friend class World;

    explicit Node(std::string name) : name_(std::move(name)) {}

    Component& attach(std::unique_ptr<Component> component);
    void release(Component& component);
    std::unique_ptr<Node> detach();
    Node& copyInto(Node& parent, CloneMap& copies) const;
    std::vector<Component*> subtreeComponents() const;
    void collectComponents(std::vector<Component*>& into) const;
    void refreshActive();
    void propagateActive(std::vector<Component*>& affected);
    void expireSubtree();
    void invalidatePose();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{0};
    Vec3 scale_{1};
    Vec3 euler_{0};
    Quat rotation_{1, 0, 0, 0};
    mutable Mat4 worldMatrix_{1};
    float alpha_ = 1;
    int layer_ = 0;
    mutable bool poseStale_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
};

}  // namespace zelk::engine

namespace zelk {
using engine::Keep;
using engine::Node;
}  // namespace zelk
