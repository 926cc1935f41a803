#pragma once

#include <string>

#include "engine/core/signal.h"
#include "foundation/base_singleton.h"
#include "foundation/sounds/sound_number.h"

namespace zelk {

// A row of the sound table.
struct AudioInfoData {
    SOUND_NUMBER Index_{};
    float fVol_ = 1;
    // The name that engine::Audio plays.
    std::string Clip_;
};

// Plays the sounds of the sound table, as far as the player's settings allow. An id without a row plays nothing.
class SoundManager : public BaseSingleton<SoundManager> {
public:
    SoundManager();

    // Reads the table ahead of the first sound.
    void load();

    void PlaySound(SOUND_NUMBER id, bool bBGM = false, bool Loop = false);
    void PlaySoundFast(SOUND_NUMBER id, float speed);
    void StopBGM();
    void StopEffect();

    // Null when the table has no row for the id.
    const AudioInfoData* GetAudioInfoData(SOUND_NUMBER id) const;

    bool bLoad_ = false;
    // Raised for every sound that starts.
    Signal<SOUND_NUMBER> played;

private:
    void followSettings();

    // The piece that was asked for last, which resumes when music is switched on.
    const AudioInfoData* music_ = nullptr;
};

// Plays an effect once.
void playSound(SOUND_NUMBER id);
// Plays one of the ids from first to last, each with the same chance.
void playOneOf(SOUND_NUMBER first, SOUND_NUMBER last);
// Replaces the music with a loop of this piece, when music is on.
void playMusic(SOUND_NUMBER id);

}  // namespace zelk
