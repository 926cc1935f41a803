#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/color.h"
#include "engine/gfx/texture.h"
#include "foundation/base_singleton.h"
#include "foundation/enums/declarations.h"

namespace zelk {

// The pictures that all tables share, by what they show. One that does not exist is an empty Texture. A game's own
// models and table cloth are layouts in its folder.
class ResourceManager : public BaseSingleton<ResourceManager> {
public:
    // Looks the pictures up, once; the first use does it too.
    void Load();

    // shape is a CARD_SHAPE, number 1 (ace) to 13 (king).
    Texture GetCardTexture(int shape, int number);
    // The faces with a large index.
    Texture GetCardTexture_PK(int shape, int number);
    Texture GetCardBackTexture(int index);
    // A token's face where that game is played for tokens.
    Texture GetChipTexture(GAME_TYPE game, int64_t ChipValue);
    // The body colour of the largest chip that an amount can pay with (the smallest chip below that), so that a stake
    // away from the chips wears the colour of the chip it is bet with.
    static Color ChipColour(int64_t amount);
    Texture GetTableNumberTexture(int digit);
    // 0 to 9 are the digits, 10 to 12 "K", "M" and "B".
    Texture Get_MinMax_Texture(int index);
    // 0 to 9 are the digits, then the comma, "K", "M", "B" and the dollar sign.
    Texture GetPotNumberTexture_PK(int number);
    // The face of the poker-family tables' 3D chips of exactly that value, in the table's money.
    Texture GetChipMaterial_PK(int64_t ChipValue);
    // The picture of a strong hand's burst, for three of a kind (3) to the royal straight flush (9).
    Texture GetParticleTexture_PK(int num);

    // The layouts of PopupManager's floating texts.
    static std::string_view GetNotifyLabel() { return "foundation/label_notify"; }
    static std::string_view GetGoldLabel() { return "foundation/label_get_gold"; }

private:
    using Textures = std::map<int64_t, Texture>;

    Texture lookUp(const Textures& textures, int64_t key);

    bool loaded_ = false;
    Textures faces_;
    Textures pokerFaces_;
    Textures backs_;
    Textures chips_;
    Textures tokens_;
    Textures numerals_;
    Textures potNumerals_;
};

}  // namespace zelk
