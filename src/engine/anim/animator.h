#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace zelk::engine {

// Plays one clip at a time on its node and that node's descendants. A clip that does not loop holds its last frame.
// Disable the animator to move those nodes by other means.
class Animator final : public Component {
public:
    static constexpr bool kCloneable = true;

    // `clips` must outlive the animator, as those of loadClips do. `autoplay` starts at each activation.
    explicit Animator(const ClipSet& clips, std::string autoplay = {});
    explicit Animator(std::string_view clipFile, std::string autoplay = {});

    // Enables the animator and shows that point of the clip at once: 0 is its start, 1 its end. Events before that
    // point are not raised. An unknown name throws.
    void play(std::string_view clip, float normalizedTime = 0);
    void stop();

    // 0 holds the clip where it is, and below 0 it runs backwards.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    // For a slow ambient effect: it moves no more than that many times a second while the clock paces ambience.
    void setAmbientRate(float hertz) { ambientRate_ = hertz; }

    // The current clip; empty and 0 when there is none.
    std::string_view clipName() const;
    float length() const;
    float normalizedTime() const;
    bool finished() const;
    // Waits until the current clip has reached its end.
    Wait done();

    bool has(std::string_view clip) const { return clips_->contains(clip); }
    float lengthOf(std::string_view clip) const { return clipNamed(clip).length; }
    const ClipSet& clips() const { return *clips_; }
    // A card shared by several tables plays each table's clips under the same names. The current clip plays on.
    void setClips(const ClipSet& clips) { clips_ = &clips; }

    // An event's listener may play another clip or change the speed; the clip then stands exactly at the event.
    Signal<const std::string&> eventRaised;
    void onEvent(std::string name, const Object& owner, std::function<void()> callback);

private:
    void start() override;
    void onEnable() override;
    void onCloned(const CloneMap& copies) override;
    void update() override;

    const Clip& clipNamed(std::string_view name) const;
    void playAutoplay();
    bool moveTo(float time);
    void pose();

    const ClipSet* clips_;
    std::string autoplay_;
    const Clip* clip_ = nullptr;
    std::vector<Ref<Node>> targets_;
    float time_ = 0;
    float speed_ = 1;
    float ambientRate_ = 0;
    AmbientPace pace_;
    // Counts play and stop calls, so that a frame's work can tell that a listener has taken over.
    int run_ = 0;
    bool justStarted_ = false;
    bool bound_ = false;
};

}  // namespace zelk::engine
