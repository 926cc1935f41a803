#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/routine.h"
#include "foundation/window.h"
#include "shop/model/goods_exchange.h"

namespace zelk {

namespace ui {
class Toggle;
}

// The goods exchange that a voucher mail opens: the currency given, how much of another is received, stepped with held
// buttons at the server's rates, and the confirmation. Success deletes the voucher.
class Panel_ChangeGood : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_ChangeGood_", WindowKind::FullScreen};

    Panel_ChangeGood() : Window("shop/panel_change_good") {}

    void Show(int64_t Seq);
    void Hide() override;
    void Refresh();
    void Chip_Token_Gem_Init();
    void Delete_Mail();
    void Send_Change_Goods();

    void OnBTN_Change();
    void OnBTN_Cancel();
    void OnBTN_Delete();
    void OnBTN_Chip(bool on);
    void OnBTN_Gem(bool on);
    void OnBTN_Token(bool on);
    void OnBTN_Chip_Up();
    void OnBTN_Chip_Down();
    void OnBTN_Gem_Up();
    void OnBTN_Gem_Down();
    void OnBTN_Token_Up();
    void OnBTN_Token_Down();
    void OnBTN_Chip_Up_Off() { release(bChip_Up_); }
    void OnBTN_Chip_Down_Off() { release(bChip_Down_); }
    void OnBTN_Gem_Up_Off() { release(bGem_Up_); }
    void OnBTN_Gem_Down_Off() { release(bGem_Down_); }
    void OnBTN_Token_Up_Off() { release(bToken_Up_); }
    void OnBTN_Token_Down_Off() { release(bToken_Down_); }

    int64_t MAIL_DATA_Seq_ = -1;
    uint8_t ChangeGoodType_ = 1;
    uint8_t Old_ChangeGoodType_ = 1;
    uint8_t OutChangeGoodType_ = 2;
    uint8_t Old_OutChangeGoodType_ = 2;
    int64_t ChangeGoodValue_ = 0;
    int64_t Change_Chip_ = 0;
    int64_t Change_Gem_ = 0;
    int64_t Change_Token_ = 0;
    int64_t Token_ = 0;
    int64_t Chip_ = 0;
    int64_t Gem_ = 0;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void select(REWARD_TYPE source, bool on);
    void press(REWARD_TYPE target, bool up);
    void release(bool& held);
    // Shows the target rows that the source may buy, and lays them out.
    void layTargets(bool chip, bool gem, bool token);
    void setTexts();
    bool& heldFlag(REWARD_TYPE target, bool up);
    int64_t& amountOf(REWARD_TYPE target);
    int64_t& balanceOf(REWARD_TYPE source);
    // The stepping of each held button, one for one.
    Routine EM_Chip_Up();
    Routine EM_Chip_Down();
    Routine EM_Gem_Up();
    Routine EM_Gem_Down();
    Routine EM_Token_Up();
    Routine EM_Token_Down();
    Routine EM_Step(REWARD_TYPE target, bool up);

    bool bChip_Up_ = false;
    bool bChip_Down_ = false;
    bool bGem_Up_ = false;
    bool bGem_Down_ = false;
    bool bToken_Up_ = false;
    bool bToken_Down_ = false;
    bool bInit_ = false;
    double fArrowTime_ = 2;
};

}  // namespace zelk
