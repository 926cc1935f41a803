#include "games/holdem/view/ondra_deal.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "foundation/foundation_fixture.h"

namespace zelk::test {
namespace {

// The dealer's hands with the table's own four frames, and every frame they show, by the time it came.
class DealerHands : public WithFoundation {
protected:
    DealerHands() {
        Node& hands = scenes().root().createChild("Hands");
        sprite = &hands.add<ui::Sprite>();
        dealer =
            &hands.add<Ondra_Deal>(sprite, std::vector<std::string>{"holdem/dealer_hands", "holdem/dealer_hands_1",
                                                                    "holdem/dealer_hands_2", "holdem/dealer_hands_3"});
    }

    // The frames shown over that many seconds, one entry each time it changes.
    std::vector<int> watch(double seconds) {
        std::vector<int> shown;
        for (double passed = 0; passed < seconds; passed += engine::kFrameSeconds) {
            if (shown.empty() || shown.back() != dealer->shownFrame()) shown.push_back(dealer->shownFrame());
            world.run(engine::kFrameSeconds);
        }
        return shown;
    }

    Ref<ui::Sprite> sprite;
    Ref<Ondra_Deal> dealer;
};

TEST_F(DealerHands, EveryFrameIsArtAndTheRestingPoseComesFirst) {
    EXPECT_EQ(dealer->frameCount(), 4);
    for (const char* frame :
         {"holdem/dealer_hands", "holdem/dealer_hands_1", "holdem/dealer_hands_2", "holdem/dealer_hands_3"})
        EXPECT_TRUE(ui::Sprite::exists(frame)) << frame;
    EXPECT_EQ(sprite->sprite(), "holdem/dealer_hands");
}

// The flop's three passes: 3 x 4 frames 0.04 s apart, then the resting pose, about 0.48 s later; a second call while
// they run changes nothing.
TEST_F(DealerHands, TheFlopPlaysThreePassesAndACallDuringThemIsIgnored) {
    dealer->SetAnim(3, Ondra_Deal::DELAY_ANIM);
    EXPECT_TRUE(dealer->IsAnim);
    world.run(0.1);
    dealer->SetAnim(1, Ondra_Deal::kSeatDelay);
    const std::vector<int> shown = watch(0.5);
    EXPECT_EQ(shown.front(), 2) << "0.1 s in, the third frame";
    EXPECT_EQ(shown.back(), 0);
    EXPECT_EQ(shown.size(), 11u) << "the rest of three passes, then rest, at 0.04 s a frame";
    EXPECT_FALSE(dealer->IsAnim);
    EXPECT_EQ(sprite->sprite(), "holdem/dealer_hands");
}

TEST_F(DealerHands, NoPassesRestsAtOnce) {
    dealer->SetAnim(0, Ondra_Deal::DELAY_ANIM);
    EXPECT_FALSE(dealer->IsAnim);
    EXPECT_EQ(dealer->shownFrame(), 0);
}

// A fold's gesture back runs also over a deal, and the later change of frame wins: 0.3 s, the second frame for 0.2 s,
// then rest.
TEST_F(DealerHands, AFoldPlaysTheGestureBackAtAnyTime) {
    dealer->SetAnim(1, Ondra_Deal::kSeatDelay);
    dealer->SetAnim_Reverse();
    world.run(0.2);
    EXPECT_EQ(dealer->shownFrame(), 0) << "the deal's pass is over";
    world.run(0.15);
    EXPECT_EQ(dealer->shownFrame(), 1);
    world.run(0.2);
    EXPECT_EQ(dealer->shownFrame(), 0);
    world.run(0.2);
    EXPECT_FALSE(dealer->IsAnim);
    dealer->SetAnim(1, Ondra_Deal::kSeatDelay);
    EXPECT_TRUE(dealer->IsAnim) << "a deal starts again once both are over";
}

}  // namespace
}  // namespace zelk::test
