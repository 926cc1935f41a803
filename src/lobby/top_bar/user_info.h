#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "foundation/const_functions.h"
#include "ui/layout.h"

namespace zelk {

class QvDownLoadTexture;

// The lobby's top bar: who the player is, and what the player has.
class UserInfo : public Component {
public:
    // The top and the bottom of the gradient in which each kind of money is written.
    static constexpr Color COLOR_CHIP = ConstFunctions::GetColorFromRGB(255, 255, 255);
    static constexpr Color COLOR_CHIP_B = ConstFunctions::GetColorFromRGB(150, 150, 150);
    static constexpr Color COLOR_GEM = ConstFunctions::GetColorFromRGB(255, 132, 255);
    static constexpr Color COLOR_GEM_B = ConstFunctions::GetColorFromRGB(255, 0, 255);
    static constexpr Color COLOR_TOKEN = ConstFunctions::GetColorFromRGB(255, 182, 61);
    static constexpr Color COLOR_TOKEN_B = ConstFunctions::GetColorFromRGB(255, 108, 0);
    static constexpr Color COLOR_ZELKPOINT = ConstFunctions::GetColorFromRGB(255, 228, 136);
    static constexpr Color COLOR_ZELKPOINT_B = ConstFunctions::GetColorFromRGB(210, 151, 52);
    static constexpr Color COLOR_KEY = ConstFunctions::GetColorFromRGB(255, 251, 95);
    static constexpr Color COLOR_KEY_B = ConstFunctions::GetColorFromRGB(231, 81, 8);

    void RefreshAll();
    // The money. A gain flies in, unless a window that shows it in its own way is open.
    void RefreshInfo();
    void RefreshPhoto();

    void Show_TopRightInfo() { view_.show("TopRightInfo"); }
    void Hide_TopRightInfo() { view_.hide("TopRightInfo"); }
    // The sparkle that pulses on the player's block until it is first touched: the lobby counts it among its heavy
    // objects, and the hint itself shows or hides it.
    Ref<Node> firstTouchSparkle() const { return view_.find("FirstTouchSparkle"); }

    void OnClick_UserInfo_Detail();

    bool IsMoneyAnim = false;

private:
    void awake() override;
    void onDisable() override { IsMoneyAnim = false; }

    void bindMoney();
    void showPlayer();
    void showMoney();
    Routine EM_MoneyAnim();
    void OnBTN_ShowItemNavigation_Token();

    ui::Layout view_;
    Ref<QvDownLoadTexture> photo_;
};

}  // namespace zelk
