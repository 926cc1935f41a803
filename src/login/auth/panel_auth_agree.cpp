#include "login/auth/panel_auth_agree.h"

#include <algorithm>
#include <chrono>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/popup/tell.h"
#include "login/login_flow.h"
#include "login/typed_text.h"
#include "platform/device.h"

namespace zelk {
namespace {

using namespace login;

enum DatePart { kYear, kMonth, kDay };

constexpr size_t kBudgetCarrierBox = 3;
constexpr int kAdultAge = 18;
constexpr int kOldestAge = 100;
constexpr int kUsualAge = 30;

int thisYear() {
    return ConstFunctions::UnixTimeStampToDateTime(ConstFunctions::UnixTimeNow()).Year;
}

int daysIn(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

bool isOn(const Ref<ui::Toggle>& toggle) {
    return toggle->isOn();
}

void setOptions(ui::DropDown& list, std::vector<std::string> options) {
    const int chosen = std::max(0, list.selected());
    list.setOptions(std::move(options));
    list.select(chosen);
}

}  // namespace

void Panel_Auth_Agree::awake() {
    view_ = ui::Layout::load(node(), "login/panel_auth_agree");
    Label_Name_ = view_.find<ui::Input>("Label_Name_");
    Label_PhoneNumber_ = view_.find<ui::Input>("Label_PhoneNumber_");
    Gender_ = view_.findAll<ui::Toggle>("Gender_");
    PopupList_Nation_ = view_.find<ui::DropDown>("PopupList_Nation_");
    view_.onClick("BTN_SendIdentity", this, &Panel_Auth_Agree::OnBTN_Confirm);
    bindCarriers();
    bindTerms();
    bindBirth();
}

void Panel_Auth_Agree::bindCarriers() {
    Sprite_CheckBox_Telecom_ = view_.findAll<ui::Toggle>("Sprite_CheckBox_Telecom_");
    PopupList_Phone_ = view_.find<ui::DropDown>("PopupList_Phone_");
    PopupList_Phone_->changed.connect(this, &Panel_Auth_Agree::onBudgetCarrier);
    for (size_t box = 0; box < kBudgetCarrierBox; ++box) {
        Sprite_CheckBox_Telecom_[box]->changed.connect(this, [this, box](bool) {
            PopupList_Phone_->select(0);
            chooseCarrier(box);
        });
    }
    // Only the list sets the last box.
    Sprite_CheckBox_Telecom_[kBudgetCarrierBox]->changed.connect(this, [this](bool) {
        chooseCarrier(carrier_);
        PopupList_Phone_->open();
    });
}

void Panel_Auth_Agree::bindTerms() {
    Sprite_CheckBox_ = view_.findAll<ui::Toggle>("Sprite_CheckBox_");
    for (const auto& box : Sprite_CheckBox_) box->changed.connect(this, &Panel_Auth_Agree::onTerm);
    CheckBox_All_ = view_.find<ui::Toggle>("CheckBox_All_");
    CheckBox_All_->changed.connect(this, &Panel_Auth_Agree::agreeToAll);
    for (const auto& button : view_.findAll<ui::Button>("BTN_ShowTerms_")) {
        button->clicked.connect(this, [] { platform::device().openUrl(ConstValues::Setting("verificationTerms")); });
    }
}

void Panel_Auth_Agree::bindBirth() {
    Label_Birth_ = view_.findAll<ui::Label>("Label_Birth_");
    Birth_Picker_ = view_.findAll<ui::Picker>("Birth_Picker_");
    Birth_Picker_[kYear]->setRange(thisYear() - kOldestAge, thisYear());
    Birth_Picker_[kYear]->setValue(thisYear() - kUsualAge);
    for (const auto& picker : Birth_Picker_) picker->changed.connect(this, [this](int) { Birth_Day_Init(); });
    view_.onClick("BTN_Birth", this, &Panel_Auth_Agree::OnBTN_Birth);
    view_.onClick("BTN_BirthDone", this, [this] { view_.hide("Panel_Birth_"); });
}

void Panel_Auth_Agree::Show(bool NeedInit) {
    view_.hide("Panel_Birth_");
    setOptions(*PopupList_Nation_, {tr("AUTH_KOREAN"), tr("AUTH_FOREIGNER")});
    setOptions(*PopupList_Phone_, {tr("AUTH_BUDGET_CARRIER"), tr("AUTH_BUDGET_ON", "SKT"), tr("AUTH_BUDGET_ON", "KT"),
                                   tr("AUTH_BUDGET_ON", "LG U+")});
    if (NeedInit) clear();
}

void Panel_Auth_Agree::clear() {
    Label_Name_->clear();
    Label_PhoneNumber_->clear();
    for (const auto& gender : Gender_) gender->setOn(false);
    setBirth(std::nullopt);
    agreeToAll(false);
    chooseCarrier(std::nullopt);
    PopupList_Nation_->select(0);
    PopupList_Phone_->select(0);
}

void Panel_Auth_Agree::chooseCarrier(std::optional<size_t> box) {
    carrier_ = box;
    for (size_t each = 0; each < Sprite_CheckBox_Telecom_.size(); ++each) {
        Sprite_CheckBox_Telecom_[each]->setOn(each == box);
    }
}

// The list's first entry is its title.
void Panel_Auth_Agree::onBudgetCarrier(int entry) {
    if (entry > 0) {
        chooseCarrier(kBudgetCarrierBox);
    } else if (carrier_ == kBudgetCarrierBox) {
        chooseCarrier(std::nullopt);
    }
}

void Panel_Auth_Agree::onTerm(bool on) {
    if (!on) CheckBox_All_->setOn(false);
}

void Panel_Auth_Agree::agreeToAll(bool on) {
    CheckBox_All_->setOn(on);
    for (const auto& box : Sprite_CheckBox_) box->setOn(on);
}

void Panel_Auth_Agree::OnBTN_Birth() {
    view_.show("Panel_Birth_");
    Birth_Day_Init();
}

void Panel_Auth_Agree::Birth_Day_Init() {
    const int year = Birth_Picker_[kYear]->value();
    const int month = Birth_Picker_[kMonth]->value();
    Birth_Picker_[kDay]->setRange(1, daysIn(year, month));
    setBirth(Date{year, month, Birth_Picker_[kDay]->value()});
}

void Panel_Auth_Agree::setBirth(std::optional<Date> birth) {
    birth_ = birth;
    Label_Birth_[kYear]->setText(birth ? std::to_string(birth->year) : "");
    Label_Birth_[kMonth]->setText(birth ? std::to_string(birth->month) : "");
    Label_Birth_[kDay]->setText(birth ? std::to_string(birth->day) : "");
}

void Panel_Auth_Agree::OnBTN_Confirm() {
    if (const std::string_view key = complaint(); !key.empty()) {
        tell(tr(key));
        return;
    }
    startVerificationRequest(Check_Adult(identity()));
}

std::string_view Panel_Auth_Agree::complaint() const {
    if (trimmed(Label_Name_).empty()) return "AUTH_CHECK_NAME";
    if (std::ranges::none_of(Gender_, isOn)) return "AUTH_CHECK_GENDER";
    if (!carrier_) return "AUTH_CHECK_CARRIER";
    if (std::ssize(Label_PhoneNumber_->text()) < kShortestPhoneNumber) return "AUTH_CHECK_PHONE";
    if (!std::ranges::all_of(Sprite_CheckBox_, isOn)) return "AUTH_CHECK_TERMS";
    if (!birth_) return "AUTH_CHECK_BIRTH";
    // By the year alone, as Korean ages are counted.
    if (birth_->year > thisYear() - kAdultAge) return "AUTH_TOO_YOUNG";
    return {};
}

VerifyUser_data Panel_Auth_Agree::identity() const {
    return {.udid = platform::device().uniqueId(),
            .name = trimmed(Label_Name_),
            .birthday = fmt::format("{:04}{:02}{:02}", birth_->year, birth_->month, birth_->day),
            .gender = Gender_.front()->isOn() ? "1" : "0",
            .nation = PopupList_Nation_->selected() == 0 ? "1" : "0",
            .tel_com_cd = fmt::format("{:02}", carrierCode()),
            .mbphn_no = trimmed(Label_PhoneNumber_)};
}

// The three carriers are 1 to 3, and the budget carriers on their networks 4 to 6.
int Panel_Auth_Agree::carrierCode() const {
    const int box = static_cast<int>(*carrier_);
    return carrier_ == kBudgetCarrierBox ? box + PopupList_Phone_->selected() : box + 1;
}

}  // namespace zelk
