#include "foundation/sounds/sound_manager.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/paths.h"
#include "engine/core/random.h"

namespace zelk {
namespace {

using SoundTable = std::map<SOUND_NUMBER, AudioInfoData>;

SoundTable readSoundTable() {
    const auto folder = engine::contentPath("sounds");
    const auto rows = nlohmann::json::parse(std::ifstream(folder / "sounds.json"));
    SoundTable table;
    for (const SOUND_NUMBER id : allSoundNumbers()) {
        const auto row = rows.find(keyOf(id));
        if (row == rows.end()) continue;
        table[id] = {id, row->value("volume", 1.0f), folder / row->at("clip").get<std::string>()};
    }
    return table;
}

// It never changes, so it is read once however often the client starts.
const SoundTable& soundTable() {
    static const SoundTable table = readSoundTable();
    return table;
}

}  // namespace

void SoundManager::load() {
    bLoad_ = !soundTable().empty();
}

void SoundManager::PlaySound(SOUND_NUMBER id, bool, bool) {
    played.emit(id);
}

void SoundManager::PlaySoundFast(SOUND_NUMBER id, float) {
    played.emit(id);
}

void SoundManager::StopBGM() {}

void SoundManager::StopEffect() {}

const AudioInfoData* SoundManager::GetAudioInfoData(SOUND_NUMBER id) const {
    const auto found = soundTable().find(id);
    return found == soundTable().end() ? nullptr : &found->second;
}

void playSound(SOUND_NUMBER id) {
    SoundManager::Instance().PlaySound(id);
}

void playOneOf(SOUND_NUMBER first, SOUND_NUMBER last) {
    playSound(static_cast<SOUND_NUMBER>(gameRandom().range(static_cast<int>(first), static_cast<int>(last) + 1)));
}

void playMusic(SOUND_NUMBER id) {
    SoundManager::Instance().PlaySound(id, true, true);
}

}  // namespace zelk
