#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace zelk {

// The sheets of the popup service, back to front. All lie over the scene and outlive it.
enum class PopupLayer { Windows, Effects, MessageBoxes, Notices, Blockers, Count };

Node& popupLayer(PopupLayer layer);

namespace detail {
bool isShown(const Ref<Node>& panel);
}

// A window of the popup service that is made, closed, the first time it is used. T, a component, need only be complete
// where it is used.
template <class T>
class SharedWindow {
public:
    explicit SharedWindow(std::string_view name, PopupLayer layer = PopupLayer::Windows) : name_(name), layer_(layer) {}
    // For a scene's own window: it is made below the node that `parent` holds by then.
    SharedWindow(std::string_view name, const Ref<Node>* parent) : name_(name), parent_(parent) {}

    T& operator*() {
        if (!window_) {
            node_ = (parent_ ? **parent_ : popupLayer(layer_)).createChild(std::string(name_), false);
            window_ = node_->add<T>();
        }
        return *window_;
    }
    T* operator->() { return &**this; }

    // Neither of these makes the window.
    bool isOpen() const { return detail::isShown(node_); }
    Ref<T> ifOpen() const { return isOpen() ? window_ : Ref<T>(); }

private:
    std::string_view name_;
    PopupLayer layer_ = PopupLayer::Windows;
    const Ref<Node>* parent_ = nullptr;
    Ref<Node> node_;
    Ref<T> window_;
};

}  // namespace zelk
