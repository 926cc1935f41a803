#pragma once

#include <cstdint>
#include <vector>

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
class Grid;
class ScrollView;
}  // namespace ui

class DedaRid;
class Panel_WonPlayer_New;

// A row of the selection for one of the first five mini slots: its picture, bet, jackpot counting up and the range in
// which the jackpot pays out.
class SlotTypeListItem : public Component {
public:
    virtual void bind(const ui::Layout& row);
    void SetData(uint8_t SlotIndex);
    virtual void RefreshData();
    void SetJackpot();
    void ShowJackpot();
    virtual void OnBTN_SlotSelect();

    uint8_t SlotIndex_ = 1;

protected:
    void update() override { ShowJackpot(); }
    std::string jackpotText(int64_t amount) const;

    Ref<ui::Sprite> Sprite_BG_;
    Ref<ui::Sprite> Sprite_Name_;
    Ref<ui::Sprite> Sprite_BetType_;
    Ref<ui::Label> Label_BetValue_;
    Ref<ui::Label> Label_Jackpot_;
    Ref<ui::Label> Label_Jackpot_Explain_;
    int64_t JackpotBaseValue_ = 0;
    int64_t Jackpot_ = 0;
    int64_t add_jackpot_ = 0;
    int64_t add_gap_ = 0;
    double fCheck_LeapGap_ShowJackpot_ = 0;
};

// A row for the free-spin slots: open while the player has free spins, else locked and offered in the store.
class SlotTypeListItem_Fruit : public SlotTypeListItem {
public:
    void bind(const ui::Layout& row) override;
    void RefreshData() override;
    void OnBTN_SlotSelect() override;
    void Buy();

private:
    Ref<ui::Label> Label_ItemName_;
    Ref<ui::Label> Label_Cost_;
    Ref<ui::Label> Label_Discount_Cost_;
    Ref<ui::Label> Label_Discount_;
    Ref<ui::Label> Label_Buy_;
    Ref<ui::Label> Label_FreeSpin_;
    Ref<Node> Lock_;
    Ref<Node> Event_;
    Ref<Node> Price_;
    Ref<Node> FreeSpins_;
    int32_t ItemIndex_ = 0;
};

// The choice of slot machines: a row for each mini slot, the DedaRid machine while it is open, and the winners.
class Panel_Slot_Selection : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Slot_Selection_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Slot_Selection() : Window("slots/panel_slot_selection") {}

    void Show();
    void Refresh();
    void SetJackpot();
    void Refresh_SlotTypeListItem_Fruit();
    void OnBTN_Close();
    void OnBTN_ShowWon();
    // Redraws the DedaRid button, after a download.
    void SetNewSlotButton();

    // The rows as they stand, for the tests.
    const std::vector<Ref<SlotTypeListItem>>& rows() const { return rows_; }

private:
    void bind(const ui::Layout& view) override;
    Routine EM_BuildRows();

    Ref<DedaRid> DedaRid_;
    Ref<Node> Grid_List_;
    Ref<ui::ScrollView> Scroll_;
    std::vector<Ref<SlotTypeListItem>> rows_;
    bool building_ = false;
};

}  // namespace zelk
