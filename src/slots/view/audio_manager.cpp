/*
 * Plays the machine's music and cues through the engine, with one voice handle per kind of cue, so
 * that a new cue replaces only its own kind. mb_sound gates each start, mb_bgstate keeps the music
 * last asked for, and playing_ the music actually running, 0 for none. Keeping these two apart
 * lets the right music return when the sound is switched on.
 */
#include "slots/view/audio_manager.h"

#include <fmt/format.h>

#include <array>

namespace zelk::slots {
namespace {

constexpr float kCueVolume = 0.6f;
constexpr float kMusicVolume = 0.35f;
// Indexed by the Music value: BonusGame, 3, picks "slot_music_bonus".
constexpr std::array<const char*, 5> kMusic{"", "slot_music_base", "slot_music_win", "slot_music_bonus",
                                            "slot_music_jackpot"};

}  // namespace

std::string AudioManager::commonClip(int n) {
    return fmt::format("slot_common_{}", n);
}
std::string AudioManager::extraClip(int n) {
    return fmt::format("slot_extra_{}", n);
}
std::string AudioManager::symbolClip(int n) {
    return fmt::format("slot_symbol_{}", n);
}

engine::Voice AudioManager::playOn(engine::Voice& source, const std::string& clip, float volume) {
    // Tested before the stop, so a missing clip leaves the cue already sounding on this source.
    if (!mb_sound || !engine::Audio::exists(clip)) return engine::Voice::None;
    engine::audio().stop(source);
    source = engine::audio().play(clip, volume);
    return source;
}

void AudioManager::PlayCommon(int n) {
    playOn(m_AudioSource_Main, commonClip(n), kCueVolume);
}

void AudioManager::StopCommon() {
    engine::audio().stop(std::exchange(m_AudioSource_Main, engine::Voice::None));
}

void AudioManager::PlayExtra(int n) {
    playOn(m_AudioSource_Extra, extraClip(n), kCueVolume);
}

void AudioManager::PlaySymbol(int n) {
    playOn(m_AudioSource_SymbolAni, symbolClip(n), kCueVolume);
}

void AudioManager::PlayReelSpinning(int n) {
    if (!mb_sound) return;
    engine::audio().stop(m_AudioSource_ReelRot);
    // Only 0 loops until stopped; another number plays the second clip once.
    m_AudioSource_ReelRot = n == 0 ? engine::audio().loop("slot_reel_spin_0", kCueVolume)
                                   : engine::audio().play("slot_reel_spin_1", kCueVolume);
}

void AudioManager::StopReelSpinning() {
    engine::audio().stop(std::exchange(m_AudioSource_ReelRot, engine::Voice::None));
}

void AudioManager::Play5thReelFastLoop() {
    if (!mb_sound || engine::audio().isPlaying(m_AudioSource_ReelRotationLoop)) return;
    m_AudioSource_ReelRotationLoop = engine::audio().loop("slot_reel_tease", kCueVolume);
}

void AudioManager::Stop5thReelFastLoop() {
    engine::audio().stop(std::exchange(m_AudioSource_ReelRotationLoop, engine::Voice::None));
}

void AudioManager::playMusic(uint8_t music) {
    // Noted even while muted: PlayWinBgm with the sound off sets 2, and OnOffsound(true) then
    // starts the win music.
    mb_bgstate = music;
    if (!mb_sound || playing_ == music) return;
    if (music == BonusGame) PlaySymbol(7);
    playing_ = music;
    engine::audio().playMusic(kMusic[music], kMusicVolume);
}

void AudioManager::stopMusic(uint8_t music) {
    // A late stop for music already replaced does nothing, so StopBG cannot cut off the win music.
    if (playing_ != music) return;
    playing_ = 0;
    engine::audio().stopMusic();
}

void AudioManager::PlayBGMusic() {
    playMusic(BaseGame);
}
void AudioManager::PlayWinBgm() {
    playMusic(SpecialWin);
}
void AudioManager::PlayBonusBGMusic() {
    playMusic(BonusGame);
}
void AudioManager::PlayJPotBGMusic() {
    playMusic(Jackpot);
}

void AudioManager::OnOffsound(bool on) {
    mb_sound = on;
    if (!on) {
        if (playing_ != 0) engine::audio().stopMusic();
        // Without this reset, playMusic would take the piece for still running and return early
        // when the sound comes back.
        playing_ = 0;
        StopCommon();
        StopReelSpinning();
        Stop5thReelFastLoop();
        return;
    }
    playMusic(mb_bgstate);
}

void AudioManager::silence() {
    // OnOffsound clears the setting, so it is saved and put back; with playing_ at 0 the next
    // music request starts afresh.
    const bool on = mb_sound;
    OnOffsound(false);
    mb_sound = on;
}

}  // namespace zelk::slots
