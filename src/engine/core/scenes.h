#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace zelk::engine {

// The scenes by name. One is loaded at a time, and everything below its root goes when the next one comes.
class Scenes {
public:
    using Builder = std::function<void(Node& root)>;

    explicit Scenes(Node& worldRoot);

    void add(std::string name, Builder builder);
    bool has(std::string_view name) const { return builders_.contains(name); }

    // Takes effect at the end of this frame, also when that scene is the current one. An unknown name throws.
    void load(std::string_view name);
    bool loading() const { return pending_.has_value(); }

    const std::string& current() const { return current_; }
    Node& root() const { return *root_; }
    // What hangs here survives every load. It comes after the scene in tree order.
    Node& persistentRoot() const { return *persistentRoot_; }

    // Raised between the old scene's end and the new one's first awake, then after its last.
    Signal<> unloaded;
    Signal<const std::string&> loaded;

private:
    friend class World;

    void loadPending();

    std::map<std::string, Builder, std::less<>> builders_;
    std::optional<std::string> pending_;
    std::string current_;
    Ref<Node> root_;
    Ref<Node> persistentRoot_;
};

// The running world's scenes.
Scenes& scenes();

}  // namespace zelk::engine

namespace zelk {
using engine::scenes;
}
