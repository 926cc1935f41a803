/*
 * Checks that sound ids lead to files that play and that the two sound settings govern effects and
 * music. The fixture's tests read the names of played files and the current music back from the
 * test platform's audio. The last test opens a real mixer on a silent driver instead.
 */
#include "foundation/sounds/sound_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/audio/audio.h"
#include "foundation/setting_info_manager.h"
#include "support/test_platform.h"

namespace zelk {
namespace {

using engine::audio;

class SoundManagerTest : public testing::Test, protected test::TestPlatform {
protected:
    // This body runs before the TestPlatform base is destroyed, so the singletons go while the
    // platform they use is still there. The two references below must not be used after it.
    ~SoundManagerTest() override { destroySingletons(); }

    SoundManager& sounds = SoundManager::Instance();
    SettingInfoManager& settings = SettingInfoManager::Instance();
};

TEST_F(SoundManagerTest, EveryIdHasAFile) {
    for (const SOUND_NUMBER id : allSoundNumbers()) {
        const AudioInfoData* row = sounds.GetAudioInfoData(id);
        EXPECT_TRUE(row && engine::Audio::exists(row->Clip_)) << keyOf(id);
    }
}

// Switching music off leaves effects alone, so the click is heard. The id -1 has no row and is
// passed over without a sound. With effects off, both ways of playing the warning stay silent,
// which leaves a single file.
TEST_F(SoundManagerTest, EffectsNeedARowAndTheEffectsSetting) {
    settings.SetBGMEnable(false);
    playSound(SOUND_NUMBER::CLICK);
    playSound(SOUND_NUMBER{-1});
    settings.SetSoundEnable(false);
    playSound(SOUND_NUMBER::WARNING);
    sounds.PlaySoundFast(SOUND_NUMBER::WARNING, 1.5f);

    EXPECT_THAT(audio().played(), testing::ElementsAre("click.ogg"));
}

// Music asked for while its setting is off is remembered and starts when the setting comes on.
// StopBGM forgets it, so switching on later starts nothing.
TEST_F(SoundManagerTest, MusicFollowsItsSettingUntilItIsStopped) {
    settings.SetBGMEnable(false);
    playMusic(SOUND_NUMBER::BGM_2);
    EXPECT_EQ(audio().music(), "");
    settings.SetBGMEnable(true);
    EXPECT_EQ(audio().music(), "music_table.ogg");
    settings.SetBGMEnable(false);
    EXPECT_EQ(audio().music(), "");

    sounds.StopBGM();
    settings.SetBGMEnable(true);
    EXPECT_EQ(audio().music(), "");
}

TEST_F(SoundManagerTest, OneOfARangeReachesBothEnds) {
    // With four equally likely files, the chance that 100 draws miss one of them is about one in a
    // million million. The set drops repeats and sorts the names, and a file from outside the
    // range would fail the match too.
    for (int i = 0; i < 100; ++i) playOneOf(SOUND_NUMBER::CHIP_1, SOUND_NUMBER::CHIP_4);

    EXPECT_THAT(std::set(audio().played().begin(), audio().played().end()),
                testing::ElementsAre("chip_1.ogg", "chip_2.ogg", "chip_3.ogg", "chip_4.ogg"));
}

// A file that the mixer cannot decode logs an error, which fails the test.
TEST(SoundFilesTest, DecodeAtAnySpeed) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Made after the driver is chosen, because SDL reads that variable when it opens the audio.
    engine::Audio speakers(engine::Audio::Output::Speakers);
    for (const SOUND_NUMBER id : allSoundNumbers()) speakers.play(SoundManager::Instance().GetAudioInfoData(id)->Clip_);
    EXPECT_TRUE(speakers.isPlaying(speakers.play("music_suspense", 1, 1.5f)));
    // There is no fixture here to do this, and SoundManager would otherwise live on into later
    // tests.
    destroySingletons();
}

}  // namespace
}  // namespace zelk
