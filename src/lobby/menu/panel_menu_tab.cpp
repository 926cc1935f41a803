#include "lobby/menu/panel_menu_tab.h"

#include "foundation/const_values.h"
#include "foundation/window.h"
#include "lobby/lobby_event_receiver.h"
#include "ui/anchor.h"
#include "ui/layout.h"
#include "ui/widget.h"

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

// What the window gives up without the strip: its row and the gap under it, less the window's padding under the title.
constexpr float kBand = 56;

}  // namespace

void Panel_Menu_Tab::showIn(const ui::Layout& view, bool shown) {
    Node& strip = view.node("Panel_Menu_Tab_");
    if (strip.activeSelf() == shown) return;
    strip.setActive(shown);
    const Ref<ui::Widget> frame = strip.parent()->get<ui::Widget>();
    const float change = shown ? kBand : -kBand;
    // The title and what else is anchored follow the frame's edges; what is placed from its middle moves with them.
    for (const auto& child : frame->node().children()) {
        if (child->get<ui::Anchor>()) continue;
        const Vec3 at = child->position();
        child->setPosition({at.x, at.y - change / 2, at.z});
    }
    frame->setHeight(frame->size().y + change);
}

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
