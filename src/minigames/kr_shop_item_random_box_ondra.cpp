/*
 * Fills the cell of a box that can be paid for in up to three ways and carries one purchase
 * through. A buy button notes its option in PayIndex_ and opens the shop's confirmation, which
 * calls Buy; Buy checks the balance and sends the request. The reply comes through the manager's
 * event to OnOndraRandomBox_Use, then RandomBox_OutAni, and OndraRandomBox_Use books the result.
 * Offer and result are both read from the shared OndraRandomBoxManager, while the prize line and
 * the winners come from RandomBoxManager. bind must come before SetData, which connects the events
 * and fills the cell.
 */
#include "minigames/kr_shop_item_random_box_ondra.h"

#include <charconv>

#include "engine/anim/animator.h"
#include "events/coupon_manager_etc.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "minigames/key_manager.h"
#include "minigames/ondra_random_box_manager.h"
#include "minigames/random_box_cell.h"
#include "minigames/random_box_manager.h"
#include "profile/panel_user_info_manager.h"
#include "shop/panel_shop_korean.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text_list.h"

namespace zelk {
namespace {

// Together these put 3.2 seconds between the reply and its booking.
constexpr double kOndraMachineSeconds = 2.0;
constexpr double kOndraOutSeconds = 1.2;
// How long the profile may take to come before the card book gives up.
constexpr double kProfileSeconds = 5.0;

OndraRandomBoxManager& ondraBoxes() {
    return OndraRandomBoxManager::Instance();
}

// How the price of one kind of payment is drawn: the sprite is a name under "rewards/", and the
// two colours go to the price label.
struct OptionLook {
    REWARD_TYPE type;
    const char* sprite;
    Color top;
    Color bottom;
};
// RefreshData searches this table by type. A kind without a row gets no sprite and an empty price,
// so a new way to pay needs a row here.
const std::array kOptionLooks{
    OptionLook{REWARD_TYPE::CHIP, "Icon_Money", UserInfo::COLOR_ZELKPOINT, UserInfo::COLOR_ZELKPOINT_B},
    OptionLook{REWARD_TYPE::GEM, "Icon_Dia", UserInfo::COLOR_GEM, UserInfo::COLOR_GEM_B},
    OptionLook{REWARD_TYPE::COUPON_1, "icon_coupon", UserInfo::COLOR_ZELKPOINT, UserInfo::COLOR_ZELKPOINT_B},
    OptionLook{REWARD_TYPE::VAULT_PERIOD, "Icon_StrongBox", UserInfo::COLOR_ZELKPOINT, UserInfo::COLOR_ZELKPOINT_B},
    OptionLook{REWARD_TYPE::ZELKPOINT, "zelk_point", UserInfo::COLOR_ZELKPOINT, UserInfo::COLOR_ZELKPOINT_B},
    OptionLook{REWARD_TYPE::CHIP_2, "Icon_Token", UserInfo::COLOR_ZELKPOINT, UserInfo::COLOR_ZELKPOINT_B},
    OptionLook{REWARD_TYPE::KEY, "Icon_key", UserInfo::COLOR_KEY, UserInfo::COLOR_KEY_B},
};

// Brings a 64-bit amount into the range of a count: -3 becomes 0, and 3000000000 becomes
// 2147483647. Coupon counts go through it as well.
int32_t keyCountOf(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// The paying currency's balance and word; keys are counted by the key gauge.
int64_t heldOf(uint8_t type) {
    if (type == toInt(REWARD_TYPE::KEY)) return KeyManager::Instance().keyCount();
    return random_box_look::balanceOf(type);
}

// Splits off keys just as heldOf does, so that the message in Buy names the same currency whose
// balance it shows.
std::string wordOf(uint8_t type) {
    if (type == toInt(REWARD_TYPE::KEY)) return tr("WORD_RANDOM_BOX_KEY");
    return random_box_look::currencyWord(type);
}

}  // namespace

// Holder, sprite, price and button of an option share one number, which is also the index into the
// offer's arrays.
void KR_ShopItem_RandomBox_Ondra::bind(ui::Layout view) {
    view_ = std::move(view);
    Animator_ = view_.find<engine::Animator>("Animator_");
    Out_Animator_ = view_.find<engine::Animator>("Out_Animator_");
    for (int i = 0; i < kOptions; ++i) {
        holders_[i] = view_.find(ui::format("NeedType_{0}", i));
        Sprite_NeedType_[i] = view_.find<ui::Sprite>(ui::format("Sprite_NeedType_{0}", i));
        Label_Cost_[i] = view_.find<ui::Label>(ui::format("Label_Cost_{0}", i));
        buttons_[i] = view_.find(ui::format("BTN_Buy_{0}", i));
        // The handler is tied to the button by its name, and OnBTN_Buy reads the option back from
        // that same name, so the names must keep their number at the end.
        view_.onClick(buttons_[i]->name(), this, [this, i] { OnBTN_Buy(*buttons_[i]); });
    }
    Reward_Info_ = view_.find("Reward_Info_");
    Label_Reward_Max_ = view_.find<ui::Label>("Label_Reward_Max_");
    Const_Label_Reward_Info_Title_ = view_.find<ui::Label>("Const_Label_Reward_Info_Title_");
    Const_Label_GoTo_OndraCollection_ = view_.find<ui::Label>("Const_Label_GoTo_OndraCollection_");
    UITextList_ = view_.find<ui::TextList>("UITextList_");
    Parent_Help_ = view_.find("Parent_Help_");
    view_.onClick("BTN_RewardInfo", this, &KR_ShopItem_RandomBox_Ondra::OnBTN_RewardInfo);
    view_.onClick("BTN_GoTo_OndraCollection", this, &KR_ShopItem_RandomBox_Ondra::OnBTN_GoTo_OndraCollection);
    view_.onClick("BTN_Help_OndraRandomBox", this, &KR_ShopItem_RandomBox_Ondra::OnBTN_Help_OndraRandomBox);
}

// The index is clamped because RefreshData uses it to read the normal boxes' table without a check
// of its own.
void KR_ShopItem_RandomBox_Ondra::SetData(int index) {
    ItemIndex_ = std::clamp(index, 0, DEFINE_VAL::RANDOM_BOX_INFO_COUNT - 1);
    ondraBoxes().onCallBack_Info_.connect(this, &KR_ShopItem_RandomBox_Ondra::OnOndraRandomBox_Info);
    ondraBoxes().onCallBack_Use_.connect(this, &KR_ShopItem_RandomBox_Ondra::OnOndraRandomBox_Use);
    RefreshData();
}

void KR_ShopItem_RandomBox_Ondra::onDestroy() {
    ondraBoxes().onCallBack_Info_.disconnect(*this);
    ondraBoxes().onCallBack_Use_.disconnect(*this);
}

// Sets the whole cell back to rest: both overlay views closed, the machine stopped and the capsule
// hidden. An info reply does not come through here, only through OnOndraRandomBox_Info.
void KR_ShopItem_RandomBox_Ondra::RefreshData() {
    Parent_Help_->setActive(false);
    Reward_Info_->setActive(false);
    Animator_->play("Animation_capsule_machine_stop", 1);
    Out_Animator_->node().setActive(false);

    // Only the kind of the top prize is taken from the normal box; a fixed text stands where the
    // amount would be.
    const RANDOM_BOX_REWARD_DATA_SHOW& normal = RandomBoxManager::Instance().Random_Box_Info_()[ItemIndex_];
    Label_Reward_Max_->setText(random_box_look::maxPrizeLine(tr("ONDRA_RANDOM_BOX_TOP"), normal.RewardType_[0]));
    Const_Label_Reward_Info_Title_->setText(tr("WORD_REWARD"));
    Const_Label_GoTo_OndraCollection_->setText(tr("WORD_ONDRA_CARD_COLLECTION"));

    // The places are read once, before anything is moved. The loop below shifts holders and
    // buttons, so reading them again at a later fill would take shifted places for those of the
    // layout.
    if (!placesNoted_) {
        for (int i = 0; i < kOptions; ++i) {
            places_[i] = holders_[i]->position();
            buttonPlaces_[i] = buttons_[i]->position();
        }
        placesNoted_ = true;
    }
    const SC_RST_ONDRA_RANDOM_BOX_INFO& info = ondraBoxes().SC_RST_ONDRA_RANDOM_BOX_INFO_;
    int shown = 0;
    // Two counters run here: i goes over the offer, and shown over the places already taken. With
    // the types none, gem and key, the gem option moves to place 0 and the key option to place 1,
    // while each keeps its own button and number.
    for (int i = 0; i < kOptions; ++i) {
        const uint8_t type = info.NeedRewardType_[i];
        const auto look = std::ranges::find(kOptionLooks, static_cast<REWARD_TYPE>(type), &OptionLook::type);
        // Type 0 ends up here too, as it has no row in the table. Clearing both parts keeps
        // nothing from an earlier fill.
        if (look == kOptionLooks.end()) {
            Sprite_NeedType_[i]->setSprite("");
            Label_Cost_[i]->setText("");
        } else {
            Sprite_NeedType_[i]->setSprite(std::string("rewards/") + look->sprite);
            Label_Cost_[i]->setText(ConstFunctions::GetStringWith3Dot(info.NeedRewardValue_[i]));
            random_box_look::paintPrice(*Label_Cost_[i], look->top, look->bottom);
        }
        // Offered options move up into the first places, in their order; the button goes with its holder.
        if (type == 0) {
            // An option without a type leaves shown as it is, so the next one offered takes its
            // place.
            holders_[i]->setActive(false);
            buttons_[i]->setActive(false);
            continue;
        }
        holders_[i]->setActive(true);
        holders_[i]->setPosition(places_[shown]);
        buttons_[i]->setActive(true);
        buttons_[i]->setPosition(buttonPlaces_[shown]);
        ++shown;
    }
    restartShowList();
    IsFinishInit_ = true;
}

void KR_ShopItem_RandomBox_Ondra::ShowList() {
    random_box_look::showWinners(*UITextList_, RandomBoxManager::Instance().Random_Box_High_Score_Info_(), ItemIndex_);
}

// Stops a drawing that still waits, so several calls within one frame lead to one drawing of the
// list.
void KR_ShopItem_RandomBox_Ondra::restartShowList() {
    showList_.stop();
    showList_ = startRoutine(EM_ShowList());
}

// The list is drawn a frame later, and the cell may have been hidden by then, so this is checked
// after the wait.
Routine KR_ShopItem_RandomBox_Ondra::EM_ShowList() {
    co_await nextFrame();
    if (node().activeInHierarchy()) ShowList();
}

// Leaves the machine and the offer alone. With the winners' view closed there is nothing to draw,
// as opening it restarts the list.
void KR_ShopItem_RandomBox_Ondra::OnOndraRandomBox_Info() {
    if (node().activeInHierarchy() && Reward_Info_->activeInHierarchy()) restartShowList();
}

// Opening this view closes the help, and OnBTN_Help_OndraRandomBox does the reverse, so the two
// never cover each other.
void KR_ShopItem_RandomBox_Ondra::OnBTN_RewardInfo() {
    playSound(SOUND_NUMBER::CLICK);
    if (Reward_Info_->activeSelf()) {
        Reward_Info_->setActive(false);
        return;
    }
    Parent_Help_->setActive(false);
    Reward_Info_->setActive(true);
    restartShowList();
}

// Takes the option from the number after the last underscore: for "BTN_Buy_2" the cut is at 7 and
// the option is 2. If there is no underscore or no number, option stays 0, and the clamp turns a 7
// into 2.
void KR_ShopItem_RandomBox_Ondra::OnBTN_Buy(const Node& button) {
    const std::string& name = button.name();
    const size_t cut = name.rfind('_');
    int option = 0;
    if (cut != std::string::npos) std::from_chars(name.data() + cut + 1, name.data() + name.size(), option);
    PayIndex_ = std::clamp(option, 0, kOptions - 1);
    const SC_RST_ONDRA_RANDOM_BOX_INFO& info = ondraBoxes().SC_RST_ONDRA_RANDOM_BOX_INFO_;
    // Refuses a press before the first fill has finished, or while the offer is closed.
    if (!IsFinishInit_ || info.IsUse_ == 0) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("CANT_BUY"));
        return;
    }
    playSound(SOUND_NUMBER::CLICK);
    // Nothing is sent yet. The window gets Buy as its callback, and PayIndex_ carries the chosen
    // option over to it.
    sharedWindow<Panel_Shop_Korean>().Panel_RabdomBoxBuy_Show(
        whileAlive(*this, [this] { Buy(); }), tr("WORD_RANDOM_BOX"),
        ConstFunctions::GetRewardTypeString(static_cast<REWARD_TYPE>(info.NeedRewardType_[PayIndex_])),
        info.NeedRewardValue_[PayIndex_]);
}

// Reads the offer again instead of keeping the amounts from the button press, so the price that
// counts is the one held when the player confirms.
void KR_ShopItem_RandomBox_Ondra::Buy() {
    const SC_RST_ONDRA_RANDOM_BOX_INFO& info = ondraBoxes().SC_RST_ONDRA_RANDOM_BOX_INFO_;
    if (info.IsUse_ != 1) return;
    const uint8_t type = info.NeedRewardType_[PayIndex_];
    const int64_t price = info.NeedRewardValue_[PayIndex_];
    const int64_t balance = heldOf(type);
    // A balance equal to the price is enough: three keys pay a price of 3, while two bring up the
    // message with both numbers.
    if (balance < price) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL,
                                              random_box_look::needHaveMessage(wordOf(type), price, balance));
        return;
    }
    // The wait circle stays on during the request and both animations; OndraRandomBox_Use takes it
    // off, on failure too.
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    // The request names the kind of payment, not the number of the option.
    SendFunctions::ETC2_Send_Req_RandomBox_Use(type);
}

// Starts the machine without looking at the result, so a failed purchase plays it as well and its
// error shows only at the end.
void KR_ShopItem_RandomBox_Ondra::OnOndraRandomBox_Use() {
    Animator_->play("Animation_capsule_machine_NEW", 0);
    playSound(SOUND_NUMBER::CAPSULEMACHINE);
    after(kOndraMachineSeconds, [this] { RandomBox_OutAni(); });
}

// RefreshData leaves the capsule's node inactive, so it is switched on before its animation is
// played.
void KR_ShopItem_RandomBox_Ondra::RandomBox_OutAni() {
    Out_Animator_->node().setActive(true);
    Out_Animator_->play("Animation_capsule_machine500_Out", 0);
    after(kOndraOutSeconds, [this] { OndraRandomBox_Use(); });
}

// Books the result held by the manager: first the prize, then the price, then the player's bar.
void KR_ShopItem_RandomBox_Ondra::OndraRandomBox_Use() {
    const SC_RST_ONDRA_RANDOM_BOX_USE& result = ondraBoxes().SC_RST_ONDRA_RANDOM_BOX_USE_;
    Out_Animator_->node().setActive(false);
    const auto popups = PopupManager::GetInst();
    popups->OnOffWaitCircle(false, 60);
    // Zero means success here. Any other value is added to the error text, and the function leaves
    // before a balance is changed or new info is requested.
    if (result.Result_ != 0) {
        popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("ERROR_OCCURRED") + " " + std::to_string(result.Result_));
        return;
    }
    const auto prize = static_cast<REWARD_TYPE>(result.RewardType_);
    KeyManager& keys = KeyManager::Instance();
    // A prize sent to the mailbox is only announced; its balance is not touched here.
    if (result.RewardToWhere_ == 1) {
        const std::string title = tr("REWARD_SENT_TO_MAILBOX");
        // Cards are shown by SubInfo_ with a fixed 1, where other kinds pass RewardValue_.
        if (prize == REWARD_TYPE::CARD_COLLECTION || prize == REWARD_TYPE::CARD) {
            popups->ShowReward(title, prize, int{result.SubInfo_}, 1, {}, 2, 300);
        } else {
            popups->ShowReward(title, prize, result.RewardValue_, {}, 2, 300);
        }
    } else if (prize == REWARD_TYPE::COUPON_1) {
        CouponManager_ETC::Instance().CouponCount(keyCountOf(result.ResultValue_));
    } else if (prize == REWARD_TYPE::KEY) {
        // Keys are counted by KeyManager, so both a won key and a paid key are written there
        // instead of through setBalance.
        keys.SC_RST_KEY_INFO_.KeyCount_ = keyCountOf(result.ResultValue_);
    } else {
        random_box_look::setBalance(result.RewardType_, result.ResultValue_);
    }
    // The price stands outside the chain above, because it is booked wherever the prize went.
    if (result.UseType_ == toInt(REWARD_TYPE::KEY)) {
        keys.SC_RST_KEY_INFO_.KeyCount_ = keyCountOf(result.UseResultValue_);
    } else {
        random_box_look::setBalance(result.UseType_, result.UseResultValue_);
        // After a payment in this currency the shop window is also told to draw its own display
        // again.
        if (result.UseType_ == toInt(REWARD_TYPE::ZELKPOINT)) sharedWindow<Panel_Shop_Korean>().ZelkPoint_Refresh();
    }
    random_box_look::refreshUserInfo();
    // Asks for the offer again after each successful purchase.
    SendFunctions::ETC2_Send_Req_Ondra_RandomBox_Info();
}

void KR_ShopItem_RandomBox_Ondra::OnBTN_GoTo_OndraCollection() {
    playSound(SOUND_NUMBER::CLICK);
    startRoutine(EM_GoTo_OndraCollection());
}

// Opens the player's profile, turns to the card book and then closes the shop. Without a lobby or
// its user bar, nothing happens.
Routine KR_ShopItem_RandomBox_Ondra::EM_GoTo_OndraCollection() {
    const auto lobby = LobbyEventReceiver::GetInst();
    if (!lobby || !lobby->UserInfo_) co_return;
    lobby->UserInfo_->OnClick_UserInfo_Detail();
    co_await seconds(0.1);
    // The profile comes by a web request: the book opens once it is there.
    double waited = 0;
    // Looks every tenth of a second, so it gives up after about 50 turns.
    while (!isWindowOpen<Panel_UserInfoManager>() && waited < kProfileSeconds) {
        co_await seconds(0.1);
        waited += 0.1;
    }
    const auto profile = ifOpen<Panel_UserInfoManager>();
    // If the profile did not come, the shop stays open and the player is still where the button
    // was pressed.
    if (!profile) co_return;
    // A profile opens with its book closed: the button's turn shows the player's own.
    profile->OnBTN_Panel_Collection_OnOff();
    // The shop is hidden last, one frame after the book was asked to open.
    co_await nextFrame();
    sharedWindow<Panel_Shop_Korean>().Hide();
}

void KR_ShopItem_RandomBox_Ondra::OnBTN_Help_OndraRandomBox() {
    playSound(SOUND_NUMBER::CLICK);
    if (Parent_Help_->activeInHierarchy()) {
        Parent_Help_->setActive(false);
    } else {
        Reward_Info_->setActive(false);
        Parent_Help_->setActive(true);
    }
}

}  // namespace zelk
