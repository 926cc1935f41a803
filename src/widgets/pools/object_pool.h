#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/pools/pool_recipes.h"

namespace zelk {

struct PoolRules;

struct ManagedObject {
    bool Used_ = true;
    Ref<Node> object;
};

// The objects of one kind. A free one waits inactive below the owner's node; one that is destroyed elsewhere is
// forgotten. A failed reset goes to the web log, never to the table.
class ObjectPool {
public:
    ObjectPool(const Component& owner, Pooled kind);

    // Makes the kind's stock, once. Nothing happens while the kind has no recipe.
    void fill();
    // The same, but the stock is handed out.
    std::vector<Ref<Node>> takeStock();

    // The first free object, or a new one; active, and still below the owner's node. Cards wear the player's own back
    // unless another is named.
    Node& pop(std::optional<int> backIndex = {});
    // An object that is not this pool's is ignored.
    void push(const Ref<Node>& object);
    void pushAll();
    // For every object, in use or not. None is shown or hidden by it.
    void changeBack(const Texture& back);

    size_t size() const { return entries_.size(); }

private:
    const PoolRecipe& recipe() const { return PoolRecipes::Instance().of(kind_); }
    void forgetDestroyed();
    Ref<Node> reuse(const Texture& back);
    Node& make(const Texture& back);
    bool reset(Node& object, std::string_view operation) const;
    void dress(Node& object, const Texture& back) const;
    void park(size_t entry, std::string_view operation);

    const Component& owner_;
    Pooled kind_;
    const PoolRules& rules_;
    std::vector<ManagedObject> entries_;
    // As the recipe builds them.
    Vec3 builtScale_{1};
    bool filled_ = false;
};

// Reports a failure inside a pool operation to the web log.
void logPoolFailure(std::string_view operation, std::string_view message);

}  // namespace zelk
