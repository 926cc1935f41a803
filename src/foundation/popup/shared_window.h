#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/node.h"

namespace zelk {

// The sheets of the popup service, back to front. All lie over the scene and outlive it.
enum class PopupLayer { Windows, Effects, MessageBoxes, Notices, Blockers, Count };

Node& popupLayer(PopupLayer layer);

// What a window is. It decides where the window is made, and which questions it answers to.
enum class WindowKind {
    // Part of the scene's own screen, beneath its bars, such as the lobby's board. It never counts as open.
    Hall,
    // Over a part of the scene, which stays in view and keeps moving around it.
    SubPanel,
    // Takes the whole screen; what lies behind is dimmed and may rest.
    FullScreen,
    // A message box of the popup service, above every window.
    Popup,
    // A show that passes by itself, such as money flying or a reward. It never counts as open.
    Effect,
    // A line over everything, for a moment. It never counts as open.
    Banner,
    // A control that stays at the side of the scene while the player goes on there, such as the camera button. It
    // never counts as open.
    Overlay,
};

// A window lives for the whole run, over every scene, or in the scene that is current when it is made, and goes with
// that scene.
enum class WindowHome { Run, Scene };

// Each window declares this, once, in its own header:
//     static constexpr WindowTraits kWindow{"Panel_Bank_", WindowKind::FullScreen, WindowHome::Scene};
// The name is its node's; a window with several instances gets the instance's number after it.
struct WindowTraits {
    std::string_view name;
    WindowKind kind;
    WindowHome home = WindowHome::Run;
};

namespace detail {

using WindowOpen = bool (*)(const Component& window);

Component* findWindow(const WindowTraits& traits, int instance);
Node& makeWindowNode(const WindowTraits& traits, int instance);
void keepWindow(const WindowTraits& traits, int instance, Component& window, WindowOpen open);

// A window's own isOpen() where it has one (a Window, or one that is open only while a part of it shows), else its
// node's own activity.
template <class T>
bool windowOpen(const Component& window) {
    const T& typed = static_cast<const T&>(window);
    if constexpr (requires { typed.isOpen(); }) {
        return typed.isOpen();
    } else {
        return typed.node().activeSelf();
    }
}

}  // namespace detail

// The window of type T, made, closed, the first time it is asked for. T need only be complete where this is used.
template <class T>
T& sharedWindow(int instance = 0) {
    if (Component* found = detail::findWindow(T::kWindow, instance)) return static_cast<T&>(*found);
    T& window = detail::makeWindowNode(T::kWindow, instance).template add<T>();
    detail::keepWindow(T::kWindow, instance, window, &detail::windowOpen<T>);
    return window;
}

// Neither of these makes the window.
template <class T>
Ref<T> ifOpen(int instance = 0) {
    Component* found = detail::findWindow(T::kWindow, instance);
    if (!found || !detail::windowOpen<T>(*found)) return {};
    return static_cast<T*>(found);
}
template <class T>
bool isWindowOpen(int instance = 0) {
    return static_cast<bool>(ifOpen<T>(instance));
}

// For a window that a scene builds from its own layout: from then on it is found, and counted, as if it had been made
// here. It goes with its node.
template <class T>
void adoptWindow(T& window, int instance = 0) {
    detail::keepWindow(T::kWindow, instance, window, &detail::windowOpen<T>);
}

// Where a scene's windows are made, until that scene ends: those of the hall below its bars, and the others above.
// Without them, a scene's window is made at the scene's root.
void placeSceneWindows(Node& hall, Node& windows);

// A window that takes the player's attention is open: a sub panel, a full screen window or a message box, of the run
// or of the scene. Every window made or adopted so far is asked.
bool anyWindowOpen();
bool anyWindowOpen(WindowKind kind);
// What the window on this node is, if it holds one.
std::optional<WindowKind> windowKindOf(const Node& node);
// Hides every open window of the run of these kinds, by its own Hide where it has one.
void closeRunWindows(std::initializer_list<WindowKind> kinds);

}  // namespace zelk
