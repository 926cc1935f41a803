/*
 * Plays effects and music through SDL_mixer and hands out Voice values that name a sound for as
 * long as it holds its channel. The device is opened in the background, and speakers() collects
 * the result on first need; if there is none, the same calls go on without sound. play and loop
 * both go through start, which picks a channel, records the voice in channels_ and lets Speakers
 * decode and play the file. That table is kept with or without a device, so voices are looked up
 * the same way in both cases.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/late_library.h"
#include "engine/core/late_work.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace zelk::engine {
namespace {

constexpr int kChannelCount = 32;
// Equal to kAllChannels, so it must not reach the mixer, where halting it would silence every
// channel. Callers test for it first.
constexpr int kNoChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMusicFadeInMs = 400;
constexpr size_t kPlayedLimit = 1024;
constexpr LateLibrary kMixer("libSDL2_mixer-2.0.so.0");

// The Audio that audio() returns: the one constructed last, until it is destroyed.
Audio* running = nullptr;

std::optional<std::filesystem::path> findFile(std::string_view sound) {
    // All endings are tried in the content folder before the baked one, and the bare name comes
    // first, so a sound may be given with its extension.
    for (const auto root : {contentPath, bakedPath}) {
        for (const std::string_view extension : {"", ".ogg", ".wav"}) {
            auto path = root(fmt::format("sounds/{}{}", sound, extension));
            std::error_code error;
            if (std::filesystem::is_regular_file(path, error)) return path;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> requireFile(std::string_view sound) {
    auto file = findFile(sound);
    if (!file) log::error("There is no sound \"{}\"", sound);
    return file;
}

int mixerVolume(float volume) {
    // Half volume becomes 64 of the mixer's 128, and values outside 0 to 1 are clamped.
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

void ignoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

// Without a sound card ALSA prints a screenful about its configuration, where one line of ours says it all.
void silenceAlsa() {
    // Kept loaded for the rest of the process, since unloading could drop the handler with it.
    // Where the library is absent, nothing is done.
    static void* const library = SDL_LoadObject("libasound.so.2");
    void* const setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&ignoreAlsaMessage))>(setHandler)(ignoreAlsaMessage);
}

// Resamples a decoded sound as if it had been recorded at `speed` times the device's rate.
void changeSpeed(Mix_Chunk& chunk, float speed) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ZELK_LATE(kMixer, Mix_QuerySpec)(&rate, &format, &channels);
    SDL_AudioCVT conversion;
    // At speed 2 and a device rate of 44100 the sound is treated as recorded at 88200. Converting
    // it leaves half the samples, so it plays twice as fast and an octave higher.
    const auto recordedRate = static_cast<int>(static_cast<float>(rate) * speed);
    // Zero means that no conversion is needed, as at speed 1, and a negative result means that
    // none is possible. Either way the sound stays as it was.
    if (SDL_BuildAudioCVT(&conversion, format, channels, recordedRate, format, channels, rate) <= 0) return;
    // SDL converts in place and needs room for the largest intermediate form. If this fails, the
    // old buffer is still valid and remains the chunk's.
    auto* samples = static_cast<Uint8*>(SDL_realloc(chunk.abuf, size_t{chunk.alen} * conversion.len_mult));
    if (!samples) return;
    // The block may have moved, so the chunk must point to it even if the conversion then fails.
    chunk.abuf = conversion.buf = samples;
    conversion.len = static_cast<int>(chunk.alen);
    if (SDL_ConvertAudio(&conversion) == 0) chunk.alen = conversion.len_cvt;
}

// A future that already holds its value, so that speakers() can treat an immediate failure like a
// late one.
template <class Value>
std::future<Value> ready(Value value) {
    std::promise<Value> kept;
    kept.set_value(std::move(value));
    return kept.get_future();
}

}  // namespace

// The open audio device and the sounds decoded for it.
class Audio::Speakers {
public:
    // Or why not. On any thread, once SDL's audio has started.
    static Opened open() {
        try {
            if (ZELK_LATE(kMixer, Mix_OpenAudio)(Audio::kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) {
                ZELK_LATE(kMixer, Mix_AllocateChannels)(kChannelCount);
                return {std::make_unique<Speakers>(), ""};
            }
            return {nullptr, SDL_GetError()};
        } catch (const LateLibrary::Missing& missing) {
            return {nullptr, missing.what()};
        }
    }

    ~Speakers() {
        // Music and chunks are released while the mixer is still open, and closing it comes after.
        stopMusic();
        for (const auto& [file, decoded] : chunks_) ZELK_LATE(kMixer, Mix_FreeChunk)(decoded.chunk);
        ZELK_LATE(kMixer, Mix_CloseAudio)();
        ZELK_LATE(kMixer, Mix_Quit)();
    }

    void play(int channel, const std::filesystem::path& file, float speed, bool loops) {
        // The speed is part of the key because changeSpeed rewrites the samples: one file played
        // at two speeds is decoded and kept twice.
        const auto [entry, isNew] = chunks_.try_emplace({file, speed});
        Decoded& decoded = entry->second;
        // A running count stands in for a clock, and the lowest number marks the sound unheard for
        // longest.
        decoded.lastPlayed = ++plays_;
        if (isNew) {
            decoded.chunk = ZELK_LATE(kMixer, Mix_LoadWAV)(file.c_str());
            if (decoded.chunk) {
                changeSpeed(*decoded.chunk, speed);
                decodedBytes_ += decoded.chunk->alen;
            } else {
                log::error("Cannot load {}: {}", file.string(), Mix_GetError());
            }
        }
        if (decoded.chunk) ZELK_LATE(kMixer, Mix_PlayChannel)(channel, decoded.chunk, loops ? kForever : 0);
        // Done after the sound has started, so that isPlaying protects it from being dropped at
        // once.
        if (isNew) forgetLongestUnheard();
    }

    size_t decodedBytes() const { return decodedBytes_; }

    void playMusic(const std::filesystem::path& file) {
        stopMusic();
        music_ = ZELK_LATE(kMixer, Mix_LoadMUS)(file.c_str());
        if (!music_ || ZELK_LATE(kMixer, Mix_FadeInMusic)(music_, kForever, kMusicFadeInMs) != 0) {
            log::error("Cannot play {}: {}", file.string(), Mix_GetError());
        }
    }

    void stopMusic() {
        ZELK_LATE(kMixer, Mix_HaltMusic)();
        // Leaves a null pointer behind, which Mix_FreeMusic ignores, so stopping with no music
        // loaded is fine.
        ZELK_LATE(kMixer, Mix_FreeMusic)(std::exchange(music_, nullptr));
    }

private:
    struct Decoded {
        // Null for a file that cannot be played, so that it is reported once.
        Mix_Chunk* chunk = nullptr;
        uint64_t lastPlayed = 0;
    };
    using Chunks = std::map<std::pair<std::filesystem::path, float>, Decoded>;

    static bool isPlaying(const Mix_Chunk* chunk) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            // Mix_GetChunk still returns the last chunk after a channel has finished, so the
            // channel must also be playing.
            if (ZELK_LATE(kMixer, Mix_Playing)(channel) != 0 && ZELK_LATE(kMixer, Mix_GetChunk)(channel) == chunk)
                return true;
        }
        return false;
    }

    // A decoded sound takes twenty or thirty times its file's size, and every table brings sounds of its own.
    void forgetLongestUnheard() {
        while (decodedBytes_ > Audio::kDecodedBytesKept) {
            auto oldest = chunks_.end();
            for (auto each = chunks_.begin(); each != chunks_.end(); ++each) {
                // Failed entries hold no memory and stay as a record of the failure; freeing a
                // chunk that plays would cut it off.
                if (!each->second.chunk || isPlaying(each->second.chunk)) continue;
                if (oldest == chunks_.end() || each->second.lastPlayed < oldest->second.lastPlayed) oldest = each;
            }
            // Whatever is left is playing or failed, so the total stays above the limit until
            // another new sound is decoded.
            if (oldest == chunks_.end()) return;
            // Must come before the chunk is freed, as the size is read from it.
            decodedBytes_ -= oldest->second.chunk->alen;
            ZELK_LATE(kMixer, Mix_FreeChunk)(oldest->second.chunk);
            chunks_.erase(oldest);
        }
    }

    Chunks chunks_;
    uint64_t plays_ = 0;
    size_t decodedBytes_ = 0;
    Mix_Music* music_ = nullptr;
};

// SDL starts its subsystems on the main thread only, and counts them without a lock. Then a device may open on any.
class Audio::Subsystem {
public:
    Subsystem() {
        silenceAlsa();
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    ~Subsystem() {
        // SDL counts starts and quits, so a failed start must not be matched by a quit. Copying is
        // barred for the same reason.
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool started() const { return started_; }

private:
    bool started_ = false;
};

Audio::Audio(Output output) : channels_(kChannelCount) {
    // With any other output no opening is begun, speakers() returns null and nothing is heard.
    if (output == Output::Speakers) {
        subsystem_ = std::make_unique<Subsystem>();
        if (subsystem_->started()) {
            opening_ = afterFirstPicture([] {
                Opened opened = Speakers::open();
                // SDL keeps its errors for each thread, and frees them only for threads of its own.
                SDL_TLSCleanup();
                return opened;
            });
        } else {
            opening_ = ready(Opened(nullptr, SDL_GetError()));
        }
    }
    running = this;
}

Audio::Speakers* Audio::speakers() const {
    // Taking the result makes the future invalid, so the wait and the log line happen once, and
    // later calls return here.
    if (!opening_.valid()) return speakers_.get();
    // A sound wanted before the first picture cannot wait for it.
    LateWork::release();
    std::string failure;
    std::tie(speakers_, failure) = opening_.get();
    if (!speakers_) log::info("Playing without sound: {}", failure);
    return speakers_.get();
}

Audio::~Audio() {
    if (running == this) running = nullptr;
}

size_t Audio::decodedBytes() const {
    // Reads the member instead of calling speakers(), so that asking for the size does not force
    // the device open.
    return speakers_ ? speakers_->decodedBytes() : 0;
}

bool Audio::exists(std::string_view sound) {
    return findFile(sound).has_value();
}

Voice Audio::play(std::string_view sound, float volume, float speed) {
    return start(sound, volume, speed, /*loops=*/false);
}

Voice Audio::loop(std::string_view sound, float volume) {
    return start(sound, volume, /*speed=*/1, /*loops=*/true);
}

bool Audio::isPlaying(Voice voice) const {
    const int channel = channelOf(voice);
    return channel != kNoChannel && isBusy(channel);
}

void Audio::setVolume(Voice voice, float volume) {
    const int channel = channelOf(voice);
    if (speakers() && channel != kNoChannel) ZELK_LATE(kMixer, Mix_Volume)(channel, mixerVolume(volume));
}

void Audio::stop(Voice voice) {
    const int channel = channelOf(voice);
    if (channel == kNoChannel) return;
    // Clears the entry, so the voice is unknown from now on, with or without a device.
    channels_[channel] = {};
    if (speakers()) ZELK_LATE(kMixer, Mix_HaltChannel)(channel);
}

void Audio::stopEffects() {
    std::ranges::fill(channels_, Channel{});
    if (speakers()) ZELK_LATE(kMixer, Mix_HaltChannel)(kAllChannels);
}

void Audio::playMusic(std::string_view sound, float volume) {
    setMusicVolume(volume);
    // The volume is set before this test, so asking for the music already playing just changes its
    // loudness. A missing file leaves the current music running.
    if (sound == music_) return;
    const auto file = requireFile(sound);
    if (!file) return;
    music_ = sound;
    if (speakers()) speakers()->playMusic(*file);
}

void Audio::setMusicVolume(float volume) {
    if (speakers()) ZELK_LATE(kMixer, Mix_VolumeMusic)(mixerVolume(volume));
}

void Audio::stopMusic() {
    // Forgetting the name lets playMusic start the same piece again.
    music_.clear();
    if (speakers()) speakers()->stopMusic();
}

void Audio::setPaused(bool paused) {
    if (!speakers()) return;
    if (paused) {
        ZELK_LATE(kMixer, Mix_Pause)(kAllChannels);
        ZELK_LATE(kMixer, Mix_PauseMusic)();
    } else {
        ZELK_LATE(kMixer, Mix_Resume)(kAllChannels);
        ZELK_LATE(kMixer, Mix_ResumeMusic)();
    }
}

Voice Audio::start(std::string_view sound, float volume, float speed, bool loops) {
    const auto file = requireFile(sound);
    if (!file) return Voice::None;
    // At 1024 names the older 512 are dropped, so the list stays bounded and keeps the latest.
    if (played_.size() == kPlayedLimit) played_.erase(played_.begin(), played_.begin() + kPlayedLimit / 2);
    played_.emplace_back(sound);

    const int channel = channelToUse();
    const Voice voice{++voicesStarted_};
    // Overwrites the entry of any sound that gives way, so its old voice no longer matches a
    // channel and cannot affect the new sound.
    channels_[channel] = {voice, loops};
    // Needs the entry above to find the channel, and comes before playing so that the sound does
    // not begin at the previous one's volume.
    setVolume(voice, volume);
    if (speakers()) speakers()->play(channel, *file, speed, loops);
    return voice;
}

bool Audio::isBusy(int channel) const {
    // Without a device, a loop counts as playing until it is stopped or replaced, and a single
    // effect as over at once.
    return speakers() ? ZELK_LATE(kMixer, Mix_Playing)(channel) != 0 : channels_[channel].loops;
}

// A free channel, or else that of the oldest effect; a loop gives way last.
int Audio::channelToUse() const {
    const auto worth = [this](int channel) {
        // Compared in order: free before busy, effects before loops, then the lowest voice, which
        // is the oldest since voices count up. If all are busy, effect 40 gives way before loop 2.
        return std::tuple(isBusy(channel), channels_[channel].loops, channels_[channel].voice);
    };
    int cheapest = 0;
    for (int channel = 1; channel < kChannelCount; ++channel) {
        if (worth(channel) < worth(cheapest)) cheapest = channel;
    }
    return cheapest;
}

int Audio::channelOf(Voice voice) const {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    // None is refused even if an empty channel's entry matches it.
    if (voice == Voice::None || found == channels_.end()) return kNoChannel;
    return static_cast<int>(found - channels_.begin());
}

Audio& audio() {
    // Throws if no Audio exists yet or the last one made is gone.
    if (!running) throw std::logic_error("audio() needs a running Audio");
    return *running;
}

}  // namespace zelk::engine
