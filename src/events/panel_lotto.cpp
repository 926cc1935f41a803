/*
 * Lets the player put together one lottery line, by tapping pads or by a random pick, and sends
 * it. Each colour has its pads, its list of chosen numbers and a pool for the random pick; Half
 * holds what differs, so that both colours run through the same choose, autoPick and setResults.
 * The chosen lists are what gets sent, and whoever changes one sorts it and redraws its results.
 * Show fills the pools that autoPick draws from, and Hide empties them again.
 */
#include "events/panel_lotto.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "events/coupon_manager_etc.h"
#include "events/protocol/big_lotto_records.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using Colour = LottoPad::eLOTTO_COLOR;

// What differs between the red and the blue half of the pad.
struct Half {
    int pool;         // numbers 1 to this
    int chosen;       // numbers to choose
    int firstResult;  // the first result position
};

constexpr Half kRed{DEFINE_VAL::BIG_LOTTO_RED_MAX, DEFINE_VAL::BIG_LOTTO_RED_COUNT, 0};
// Blue starts where red ends. With five red and two blue numbers, red has positions 0 to 4 and
// blue 5 and 6, both in the result row and in the record sent.
constexpr Half kBlue{DEFINE_VAL::BIG_LOTTO_BLUE_MAX, DEFINE_VAL::BIG_LOTTO_BLUE_COUNT, DEFINE_VAL::BIG_LOTTO_RED_COUNT};

const Half& half(Colour colour) {
    return colour == Colour::RED ? kRed : kBlue;
}

constexpr Color rgb(int r, int g, int b) {
    return ConstFunctions::GetColorFromRGB(r, g, b);
}

constexpr Color kPadIdle = rgb(255, 255, 255);
constexpr Color kNumberIdle = rgb(45, 0, 0);
constexpr Color kNumberChosen = rgb(255, 255, 255);
constexpr Color kRedChosen = rgb(255, 0, 0);
constexpr Color kBlueChosen = rgb(0, 139, 255);

// Pads with a leading zero: 7 becomes "07", 35 stays "35".
std::string twoDigits(int number) {
    return ui::format("{0:D2}", number);
}

}  // namespace

void LottoPad::awake() {
    const ui::Layout view(node());
    Sprite_BG_ = view.find<ui::Sprite>("Sprite_BG_");
    Label_Number_ = view.find<ui::Label>("Label_Number_");
}

// Restores the unchosen look and writes the number, but leaves onCallBack and the window's chosen
// lists alone.
void LottoPad::Clear() {
    Sprite_BG_->setColor(kPadIdle);
    Label_Number_->setColor(kNumberIdle);
    Label_Number_->setText(twoDigits(Number_));
}

void LottoPad::OnClick() {
    // Runs on a copy, so the function stays whole even if onCallBack is replaced during the call;
    // a pad without a callback ignores the click.
    if (const auto callback = onCallBack) callback(node());
}

void LottoPad::SetColor(bool bSelect) {
    Sprite_BG_->setColor(!bSelect ? kPadIdle : eType_ == eLOTTO_COLOR::RED ? kRedChosen : kBlueChosen);
    Label_Number_->setColor(bSelect ? kNumberChosen : kNumberIdle);
}

void BigLottoListItem::awake() {
    Label_Number_ = ui::Layout(node()).findAll<ui::Label>("Label_Number_");
}

void BigLottoListItem::Set(const std::vector<uint8_t>& numbers) {
    for (const auto& tween : node().allInChildren<engine::Tween>()) tween->restart();
    // The smaller of the two counts limits the loop, so neither the numbers nor the labels are
    // read past their end.
    const size_t shown = std::min(numbers.size(), Label_Number_.size());
    for (size_t i = 0; i < shown; ++i) Label_Number_[i]->setText(twoDigits(numbers[i]));
}

void Panel_Lotto::bind(const ui::Layout& view) {
    Result_Number_ = view.findAll("Result_Number_");
    Label_Result_ = view.findAll<ui::Label>("Label_Result_");
    Label_Auto_ = view.findAll<ui::Label>("Label_Auto_");
    Label_Title_ = view.find<ui::Label>("Label_Title_");
    Label_Apply_ = view.find<ui::Label>("Label_Apply_");
    Label_Cancel_ = view.find<ui::Label>("Label_Cancel_");
    Label_Gem_ = view.find<ui::Label>("Label_Gem_");
    Label_Coupon_ = view.find<ui::Label>("Label_Coupon_");
    // The pads carry their numbers in the layout's order, from 1.
    for (const Colour colour : {Colour::RED, Colour::BLUE}) {
        const bool red = colour == Colour::RED;
        int number = 0;
        const std::string prefix = red ? "LottoPad_Red_" : "LottoPad_Blue_";
        for (const Ref<Node>& pad : view.findAll(prefix)) {
            LottoPad& lottoPad = pad->add<LottoPad>();
            // A click reaches the pad first, which passes its own node on to the callback that
            // clearPads has set.
            view.onClick(pad->name(), &lottoPad, &LottoPad::OnClick);
            lottoPad.eType_ = colour;
            lottoPad.Number_ = static_cast<uint8_t>(++number);
            padsOf(colour).emplace_back(lottoPad);
        }
    }
    view.onClick("BTN_Cancel", this, &Panel_Lotto::OnBTN_Close);
    view.onClick("BTN_Apply", this, &Panel_Lotto::OnBTN_Apply);
    view.onClick("BTN_RedAuto", this, &Panel_Lotto::OnBTN_RedAuto);
    view.onClick("BTN_BlueAuto", this, &Panel_Lotto::OnBTN_BlueAuto);
}

std::vector<Ref<LottoPad>>& Panel_Lotto::padsOf(Colour colour) {
    return colour == Colour::RED ? LottoPad_Red_ : LottoPad_Blue_;
}

void Panel_Lotto::Show() {
    Red_Number_List_.clear();
    Blue_Number_List_.clear();
    Red_Rand_.clear();
    Blue_Rand_.clear();
    // The pools start in order on each showing, holding every number from 1 to the colour's
    // highest exactly once; autoPick relies on that for picks without repeats.
    for (int i = 1; i <= kRed.pool; ++i) Red_Rand_.push_back(static_cast<uint8_t>(i));
    for (int i = 1; i <= kBlue.pool; ++i) Blue_Rand_.push_back(static_cast<uint8_t>(i));
    open();
    // The result slots and pads are found in bind, so they are reset after open(), while the plain
    // number lists are prepared before it.
    for (const Ref<Node>& result : Result_Number_) result->setActive(false);
    clearPads(Colour::RED);
    clearPads(Colour::BLUE);
}

void Panel_Lotto::refresh() {
    for (const Ref<ui::Label>& label : Label_Auto_) label->setText(tr(STRING_NUMBER::WORD_AUTO_SELECT));
    Label_Title_->setText("BIG LOTTO");
    Label_Apply_->setText(tr(STRING_NUMBER::WORD_CONFIRM));
    Label_Cancel_->setText(tr(STRING_NUMBER::WORD_CANCEL));
    Refresh_Count();
}

void Panel_Lotto::Refresh_Count() {
    Label_Gem_->setText(ConstFunctions::GetStringWith3Dot(UserInfoManager::Instance().Gem_));
    Label_Coupon_->setText(ConstFunctions::GetStringWith3Dot(CouponManager_ETC::Instance().CouponCount()));
}

void Panel_Lotto::Hide() {
    Red_Number_List_.clear();
    Blue_Number_List_.clear();
    Red_Rand_.clear();
    Blue_Rand_.clear();
    Window::Hide();
}

void Panel_Lotto::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// Besides the look, this ties each pad to the handler of its colour. The chosen list is not
// emptied here; Show and autoPick do that themselves, otherwise numbers would stay chosen on pads
// that look free.
void Panel_Lotto::clearPads(Colour colour) {
    for (const Ref<LottoPad>& pad : padsOf(colour)) {
        pad->Clear();
        if (colour == Colour::RED) {
            pad->onCallBack = [this](Node& object) { OnCallBack_Red(object); };
        } else {
            pad->onCallBack = [this](Node& object) { OnCallBack_Blue(object); };
        }
    }
}

void Panel_Lotto::OnCallBack_Red(Node& pad) {
    choose(pad, Colour::RED);
}

void Panel_Lotto::OnCallBack_Blue(Node& pad) {
    choose(pad, Colour::BLUE);
}

// Works as a toggle: a chosen number is taken out, a new one is added while its colour still has
// room.
void Panel_Lotto::choose(Node& object, Colour colour) {
    const auto pad = object.get<LottoPad>();
    if (!pad) return;
    std::vector<uint8_t>& chosen = colour == Colour::RED ? Red_Number_List_ : Blue_Number_List_;
    if (const auto found = std::ranges::find(chosen, pad->Number_); found != chosen.end()) {
        chosen.erase(found);
        pad->SetColor(false);
    } else if (std::ssize(chosen) >= half(colour).chosen) {
        // With its colour full, a further pad is ignored without a sound; one of the chosen must
        // be tapped off first.
        return;
    } else {
        chosen.push_back(pad->Number_);
        pad->SetColor(true);
    }
    playSound(SOUND_NUMBER::CLICK);
    // Kept ascending after each tap, so 12, 3 and 30 are shown and sent as 03, 12, 30 whatever the
    // order of tapping.
    std::ranges::sort(chosen);
    setResults(colour);
}

void Panel_Lotto::OnBTN_RedAuto() {
    autoPick(Colour::RED);
}

void Panel_Lotto::OnBTN_BlueAuto() {
    autoPick(Colour::BLUE);
}

void Panel_Lotto::autoPick(Colour colour) {
    playSound(SOUND_NUMBER::CLICK);
    const bool red = colour == Colour::RED;
    std::vector<uint8_t>& chosen = red ? Red_Number_List_ : Blue_Number_List_;
    std::vector<uint8_t>& pool = red ? Red_Rand_ : Blue_Rand_;
    chosen.clear();
    const int count = static_cast<int>(pool.size());
    // Shuffles in place by swapping each position with a random one from itself onward. Swaps
    // neither lose nor repeat a number, so the first few are distinct picks, and the shuffled pool
    // can serve again for the next press without being refilled.
    for (int index = 0; index < count; ++index) std::swap(pool[index], pool[gameRandom().range(index, count)]);
    // Takes the colour off the pads of the previous choice before the new ones are lit.
    clearPads(colour);
    // The pool's size is the upper limit, so an empty pool gives no picks instead of a read past
    // its end.
    const int picks = std::min(half(colour).chosen, count);
    for (int i = 0; i < picks; ++i) {
        chosen.push_back(pool[i]);
        const auto& pads = padsOf(colour);
        // Pads are matched by number, not by position. A number without a pad would still be
        // chosen, just not lit.
        const auto pad = std::ranges::find_if(pads, [&](const Ref<LottoPad>& p) { return p->Number_ == pool[i]; });
        if (pad != pads.end()) (*pad)->SetColor(true);
    }
    std::ranges::sort(chosen);
    setResults(colour);
}

void Panel_Lotto::Set_Red_ResultNumber() {
    setResults(Colour::RED);
}

void Panel_Lotto::Set_Blue_ResultNumber() {
    setResults(Colour::BLUE);
}

void Panel_Lotto::setResults(Colour colour) {
    const Half& shown = half(colour);
    const std::vector<uint8_t>& chosen = colour == Colour::RED ? Red_Number_List_ : Blue_Number_List_;
    // All slots of the colour go dark first, so a number taken out does not leave its slot behind.
    // With red 3 and 12 chosen, slots 0 and 1 come back and 2 to 4 stay hidden; the second blue
    // number goes to 5 + 1 = 6.
    for (int i = 0; i < shown.chosen; ++i) Result_Number_[shown.firstResult + i]->setActive(false);
    for (size_t i = 0; i < chosen.size() && std::ssize(chosen) <= shown.chosen; ++i) {
        const size_t at = shown.firstResult + i;
        Label_Result_[at]->setText(twoDigits(chosen[i]));
        Result_Number_[at]->setActive(true);
    }
}

void Panel_Lotto::OnBTN_Apply() {
    playSound(SOUND_NUMBER::CLICK);
    // Both colours must be exactly full. That also makes the two copies below fill the red and
    // blue parts of the record without a gap or an overrun.
    if (std::ssize(Red_Number_List_) != kRed.chosen || std::ssize(Blue_Number_List_) != kBlue.chosen) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::PERIOD_EVENT_FAILED_NUMBER_2));
        return;
    }
    BIG_LOTTO_DATA line;
    std::ranges::copy(Red_Number_List_, line.ChooseNumber_.begin());
    std::ranges::copy(Blue_Number_List_, line.ChooseNumber_.begin() + kBlue.firstResult);
    SendFunctions::ETC_Send_BigLottoIssue(line);
    // The window and its numbers stay as they are after sending; nothing here closes it or turns
    // the wait circle off.
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
}

}  // namespace zelk
