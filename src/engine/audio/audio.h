#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelk::engine {

// One playing effect. The handle of an effect that has ended is harmless.
enum class Voice : uint64_t { None };

// Effects, loops and music. A sound is named by its file under content/sounds/, with or without ".ogg" or ".wav".
// Without an audio device everything is accepted and nothing is heard; an effect then ends at once.
class Audio {
public:
    enum class Output { Speakers, Silent };

    // Effects stay decoded for the next time, until they take this much: then those heard longest ago are let go of.
    static constexpr size_t kDecodedBytesKept = 8 << 20;
    // The device's, and that of every sound: a sound of another rate is resampled as it is decoded, which for an effect
    // of a second or two takes the frame that first plays it several milliseconds.
    static constexpr int kSampleRate = 32000;

    explicit Audio(Output output);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    static bool exists(std::string_view sound);

    // A speed above 1 is shorter and higher.
    Voice play(std::string_view sound, float volume = 1, float speed = 1);
    Voice loop(std::string_view sound, float volume = 1);
    bool isPlaying(Voice voice) const;
    void setVolume(Voice voice, float volume);
    void stop(Voice voice);
    void stopEffects();

    // Streams and repeats. Asking for the piece that is playing only sets its volume.
    void playMusic(std::string_view sound, float volume = 1);
    void setMusicVolume(float volume);
    void stopMusic();
    // Empty when none is playing.
    const std::string& music() const { return music_; }

    void setPaused(bool paused);

    // The latest effects and loops that were started, oldest first.
    const std::vector<std::string>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }
    // What the decoded effects take, which may exceed the limit only by those that are playing.
    size_t decodedBytes() const;

private:
    class Speakers;
    class Subsystem;
    // With why there is no device.
    using Opened = std::pair<std::unique_ptr<Speakers>, std::string>;

    struct Channel {
        Voice voice = Voice::None;
        bool loops = false;
    };

    Voice start(std::string_view sound, float volume, float speed, bool loops);
    bool isBusy(int channel) const;
    int channelToUse() const;
    int channelOf(Voice voice) const;

    // Null without a device. The device and the sound libraries take long to start, longer than the window, so they
    // open on a thread of their own, and the first use waits for them.
    Speakers* speakers() const;

    // Ends after the device and the sounds.
    std::unique_ptr<Subsystem> subsystem_;
    mutable std::future<Opened> opening_;
    mutable std::unique_ptr<Speakers> speakers_;
    std::vector<Channel> channels_;
    uint64_t voicesStarted_ = 0;
    std::string music_;
    std::vector<std::string> played_;
};

// The one that is running.
Audio& audio();

}  // namespace zelk::engine
