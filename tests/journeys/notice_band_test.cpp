#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "journeys/shots.h"
#include "slots/panel_won_player_new.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/widget.h"

namespace zelk::test {
namespace {

// The box round what is drawn at and below the node, on the screen.
ui::Rect bandOnScreen(const Node& node) {
    const std::optional<ui::Rect> box = ui::widgetBounds(node, node);
    if (!box) return {};
    const Vec2 a = engine::screenPointOf(node, Vec3(box->min, 0));
    const Vec2 b = engine::screenPointOf(node, Vec3(box->max, 0));
    return {glm::min(a, b), glm::max(a, b)};
}

bool overlap(const ui::Rect& a, const ui::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The parts of a window that lie under the band, by name. What spreads past the screen (the shade behind the window)
// is looked into, not counted.
void partsUnder(const Node& node, const ui::Rect& band, const ui::Rect& screen, std::string& found) {
    if (!node.activeInHierarchy()) return;
    const ui::Rect box = bandOnScreen(node);
    const bool withinScreen = box.min.x >= screen.min.x - 1 && box.min.y >= screen.min.y - 1 &&
                              box.max.x <= screen.max.x + 1 && box.max.y <= screen.max.y + 1;
    if (withinScreen && box.max.x > box.min.x && overlap(box, band)) {
        found += " " + std::string(node.path());
        return;
    }
    for (const auto& child : node.children()) partsUnder(*child, band, screen, found);
}

// In the lobby the band rests between the ranking board and the offers, on every shape of screen, with every offer on.
TEST_P(Shots, TheNoticeBandRestsBetweenTheRankingBoardAndTheOffers) {
    Journey game(inLanguage());
    game.reachLobby();
    for (const auto& offer : ui::findVisible("Offers")->childRefs()) offer->setActive(true);
    PopupManager::GetInst()->Show_Notice_Message(GetParam() == LANGUAGE_TYPE::KOREAN ? "Mina77 : 바카라 하실 분?"
                                                                                     : "Mina77 : Anyone for Baccarat?");
    for (const auto& [screen, shape] : {std::pair{engine::Screen{1280, 720}, "16x9"},
                                        {engine::Screen{1024, 768}, "4x3"},
                                        {engine::Screen{1600, 720}, "20x9"},
                                        {engine::Screen{1280, 800}, "16x10"}}) {
        SCOPED_TRACE(shape);
        game.resize(screen);
        game.wait(0.3);
        const ui::Rect band = bandOnScreen(*ui::findVisible("Ticker_"));
        EXPECT_FALSE(overlap(band, bandOnScreen(*ui::findVisible("Panel_Rank_NEW_")))) << "the band lies on the board";
        EXPECT_FALSE(overlap(band, bandOnScreen(*ui::findVisible("Logo")))) << "the band hides the logo";
        for (const auto& offer : ui::findVisible("Offers")->childRefs())
            EXPECT_FALSE(overlap(band, bandOnScreen(*offer))) << "the band lies on " << offer->name();
        game.shot(std::string("notice_band_lobby_") + shape);
    }
}

// While a window is open the band rides along the bottom edge, clear of even the tallest windows and of the top bar's
// amounts, which a purchase or a reward may count up over the window.
TEST_P(Shots, TheNoticeBandRidesClearOfTheTallestWindows) {
    Journey game(inLanguage());
    game.reachLobby();
    const std::string line = GetParam() == LANGUAGE_TYPE::KOREAN ? "LuckyAce 님이 럭키 7에서 150,000칩 당첨!"
                                                                 : "LuckyAce won 150,000 chips at Lucky 7!";
    for (const auto& [screen, shape] : {std::pair{engine::Screen{1280, 720}, "16x9"},
                                        {engine::Screen{1600, 720}, "20x9"},
                                        {engine::Screen{1024, 768}, "4x3"}}) {
        game.resize(screen);
        const ui::Rect whole{Vec2(0), Vec2(screen.width, screen.height)};
        for (const auto& [open, window] :
             {std::pair<std::function<void()>, const char*>{[&] {
                                                                game.tap("BTN_Store");
                                                                game.tap("Panel_Shop_Event_/BTN_Cancel");
                                                            },
                                                            "Panel_Shop_Korean_"},
              {[] { sharedWindow<Panel_WonPlayer_New>().Show(); }, "Panel_WonPlayer_New_"}}) {
            SCOPED_TRACE(std::string(window) + " at " + shape);
            open();
            game.expect(window);
            PopupManager::GetInst()->Show_Notice_Message(line);
            game.wait(1);
            std::string under;
            const ui::Rect band = bandOnScreen(*ui::findVisible("Ticker_"));
            partsUnder(*ui::findVisible(window), band, whole, under);
            EXPECT_EQ(under, "") << "the band lies over these";
            for (const std::string_view plate : {"Plate_Chip", "Plate_Token", "Plate_Gem", "Plate_ZelkPoint"})
                EXPECT_FALSE(overlap(band, bandOnScreen(*ui::findVisible(plate)))) << "the band lies on " << plate;
            EXPECT_GE(band.min.y, 0) << "the band leaves the screen";
            // The shaded bar's captions beside the band lie under its floor, not across the running line.
            const ui::Rect floor = bandOnScreen(*ui::findVisible("Floor_"));
            int beside = 0;
            for (const Ref<ui::Label>& caption : ui::findVisible("Dock")->allInChildren<ui::Label>()) {
                if (!caption->node().activeInHierarchy() || caption->text().empty()) continue;
                const ui::Rect box = bandOnScreen(caption->node());
                if (box.min.y >= band.max.y || box.max.y <= band.min.y) continue;
                ++beside;
                EXPECT_TRUE(box.min.y >= floor.min.y - 1 && box.max.y <= floor.max.y + 1 &&
                            box.min.x >= floor.min.x - 1 && box.max.x <= floor.max.x + 1)
                    << caption->node().path() << " shows beside the band";
            }
            EXPECT_GT(beside, 0) << "no caption of the bar stands at the band's height";
            game.shot(std::string("notice_band_over_") +
                      (window == std::string("Panel_Shop_Korean_") ? "shop_" : "winners_") + shape);
            for (int tries = 0; tries < 5 && anyWindowOpen(); ++tries) game.back();
            game.wait(0.5);
        }
    }
}

}  // namespace
}  // namespace zelk::test
