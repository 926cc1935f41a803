#include <gtest/gtest.h>

#include <string>

#include "foundation/popup/shared_window.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "minigames/girl_manager_etc.h"
#include "minigames/panel_girl.h"
#include "net/web/qv_download_texture.h"
#include "practice_server/core/server.h"

namespace zelk::test {
namespace {

bool isTouchLine(const std::string& text, int first, int last) {
    for (int id = first; id <= last; ++id) {
        if (text == tr(static_cast<STRING_NUMBER>(id))) return true;
    }
    return false;
}

// Her voices, from now on.
class Voices : public engine::Object {
public:
    Voices() {
        SoundManager::Instance().played.connect(this, [this](SOUND_NUMBER id) {
            if (id == SOUND_NUMBER::ONDRA_02 || id == SOUND_NUMBER::ONDRA_03 || id == SOUND_NUMBER::ONDRA_05)
                heard.push_back(id);
        });
    }

    std::vector<SOUND_NUMBER> heard;
};

// The server switches the mascot on without being asked; her button in the lobby leads to the game centre.
void openGameCentre(Journey& game) {
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Girl_");
    game.expect("CenterLobby_");
}

TEST(Mascot, TheServerTurnsHerOnAndHerButtonOpensTheGameCentre) {
    Journey game;
    openGameCentre(game);
    EXPECT_TRUE(game.sent<CS_REQ_GIRL_INFO>().empty());
    EXPECT_TRUE(GirlManager_ETC::Instance().isTodayBonus());

    game.tap("BTN_Ondra");
    game.wait(0.6);
    EXPECT_TRUE(game.sees("Panel_Girl_/Root_"));
    EXPECT_TRUE(game.sees("Button_Girl_"));

    // The voices go round from the one drawn when she came in.
    constexpr SOUND_NUMBER kVoices[] = {SOUND_NUMBER::ONDRA_02, SOUND_NUMBER::ONDRA_03, SOUND_NUMBER::ONDRA_05};
    const int drawn = ifOpen<Panel_Girl>()->SoundIndex_;
    Voices voices;
    // Nine ordinary lines, then one of the two special ones; the count starts again.
    constexpr int kOrdinaryFirst = 885, kOrdinaryLast = 899, kSpecialFirst = 900, kSpecialLast = 901;
    for (int tap = 1; tap <= 20; ++tap) {
        game.tap("QvDownLoadTexture_");
        const std::string said = game.text("Girl_SpeechBubble_/Label_Label_");
        const bool special = tap % 10 == 0;
        EXPECT_TRUE(special ? isTouchLine(said, kSpecialFirst, kSpecialLast)
                            : isTouchLine(said, kOrdinaryFirst, kOrdinaryLast))
            << "tap " << tap << ": " << said;
    }
    ASSERT_EQ(voices.heard.size(), 20u);
    for (size_t tap = 0; tap < voices.heard.size(); ++tap) {
        EXPECT_EQ(voices.heard[tap], kVoices[(drawn + 1 + tap) % 3]) << "tap " << tap + 1;
    }
    // A line stays for three seconds from the last tap.
    game.wait(2);
    game.tap("QvDownLoadTexture_");
    game.wait(2.5);
    EXPECT_TRUE(game.sees("Girl_SpeechBubble_"));
    game.wait(1);
    EXPECT_FALSE(game.sees("Girl_SpeechBubble_"));

    game.tap("Button_Girl_");
    game.wait(1);
    EXPECT_EQ(game.sent<CS_REQ_GIRL_BONUS>().size(), 1u);
    EXPECT_EQ(GirlManager_ETC::Instance().GetInfo().TodayBonus_, 1);
    EXPECT_FALSE(game.sees("Button_Girl_"));
    EXPECT_EQ(game.text("Girl_SpeechBubble_/Label_Label_"), tr(STRING_NUMBER::ONDRA_BONUS));

    // The centre's exit sends her away with it.
    game.tap("CloseButton_");
    game.wait(0.5);
    EXPECT_FALSE(game.sees("CenterLobby_"));
    EXPECT_FALSE(game.sees("Panel_Girl_/Root_"));
}

// Her picture comes from the address the server names, and only from the web: any other scheme draws nothing.
TEST(Mascot, HerPictureIsFetchedFromAWebAddressOnly) {
    for (const bool web : {true, false}) {
        Journey game;
        game.reachLobby();
        const std::string address = web ? std::string(GirlManager_ETC::Instance().GetInfo().GirlPicUrl_)
                                        : "file://" + (game.dataFolder() / "ondra.png").string();
        SC_RST_GIRL_INFO info = GirlManager_ETC::Instance().GetInfo();
        info.GirlPicUrl_ = address;
        game.server().session().send(info);
        game.wait(0.5);
        game.tap("BTN_SubButton");
        game.tap("BTN_Girl_");
        game.tap("BTN_Ondra");
        game.wait(1);
        const auto picture = game.expect("QvDownLoadTexture_").get<QvDownLoadTexture>();
        EXPECT_EQ(picture->url.empty(), !web) << address;
        EXPECT_EQ(static_cast<bool>(picture->texture()), web) << address;
    }
}

TEST_P(Shots, Mascot) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.shot("mascot_lobby");
    game.tap("BTN_Girl_");
    game.expect("CenterLobby_");
    game.tap("BTN_Ondra");
    game.wait(0.6);
    game.tap("QvDownLoadTexture_");
    game.shot("mascot_talks");
    game.tap("Button_Girl_");
    game.wait(0.5);
    game.shot("mascot_bonus", 0);
}

}  // namespace
}  // namespace zelk::test
