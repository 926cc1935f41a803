#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "foundation/sounds/sound_number.h"
#include "widgets/pools/gostop_pools.h"

namespace zelk {

// The voice and the cues of the Go-Stop table. Each event has one cue, which plays one of its recorded variants at
// random, so that a repeated event does not sound the same. Two cues are loops that rise while the other player
// keeps calling go; Stop_FX ends them.
class PlaySoundManager_GS : public ScenePool<PlaySoundManager_GS> {
public:
    static constexpr std::string_view kNodeName = "PlaySoundManager_GS";

    // Made on first use in the scene.
    static PlaySoundManager_GS& Instance() { return *GetInst(); }

    void Stop_FX();
    // A loop on the other channel, or a single play on the current one.
    void PlaySound_FX(SOUND_NUMBER sn, bool bBGM, bool Loop);

    void GS_CARD_HIT_THE_CARD();
    void GS_CARD_HIT_THE_FLOOR();
    void GS_CARD_OPEN();
    void GS_SUN_CHOICE();
    void GS_SUN_VICTORY();
    void GS_SUN_DEFEAT();
    void GS_4_CLEAR();
    void GS_DONT_EAT_ANYTHING();
    void GS_BBUCK();
    void GS_FIRST_BBUCK();
    void GS_SECOND_BBUCK();
    void GS_THIRD_BBUCK();
    void GS_SELF_BBUCK();
    void GS_EAT_BBUCK();
    void GS_USE_BONUS_GET_PI();
    void GS_GET_ENERMY_PI();
    void GS_SUCCES_MISSION();
    void GS_PANGPANG_MISSION();
    void GS_2_BOMB();
    void GS_3_BOMB();
    void GS_SHAKE();
    void GS_JJOCK();
    void GS_DDADACK();
    void GS_CLEAR_ALL();
    void GS_GODORI();
    void GS_HONGDAN();
    void GS_CHUNGDAN();
    void GS_CHODAN();
    void GS_BI_3KANG();
    void GS_3KANG();
    void GS_4KANG();
    void GS_5KANG();
    void GS_CHANGDONG();
    void GS_1_GO();
    void GS_2_GO();
    void GS_3_GO();
    void GS_4_GO();
    void GS_5_GO();
    void GS_6_GO();
    void GS_7_GO();
    void GS_STOP();
    void GS_VICTORY();
    void GS_DEFEAT();
    void GS_ALL_IN();
    void GS_5_GO_FX();
    void GS_3_GO_FX();
    void GS_DEFEAT_FX();
    void GS_MAIN_PILUP();
    void GS_MONTH(int number);
    void GS_SHAKE_BELL();
    void GS_MADE();
    void GS_BISANG();
    void GS_HAND_CARD_BOMB();
    void GS_MISSION_OPEN();
    void GS_VICTORY_FANFARE();

    // The channel of the last loop: 0 after Stop_FX.
    int Channel_ = 0;
    // The loop sounding on each of the two channels; Stop_FX ends these and no other sound.
    std::array<engine::Voice, 2> FX_Sound_{};
};

}  // namespace zelk
