#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/window.h"

namespace zelk {

namespace ui {
class Input;
}

// Sends chips to another player: the amount is moved from the shown balance in steps, held arrows repeat.
class Panel_Present : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Present_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr std::array<int64_t, 7> Table_UseAmount{10'000'000,    50'000'000,    100'000'000,   500'000'000,
                                                            1'000'000'000, 5'000'000'000, 10'000'000'000};
    static constexpr int kLongestId = 64;

    Panel_Present() : Window("social/panel_present") {}

    void Show() {
        open();
        Init();
    }
    void Init();
    int GetTableIdx_MinValue() const;
    void OnBTN_UseAmount();
    void OnBTN_Gift_Arrow();
    void OnBTN_GiftArrow_Off() { bGiftArrow_ = false; }
    void OnBTN_GiftCancle_Arrrow();
    void OnBTN_GiftCancleArrrow_Off() { bGiftCancleArrrow_ = false; }
    void OnBTN_Send();
    void OnBTN_Close() { Hide(); }

    // The receiver, as the profile of another player or the buddy menu fills it in after opening the window.
    void SetUserID(const std::string& UserID);

    std::string Input_UserID;
    int64_t MyChip_ = 0;
    int64_t PresentChip_ = 0;
    int UseAmountIdx_Present = 0;
    bool bGiftArrow_ = false;
    bool bGiftCancleArrrow_ = false;
    double fArrowTime_ = 2;

private:
    void bind(const ui::Layout& view) override;
    void onClosed() override;
    int64_t step() const { return Table_UseAmount[static_cast<size_t>(UseAmountIdx_Present)]; }
    void showStep();
    void refreshBalances();
    void refreshSend();
    void takeBack();
    Routine EM_Gift_Arrow();
    Routine EM_GiftCancle_Arrrow();

    Ref<ui::Input> Input_UserID_;
    RoutineHandle repeat_;
};

}  // namespace zelk
