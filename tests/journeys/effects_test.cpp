#include "engine/core/scenes.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "journeys/shots.h"
#include "ui/layout.h"
#include "widgets/effects/button_warning.h"
#include "widgets/effects/draw_order.h"
#include "widgets/effects/effect_time_gage.h"
#include "widgets/effects/icon_motions.h"
#include "widgets/effects/panel_new_mesage.h"
#include "widgets/effects/panel_reward_box_effect.h"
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
    game.wait(1.1);
    return room;
}

TEST_P(Shots, ARewardFliesToTheTopBar) {
    Journey game(inLanguage());
    const ui::Layout room = enterRoom(game, R"(<sprite src="kit/bar" anchor="top" pivot="top" stretch="x" height="120"/>
        <sprite name="Chips" src="kit/pill_well" anchor="top" pos="-80 -60" size="420 66"/>)");
    const auto popups = PopupManager::GetInst();
    Panel_MoneyAnim& money = *popups->Panel_MoneyAnim_;
    money.registerCounter(REWARD_TYPE::CHIP, room.find<ui::Widget>("Chips"));
    UserInfoManager::Instance().REM_Chip_ = 1'284'500'000;
    UserInfoManager::Instance().Chip_ = 1'285'750'000;

    popups->Panel_RewardBoxEffect_->Show();
    room.root().add<Component>().startRoutine(money.StartAnim());
    game.shot("reward_box", 1.3);
    game.expect("SP_Chip");
    game.shot("reward_flying", 0.58);
    game.waitUntil([&] { return money.IsAnimDone; }, "the last icon");
    EXPECT_EQ(game.text("Label_Chip_"), "1,285,750,000");
}

TEST_P(Shots, SharedEffects) {
    Journey game(inLanguage());
    const ui::Layout room = enterRoom(game, R"(<node name="Warning" pos="520 -420"/><node name="Table"/>
        <picture name="Scrolling" src="cards/card_Back03" fit="stretch" pos="560 200"/>
        <sprite name="Outlined" src="kit/crown" pos="780 200"/>
        <repeat count="3" step="0 -300"><sprite name="Seat$i" src="avatars/Avata_0$i" pos="-680 300" size="190 190"/></repeat>)");
    const auto popups = PopupManager::GetInst();

    popups->ShowEffect_LevelUp(42);
    game.shot("level_up", 0.9);
    game.expectGone("Effect_LevelUp");

    room.node("Warning").add<Button_Warning>();
    game.tap("BTN_Warning");
    room.node("Scrolling").add<UVAnimation>().animRate = {0.5f, 0.5f};
    room.node("Outlined").add<SD_SpriteMask>().outlineSize = 4;
    float gone = 0.15f;
    for (const Ref<Node>& seat : room.findAll("Seat")) {
        seat->add<Effect_TimeGage>().SetValue(15, gone);
        gone += 0.35f;
    }
    popups->DiaEffect(true, 12'000);
    popups->Panel_New_Mesage_->Add(tr(STRING_NUMBER::LEVEL_UP_JUST));
    game.shot("table_effects", 0.6);
    game.tap("BTN_Warning");
    game.expectGone("Contents_Bg_");
    game.expectGone("Panel_Dia_Effect_");

    room.node("Table").add<Panel_MoneyTable>().Show();
    game.shot("money_table");
}

}  // namespace
}  // namespace zelk::test
