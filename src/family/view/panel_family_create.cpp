/*
 * Leads the player through founding a family in three steps: the explanation with its prices, the
 * name and greeting, and the confirmation. Only one step's node is active at a time, and that node
 * is itself the record of the current step. The second step checks the typed text and stores cut
 * copies, which the third shows and sends together with the chosen payment. The reply arrives
 * through the manager's create event, connected from Show to Hide, and on success updates the
 * player's balance and membership before the family window opens.
 */
#include "family/view/panel_family_create.h"

#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "family/view/family_view_support.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/text/format.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

using namespace family_view;

constexpr uint8_t kChip = toInt(REWARD_TYPE::CHIP);
constexpr uint8_t kZelkPoint = toInt(REWARD_TYPE::ZELKPOINT);
constexpr uint8_t kToken = toInt(REWARD_TYPE::CHIP_2);

// Decides whether the token and point prices are shown. It looks at the client's edition, whereas
// priceText looks at the chosen language, so the two can differ.
bool koreanEdition() {
    const CLIENT_TYPE edition = ConstValues::CLIENT_TYPE_;
    return edition == CLIENT_TYPE::KOREAN || edition == CLIENT_TYPE::Pastrel || edition == CLIENT_TYPE::Vorrik;
}

std::string priceText(int64_t value, std::string_view unitKey) {
    if (SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN) {
        return ui::format("{0}{1}", ConstFunctions::GetChips_Shop_KR(value), tr(unitKey));
    }
    return ui::format("$ {0}{1}", ConstFunctions::GetStringWith3Dot(value), tr(unitKey));
}

}  // namespace

void Panel_Family_Create::awake() {
    view_ = ui::Layout(node());
    // Create_[0] holds the node named Create_1, so the array index is one below the step number.
    for (int i = 0; i < 3; ++i) Create_[i] = view_.node(ui::format("Create_{0}", i + 1));
    Input_FamilyName_ = view_.find<ui::Input>("Input_FamilyName_");
    Input_Hello_Message_ = view_.find<ui::Input>("Input_Hello_Message_");
    Toggle_Chip_ = view_.find<ui::Toggle>("Toggle_Chip_");
    view_.onClick("BTN_Ok_01", this, &Panel_Family_Create::OnBTN_Ok_01);
    view_.onClick("BTN_Ok_02", this, &Panel_Family_Create::OnBTN_Ok_02);
    view_.onClick("BTN_Ok_03", this, &Panel_Family_Create::OnBTN_Ok_03);
    view_.onClick("BTN_Cancel_01", this, &Panel_Family_Create::OnBTN_Cancel_01);
    view_.onClick("BTN_Cancel_02", this, &Panel_Family_Create::OnBTN_Cancel_02);
    view_.onClick("BTN_Cancel_03", this, &Panel_Family_Create::OnBTN_Cancel_03);
    view_.onToggle("Toggle_Chip_", this, &Panel_Family_Create::OnBTN_Chip);
    view_.onToggle("Toggle_ZelkPoint_", this, &Panel_Family_Create::OnBTN_Zelk);
    view_.onToggle("Toggle_Token_", this, &Panel_Family_Create::OnBTN_Token);
    // Stays hidden until Show is called.
    node().setActive(false);
}

void Panel_Family_Create::onEnable() {
    // Registered only while the node is active, with Hide as the callback, so that closing from
    // there also disconnects the create event.
    HideGameObjectManager::Instance().Add_HideGameObject(node(), [this] { Hide(); });
}

void Panel_Family_Create::onDisable() {
    HideGameObjectManager::Instance().Delete_HideGameObject(node());
}

void Panel_Family_Create::Show() {
    // A repeated Show would otherwise connect twice and handle one reply two times.
    family().onFamilyCreateEvent_.disconnect(*this);
    family().onFamilyCreateEvent_.connect(this, &Panel_Family_Create::OnFamilyCreateEvent);
    node().setActive(true);
    Show_01();
    // All three prices start hidden, and only goods in the server's list bring theirs back, so
    // nothing remains from an earlier showing.
    view_.hide("Chip_");
    view_.hide("ZelkPoint_");
    view_.hide("Token_");
    for (const auto& good : family().SC_FM_RST_IS_USE_.NeedGoods_) {
        switch (good.RewardType_) {
            case REWARD_TYPE::CHIP:
                view_.show("Chip_");
                view_.setText("Label_Chip_", priceText(good.RewardValue_, "WORD_CHIP_2"));
                break;
            case REWARD_TYPE::CHIP_2:
                if (koreanEdition()) view_.show("Token_");
                view_.setText("Label_Token_", priceText(good.RewardValue_, "WORD_TOKEN"));
                break;
            case REWARD_TYPE::ZELKPOINT:
                if (koreanEdition()) view_.show("ZelkPoint_");
                view_.setText("Label_ZelkPoint_", ConstFunctions::GetStringWith3Dot(good.RewardValue_));
                break;
            default: break;
        }
    }
    // The request pays in chips until another toggle is chosen, so the chip toggle is the one shown on.
    CreateType_ = kChip;
    // Both values are set before the toggle is switched on: should that call OnBTN_Chip, choose
    // finds no change and plays no click.
    Old_CreateType_ = kChip;
    Toggle_Chip_->setOn(true);
    view_.setText("Const_Label_Explanation_1", tr("FAMILY_CREATE_EXPLAIN_1"));
    view_.setText("Const_Label_Explanation_2", tr("FAMILY_CREATE_EXPLAIN_2"));
    view_.setText("Const_Label_Explanation_3", tr("FAMILY_CREATE_EXPLAIN_3"));
    view_.setText("Const_Label_FamilyName_", tr("WORD_FAMILY_NAME"));
    view_.setText("Const_Label_Hello_Message_", tr("WORD_FAMILY_HELLO_MESSAGE"));
    view_.setText("Const_Label_FamilyName_Limit_", tr("MAX_TEXT_COMMENT_LENGTH", kLongestName + 1));
    view_.setText("Const_Label_Hello_Message_Limit_", tr("MAX_TEXT_COMMENT_LENGTH", kLongestGreeting + 1));
    Input_FamilyName_->placeholder().setText(tr("WORD_FAMILY_NAME"));
    Input_Hello_Message_->placeholder().setText(tr("WORD_FAMILY_HELLO_MESSAGE"));
    Input_FamilyName_->clear();
    Input_Hello_Message_->clear();
    view_.setText("Label_FamilyName_", "");
}

void Panel_Family_Create::Hide() {
    family().onFamilyCreateEvent_.disconnect(*this);
    node().setActive(false);
}

// Gives 1 to 3, or 0 when none of the step nodes is active.
int Panel_Family_Create::step() const {
    for (int i = 0; i < 3; ++i) {
        if (Create_[i]->activeSelf()) return i + 1;
    }
    return 0;
}

void Panel_Family_Create::showStep(int shown) {
    // showStep(2) switches Create_[1] on and the other two off.
    for (int i = 0; i < 3; ++i) Create_[i]->setActive(i + 1 == shown);
}

void Panel_Family_Create::Show_01() {
    showStep(1);
}

void Panel_Family_Create::Show_02() {
    showStep(2);
}

void Panel_Family_Create::Show_03() {
    // Shows the stored name, not the input's text, so the player confirms exactly what will be
    // sent. OnBTN_Ok_02 has to store it first.
    view_.setText("Label_FamilyName_", FamliyName_);
    showStep(3);
}

void Panel_Family_Create::OnBTN_Ok_01() {
    playSound(SOUND_NUMBER::CLICK);
    Show_02();
}

void Panel_Family_Create::OnBTN_Ok_02() {
    const std::string name = Input_FamilyName_->text();
    const std::string greeting = Input_Hello_Message_->text();
    // A name under two characters, or a four-byte character in either text, stops here without a
    // message. The greeting may be empty.
    if (characterCount(name) < 2) return;
    if (hasFourByteCharacter(name) || hasFourByteCharacter(greeting)) return;
    const auto& strings = StringManager::Instance();
    // The whole typed text is checked before it is cut. A match clears only the input concerned
    // and leaves the player on this step, with the other text kept.
    if (strings.IsMatched(name)) {
        tell(tr("NOT_ALLOWED_CHARACTER"));
        Input_FamilyName_->clear();
        return;
    }
    if (strings.IsMatched(greeting)) {
        tell(tr("NOT_ALLOWED_CHARACTER"));
        Input_Hello_Message_->clear();
        return;
    }
    // From here on the cut copies count. Going back and editing the inputs changes nothing until
    // this step is confirmed again.
    FamliyName_ = firstCharacters(name, kLongestName);
    Hello_Message_ = firstCharacters(greeting, kLongestGreeting);
    playSound(SOUND_NUMBER::CLICK);
    Show_03();
}

void Panel_Family_Create::OnBTN_Ok_03() {
    playSound(SOUND_NUMBER::CLICK);
    waitForReply();
    // The panel stays on the third step until OnFamilyCreateEvent brings the result.
    SendFunctions::FM_Send_Family_Create(static_cast<REWARD_TYPE>(CreateType_), FamliyName_, Hello_Message_, 0);
}

void Panel_Family_Create::OnBTN_Cancel_01() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Family_Create::OnBTN_Cancel_02() {
    playSound(SOUND_NUMBER::CLICK);
    Show_01();
}

void Panel_Family_Create::OnBTN_Cancel_03() {
    playSound(SOUND_NUMBER::CLICK);
    Show_02();
}

void Panel_Family_Create::choose(uint8_t type) {
    CreateType_ = type;
    // Choosing the same payment again is silent; the click sounds only on a change.
    if (CreateType_ == Old_CreateType_) return;
    Old_CreateType_ = CreateType_;
    playSound(SOUND_NUMBER::CLICK);
}

void Panel_Family_Create::OnBTN_Chip(bool on) {
    // A toggle being switched off is ignored, so the order in which the old one goes off and the
    // new one comes on does not matter.
    if (on) choose(kChip);
}

void Panel_Family_Create::OnBTN_Zelk(bool on) {
    if (on) choose(kZelkPoint);
}

void Panel_Family_Create::OnBTN_Token(bool on) {
    if (on) choose(kToken);
}

void Panel_Family_Create::OnFamilyCreateEvent(const SC_FM_RST_CREATE& record) {
    switch (record.Result_) {
        case FAMILY_CREATE_RESULT::SUCCEED: {
            auto& user = UserInfoManager::Instance();
            // The record carries the new balance, not the price: a value of 5000 makes the balance
            // 5000, whatever was held before.
            switch (record.Use_Reward_Type_) {
                case REWARD_TYPE::CHIP: user.Chip_ = record.Cur_Reward_Value_; break;
                case REWARD_TYPE::GEM: user.Gem_ = record.Cur_Reward_Value_; break;
                case REWARD_TYPE::ZELKPOINT: user.ZelkPoint_ = record.Cur_Reward_Value_; break;
                case REWARD_TYPE::CHIP_2: user.Chip2_ = record.Cur_Reward_Value_; break;
                default: break;
            }
            auto& mine = family().MyInfo_;
            // The founder is entered as member 1 with the leader's status. This and the balance
            // are written before the lobby is refreshed and the family window opens, so both can
            // draw the new state.
            mine.MemberIndex_ = 1;
            mine.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::ZELK);
            mine.Info_ = record.Info_;
            SendFunctions::FM_Send_Family_MemberList();
            // The lobby may be absent, and its user info as well; the rest of the success path
            // runs without them.
            if (const auto lobby = LobbyEventReceiver::GetInst()) {
                if (lobby->UserInfo_) lobby->UserInfo_->RefreshInfo();
                lobby->PokerGroupTable_Refresh();
            }
            Hide();
            sharedWindow<Panel_Family_NEW>().Show();
            break;
        }
        // A lack of goods or a name already taken leaves the panel open for another try, while a
        // player who already has a family is told so and the panel closes. Other results change
        // nothing here.
        case FAMILY_CREATE_RESULT::NOT_ENOUGH_GOODS: tell(tr("FAMILY_CREATE_RESULT_NOT_ENOUGH_GOODS")); break;
        case FAMILY_CREATE_RESULT::SAME_NAME: tell(tr("FAMILY_CREATE_RESULT_SAME_NAME")); break;
        case FAMILY_CREATE_RESULT::ALREADY_HAVE:
            tell(tr("FAMILY_CREATE_RESULT_ALREADY_HAVE"));
            Hide();
            break;
        default: break;
    }
}

}  // namespace zelk
