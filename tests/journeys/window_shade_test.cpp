#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/shell/display.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "harness/journey.h"
#include "lobby/etc/manager_etc.h"
#include "social/panel_mail_v2.h"
#include "ui/layout.h"

namespace zelk::test {
namespace {

// Ink over what lies behind a window, at seven tenths.
constexpr float kDim = 0.7f;

// Bright pixels of the labels of the dock's first two buttons, below every window at 16:9, which stay still while the
// lobby rests. The right end of the dock moves as buttons come and go, and its last label reads "Close" while the menu
// is open.
constexpr std::array<std::pair<int, int>, 4> kBehind{{{56, 705}, {77, 705}, {203, 705}, {214, 705}}};

// How far, in steps of a channel, a pixel behind the window lies from the lobby's own pixel dimmed once.
int offDimmedOnce(const engine::Image& lobby, const engine::Image& shown, float dim) {
    const Color ink = ui::color("ink");
    const std::array<float, 3> inks{ink.r, ink.g, ink.b};
    int worst = 0;
    for (const auto& [x, y] : kBehind) {
        for (int channel = 0; channel < 3; ++channel) {
            const float expected = lobby.pixel(x, y)[channel] * (1 - dim) + inks[channel] * 255 * dim;
            worst = std::max(worst, int(std::lround(std::abs(shown.pixel(x, y)[channel] - expected))));
        }
    }
    return worst;
}

// How far ink covers the pixels behind the window, from 0 to 1, by the channels that ink would change.
float dimOf(const engine::Image& lobby, const engine::Image& shown) {
    const Color ink = ui::color("ink");
    const std::array<float, 3> inks{ink.r, ink.g, ink.b};
    float sum = 0;
    int channels = 0;
    for (const auto& [x, y] : kBehind) {
        for (int channel = 0; channel < 3; ++channel) {
            const float own = lobby.pixel(x, y)[channel];
            const float inked = inks[channel] * 255;
            if (std::abs(own - inked) < 40) continue;
            sum += (own - shown.pixel(x, y)[channel]) / (own - inked);
            ++channels;
        }
    }
    return sum / static_cast<float>(channels);
}

// Every window dims the lobby behind it with ink, once, also a window opened over another, and takes the dim away as it
// closes.
TEST(WindowShade, EachWindowDimsTheLobbyBehindItOnceAndUndimsItAsItCloses) {
    Journey game;
    game.reachLobby();
    game.wait(1);
    const engine::Image lobby = engine::display().capture();
    // The mailbox opens on the presents, where the welcome gift waits.
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    const std::vector<std::vector<const char*>> openings{
        {"BTN_Rank"},
        {"BTN_Setting"},
        {"FamilyButton_"},
        {"BTN_Mail"},
        {"BTN_SubButton", "BTN_Shout"},
        {"BTN_SubButton", "BTN_Search"},
        {"BTN_Menu", "Button_LossLimit_"},
        {"BTN_Mail", "BTN_Open"},
    };
    for (const auto& taps : openings) {
        SCOPED_TRACE(taps.back());
        for (const char* button : taps) game.tap(button);
        game.wait(0.4);
        ASSERT_TRUE(anyWindowOpen());
        EXPECT_LE(offDimmedOnce(lobby, engine::display().capture(), kDim), 3);
        for (int tries = 0; tries < 5 && (anyWindowOpen() || PopupManager::GetInst()->IsShowPopup()); ++tries) {
            game.back();
            game.wait(0.4);
        }
        if (game.sees("Parent_SubButton_")) game.tap("BTN_SubButton");
        game.wait(0.5);
        EXPECT_LE(offDimmedOnce(lobby, engine::display().capture(), 0), 3);
    }
}

// The practice sign-in stands in for the device's own dialog, with a shade of its own: over the Facebook friends it
// dims the lobby once, as the window does once it has gone. The two open in the same moment: frame by frame the lobby
// grows dimmer as the window's shade and the dialog's come in together, and never lighter, and it stays as dim through
// every frame in which the dialog goes and leaves the window's shade alone.
TEST(WindowShade, ASystemDialogOverAWindowDimsTheLobbyOnce) {
    Journey game;
    game.reachLobby();
    game.wait(1);
    const engine::Image lobby = engine::display().capture();
    game.waitUntil([] { return Manager_ETC::Instance().SC_RST_FACEBOOK_FRIENDS_.IsUse_ == 1; }, "the switch");
    game.tap("BTN_SubButton");
    game.tap("BTN_FaceBook_");
    float dimmest = 0;
    for (int frame = 0; frame < 24; ++frame) {
        const float dim = dimOf(lobby, engine::display().capture());
        EXPECT_GE(dim, dimmest - 0.01f) << "frame " << frame << " as the sign-in comes";
        dimmest = std::max(dimmest, dim);
        game.wait(1.0 / 60);
    }
    game.expect("BTN_Account_0");
    EXPECT_LE(offDimmedOnce(lobby, engine::display().capture(), kDim), 3) << "under the sign-in";
    game.tap("BTN_Account_0");
    for (int frame = 0; frame < 24; ++frame) {
        EXPECT_LE(offDimmedOnce(lobby, engine::display().capture(), kDim), 3) << "frame " << frame << " as it goes";
        game.wait(1.0 / 60);
    }
    game.expect("Panel_All_Friend_");
    EXPECT_LE(offDimmedOnce(lobby, engine::display().capture(), kDim), 3) << "under the friends";
}

}  // namespace
}  // namespace zelk::test
