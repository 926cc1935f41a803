/*
 * Builds the winner's frame from an inline layout and runs its timed show as one routine. addTo
 * parses the layout under the seat's body and keeps references to its nodes, which Play then
 * switches on. The routine held in playing_ times the sparks, the hiding and both callbacks, so
 * stopping it cancels whatever is still to come.
 */
#include "games/common/view/seat_winner.h"

#include <string_view>

#include "ui/layout.h"

namespace zelk {
namespace {

constexpr std::string_view kWinnerClip = "Winner_user";
constexpr std::string_view kWinnerFrame = R"(<layout>
  <node name="Winner_Animator_" order="-1" active="false">
    <animator clips="holdem/winner"/>
    <sprite name="Glow" src="kit/glow" size="240 240" additive="true" alpha="0"/>
    <sprite name="Ring" src="kit/ring_gold" size="164 164" additive="true"/>
    <sprite name="Crown" src="kit/crown" size="72 50" color="gold" pos="0 86" alpha="0"/>
    <particles name="Particle_HD_" sprite="particles/sparkle" burst="40" speed="120 360" life="0.6 1.2"
               blend="additive" autoplay="false" size="18 34"/>
  </node>
</layout>)";

}  // namespace

SeatWinner& SeatWinner::addTo(Node& body) {
    SeatWinner& winner = body.add<SeatWinner>();
    const ui::Layout frame = ui::Layout::parse(body, kWinnerFrame);
    winner.Winner_Animator_ = frame.find("Winner_Animator_");
    winner.clip_ = winner.Winner_Animator_->get<engine::Animator>();
    if (const Ref<Node> burst = frame.find("Winner_Animator_/Particle_HD_"))
        winner.Particle_HD_ = burst->add<Particle_PK>();
    return winner;
}

void SeatWinner::Play(std::function<void()> atSparks, std::function<void()> atEnd) {
    Winner_Animator_->setActive(true);
    if (clip_) clip_->play(kWinnerClip);
    // An earlier show still under way would otherwise hide the new one halfway.
    playing_.stop();
    // Everything comes in as a parameter, because a coroutine keeps its parameters in its own
    // frame, while captures would die with this temporary lambda.
    playing_ = startRoutine([](SeatWinner& winner, std::function<void()> sparks, std::function<void()> end) -> Routine {
        co_await seconds(kSparksAfter);
        if (sparks) sparks();
        if (winner.Particle_HD_) winner.Particle_HD_->Play_Ani();
        co_await seconds(kShownAfterSparks);
        winner.hide();
        if (end) end();
    }(*this, std::move(atSparks), std::move(atEnd)));
}

void SeatWinner::Clear() {
    playing_.stop();
    hide();
}

void SeatWinner::hide() {
    if (Particle_HD_) Particle_HD_->Stop_Ani();
    if (Winner_Animator_) Winner_Animator_->setActive(false);
}

}  // namespace zelk
