/*
 * Maps an emoticon's type and index to its sprite name, its word and its sound. The sounds come
 * from a table of exceptions, and an index without a row gets the common EMOTICON sound.
 */
#include "widgets/table/emoticon_manaer.h"

#include <algorithm>

#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/text/format.h"

namespace zelk::EmoticonManaer {
namespace {

struct Voice {
    uint8_t index;
    // Empty means silence, which differs from having no row.
    std::optional<SOUND_NUMBER> ofPicture;
    SOUND_NUMBER ofWord;
};

constexpr Voice kVoices[] = {
    {1, SOUND_NUMBER::CRYING, SOUND_NUMBER::CRYING},
    {3, SOUND_NUMBER::MAN_ANGRY1, SOUND_NUMBER::EMOTICON},
    {7, SOUND_NUMBER::KID_OH_YES2, SOUND_NUMBER::KID_OH_YES2},
    {8, SOUND_NUMBER::MAN_ANGRY1, SOUND_NUMBER::MAN_ANGRY1},
    {9, SOUND_NUMBER::KID_OH_YES1, SOUND_NUMBER::MAN_ANGRY1},
    {10, std::nullopt, SOUND_NUMBER::KID_OH_YES3},
    {11, SOUND_NUMBER::ALL_IN, SOUND_NUMBER::ALL_IN},
    {12, SOUND_NUMBER::SAY_HI, SOUND_NUMBER::EMOTICON},
    {13, SOUND_NUMBER::OUT_ROOM, SOUND_NUMBER::EMOTICON},
    {14, SOUND_NUMBER::EMOTICON_GG, SOUND_NUMBER::EMOTICON_GG},
    {15, SOUND_NUMBER::EMOTICON_BYE, SOUND_NUMBER::EMOTICON},
    {17, SOUND_NUMBER::EMOTICON, SOUND_NUMBER::MAN_ANGRY1},
    {18, SOUND_NUMBER::EMOTICON, SOUND_NUMBER::MAN_ANGRY1},
};

}  // namespace

std::string GetEmoticonSpriteName(uint8_t type, uint8_t index) {
    return ui::format("Emot_{0:D2}_{1:D2}", type, index);
}

std::string GetEmoticon_ABC(uint8_t /*type*/, uint8_t index) {
    // Keeps the offset below inside the run of words: index 1 gives the first, 22 the one 21
    // places on.
    if (index < 1 || index > kWordCount) return {};
    return tr(STRING_NUMBER::WORD_EMOTICON_ABC_01 + (index - 1));
}

// Index 10 is empty as a picture but gives KID_OH_YES3 as a word. An unknown index is never empty.
std::optional<SOUND_NUMBER> soundOf(uint8_t type, uint8_t index) {
    const auto* voice = std::ranges::find(kVoices, index, &Voice::index);
    if (voice == std::end(kVoices)) return SOUND_NUMBER::EMOTICON;
    return type == kPictureType ? voice->ofPicture : voice->ofWord;
}

}  // namespace zelk::EmoticonManaer
