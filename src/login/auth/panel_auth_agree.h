#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "login/auth/verification_requests.h"
#include "ui/drop_down.h"
#include "ui/input.h"
#include "ui/layout.h"
#include "ui/picker.h"

namespace zelk {

// The Korean identity form: name, gender, nation, birth date, carrier, phone and the four terms.
class Panel_Auth_Agree : public Component {
public:
    void Show(bool NeedInit);

private:
    struct Date {
        int year;
        int month;
        int day;
    };

    void awake() override;
    void bindCarriers();
    void bindTerms();
    void bindBirth();
    void clear();

    void chooseCarrier(std::optional<size_t> box);
    void onBudgetCarrier(int entry);
    void onTerm(bool on);
    void agreeToAll(bool on);
    void OnBTN_Birth();
    // The day picker follows the month's length, and the labels follow the pickers.
    void Birth_Day_Init();
    void setBirth(std::optional<Date> birth);

    void OnBTN_Confirm();
    // The key of the first thing that is wrong; empty when nothing is.
    std::string_view complaint() const;
    VerifyUser_data identity() const;
    int carrierCode() const;

    ui::Layout view_;
    Ref<ui::Input> Label_Name_;
    Ref<ui::Input> Label_PhoneNumber_;
    std::vector<Ref<ui::Toggle>> Gender_;
    std::vector<Ref<ui::Toggle>> Sprite_CheckBox_;
    Ref<ui::Toggle> CheckBox_All_;
    // Three carriers, then the box that stands for an entry of PopupList_Phone_.
    std::vector<Ref<ui::Toggle>> Sprite_CheckBox_Telecom_;
    Ref<ui::DropDown> PopupList_Nation_;
    Ref<ui::DropDown> PopupList_Phone_;
    std::vector<Ref<ui::Label>> Label_Birth_;
    std::vector<Ref<ui::Picker>> Birth_Picker_;
    std::optional<size_t> carrier_;
    std::optional<Date> birth_;
};

}  // namespace zelk
