#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace zelk::slots {

// The machine's sound: four pieces of music that replace each other, cues from three lists, the spinning reels and
// the fast loop of the fifth reel. Nothing plays while the player's sound is off.
class AudioManager : public Component {
public:
    enum Music : uint8_t { BaseGame = 1, SpecialWin = 2, BonusGame = 3, Jackpot = 4 };

    void PlayCommon(int n);
    void StopCommon();
    void PlayExtra(int n);
    void PlaySymbol(int n);
    void PlayReelSpinning(int n);
    void StopReelSpinning();
    void Play5thReelFastLoop();
    void Stop5thReelFastLoop();
    void PlayBGMusic();
    void PlayWinBgm();
    void PlayBonusBGMusic();
    void PlayJPotBGMusic();
    void StopBG() { stopMusic(BaseGame); }
    void StopSPWinBG() { stopMusic(SpecialWin); }
    void StopBonusGameBG() { stopMusic(BonusGame); }
    void StopJPotBG() { stopMusic(Jackpot); }
    void SetSoundState(bool on) { mb_sound = on; }
    void OnOffsound(bool on);
    // Everything stops, as the machine is left; the sound setting stays.
    void silence();

    bool soundOn() const { return mb_sound; }
    uint8_t musicState() const { return mb_bgstate; }
    // The clip of each cue, for the tests.
    static std::string commonClip(int n);
    static std::string extraClip(int n);
    static std::string symbolClip(int n);

private:
    void playMusic(uint8_t music);
    void stopMusic(uint8_t music);
    engine::Voice playOn(engine::Voice& source, const std::string& clip, float volume);

    bool mb_sound = true;
    uint8_t mb_bgstate = BaseGame;
    uint8_t playing_ = 0;
    engine::Voice m_AudioSource_Main = engine::Voice::None;
    engine::Voice m_AudioSource_Extra = engine::Voice::None;
    engine::Voice m_AudioSource_SymbolAni = engine::Voice::None;
    engine::Voice m_AudioSource_ReelRot = engine::Voice::None;
    engine::Voice m_AudioSource_ReelRotationLoop = engine::Voice::None;
};

}  // namespace zelk::slots
