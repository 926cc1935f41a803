/*
 * Plays the shared visual effects on the running client and photographs them at chosen moments.
 * One journey raises the player's chips and gems in the lobby and follows each amount from the
 * reward box to the top bar. The other loads an empty room and hangs the effects on bare nodes, so
 * that they can be seen without a table. Both wait for one effect to vanish before the next is
 * judged, as leftovers would spoil the picture or answer to the same name.
 */
#include "engine/core/scenes.h"
#include "foundation/app_signals.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "journeys/shots.h"
#include "ui/inspect.h"
#include "ui/layout.h"
#include "ui/panel.h"
#include "widgets/effects/button_warning.h"
#include "widgets/effects/draw_order.h"
#include "widgets/effects/effect_time_gage.h"
#include "widgets/effects/icon_motions.h"
#include "widgets/effects/panel_new_mesage.h"
#include "widgets/effects/panel_reward_box_effect.h"
#include "widgets/effects/ui_shader_sprite.h"
#include "widgets/money/panel_money_anim.h"
#include "widgets/money/panel_money_table.h"

namespace zelk::test {
namespace {

// An empty room in place of the game's scenes.
ui::Layout enterRoom(Journey& game, const std::string& elements) {
    ui::Layout room;
    scenes().add("Room",
                 [&](Node& root) { room = ui::Layout::parse(root, "<layout><backdrop/>" + elements + "</layout>"); });
    scenes().load("Room");
    // The scene's builder writes into the local room through a reference, so it must have run
    // before this function returns.
    game.wait(1.1);
    return room;
}

TEST_P(Shots, ARewardFliesToTheTopBar) {
    Journey game(inLanguage());
    game.reachLobby();
    UserInfoManager& user = UserInfoManager::Instance();
    const auto popups = PopupManager::GetInst();
    // Only the client's figures are raised, and before the signal, so that whoever hears
    // moneyChanged finds the new amounts in place.
    user.Chip_ += 1'250'000;
    user.Gem_ += 77;
    sharedWindow<Panel_RewardBoxEffect>().Show();
    appSignals().moneyChanged.emit();
    game.shot("reward_box", 1.3);

    for (const auto& [kind, name] : {std::pair{"Chip", "chips"}, {"Gem", "gems"}}) {
        game.expect("Pref_UIReward_New2_/Label_Value_");
        game.shot(fmt::format("reward_amount_{}", name));
        // The same panel is read twice: at -70 the amount is whole, and below -400 the sweep is
        // well across it.
        const Ref<ui::Panel> wipe = ui::findVisible("Pref_UIReward_New2_/Wipe")->get<ui::Panel>();
        EXPECT_EQ(wipe->clipOffset().x, -70) << "the whole amount shows";

        game.expect(fmt::format("SP_{}", kind));
        game.shot(fmt::format("reward_flying_{}", name), 0.55);
        EXPECT_LT(wipe->clipOffset().x, -400) << "the sweep has wiped half of it away";
        // Chips and gems use the same label name, so the chips' amount must be gone before the
        // next round looks for the gems'.
        game.expectGone("Pref_UIReward_New2_/Label_Value_");
    }
    game.waitUntil([&] { return sharedWindow<Panel_MoneyAnim>().IsAnimDone; }, "the last icon");
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetChipsString(user.Chip_));
    EXPECT_EQ(game.text("Plate_Gem/Label_Gem"), ConstFunctions::GetChipsString(user.Gem_));
}

TEST_P(Shots, SharedEffects) {
    Journey game(inLanguage());
    const ui::Layout room = enterRoom(game, R"(<node name="Warning" pos="520 -420"/><node name="Table"/>
        <picture name="Scrolling" src="cards/card_Back03" fit="stretch" pos="560 200"/>
        <sprite name="Outlined" src="kit/crown" pos="780 200"/>
        <repeat count="3" step="0 -300"><sprite name="Seat$i" src="avatars/Avata_0$i" pos="-680 300" size="190 190"/></repeat>)");
    const auto popups = PopupManager::GetInst();

    popups->ShowEffect_LevelUp(42);
    game.shot("table_level_up", 0.9);
    game.expectGone("Effect_LevelUp");

    room.node("Warning").add<Button_Warning>();
    game.tap("BTN_Warning");
    room.node("Scrolling").add<UVAnimation>().animRate = {0.5f, 0.5f};
    room.node("Outlined").add<SD_SpriteMask>().outlineSize = 4;
    using enum UIShaderSprite::Shader;
    // exchange hands over the old x and stores the next, which puts the three crowns at 440, 620
    // and 800.
    for (float x = 440; const auto shader : {Additive, Grey, Silhouette}) {
        auto& crown = room.root().createChild().add<UIShaderSprite>();
        crown.setSprite("kit/crown");
        crown.SetShader(shader);
        crown.node().setPosition(std::exchange(x, x + 180), 0);
    }
    // The gauges get 0.15, 0.5 and 0.85, so one picture holds three stages.
    float gone = 0.15f;
    for (const Ref<Node>& seat : room.findAll("Seat")) {
        seat->add<Effect_TimeGage>().SetValue(15, gone);
        gone += 0.35f;
    }
    popups->DiaEffect(true, 12'000);
    sharedWindow<Panel_New_Mesage>().Add(tr(STRING_NUMBER::LEVEL_UP_JUST));
    game.shot("table_effects", 0.6);
    game.tap("BTN_Warning");
    game.expectGone("Contents_Bg_");
    game.expectGone("Panel_Dia_Effect_");

    room.node("Table").add<Panel_MoneyTable>().Show();
    game.shot("table_chip_values");
}

}  // namespace
}  // namespace zelk::test
