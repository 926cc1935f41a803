#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/gl_object.h"
#include "engine/gfx/image.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/renderer.h"
#include "engine/shell/display.h"
#include "engine/shell/gl_window.h"
#include "engine/shell/window.h"
#include "events/panel_event_viewer.h"
#include "foundation/app_signals.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "foundation/window.h"
#include "games/holdem/in_game_manager_hd.h"
#include "games/holdem/view/bet_managers_hd.h"
#include "harness/journey.h"
#include "minigames/panel_pig_event.h"
#include "practice_server/core/server.h"
#include "practice_server/core/session.h"
#include "practice_server/events/event_pages.h"
#include "practice_server/minigames/piggy_bank.h"
#include "ui/label.h"
#include "widgets/effects/panel_reward_box_effect.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk::test {
namespace {

// The window's pixels, top row first.
engine::Image windowPicture(engine::Screen size) {
    engine::Image picture(size.width, size.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    for (int y = 0; y < size.height; ++y)
        glReadPixels(0, size.height - 1 - y, size.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixel(0, y));
    return picture;
}

// Puts the picture back into the window, so that the game's next frame is drawn over its own last one.
void showAgain(const engine::Image& picture) {
    std::vector<uint8_t> rows(picture.rgba.size());
    const size_t row = size_t(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixel(0, picture.height - 1 - y), row, rows.data() + y * row);
    const engine::GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const engine::GlFramebuffer from;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, picture.width, picture.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

struct Difference {
    // The most that a channel differs by, and how many channel values differ.
    int steps = 0;
    int values = 0;
    int64_t frame = 0;
};

// Of the colour only: the window keeps no alpha.
Difference differenceOf(const engine::Image& shown, const engine::Image& drawn) {
    Difference difference;
    const size_t row = size_t(shown.width) * 4;
    for (int y = 0; y < shown.height; ++y) {
        const uint8_t* mine = shown.pixel(0, y);
        const uint8_t* theirs = drawn.pixel(0, y);
        if (std::memcmp(mine, theirs, row) == 0) continue;
        for (size_t value = 0; value < row; ++value) {
            if (value % 4 == 3 || mine[value] == theirs[value]) continue;
            difference.steps = std::max(difference.steps, std::abs(mine[value] - theirs[value]));
            ++difference.values;
        }
    }
    return difference;
}

// Where the software driver draws the window upside down, it can draw a picture of its own so too.
bool keptPictureIsDrawnAsTheWindowIs() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string_view(extensions).find("GL_MESA_framebuffer_flip_y") != std::string_view::npos &&
           std::string_view(driver).find("llvmpipe") != std::string_view::npos;
}

// The game's own window, with what moves slowly moving seldom, as in play: each frame, drawn only where it changed or
// not at all, is compared with a whole redraw into the window by a second renderer, told each time that the window lost
// its pixels, and the window is given back the game's pixels before its next frame. A change left unmarked, a box too
// small or a kept picture gone stale shows, and stays in the window until something is drawn there again. The redraw's
// atlas is let go of with the scene, as the game's is, and from then on both place their pictures alike: the atlas's
// smaller mipmaps mix each picture with its neighbours, and placed otherwise a picture drawn small differs a step or
// two here and there.
class WindowFrames : public testing::Test {
protected:
    // What the server announces is set before the login.
    explicit WindowFrames(const std::function<void(practice::Server&)>& announce = {}) {
        engine::gameClock().setPacesAmbience(true);
        game.afterEachFrame = [&] { window.present(); };
        if (announce) announce(game.server());
        game.logInAsGuest();
        scenes().unloaded.connect(watcher, [&] {
            whole.textures().releaseWithScene();
            alike = true;
        });
        // Once the first scene has gone, to the end of the test: from then on both renderers place their pictures
        // alike.
        game.afterEachFrame = [&] {
            window.present();
            const engine::Screen size = engine::display().screen();
            const engine::Image shown = windowPicture(size);
            whole.redrawWindow();
            whole.drawToWindow(size, size);
            const engine::Image wholly = windowPicture(size);
            showAgain(shown);
            if (!alike) return;
            Difference difference = differenceOf(shown, wholly);
            difference.frame = ++frames;
            if (difference.steps > worst.steps) worst = difference;
        };
    }

    void expectShownAsIfDrawnWhole() {
        game.afterEachFrame = nullptr;
        EXPECT_GT(frames, 100);
        // Elsewhere the kept picture rounds a step otherwise here and there.
        EXPECT_LE(worst.steps, keptPictureIsDrawnAsTheWindowIs() ? 0 : 1)
            << worst.values << " channel values differ in frame " << worst.frame << " of " << frames;
    }

    // Before the window.
    struct OffscreenDriver {
        OffscreenDriver() {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            // The process's own offscreen window stays, and with it the driver, which the leak checker could not name
            // once it had gone.
            engine::GlWindow::offscreen();
        }
    } driver;
    Journey game{{.screen = {640, 360}}};
    engine::Window window{"Zelk Casino"};
    engine::Renderer whole;
    bool alike = false;
    const engine::Object watcher;
    Difference worst;
    int64_t frames = 0;
};

TEST_F(WindowFrames, TheDoorOpeningAndTheLobbyAtRestShowWhatAWholeRedrawWould) {
    // The lobby loads behind the shut door, which then opens.
    game.reachLobby();
    // The light steps once a second, the halo pulses and the motes drift.
    game.wait(2);
    expectShownAsIfDrawnWhole();
}

// Glyphs never shown before come into the atlas beside those that the lobby shows, and only the words that they make
// are drawn again.
TEST_F(WindowFrames, NewGlyphsComingIntoTheLobbyShowWhatAWholeRedrawWould) {
    game.reachLobby();
    game.wait(0.5);
    ui::Label& words = scenes().root().createChild("Words").add<ui::Label>();
    words.node().setPosition(-180, 120);
    for (const std::string_view text : {"뷁 똠 햏", "Quizzical jinx", "웕 쀍 0.5%", "§ ¶ ∞"}) {
        words.setText(text);
        game.wait(0.3);
    }
    words.node().destroy();
    game.wait(0.5);
    expectShownAsIfDrawnWhole();
}

// Every text, and every picture with words on it, changes at once, and back.
TEST_F(WindowFrames, TheLanguageSwitchedInTheSettingsShowsWhatAWholeRedrawWould) {
    game.reachLobby();
    game.tap("BTN_Setting");
    game.wait(0.5);
    game.tap("Tab_Korean");
    game.wait(0.5);
    EXPECT_EQ(StringManager::Instance().language(), LANGUAGE_TYPE::KOREAN);
    game.tap("Tab_English");
    game.wait(0.5);
    EXPECT_EQ(StringManager::Instance().language(), LANGUAGE_TYPE::ENGLISH);
    game.tap("Panel_Setting_/BTN_Close");
    game.expectGone("Panel_Setting_");
    game.wait(0.5);
    expectShownAsIfDrawnWhole();
}

// A window opens over the lobby, its list runs on under the thumb, and it closes.
TEST_F(WindowFrames, AListScrolledInAWindowShowsWhatAWholeRedrawWould) {
    game.reachLobby();
    game.tap("BTN_Rank");
    game.expect("Panel_Rank_/RankTop3_Info_0");
    game.drag("List_Daily_", Vec2(0, 2400), 0.2);
    game.wait(1);
    game.back();
    game.wait(0.5);
    expectShownAsIfDrawnWhole();
}

// Small windows over the lobby, round whose rims the halo of the hall's chosen card pulses: what changes beneath the
// rims' opaque parts, past their round corners, is not drawn, and what shows beside them is. The piggy bank shakes.
TEST_F(WindowFrames, TheHaloPulsingRoundSmallWindowsShowsWhatAWholeRedrawWould) {
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Search");
    game.expect("Panel_Search_");
    game.wait(1.5);
    game.tap("Panel_Search_/BTN_Close");
    game.wait(0.5);
    game.tap("BTN_PIG_");
    game.expect("Panel_PIG_EVENT_");
    game.wait(3.5);
    expectShownAsIfDrawnWhole();
}

// The lobby of a server that announces its event pages, whose banners roll on the lobby's event card.
class AnnouncedWindowFrames : public WindowFrames {
protected:
    AnnouncedWindowFrames()
        : WindowFrames([](practice::Server& server) { server.domain<practice::EventPages>().showsPages = true; }) {}
};

// The window of the current events over the lobby, beside which the event card's banners fade one into the next, and
// the time sale's countdown ticks above them: the picture kept beneath one of them stays where it is, and what changes
// at the other is drawn as it is.
TEST_F(AnnouncedWindowFrames, TheEventCardRollingBesideTheEventWindowShowsWhatAWholeRedrawWould) {
    game.reachLobby();
    game.tap("BTN_EventWebView");
    game.expect("Panel_EventPage_");
    game.wait(Panel_EventViewer::kRollSeconds + 1);
    expectShownAsIfDrawnWhole();
}

// The piggy bank shakes beneath a message of its own, breaks under the hammer with its coins bursting and the rewards
// rising over it, and opens again over the lobby, where it shakes anew: what lies still beneath it is kept as a
// picture while the pig moves, and goes as the window goes.
TEST_F(WindowFrames, ThePiggyBankBrokenAndOpenedAgainShowsWhatAWholeRedrawWould) {
    game.reachLobby();
    practice::PiggyBank& bank = game.server().domain<practice::PiggyBank>();
    bank.of(game.server().session().account()).chips = 2'500'000;
    bank.sendState(game.server().session());
    game.wait(0.5);
    game.tap("BTN_PIG_");
    game.expect("Panel_PIG_EVENT_");
    game.wait(2);
    game.tap("BTN_Help");
    game.wait(1.5);
    game.tap("BTN_OK");
    game.wait(1);
    game.tap("BTN_GoldHammer_1");
    game.tap("BTN_OK");
    game.waitUntil([] { return !isWindowOpen<Panel_PIG_EVENT>(); }, "the piggy bank to close");
    game.wait(1);
    game.tap("BTN_PIG_");
    game.expect("Panel_PIG_EVENT_");
    game.wait(2.5);
    expectShownAsIfDrawnWhole();
}

// The tour opens from the group of more buttons, over the lobby with its light and motes running beneath the dusk, and
// lights one part after another, its glow pulsing round each, over the top bar's sparkles and through the light's
// steps.
TEST_F(WindowFrames, TheTourOverTheLobbyShowsWhatAWholeRedrawWould) {
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_ShowTutorial");
    game.expect("Panel_Tutorial_NEW_");
    game.wait(1.5);
    while (game.sees("BTN_Tuto_Skip")) {
        game.tap("BTN_Tuto_Next");
        game.wait(1.2);
    }
    expectShownAsIfDrawnWhole();
}

// The chips and the gems of a reward fly to the top bar, which counts them in.
TEST_F(WindowFrames, ARewardsFlightShowsWhatAWholeRedrawWould) {
    game.reachLobby();
    UserInfoManager& user = UserInfoManager::Instance();
    user.Chip_ += 1'250'000;
    user.Gem_ += 77;
    sharedWindow<Panel_RewardBoxEffect>().Show();
    appSignals().moneyChanged.emit();
    game.waitUntil([&] { return sharedWindow<Panel_MoneyAnim>().IsAnimDone; }, "the last icon");
    game.wait(0.5);
    expectShownAsIfDrawnWhole();
}

// The table comes in through the door and deals to the player alone.
TEST_F(WindowFrames, ATableShowsWhatAWholeRedrawWould) {
    game.reachLobby();
    game.enterTable(GAME_TYPE::BACCARAT, Company::Alone);
    game.wait(3);
    expectShownAsIfDrawnWhole();
}

// What a mesh draws and what a camera sees from are set in their fields, which mark nothing: each shows all the same.
TEST_F(WindowFrames, AMeshAndACameraSetInTheirFieldsShowWhatAWholeRedrawWould) {
    game.reachLobby();
    game.enterTable(GAME_TYPE::BACCARAT, Company::Alone);
    game.wait(1);
    const std::vector<Ref<engine::Camera>> cameras = engine::Camera::all();
    ASSERT_FALSE(cameras.empty());
    Ref<Mesh> shown;
    for (const Ref<Mesh>& mesh : engine::world().root().allInChildren<Mesh>()) {
        if (mesh->live() && mesh->front && cameras.front()->layers.has(mesh->node().layer())) shown = mesh;
    }
    ASSERT_TRUE(shown);
    shown->front = Texture::white();
    game.wait(0.3);
    shown->solid = !shown->solid;
    shown->blend = engine::Blend::Additive;
    game.wait(0.3);
    cameras.front()->fieldOfView += 4;
    game.wait(0.3);
    expectShownAsIfDrawnWhole();
}

// A Hold'em table watched from the buy-in: the pot's heap is put down at once, then more chips drop onto it one object
// after another.
TEST_F(WindowFrames, AHoldemHeapPutAndDroppedOntoShowsWhatAWholeRedrawWould) {
    game.reachLobby();
    game.enterTable(GAME_TYPE::HOLDEM);
    game.waitUntil(
        [] { return openTable<InGameManager_HD>() && openTable<InGameManager_HD>()->play().InGameFinishedSync_; },
        "the table");
    game.tap("Panel_BuyInfo_HD_/BTN_Cancel");
    game.wait(0.5);
    BetManager_Pot_HD& heap = openTable<InGameManager_HD>()->potChips();
    heap.PutChip(987'654'321'000);
    game.wait(0.5);
    const size_t put = heap.ChipList_.size();
    EXPECT_GT(put, 0U);
    heap.DrawChip(987'654'321'000);
    game.wait(0.5);
    EXPECT_GT(heap.ChipList_.size(), put);
    // The robots' hand goes on and in time clears the heap, which is drawn away as well.
    game.wait(2);
    expectShownAsIfDrawnWhole();
}

}  // namespace
}  // namespace zelk::test
