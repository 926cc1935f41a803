#pragma once

// The big lotto's number pad: five red numbers from 1 to 35 and two blue ones from 1 to 12, by hand or picked at
// random, registered for a coupon and the event's gems.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One number button of the pad.
class LottoPad : public Component {
public:
    enum class eLOTTO_COLOR : uint8_t { RED, BLUE };

    void Clear();
    void OnClick();
    void SetColor(bool bSelect);

    eLOTTO_COLOR eType_ = eLOTTO_COLOR::RED;
    Ref<ui::Sprite> Sprite_BG_;
    Ref<ui::Label> Label_Number_;
    uint8_t Number_ = 0;
    std::function<void(Node&)> onCallBack;

private:
    void awake() override;
};

// One registered line: the seven numbers.
class BigLottoListItem : public Component {
public:
    void Set(const std::vector<uint8_t>& numbers);

    std::vector<Ref<ui::Label>> Label_Number_;

private:
    void awake() override;
};

class Panel_Lotto : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Lotto_", WindowKind::Popup, WindowHome::Scene};

    Panel_Lotto() : Window("events/panel_lotto") {}

    void Show();
    void Hide() override;
    void OnBTN_Close();
    void OnBTN_Apply();
    void OnBTN_RedAuto();
    void OnBTN_BlueAuto();
    void OnCallBack_Red(Node& pad);
    void OnCallBack_Blue(Node& pad);
    void Set_Red_ResultNumber();
    void Set_Blue_ResultNumber();
    // The gems and coupons as they now stand, after a registration paid for.
    void Refresh_Count();

    const std::vector<uint8_t>& redNumbers() const { return Red_Number_List_; }
    const std::vector<uint8_t>& blueNumbers() const { return Blue_Number_List_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void clearPads(LottoPad::eLOTTO_COLOR colour);
    void choose(Node& pad, LottoPad::eLOTTO_COLOR colour);
    void autoPick(LottoPad::eLOTTO_COLOR colour);
    void setResults(LottoPad::eLOTTO_COLOR colour);
    std::vector<Ref<LottoPad>>& padsOf(LottoPad::eLOTTO_COLOR colour);

    std::vector<Ref<Node>> Result_Number_;
    std::vector<Ref<ui::Label>> Label_Result_, Label_Auto_;
    Ref<ui::Label> Label_Title_, Label_Apply_, Label_Cancel_, Label_Gem_, Label_Coupon_;
    std::vector<Ref<LottoPad>> LottoPad_Red_, LottoPad_Blue_;
    std::vector<uint8_t> Red_Rand_, Blue_Rand_, Red_Number_List_, Blue_Number_List_;
};

}  // namespace zelk
