/*
 * Looks up each id in a table read from JSON, checks the player's switch for effects or music, and
 * hands clip and volume to the audio engine. music_ keeps the requested piece even while music is
 * off, so that followSettings(), run at each change of a switch, can start it later. The free
 * functions at the end go through the shared instance.
 */
#include "foundation/sounds/sound_manager.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "foundation/app_signals.h"
#include "foundation/setting_info_manager.h"

namespace zelk {
namespace {

using SoundTable = std::map<SOUND_NUMBER, AudioInfoData>;

// A row without "volume" gets 1. Invalid JSON, or a row without "clip", throws.
SoundTable readSoundTable() {
    const auto rows = nlohmann::json::parse(std::ifstream(engine::contentPath("sounds/sounds.json")));
    SoundTable table;
    for (const SOUND_NUMBER id : allSoundNumbers()) {
        const auto row = rows.find(keyOf(id));
        if (row == rows.end()) continue;
        table[id] = {id, row->value("volume", 1.0f), row->at("clip").get<std::string>()};
    }
    return table;
}

// It never changes, so it is read once however often the client starts.
const SoundTable& soundTable() {
    static const SoundTable table = readSoundTable();
    return table;
}

bool effectsAreOn() {
    return SettingInfoManager::Instance().GetSoundEnable();
}

bool musicIsOn() {
    return SettingInfoManager::Instance().GetBGMEnable();
}

}  // namespace

SoundManager::SoundManager() {
    appSignals().settingsChanged.connect(this, &SoundManager::followSettings);
}

void SoundManager::load() {
    bLoad_ = !soundTable().empty();
}

void SoundManager::PlaySound(SOUND_NUMBER id, bool bBGM, bool Loop) {
    const AudioInfoData* row = GetAudioInfoData(id);
    if (!row) return;
    // Noted before the switch is checked, so that a piece requested while music is off can start
    // once it is on.
    if (bBGM) music_ = row;
    if (!(bBGM ? musicIsOn() : effectsAreOn())) return;

    if (bBGM) {
        // Loop makes no difference on this path.
        engine::audio().playMusic(row->Clip_, row->fVol_);
    } else if (Loop) {
        engine::audio().loop(row->Clip_, row->fVol_);
    } else {
        engine::audio().play(row->Clip_, row->fVol_);
    }
    played.emit(id);
}

void SoundManager::PlaySoundFast(SOUND_NUMBER id, float speed) {
    const AudioInfoData* row = GetAudioInfoData(id);
    if (!row || !effectsAreOn()) return;
    engine::audio().play(row->Clip_, row->fVol_, speed);
    played.emit(id);
}

void SoundManager::StopBGM() {
    // Forgetting the piece keeps a later settings change from starting it again.
    music_ = nullptr;
    engine::audio().stopMusic();
}

void SoundManager::StopEffect() {
    engine::audio().stopEffects();
}

void SoundManager::followSettings() {
    if (!effectsAreOn()) StopEffect();
    if (!musicIsOn()) {
        // Calls the engine directly, because StopBGM() would also forget the piece to resume.
        engine::audio().stopMusic();
    } else if (music_) {
        engine::audio().playMusic(music_->Clip_, music_->fVol_);
    }
}

const AudioInfoData* SoundManager::GetAudioInfoData(SOUND_NUMBER id) const {
    // The table is static and never modified, so the returned pointer stays valid and music_ may
    // hold it.
    const auto found = soundTable().find(id);
    return found == soundTable().end() ? nullptr : &found->second;
}

void playSound(SOUND_NUMBER id) {
    SoundManager::Instance().PlaySound(id);
}

void playOneOf(SOUND_NUMBER first, SOUND_NUMBER last) {
    // For ids 10 to 12 this calls range(10, 13), the one added so that the last id can be drawn
    // too.
    playSound(static_cast<SOUND_NUMBER>(gameRandom().range(static_cast<int>(first), static_cast<int>(last) + 1)));
}

void playMusic(SOUND_NUMBER id) {
    SoundManager::Instance().PlaySound(id, true, true);
}

}  // namespace zelk
