/*
 * Turns the text events of an animator into calls. Each component connects in awake under its own
 * prefix, and what follows the prefix becomes the name or the number handed to its public method.
 * The animator must be on the node by then, or nothing is connected.
 */
#include "widgets/effects/animation_events.h"

#include <charconv>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "foundation/sounds/sound_manager.h"

namespace zelk {
namespace {

// The answer is given what follows the prefix.
void onEvent(const Component& owner, std::string_view prefix, std::function<void(std::string_view)> answer) {
    const auto animator = owner.node().get<engine::Animator>();
    if (!animator) return;
    // The prefix is kept as a view, so its text must outlive the connection, as a string literal
    // does.
    animator->eventRaised.connect(owner, [prefix, answer = std::move(answer)](std::string_view event) {
        if (event.starts_with(prefix)) answer(event.substr(prefix.size()));
    });
}

void onNumberedEvent(const Component& owner, std::string_view prefix, std::function<void(int)> answer) {
    onEvent(owner, prefix, [answer = std::move(answer)](std::string_view digits) {
        int number = 0;
        // Parsing stops at the first character that is no digit, so "3x" answers 3. Empty text,
        // "x" or a number too large for an int answers nothing.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc()) answer(number);
    });
}

}  // namespace

void Animation_Event_Callback::awake() {
    onEvent(*this, "Recv_AnimationEvent ", [this](std::string_view name) { Recv_AnimationEvent(name); });
}

void Animation_Event_Callback::Recv_AnimationEvent(std::string_view tFunctionName) {
    if (!RecvObj) return;
    // A node without NamedCalls gets an empty one, and so ends in the same logged error as an
    // unknown name.
    const auto& calls = RecvObj->getOrAdd<NamedCalls>().calls;
    const auto found = calls.find(tFunctionName);
    if (found == calls.end()) return log::error("{} has no receiver for {}", RecvObj->name(), tFunctionName);
    // A copy, because the call may replace itself.
    const std::function<void()> call = found->second;
    call();
}

void Animation_Event_PlayParticle::awake() {
    onNumberedEvent(*this, "PlayParticle ", [this](int index) { PlayParticle(index); });
}

void Animation_Event_PlayParticle::PlayParticle(int idx) {
    log::info("*** PlayParticle({})", idx);
    // An index out of range or an empty entry plays nothing.
    if (idx >= 0 && idx < std::ssize(Particle) && Particle[idx]) Particle[idx]->play();
}

void Animation_Event_PlaySound::awake() {
    onNumberedEvent(*this, "PlaySound ", [this](int number) { PlaySound(number); });
}

void Animation_Event_PlaySound::PlaySound(int sndNumber) {
    log::info("*** PlaySound({})", sndNumber);
    playSound(static_cast<SOUND_NUMBER>(sndNumber));
}

}  // namespace zelk
