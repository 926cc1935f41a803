/*
 * Offers the choices before a Baccarat start and keeps them in Choice. bind makes the toggles
 * write into Choice, and refresh goes the other way and sets the toggles from it. The play button
 * only emits startPressed without arguments, so a listener has to look in Choice for what was
 * picked.
 */
#include "lobby/tables/panel_baccarat_room_option.h"

#include "foundation/enums/game_type.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/tables/room_catalog.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

struct OpenWay {
    std::string_view toggle;
    CARD_OPEN_TYPE type;
};

constexpr OpenWay kOpenWays[] = {{"UIToggle_Slid_", CARD_OPEN_TYPE::SLIDE},
                                 {"UIToggle_Squzze_", CARD_OPEN_TYPE::SQUEEZE},
                                 {"UIToggle_Auto_", CARD_OPEN_TYPE::AUTO}};

}  // namespace

Panel_Baccarat_RoomOption::Choice::Choice() : OpenType_(SettingInfoManager::Instance().GetCardOpenType()) {
    // A later change of the setting replaces what was picked in the panel, whereas a pick in the
    // panel is written to Choice alone.
    SettingInfoManager::Instance().cardOpenTypeChosen.connect(this, [this](CARD_OPEN_TYPE type) { OpenType_ = type; });
}

void Panel_Baccarat_RoomOption::bind(const ui::Layout& view) {
    for (const OpenWay& way : kOpenWays) {
        view.onToggle(way.toggle, this, [type = way.type](bool on) {
            // exchange stores the new type and hands back the old one, so the click sounds only on
            // a real change: SLIDE to AUTO clicks, AUTO to AUTO is silent. A toggle going off is
            // ignored, since the one going on brings the new type.
            if (on && std::exchange(Choice::Instance().OpenType_, type) != type) playSound(SOUND_NUMBER::CLICK);
        });
    }
    view.onToggle("UIToggle_Super6_", this, &Panel_Baccarat_RoomOption::OnBTN_Super6);
    view.onClick("BTN_Play", this, [this] { startPressed.emit(); });
}

void Panel_Baccarat_RoomOption::refresh() {
    const Choice& choice = Choice::Instance();
    view().setText("Label_Title_", tr(STRING_NUMBER::WORD_BACCARAT) + " " + tr(STRING_NUMBER::SELECT_GAME));
    view().show("Label_Token_Explain_", explainsTokens(GAME_TYPE::BACCARAT));
    view().find<ui::Toggle>("UIToggle_Super6_")->setOn(choice.Super6_);
    for (const OpenWay& way : kOpenWays) view().find<ui::Toggle>(way.toggle)->setOn(way.type == choice.OpenType_);
}

void Panel_Baccarat_RoomOption::OnBTN_Super6(bool on) {
    Choice::Instance().Super6_ = on;
    playSound(SOUND_NUMBER::CLICK);
}

}  // namespace zelk
