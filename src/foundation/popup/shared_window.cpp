/*
 * Keeps a list of the windows made, each known by its traits and an instance number.
 * makeWindowNode finds the parent and creates the node, keepWindow records the finished window,
 * and the lookups and closeRunWindows work from that list. They reach it through liveEntries,
 * which first drops windows that no longer exist.
 */
#include "foundation/popup/shared_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "foundation/window.h"

namespace zelk {
namespace {

// Traits are compared by address, so each kind of window needs one traits object that outlives its
// entries.
struct Entry {
    const WindowTraits* traits;
    int instance;
    Ref<Component> window;
    detail::WindowOpen open;
};

struct Registry {
    // In the order they were made.
    std::vector<Entry> entries;
    // Both turn empty when their nodes go, and parentFor then falls back to the root of the scene.
    Ref<Node> sceneHall;
    Ref<Node> sceneWindows;
};

Registry& registry() {
    static Registry kept;
    return kept;
}

// Forgets the windows that went with their scene, or with the run.
std::vector<Entry>& liveEntries() {
    std::erase_if(registry().entries, [](const Entry& entry) { return !entry.window; });
    return registry().entries;
}

// Halls, effects and banners do not count as open windows in the general anyWindowOpen.
bool takesAttention(WindowKind kind) {
    return kind == WindowKind::SubPanel || kind == WindowKind::FullScreen || kind == WindowKind::Popup;
}

PopupLayer runLayerOf(WindowKind kind) {
    switch (kind) {
        case WindowKind::Popup: return PopupLayer::MessageBoxes;
        case WindowKind::Effect: return PopupLayer::Effects;
        case WindowKind::Banner: return PopupLayer::Notices;
        default: return PopupLayer::Windows;
    }
}

// Windows of a scene are placed inside it and end with it; the others go into a popup layer chosen
// by kind.
Node& parentFor(const WindowTraits& traits) {
    const Registry& kept = registry();
    if (traits.home == WindowHome::Scene) {
        const Ref<Node>& layer = traits.kind == WindowKind::Hall ? kept.sceneHall : kept.sceneWindows;
        if (layer) return *layer;
        // A scene that places no windows keeps them at its root, so that they still go with it.
        return scenes().root();
    }
    return popupLayer(runLayerOf(traits.kind));
}

}  // namespace

Component* detail::findWindow(const WindowTraits& traits, int instance) {
    for (const Entry& entry : liveEntries()) {
        if (entry.traits == &traits && entry.instance == instance) return entry.window.get();
    }
    return nullptr;
}

Node& detail::makeWindowNode(const WindowTraits& traits, int instance) {
    std::string name(traits.name);
    // Instance 0 keeps the plain name; instance 2 of a window named Shop becomes Shop2.
    if (instance != 0) name += std::to_string(instance);
    return parentFor(traits).createChild(name, false);
}

void detail::keepWindow(const WindowTraits& traits, int instance, Component& window, WindowOpen open) {
    std::vector<Entry>& entries = liveEntries();
    // A window made anew replaces its earlier entry, so a lookup finds one at most.
    std::erase_if(entries, [&](const Entry& entry) { return entry.traits == &traits && entry.instance == instance; });
    entries.push_back({&traits, instance, window, open});
}

void placeSceneWindows(Node& hall, Node& windows) {
    registry().sceneHall = hall;
    registry().sceneWindows = windows;
}

bool anyWindowOpen() {
    return std::ranges::any_of(liveEntries(), [](const Entry& entry) {
        return takesAttention(entry.traits->kind) && entry.open(*entry.window);
    });
}

// Asks about exactly this kind, including those that the general overload ignores.
bool anyWindowOpen(WindowKind kind) {
    return std::ranges::any_of(
        liveEntries(), [kind](const Entry& entry) { return entry.traits->kind == kind && entry.open(*entry.window); });
}

// Matches only the window's own node, not nodes inside it.
std::optional<WindowKind> windowKindOf(const Node& node) {
    for (const Entry& entry : liveEntries()) {
        if (&entry.window->node() == &node) return entry.traits->kind;
    }
    return std::nullopt;
}

void closeRunWindows(std::initializer_list<WindowKind> kinds) {
    // A window's Hide may make or close others.
    const std::vector<Entry> entries = liveEntries();
    for (const Entry& entry : entries) {
        // The copy can outlive its windows, so each is tested again, as an earlier Hide may have
        // destroyed it.
        if (!entry.window || entry.traits->home != WindowHome::Run) continue;
        if (std::ranges::find(kinds, entry.traits->kind) == kinds.end() || !entry.open(*entry.window)) continue;
        // Taken before Hide, after which the window may no longer lead to its node.
        const Ref<Node> node = entry.window->node();
        if (const Ref<Window> window = entry.window.as<Window>()) window->Hide();
        // Also for a window whose Hide takes its time, or refuses.
        if (node) node->setActive(false);
    }
}

}  // namespace zelk
