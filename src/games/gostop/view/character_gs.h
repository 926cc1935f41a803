#pragma once

#include <array>

#include "engine/core/node.h"

namespace zelk {

namespace engine {
class Animator;
}

// The character's reactions to the own player's game.
enum class GS_CHARACTER_ANI_TYPE : uint8_t {
    Char_Idle_0,
    Char_BBUCK,
    Char_Defeat,
    Char_Sun,
    Char_SSADA,
    Char_DAN,
    Char_OH_KKANG,
    Char_WIN,
    COUNT,
};

// One reaction: it plays its clip once and goes.
class CharacterAnimaion_GS : public Component {
public:
    Ref<engine::Animator> Animator_;
    bool bAni_ = false;

    void Show(GS_CHARACTER_ANI_TYPE eType);
    void Hide();
    bool isAni() const { return bAni_; }

private:
    void awake() override;
    Routine EM_PlayAnimation(std::string_view Aniname, float normalizedTime);
};

// The character beside the table, with one object a reaction.
class Panel_Character_GS : public Component {
public:
    std::array<Ref<CharacterAnimaion_GS>, static_cast<int>(GS_CHARACTER_ANI_TYPE::COUNT)> CharacterAnimaion_GS_;

    void Show(GS_CHARACTER_ANI_TYPE eType);
    void Hide();

private:
    void awake() override;
};

}  // namespace zelk
