/*
 * Turns the type and amount of a reward into the sprite name and the text to show, without keeping
 * any state.
 */
#include "foundation/popup/reward_look.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
#include "foundation/resource_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/strings/units.h"

namespace zelk {

std::string rewardPicture(REWARD_TYPE type, int index) {
    if (type == REWARD_TYPE::CARD) {
        // A card without a back texture for its index falls through to the picture of its type.
        if (const Texture back = ResourceManager::Instance().GetCardBackTexture(index)) return back.name();
    }
    const std::string picture = "rewards/" + ConstFunctions::GetRewardTypeSpriteName(type);
    // A type whose sprite does not exist gets the money icon.
    return Texture::sprite(picture) ? picture : "rewards/Icon_Money";
}

std::string rewardAmountText(REWARD_TYPE type, int64_t value) {
    const std::string amount = ConstFunctions::GetStringWith3Dot(value);
    if (type == REWARD_TYPE::NONE) return "- " + amount;
    if (type == REWARD_TYPE::CARD) return amount + " " + std::string(unitOf(amount, tr(STRING_NUMBER::WORD_DAY)));
    // The parentheses let the condition choose only the prefix; without them chips would lose
    // their amount.
    return (type == REWARD_TYPE::CHIP && !ConstValues::IsKoreanEdition() ? "+ $ " : "+ ") + amount;
}

}  // namespace zelk
