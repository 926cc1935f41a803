#include "widgets/effects/animation_events.h"

#include <charconv>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "foundation/sounds/sound_manager.h"

namespace zelk {
namespace {

void onNumberedEvent(const Component& owner, std::string_view prefix, std::function<void(int)> answer) {
    const auto animator = owner.node().get<engine::Animator>();
    if (!animator) return;
    animator->eventRaised.connect(owner, [prefix, answer = std::move(answer)](const std::string& event) {
        if (!event.starts_with(prefix)) return;
        int number = 0;
        const auto result = std::from_chars(event.data() + prefix.size(), event.data() + event.size(), number);
        if (result.ec == std::errc()) answer(number);
    });
}

}  // namespace

void Animation_Event_PlayParticle::awake() {
    onNumberedEvent(*this, "PlayParticle ", [this](int index) { PlayParticle(index); });
}

void Animation_Event_PlayParticle::PlayParticle(int idx) {
    log::info("*** PlayParticle({})", idx);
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
