/*
 * Helps the random-box cells show prices, balances and winners, and drives a purchase of several
 * openings in RandomBoxRunCell. beginRun blocks touches and sends the cell into its first wait,
 * replied lowers the wait circle after an answer, requestSent raises it again for the next
 * opening, and endRun gives the touches back. The flag running_ tells whether touches are held and
 * awaiting_ whether a request is open, so an error, a wait given up or a closed shop undoes just
 * what is still in force. Balances live in UserInfoManager and are reached through heldOf.
 */
#include "minigames/random_box_cell.h"

#include "engine/anim/animator.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "minigames/minigame_money.h"
#include "shop/panel_shop_korean.h"
#include "shop/view/shop_look.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text/markup.h"
#include "ui/text_list.h"

namespace zelk {
namespace random_box_look {
namespace {

// Gives a pointer into UserInfoManager itself, so balanceOf and setBalance share one list of
// currencies and cannot disagree. It is null for a type without a case here, such as KEY, and both
// callers test for that.
int64_t* heldOf(uint8_t type) {
    UserInfoManager& user = UserInfoManager::Instance();
    switch (static_cast<REWARD_TYPE>(type)) {
        case REWARD_TYPE::CHIP: return &user.Chip_;
        case REWARD_TYPE::GEM: return &user.Gem_;
        case REWARD_TYPE::ZELKPOINT: return &user.ZelkPoint_;
        case REWARD_TYPE::CHIP_2: return &user.Chip2_;
        default: return nullptr;
    }
}

struct PriceIcon {
    REWARD_TYPE type;
    const char* sprite;
};
// Holds more currencies than heldOf: a price in coupons, vault periods or keys gets an icon, yet
// balanceOf reads 0 for it. A KEY price becomes the sprite rewards/Icon_key.
constexpr std::array kPriceIcons{
    PriceIcon{REWARD_TYPE::CHIP, "Icon_Money"},      PriceIcon{REWARD_TYPE::GEM, "Icon_Dia"},
    PriceIcon{REWARD_TYPE::COUPON_1, "icon_coupon"}, PriceIcon{REWARD_TYPE::VAULT_PERIOD, "Icon_StrongBox"},
    PriceIcon{REWARD_TYPE::ZELKPOINT, "zelk_point"}, PriceIcon{REWARD_TYPE::CHIP_2, "Icon_Token"},
    PriceIcon{REWARD_TYPE::KEY, "Icon_key"},
};

}  // namespace

int64_t balanceOf(uint8_t type) {
    const int64_t* held = heldOf(type);
    return held ? *held : 0;
}

void setBalance(uint8_t type, int64_t value) {
    if (int64_t* held = heldOf(type)) *held = value;
}

std::string currencyWord(uint8_t type) {
    switch (static_cast<REWARD_TYPE>(type)) {
        case REWARD_TYPE::CHIP: return tr("WORD_CHIP_2");
        case REWARD_TYPE::GEM: return tr("WORD_GEM");
        case REWARD_TYPE::CHIP_2: return tr("WORD_TOKEN");
        default: return tr("WORD_ZELKPOINT");
    }
}

std::string needHaveMessage(const std::string& word, int64_t price, int64_t balance) {
    return ui::format("{0} \n({1} : {2} / {3} : {4} )", formatWithParticles(tr("NOT_ENOUGH_SOMETHING"), word),
                      tr("WORD_NEED"), ConstFunctions::GetStringWith3Dot(price), tr("WORD_HAVE"),
                      ConstFunctions::GetStringWith3Dot(balance));
}

std::string amountText(int64_t value) {
    return shop_look::koreanLanguage() ? ConstFunctions::GetChips_Shop_KR(value)
                                       : ConstFunctions::GetChipsShortStringForMark(value);
}

void setPriceIcon(ui::Sprite& icon, uint8_t type) {
    const auto found = std::ranges::find(kPriceIcons, static_cast<REWARD_TYPE>(type), &PriceIcon::type);
    icon.setSprite(found == kPriceIcons.end() ? std::string() : std::string("rewards/") + found->sprite);
}

void paintPrice(ui::Label& label, Color top, Color bottom) {
    label.editEffects().gradientTop = top;
    label.editEffects().gradientBottom = bottom;
}

void showWinners(ui::TextList& list, const std::array<RANDOM_BOX_HIGH_SCORE_SHOW, 3>& scores, int boxIndex) {
    list.clear();
    for (const RANDOM_BOX_HIGH_SCORE_SHOW& show : scores) {
        // A block belongs to the box that its BoxIndex_ names, whatever its position in the array.
        if (show.BoxIndex_ != boxIndex) continue;
        for (const RANDOM_BOX_HIGH_SCORE& entry : show.Data_) {
            if (entry.empty()) continue;
            // A name is the player's own words: never markup.
            list.add(ui::format("[00ff18]{0:D3}[adadad]-{1}", entry.WinCount_, ui::escapeMarkup(entry.UserName_)));
        }
    }
}

std::string maxPrizeLine(const std::string& amount, uint8_t type) {
    // Korean writes a number against its unit; English keeps them apart.
    const char* gap = shop_look::koreanLanguage() ? "" : " ";
    return ui::format("[ffffff]{0} [ffe400]{1}{2}{3} [ffffff]{4}", tr("WORD_MAX"), amount, gap,
                      ConstFunctions::GetRewardTypeString(static_cast<REWARD_TYPE>(type)), tr("WORD_WINNING"));
}

void refreshUserInfo() {
    minigames::redrawMoney();
    // The shop's own figure of ZelkPoint, which a prize may change.
    if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->ZelkPoint_Refresh();
}

}  // namespace random_box_look

void RandomBoxRunCell::bind(ui::Layout view) {
    // The finds below go through view_, because view is moved from here.
    view_ = std::move(view);
    Animator_ = view_.find<engine::Animator>("Animator_");
    Sprite_NeedType_ = view_.find<ui::Sprite>("Sprite_NeedType_");
    Label_Cost_ = view_.find<ui::Label>("Label_Cost_");
    Label_Bet_ = view_.find<ui::Label>("Label_Bet_");
    Const_Label_Use_ = view_.find<ui::Label>("Const_Label_Use_");
    UITextList_ = view_.find<ui::TextList>("UITextList_");
    view_.onClick("BTN_Up", this, &RandomBoxRunCell::OnBTN_Up);
    view_.onClick("BTN_Down", this, &RandomBoxRunCell::OnBTN_Down);
    view_.onClick("BTN_Buy", this, &RandomBoxRunCell::OnBTN_Buy);
    // Runs last, so that a derived cell's bindCell can use the widgets found above.
    bindCell();
}

int64_t RandomBoxRunCell::GetGoodValue() const {
    return random_box_look::balanceOf(needType());
}

void RandomBoxRunCell::Bet() {
    Label_Bet_->setText(ConstFunctions::GetStringWith3Dot(Bet_));
}

// Whole division tells how many openings the balance pays for, and the floor of 1 keeps a price of
// 0 from dividing by zero. With a balance of 2500 and a price of 1000 the result is 2: Bet_ goes
// from 1 to 2, but 2 < 3 stops the next press. At 10 the count stays put.
void RandomBoxRunCell::OnBTN_Up() {
    // A count that the balance cannot pay for is not offered.
    if (GetGoodValue() / std::max<int64_t>(1, needValue()) < Bet_ + 1) return;
    playSound(SOUND_NUMBER::CLICK);
    Bet_ = std::min(Bet_ + 1, 10);
    Bet();
}

void RandomBoxRunCell::OnBTN_Down() {
    // A count of 0 or less is brought back to 1 without a click; otherwise max keeps the count
    // from falling below 1.
    if (Bet_ <= 0) {
        Bet_ = 1;
    } else {
        playSound(SOUND_NUMBER::CLICK);
        Bet_ = std::max(Bet_ - 1, 1);
    }
    Bet();
}

void RandomBoxRunCell::OnBTN_Buy() {
    if (!IsFinishInit_ || isUse() == 0) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("CANT_BUY"));
        return;
    }
    playSound(SOUND_NUMBER::CLICK);
    // Buying starts from the OK of this window, which is given the total: 3 openings at 1000 ask
    // 3000. saturatingMul holds a product too large for int64_t at the limit instead of letting it
    // overflow.
    sharedWindow<Panel_Shop_Korean>().Panel_RabdomBoxBuy_Show(
        whileAlive(*this, [this] { Buy(); }), tr("WORD_RANDOM_BOX"),
        ConstFunctions::GetRewardTypeString(static_cast<REWARD_TYPE>(needType())), saturatingMul(needValue(), Bet_));
}

// Shows the price of one opening, so a change of Bet_ needs no redraw here.
void RandomBoxRunCell::drawPrice() {
    Label_Cost_->setText(ConstFunctions::GetStringWith3Dot(needValue()));
    random_box_look::paintPrice(*Label_Cost_, UserInfo::COLOR_ZELKPOINT, UserInfo::COLOR_ZELKPOINT_B);
    random_box_look::setPriceIcon(*Sprite_NeedType_, needType());
}

void RandomBoxRunCell::restartShowList() {
    // Drops a fill that is still waiting for its frame, so several calls in one frame fill the
    // list once.
    showList_.stop();
    showList_ = startRoutine(EM_ShowList());
}

Routine RandomBoxRunCell::EM_ShowList() {
    co_await nextFrame();
    // The cell may have been hidden during the frame waited.
    if (node().activeInHierarchy()) ShowList();
}

// The touch blocker goes up here and not in requestSent, which runs again for each further
// opening; so one release matches one run.
void RandomBoxRunCell::beginRun() {
    running_ = true;
    PopupManager::GetInst()->OnOffUnVisibleCollider(true);
    requestSent();
}

void RandomBoxRunCell::requestSent() {
    // Circle and flag are both set before the watcher starts, since EM_AwaitReply takes a missing
    // circle as a failed wait and a cleared flag as an answer.
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    awaiting_ = true;
    startRoutine(EM_AwaitReply());
}

// Leaves running_ and the touch blocker alone, since further openings may follow. Clearing
// awaiting_ tells the watcher that the circle went down because of an answer.
void RandomBoxRunCell::replied() {
    awaiting_ = false;
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
}

void RandomBoxRunCell::endRun() {
    // onDisable may have released the blocker already, so it is released here just when a run
    // still held it.
    const bool held = running_;
    running_ = false;
    awaiting_ = false;
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    if (held) PopupManager::GetInst()->OnOffUnVisibleCollider(false);
}

Routine RandomBoxRunCell::EM_AwaitReply() {
    co_await until([this] { return !awaiting_ || !PopupManager::GetInst()->IsShowWaitCircle(); });
    // An answer came, or the run was ended elsewhere: nothing is left to undo.
    if (!awaiting_) co_return;
    PlayBet_ = 0;
    endRun();
}

void RandomBoxRunCell::onDisable() {
    // The shop closed in the middle of a run: the touches are the player's again. A result on its way is still
    // booked when it comes.
    if (!running_) return;
    // awaiting_ stays as it is, for a reply may still come. With running_ false, a later endRun
    // does not release the blocker a second time.
    PlayBet_ = 0;
    running_ = false;
    PopupManager::GetInst()->OnOffUnVisibleCollider(false);
}

}  // namespace zelk
