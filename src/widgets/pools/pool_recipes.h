#pragma once

#include <functional>
#include <map>

#include "engine/core/node.h"
#include "engine/gfx/texture.h"
#include "foundation/base_singleton.h"

namespace zelk {

// Every kind of object that is pooled.
enum class Pooled {
    Card_Normal,
    Card_Bend,
    Card_BJ,
    Effect_Boom_2D_GS,
    Card_3D_GS,
    ChipAni2D_HD,
    Chip_PK,
    PlayerCard_HD,
    CommunityCard_HD,
    AnotherCard_PK,
    PlayerCard_PK,
    AnotherCardFold_PK,
    PlayerCardOpen_PK,
    AnotherCard_BD,
    PlayerCard_BD,
    AnotherCardFold_BD,
    PlayerCardOpen_BD,
    // The one cut card, of whose recipe only `build` counts. Without a recipe it is a plain red mesh.
    Card_Red,
};

// What only the game knows about one kind.
struct PoolRecipe {
    // Furnishes a new, empty node.
    std::function<void(Node&)> build;
    // Back to the resting state; false when the object has lost the component for that. May be unset.
    std::function<bool(Node&)> reset;
    // Unset for what is not a card.
    std::function<void(Node&, const Texture&)> changeBack;
};

// The games fill this when they are installed; the pools read it.
class PoolRecipes : public BaseSingleton<PoolRecipes> {
public:
    void add(Pooled kind, PoolRecipe recipe) { recipes_[kind] = std::move(recipe); }

    // The usual recipe: `Main::Init` resets, and `BackHolder::ChangeBackTexture`, if there is one, dresses. Both may be
    // on the node or below it. Without `build`, adding a Main makes the whole object.
    template <class Main, class BackHolder = Main>
    void add(Pooled kind, std::function<void(Node&)> build = {}) {
        PoolRecipe recipe{.build = std::move(build)};
        if constexpr (std::is_default_constructible_v<Main>) {
            if (!recipe.build) recipe.build = [](Node& object) { object.add<Main>(); };
        }
        recipe.reset = [](Node& object) {
            const Ref<Main> main = object.getInChildren<Main>();
            if (main) main->Init();
            return static_cast<bool>(main);
        };
        if constexpr (requires(BackHolder& holder, const Texture& back) { holder.ChangeBackTexture(back); }) {
            recipe.changeBack = [](Node& object, const Texture& back) {
                if (const Ref<BackHolder> holder = object.getInChildren<BackHolder>()) holder->ChangeBackTexture(back);
            };
        }
        add(kind, std::move(recipe));
    }

    bool has(Pooled kind) const { return recipes_.contains(kind); }
    // Throws for a kind that no game has added.
    const PoolRecipe& of(Pooled kind) const { return recipes_.at(kind); }

private:
    std::map<Pooled, PoolRecipe> recipes_;
};

}  // namespace zelk
