/*
 * Turns the events of the table into sounds. Most cues go through once, for a fixed recording, or
 * oneOf, for a pick between two ids, and both hand over to the shared sound functions. The two
 * looping cues go through PlaySound_FX instead, which keeps their voices in FX_Sound_ so that
 * Stop_FX can end them later. Channel_ remembers which of the two voices was started last.
 */
#include "games/gostop/view/play_sound_manager_gs.h"

#include <array>

#include "engine/core/random.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"

namespace zelk {
namespace {

using enum SOUND_NUMBER;

void once(SOUND_NUMBER id) {
    playSound(id);
}

// The bounds are the first and last id of a run in SOUND_NUMBER, so the order of that enum
// matters: an id put between them would join the choice.
void oneOf(SOUND_NUMBER first, SOUND_NUMBER last) {
    playOneOf(first, last);
}

}  // namespace

void PlaySoundManager_GS::Stop_FX() {
    // With the channel back at 0, the next loop starts on channel 1.
    Channel_ = 0;
    for (engine::Voice& voice : FX_Sound_) {
        engine::audio().stop(voice);
        // The handle is cleared, so a voice that has been stopped is not stopped again through it.
        voice = engine::Voice::None;
    }
}

// A loop takes the other channel, in place of the loop that sounded there; a single play leaves the channels be.
void PlaySoundManager_GS::PlaySound_FX(SOUND_NUMBER sn, bool /*bBGM*/, bool Loop) {
    SoundManager& sounds = SoundManager::Instance();
    const AudioInfoData* row = sounds.GetAudioInfoData(sn);
    // This comes before the channel changes, so a request that cannot sound leaves the running
    // loops and Channel_ as they are.
    if (!row || !SettingInfoManager::Instance().GetSoundEnable()) return;
    if (!Loop) {
        sounds.PlaySound(sn);
        return;
    }
    // The channels alternate: after Stop_FX the first loop takes 1, the second 0, and the third
    // takes 1 again and ends the first. Two loops can therefore sound together.
    Channel_ = Channel_ == 0 ? 1 : 0;
    engine::audio().stop(FX_Sound_[Channel_]);
    FX_Sound_[Channel_] = engine::audio().loop(row->Clip_, row->fVol_);
    // The loop is started on the engine's audio directly, so its listeners are told here.
    sounds.played.emit(sn);
}

void PlaySoundManager_GS::GS_CARD_HIT_THE_CARD() {
    oneOf(GS_CARD_HIT_THE_CARD_01, GS_CARD_HIT_THE_CARD_05);
}
void PlaySoundManager_GS::GS_CARD_HIT_THE_FLOOR() {
    oneOf(GS_CARD_HIT_THE_FLOOR_01, GS_CARD_HIT_THE_FLOOR_05);
}
void PlaySoundManager_GS::GS_CARD_OPEN() {
    oneOf(GS_CARD_OPEN_01, GS_CARD_OPEN_05);
}
void PlaySoundManager_GS::GS_SUN_CHOICE() {
    // Inside the class the bare name means this method, which hides the enum value, so the value
    // has to be qualified. GS_SUN_DEFEAT needs the same.
    once(SOUND_NUMBER::GS_SUN_CHOICE);
}
void PlaySoundManager_GS::GS_SUN_VICTORY() {
    oneOf(GS_SUN_VICTORY01, GS_SUN_VICTORY02);
}
void PlaySoundManager_GS::GS_SUN_DEFEAT() {
    once(SOUND_NUMBER::GS_SUN_DEFEAT);
}
void PlaySoundManager_GS::GS_4_CLEAR() {
    oneOf(GS_4_CLEAR01, GS_4_CLEAR04);
}
void PlaySoundManager_GS::GS_DONT_EAT_ANYTHING() {
    oneOf(GS_DONT_EAT_ANYTHING01, GS_DONT_EAT_ANYTHING05);
}

// The second recording is left out.
void PlaySoundManager_GS::GS_BBUCK() {
    // A gap in the run rules out oneOf, so the ids are listed and one is picked by its place in
    // the list.
    static constexpr std::array kTakes{GS_BBUCK01, GS_BBUCK03, GS_BBUCK04, GS_BBUCK05};
    once(kTakes[gameRandom().range(0, static_cast<int>(kTakes.size()))]);
}

void PlaySoundManager_GS::GS_FIRST_BBUCK() {
    once(GS_FIRST_BBUCK02);
}
void PlaySoundManager_GS::GS_SECOND_BBUCK() {
    oneOf(GS_SECOND_BBUCK01, GS_SECOND_BBUCK03);
}
void PlaySoundManager_GS::GS_THIRD_BBUCK() {
    oneOf(GS_THIRD_BBUCK01, GS_THIRD_BBUCK04);
}
void PlaySoundManager_GS::GS_SELF_BBUCK() {
    oneOf(GS_SELF_BBUCK01, GS_SELF_BBUCK05);
}
void PlaySoundManager_GS::GS_EAT_BBUCK() {
    // A run may start after the first take: only 02 and 03 are named as bounds here, and
    // GS_2_BOMB, GS_DDADACK and GS_CLEAR_ALL do likewise.
    oneOf(GS_EAT_BBUCK02, GS_EAT_BBUCK03);
}
void PlaySoundManager_GS::GS_USE_BONUS_GET_PI() {
    oneOf(GS_USE_BONUS_GET_PI01, GS_USE_BONUS_GET_PI03);
}
void PlaySoundManager_GS::GS_GET_ENERMY_PI() {
    once(GS_GET_ENERMY_PI04);
}
void PlaySoundManager_GS::GS_SUCCES_MISSION() {
    once(GS_SUCCES_MISSION01);
}
void PlaySoundManager_GS::GS_PANGPANG_MISSION() {
    oneOf(GS_PANGPANG_MISSION01, GS_PANGPANG_MISSION02);
}
void PlaySoundManager_GS::GS_2_BOMB() {
    oneOf(GS_2_BOMB02, GS_2_BOMB03);
}
void PlaySoundManager_GS::GS_3_BOMB() {
    once(GS_2_BOMB03);
}
void PlaySoundManager_GS::GS_SHAKE() {
    once(GS_SHAKE01);
}
void PlaySoundManager_GS::GS_JJOCK() {
    oneOf(GS_JJOCK01, GS_JJOCK03);
}
void PlaySoundManager_GS::GS_DDADACK() {
    oneOf(GS_DDADACK03, GS_DDADACK04);
}
void PlaySoundManager_GS::GS_CLEAR_ALL() {
    oneOf(GS_CLEAR_ALL02, GS_CLEAR_ALL03);
}
void PlaySoundManager_GS::GS_GODORI() {
    oneOf(GS_GODORI01, GS_GODORI03);
}
void PlaySoundManager_GS::GS_HONGDAN() {
    oneOf(GS_HONGDAN01, GS_HONGDAN04);
}
void PlaySoundManager_GS::GS_CHUNGDAN() {
    oneOf(GS_CHUNGDAN01, GS_CHUNGDAN03);
}

// The two takes lie side by side in the table, though the second of them is named the third.
void PlaySoundManager_GS::GS_CHODAN() {
    oneOf(GS_CHODAN01, GS_CHODAN03);
}

void PlaySoundManager_GS::GS_BI_3KANG() {
    oneOf(GS_BI_3KANG01, GS_BI_3KANG02);
}
void PlaySoundManager_GS::GS_3KANG() {
    oneOf(GS_3KANG01, GS_3KANG02);
}
void PlaySoundManager_GS::GS_4KANG() {
    oneOf(GS_4KANG01, GS_4KANG04);
}
void PlaySoundManager_GS::GS_5KANG() {
    oneOf(GS_5KANG01, GS_5KANG03);
}
void PlaySoundManager_GS::GS_CHANGDONG() {
    once(GS_CHANGDONG02);
}
void PlaySoundManager_GS::GS_1_GO() {
    oneOf(GS_1_GO_01, GS_1_GO_02);
}
void PlaySoundManager_GS::GS_2_GO() {
    once(GS_2GO_01);
}
void PlaySoundManager_GS::GS_3_GO() {
    oneOf(GS_3GO_01, GS_3GO_02);
}
void PlaySoundManager_GS::GS_4_GO() {
    oneOf(GS_4GO_01, GS_4GO_02);
}
void PlaySoundManager_GS::GS_5_GO() {
    once(GS_5GO_01);
}
void PlaySoundManager_GS::GS_6_GO() {
    oneOf(GS_6Go_01, GS_6Go_02);
}
void PlaySoundManager_GS::GS_7_GO() {
    once(GS_7GO_02);
}
void PlaySoundManager_GS::GS_STOP() {
    oneOf(GS_STOP01, GS_STOP04);
}
void PlaySoundManager_GS::GS_VICTORY() {
    oneOf(GS_VICTORY03, GS_VICTORY04);
}
void PlaySoundManager_GS::GS_DEFEAT() {
    oneOf(GS_DEFEAT01, GS_DEFEAT04);
}
void PlaySoundManager_GS::GS_ALL_IN() {
    oneOf(GS_ALL_IN01, GS_ALL_IN03);
}
// This loop goes on until Stop_FX or until a later loop needs its channel, so whoever starts it
// must see to its end. The same holds for GS_3_GO_FX.
void PlaySoundManager_GS::GS_5_GO_FX() {
    PlaySound_FX(SOUND_BREATH, false, true);
}
void PlaySoundManager_GS::GS_3_GO_FX() {
    PlaySound_FX(SOUND_HEARTBEART, false, true);
}
// Played once and not kept in FX_Sound_, so Stop_FX does not end it.
void PlaySoundManager_GS::GS_DEFEAT_FX() {
    once(SOUND_DEFEAT04);
}
void PlaySoundManager_GS::GS_MAIN_PILUP() {
    once(SOUND_MAIN_PILUP);
}

void PlaySoundManager_GS::GS_MONTH(int number) {
    // Numbers outside 1 to 12 play the first month. The month ids must follow one another: 8 gives
    // SOUND_MONTH_01 + 7.
    const int month = number >= 1 && number <= 12 ? number : 1;
    once(static_cast<SOUND_NUMBER>(static_cast<int>(SOUND_MONTH_01) + month - 1));
}

void PlaySoundManager_GS::GS_SHAKE_BELL() {
    once(SOUND_SHAKE_BELL);
}
void PlaySoundManager_GS::GS_MADE() {
    once(SOUND_MADE);
}
void PlaySoundManager_GS::GS_BISANG() {
    once(SOUND_BISANG);
}
void PlaySoundManager_GS::GS_HAND_CARD_BOMB() {
    once(SOUND_BOMB);
}
void PlaySoundManager_GS::GS_MISSION_OPEN() {
    once(MISSION_OPEN);
}
void PlaySoundManager_GS::GS_VICTORY_FANFARE() {
    once(SOUND_VICTORY_FANFARE);
}

}  // namespace zelk
