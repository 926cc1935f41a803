#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "ui/layout.h"

namespace zelk {

struct SC_FM_RST_CREATE;
namespace ui {
class Input;
class Toggle;
}  // namespace ui

// Founding a family in three steps: the price and the money to pay it in, the name and the greeting, and a last look
// at the name before the request goes.
class Panel_Family_Create : public Component {
public:
    static constexpr int kLongestName = 16;
    static constexpr int kLongestGreeting = 69;

    void Show();
    void Hide();
    void Show_01();
    void Show_02();
    void Show_03();
    void OnBTN_Ok_01();
    void OnBTN_Ok_02();
    void OnBTN_Ok_03();
    void OnBTN_Cancel_01();
    void OnBTN_Cancel_02();
    void OnBTN_Cancel_03();
    void OnBTN_Chip(bool on);
    void OnBTN_Zelk(bool on);
    void OnBTN_Token(bool on);
    void OnFamilyCreateEvent(const SC_FM_RST_CREATE& record);

    int step() const;
    std::string FamliyName_;
    std::string Hello_Message_;
    uint8_t CreateType_ = 1;
    uint8_t Old_CreateType_ = 1;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void showStep(int step);
    void choose(uint8_t type);

    ui::Layout view_;
    std::array<Ref<Node>, 3> Create_;
    Ref<ui::Input> Input_FamilyName_;
    Ref<ui::Input> Input_Hello_Message_;
    Ref<ui::Toggle> Toggle_Chip_;
};

}  // namespace zelk
