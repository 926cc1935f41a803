/*
 * Exercises the sound mixer on SDL's silent dummy driver or on a driver that does not exist, and
 * checks the sound files themselves. The driver is chosen by an SDL hint, which has to be set
 * before an Audio is made and is reset at the end of each test that sets it, as the whole process
 * shares it. The last test needs no Audio: it reads the sample rate from the start of each Ogg
 * file.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/paths.h"
#include "support/expected_errors.h"

namespace zelk::engine {
namespace {

// Through the real mixer, on a driver that plays into nothing, and on one that does not exist.
TEST(Audio, VoicesStopOneByOneAndALoopOutlastsAFloodOfEffects) {
    for (const char* driver : {"dummy", "missing"}) {
        SCOPED_TRACE(driver);
        // At override priority the hint wins over an SDL_AUDIODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        Audio sound(Audio::Output::Speakers);
        const Voice kept = sound.loop("applause");
        const Voice stopped = sound.loop("applause.ogg");
        sound.stop(stopped);
        const Voice successor = sound.loop("alert");
        // Stopped a second time, the old handle must not reach the loop begun since, even if that
        // one took over its place.
        sound.stop(stopped);
        for (int count = 0; count < 100; ++count) sound.play("applause");

        EXPECT_TRUE(sound.isPlaying(kept));
        EXPECT_FALSE(sound.isPlaying(stopped));
        EXPECT_TRUE(sound.isPlaying(successor));
        // 3 loops and 100 effects: a sound that was stopped still counts as played.
        EXPECT_EQ(sound.played().size(), 103u);

        sound.playMusic("arpeggio");
        sound.stopEffects();
        EXPECT_FALSE(sound.isPlaying(kept));
        EXPECT_EQ(sound.music(), "arpeggio");

        EXPECT_EQ(sound.play("no_such_sound"), Voice::None);
        EXPECT_THAT(test::takeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("no_such_sound")));
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// SDL starts its subsystems on the main thread only: the device may open on another, but not SDL's audio.
TEST(Audio, StartsSdlsAudioOnTheThreadThatMakesItAndEndsItWithIt) {
    for (const char* driver : {"dummy", "missing"}) {
        SCOPED_TRACE(driver);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        const bool works = std::string_view(driver) == "dummy";
        {
            Audio sound(Audio::Output::Speakers);
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, works);
            EXPECT_TRUE(sound.isPlaying(sound.loop("applause")));
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, works);
        }
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// Every effect of the game once: together they take several times the limit.
TEST(Audio, LetsGoOfTheEffectsHeardLongestAgoButNotOfOneThatPlays) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Audio sound(Audio::Output::Speakers);
    const Voice loop = sound.loop("applause");
    size_t most = 0;
    for (const auto& file : std::filesystem::directory_iterator(contentPath("sounds"))) {
        const std::string name = file.path().stem().string();
        if (file.path().extension() != ".ogg" || name.starts_with("music_") || name == "applause") continue;
        // An effect stopped at once is free to be let go of, while the loop goes on throughout.
        sound.stop(sound.play(name));
        most = std::max(most, sound.decodedBytes());
    }
    EXPECT_LE(most, Audio::kDecodedBytesKept);
    // Without this lower bound, an Audio that kept hardly anything decoded would pass too.
    EXPECT_GT(most, Audio::kDecodedBytesKept * 3 / 4);
    EXPECT_TRUE(sound.isPlaying(loop));
    // Decoded again.
    EXPECT_TRUE(sound.isPlaying(sound.play("alert")));
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(Audio, EverySoundIsMadeAtTheDevicesRate) {
    int sounds = 0;
    for (const auto& file : std::filesystem::directory_iterator(contentPath("sounds"))) {
        if (file.path().extension() != ".ogg") continue;
        SCOPED_TRACE(file.path().filename().string());
        std::ifstream stream(file.path(), std::ios::binary);
        std::string start(256, '\0');
        stream.read(start.data(), std::ssize(start));
        // The identification header: its type and name, the version (4 bytes), the channels (1) and the rate (4).
        const size_t header = start.find("\x01vorbis");
        // The test has to end here if there is no header, since npos + 12 would wrap round to an
        // offset near the start.
        ASSERT_NE(header, std::string::npos);
        uint32_t rate = 0;
        // The rate is little-endian, so its last byte goes in first: 44 AC 00 00 gives 0, 0, 0xAC
        // and then 0xAC44, which is 44100. Without the cast, a byte from 0x80 up could be negative
        // and set all the upper bits.
        for (int byte = 3; byte >= 0; --byte) rate = rate << 8 | uint8_t(start.at(header + 12 + byte));
        EXPECT_EQ(rate, uint32_t(Audio::kSampleRate));
        ++sounds;
    }
    // Keeps a folder without sounds from passing.
    EXPECT_GT(sounds, 100);
}

}  // namespace
}  // namespace zelk::engine
