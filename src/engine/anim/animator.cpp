/*
 * Plays clips on a node and the nodes below it. play picks a clip, finds a target for each track
 * and poses them; update then moves the time by the game clock, and moveTo raises the events
 * passed on the way before the final pose. Listeners and posed nodes may call play or stop in the
 * middle of this, so run_ counts those calls and the running loops quit when it changes. The clip
 * set is held by pointer and must outlive the animator.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/ambience.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace zelk::engine {

Animator::Animator(const ClipSet& clips, std::string autoplay) : clips_(&clips), autoplay_(std::move(autoplay)) {
    if (!autoplay_.empty()) clipNamed(autoplay_);
}

Animator::Animator(std::string_view clipFile, std::string autoplay)
    : Animator(loadClips(clipFile), std::move(autoplay)) {}

const Clip& Animator::clipNamed(std::string_view name) const {
    const auto found = clips_->find(name);
    if (found == clips_->end()) throw std::invalid_argument("no clip named " + std::string(name));
    return found->second;
}

void Animator::play(std::string_view clip, float normalizedTime) {
    // Looked up before anything changes, so an unknown name throws and leaves the current clip
    // playing.
    const Clip& next = clipNamed(clip);
    // Enabling can run onEnable, which plays the autoplay clip, so it comes before the fields
    // below are set for the wanted one.
    setEnabled(true);
    clip_ = &next;
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * next.length;
    justStarted_ = true;
    ++run_;

    targets_.clear();
    for (const Track& track : next.tracks) {
        // A track without a node name moves the animator's own node. A node that is not found
        // keeps its empty place, so that targets and tracks share an index.
        targets_.push_back(track.node.empty() ? Ref<Node>(node()) : node().find(track.node));
        if (!targets_.back()) log::error("clip {} finds no {} below {}", clip, track.node, node().path());
    }
    pose();
}

void Animator::stop() {
    clip_ = nullptr;
    ++run_;
}

std::string_view Animator::clipName() const {
    return clip_ ? std::string_view(clip_->name) : std::string_view();
}

float Animator::length() const {
    return clip_ ? clip_->length : 0;
}

float Animator::normalizedTime() const {
    if (!clip_) return 0;
    // A clip of no length counts as fully played, which avoids a division by zero.
    return clip_->length > 0 ? time_ / clip_->length : 1;
}

bool Animator::finished() const {
    return !clip_ || (!clip_->loop && (speed_ < 0 ? time_ <= 0 : time_ >= clip_->length));
}

Wait Animator::done() {
    return until([animator = Ref<Animator>(*this)] { return !animator || animator->finished(); });
}

void Animator::onEvent(std::string name, const Object& owner, std::function<void()> callback) {
    eventRaised.connect(owner, [name = std::move(name), callback = std::move(callback)](const std::string& raised) {
        if (raised == name) callback();
    });
}

// The first autoplay waits for start, because a layout adds the animator before the children that it moves.
void Animator::start() {
    bound_ = true;
    if (!clip_) playAutoplay();
}

void Animator::onEnable() {
    if (bound_) playAutoplay();
}

void Animator::playAutoplay() {
    if (!autoplay_.empty()) play(autoplay_);
}

void Animator::onCloned(const CloneMap& copies) {
    for (Ref<Node>& target : targets_) copies.redirect(target);
}

void Animator::update() {
    float step = gameClock().delta() * speed_;
    if (ambientRate_ > 0) step = pace_.step(step, ambientRateOf(node(), ambientRate_));
    // justStarted_ lets a clip that begins at its end, or has no length, still raise the events
    // there once.
    if (!clip_ || step == 0 || (finished() && !justStarted_)) return;

    const float length = clip_->length;
    const float wanted = time_ + step;
    if (!moveTo(std::clamp(wanted, 0.0f, length))) return;
    // At time 1.75 of a loop of length 2, a step of 0.5 wants 2.25: the first move ends at 2, then
    // the time restarts at 0 and moves to 0.25.
    if (clip_->loop && length > 0 && wanted != time_) {
        time_ = step > 0 ? 0 : length;
        justStarted_ = true;
        moveTo(wanted - length * std::floor(wanted / length));
    }
}

// Raises the events on the way. Returns false when a listener took over.
bool Animator::moveTo(float time) {
    const Clip& clip = *clip_;
    const int run = run_;
    const float speed = speed_;
    const float from = time_;
    const bool fromInclusive = std::exchange(justStarted_, false);

    for (size_t i = 0; i < clip.events.size(); ++i) {
        const Clip::Event& event = clip.events[speed > 0 ? i : clip.events.size() - 1 - i];
        const bool onTheWay = event.time >= std::min(from, time) && event.time <= std::max(from, time);
        // An event at the starting time was raised by the move that ended there, unless the clip
        // has just started or wrapped.
        if (!onTheWay || (event.time == from && !fromInclusive)) continue;
        // Time and pose are set first, so a listener sees the nodes as they stand at the event.
        time_ = event.time;
        pose();
        eventRaised.emit(event.name);
        if (run != run_ || speed != speed_ || !live()) return false;
    }
    time_ = time;
    pose();
    return run == run_;
}

void Animator::pose() {
    // Showing or hiding a node runs its components' code, which may play something else.
    const int run = run_;
    for (size_t i = 0; run == run_ && clip_ && i < targets_.size(); ++i) {
        if (Node* target = targets_[i].get()) clip_->tracks[i].apply(*target, time_);
    }
}

}  // namespace zelk::engine
