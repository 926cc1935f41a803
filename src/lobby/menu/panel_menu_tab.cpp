#include "lobby/menu/panel_menu_tab.h"

#include "foundation/const_values.h"
#include "foundation/window.h"
#include "lobby/lobby_event_receiver.h"
#include "ui/layout.h"

namespace zelk {
namespace {

struct MenuTab {
    Panel_Menu_Tab::Tab tab;
    std::string_view button;
    void (LobbyEventReceiver::*open)();
};

constexpr MenuTab kMenuTabs[] = {
    {Panel_Menu_Tab::Tab::Bank, "MenuTab_Bank", &LobbyEventReceiver::OnBTN_Bank},
    {Panel_Menu_Tab::Tab::Bag, "MenuTab_Bag", &LobbyEventReceiver::OnBTN_Bag},
    {Panel_Menu_Tab::Tab::CouponBook, "MenuTab_CouponBook", &LobbyEventReceiver::Show_ThanksCouponBook},
    {Panel_Menu_Tab::Tab::History, "MenuTab_History", &LobbyEventReceiver::OnBTN_History},
};

}  // namespace

void Panel_Menu_Tab::awake() {
    const ui::Layout view = ui::Layout::load(node(), "lobby/menu_tabs");
    view.show("MenuTab_CouponBook", ConstValues::IsKoreanEdition());
    for (const MenuTab& entry : kMenuTabs) {
        view.at(entry.button).show("Own", entry.tab == own_);
        view.at(entry.button).show("Other", entry.tab != own_);
        view.onClick(entry.button, this, [this, open = entry.open] {
            node().getInParents<Window>()->Hide();
            std::invoke(open, *LobbyEventReceiver::GetInst());
        });
    }
}

}  // namespace zelk
