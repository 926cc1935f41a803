#include "widgets/money/panel_money_anim.h"

#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/gfx/drawable.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/pref_ui_reward_new2.h"
#include "foundation/popup/shadow_back.h"
#include "foundation/sounds/sound_manager.h"
#include "widgets/effects/panel_reward_box_effect.h"
#include "widgets/money/currencies.h"
#include "widgets/money/effect_user_info.h"
#include "widgets/money/money_anim_fly.h"
#include "widgets/money/money_anim_move.h"

namespace zelk {
namespace {

constexpr int kEqualPieces = 10;
constexpr Vec3 kFirstIconAt{300, -30, 0};
constexpr float kSweepSeconds = 1.1f;
constexpr double kCounterLingerSeconds = 1;

// Nothing flies for a loss, or for an amount that the top bar has yet to show for the first time.
int64_t gainOf(const FlyingCurrency& currency) {
    const UserInfoManager& user = UserInfoManager::Instance();
    const int64_t shown = user.*currency.shown;
    return shown >= 0 && user.*currency.balance > shown ? user.*currency.balance - shown : 0;
}

void settle(const FlyingCurrency& currency) {
    UserInfoManager& user = UserInfoManager::Instance();
    user.*currency.shown = user.*currency.balance;
}

// Whether the window that holds the place, without its shade, lies over the top bar's plate.
bool windowCovers(const Node& place, const ui::Widget& plate) {
    const Node* window = &place;
    while (window && !windowKindOf(*window)) window = window->parent();
    if (!window) return false;
    for (const auto& part : window->children()) {
        if (Shadow_Back::isShade(*part)) continue;
        const std::optional<ui::Rect> box = ui::widgetBounds(*part, plate.node());
        if (box && !box->intersection(plate.rect()).empty()) return true;
    }
    return false;
}

}  // namespace

void Panel_MoneyAnim::awake() {
    view_ = ui::Layout::load(node(), "widgets/panel_money_anim");
    MoneyAnim_Move_ = view_.node("MoneyAnim_Move_").add<MoneyAnim_Move>();
    Pref_UIReward_New2_ = view_.node("Pref_UIReward_New2_").add<Pref_UIReward_New2>();
    Icons_ = view_.find("Icons_");
    for (const FlyingCurrency& currency : kFlyingCurrencies) bindCounter(currency);
    scenes().unloaded.connect(this, &Panel_MoneyAnim::breakOff);
    // The announcement is read over every other effect, also over a reward that bursts in after it began, whose shade
    // would leave only its banner's edges in sight.
    node().getOrAdd<engine::DrawGroup>().setOrder(1);
    // A reward and the announcement take turns: whichever began first is seen to its end.
    PopupManager::GetInst()->holdRewardsWhile(*this, [this] { return announcing_; });
    node().setActive(true);
}

void Panel_MoneyAnim::bindCounter(const FlyingCurrency& currency) {
    const ui::Layout counter = view_.at("TR_RTime_Info_" + std::string(currency.name));
    counters_[currency.type].container = counter.root();
    counters_[currency.type].bump = counter.root().add<Effect_UserInfo>(counter.node("Obj_Anim"));
}

void Panel_MoneyAnim::registerCounter(REWARD_TYPE type, Ref<ui::Widget> plate) {
    counters_.at(type).plate = std::move(plate);
}

// A window of the scene registers its place anew each time the scene is built: the places gone with the last go.
void Panel_MoneyAnim::registerStandIn(REWARD_TYPE type, Ref<ui::Widget> plate) {
    std::vector<Ref<ui::Widget>>& standIns = counters_.at(type).standIns;
    std::erase_if(standIns, [](const Ref<ui::Widget>& place) { return !place; });
    standIns.push_back(std::move(plate));
}

void Panel_MoneyAnim::registerStandIn(Ref<ui::Widget> plate) {
    for (const FlyingCurrency& currency : kFlyingCurrencies) registerStandIn(currency.type, plate);
}

Routine Panel_MoneyAnim::StartAnim() {
    // The run is the panel's own, so it cannot be left half done by a caller that goes away.
    if (IsAnimDone) startRoutine(EM_Run());
    co_await until([this] { return IsAnimDone; });
}

Routine Panel_MoneyAnim::EM_Run() {
    IsAnimDone = false;
    hideCounters();
    const bool fromMiniSlot = IsPanel_MiniSlot_NewShowing && IsPanel_MiniSlot_NewShowing();
    // Nor does it fly behind a message box, such as a purchase's answer, that the player is still reading, nor behind
    // the wait circle of a request whose answer is still to come. The gain and its message box come in one burst of
    // replies, and the box is queued by a reply handled after the balance's: the run looks once they are all in.
    co_await nextFrame();
    co_await until([this, fromMiniSlot] {
        const Ref<PopupManager> popups = PopupManager::GetInst();
        return rewardIsOnScreen(fromMiniSlot) && !popups->IsRewardShowing() && !popups->HasPopups() &&
               !popups->IsShowWaitCircle();
    });
    announcing_ = true;
    node().moveToFront();

    std::map<REWARD_TYPE, int64_t> gains;
    for (const FlyingCurrency& currency : kFlyingCurrencies) gains[currency.type] = gainOf(currency);
    for (const FlyingCurrency& currency : kFlyingCurrencies) {
        if (const int64_t gain = gains[currency.type]; gain > 0) {
            co_await EM_Announce(currency.type, gain);
            co_await EM_SendIcons(currency.type, gain);
        } else {
            settle(currency);
            shownAmountChanged.emit();
        }
    }

    co_await nextFrame();
    hideAnnouncement();
    // Were it to end sooner, the top bar would see what is still in the air as a new gain, and show it twice.
    co_await until([this] { return Icons_->childCount() == 0; });
    announcing_ = false;
    IsAnimDone = true;
}

bool Panel_MoneyAnim::rewardIsOnScreen(bool fromMiniSlot) const {
    const Ref<PopupManager> popups = PopupManager::GetInst();
    if (!fromMiniSlot) return sharedWindow<Panel_RewardBoxEffect>().IsChipApearTime;
    // A slot that is closed first will never show its win.
    return popups->Check_IsSlotResultShow() || !IsPanel_MiniSlot_NewShowing || !IsPanel_MiniSlot_NewShowing();
}

Routine Panel_MoneyAnim::EM_Announce(REWARD_TYPE type, int64_t gain) {
    MoneyAnim_Move_->Init();
    co_await MoneyAnim_Move_->Move(type);
    co_await nextFrame();
    playSound(SOUND_NUMBER::CLICK_DEALBUTTON);
    Pref_UIReward_New2_->ShowStart(type, gain);
    co_await Pref_UIReward_New2_->StartLabelAnim();
    MoneyAnim_Move_->SetWaveAnim();
    co_await nextFrame();
}

Routine Panel_MoneyAnim::EM_SendIcons(REWARD_TYPE type, int64_t gain) {
    std::vector<int64_t> pieces(kEqualPieces, gain / kEqualPieces);
    if (gain % kEqualPieces > 0) pieces.push_back(gain % kEqualPieces);

    showCounter(type);
    playSound(SOUND_NUMBER::CHIP_MOVE);
    SetEffectStartPosSprite(kFirstIconAt, true);
    Vec3 start = kFirstIconAt;
    for (const int64_t piece : pieces) {
        SetFlyAnimObj(type, piece, start);
        start.x -= WIDTH_MOVE;
        co_await seconds(DELAY_MAKE);
    }
    SetEffectStartPosSprite(Vec3(0), false);
    Pref_UIReward_New2_->Init();
    startRoutine(DeActiveObj(counters_.at(type).container, kCounterLingerSeconds));
}

Routine Panel_MoneyAnim::DeActiveObj(Ref<Node> obj, double tDelayTime) {
    co_await seconds(tDelayTime);
    obj->setActive(false);
}

void Panel_MoneyAnim::SetFlyAnimObj(REWARD_TYPE type, int64_t value, Vec3 tStartPos) {
    Node& icon = view_.instantiate("Prefab_MoneyAnim_Fly", *Icons_).root();
    icon.add<MoneyAnim_Fly>(*this).Set(type, value, tStartPos);
}

Vec3 Panel_MoneyAnim::counterPosition(REWARD_TYPE type) const {
    return node().toLocal(counters_.at(type).container->worldPosition());
}

void Panel_MoneyAnim::IncreaseMoneyFromAnimDone(REWARD_TYPE type, int64_t value) {
    if (const FlyingCurrency* currency = flyingCurrency(type)) {
        int64_t& shown = UserInfoManager::Instance().*currency->shown;
        shown += std::min(value, std::numeric_limits<int64_t>::max() - std::max<int64_t>(shown, 0));
        counters_.at(type).bump->StartAnim();
        Refresh_AnimLabel(type);
    }
    shownAmountChanged.emit();
}

// The container stands on the counter's icon, at the left end of the plate in sight: the top bar's, unless a window
// that has a place of its own covers it, and then the place in the window nearest the front.
void Panel_MoneyAnim::showCounter(REWARD_TYPE type) {
    const Counter& counter = counters_.at(type);
    counter.container->setActive(true);
    Refresh_AnimLabel(type);
    const auto inSight = [](const Ref<ui::Widget>& plate) { return plate && plate->node().activeInHierarchy(); };
    const auto takes = [&](const Ref<ui::Widget>& standIn) {
        return inSight(standIn) && (!inSight(counter.plate) || windowCovers(standIn->node(), *counter.plate));
    };
    const Shadow_Back& shades = *PopupManager::GetInst()->Shadow_Back_;
    Ref<ui::Widget> plate;
    int front = -2;
    for (const Ref<ui::Widget>& standIn : counter.standIns) {
        const int depth = takes(standIn) ? shades.depthOf(standIn->node()) : -2;
        if (depth > front) std::tie(plate, front) = std::pair(standIn, depth);
    }
    if (!plate) plate = counter.plate;
    if (!inSight(plate)) return;

    const ui::Rect box = plate->rect().transformed(plate->node().worldMatrix());
    const auto ownPlate = ui::Layout(*counter.container).find<ui::Widget>("Plate");
    ownPlate->setWidth(box.size().x);
    counter.container->setWorldPosition({box.min.x - ownPlate->node().position().x, box.centre().y, 0});
}

void Panel_MoneyAnim::Refresh_AnimLabel(REWARD_TYPE type) {
    const FlyingCurrency& currency = *flyingCurrency(type);
    const int64_t shown = UserInfoManager::Instance().*currency.shown;
    view_.setText(fmt::format("Label_{}_", currency.name), ConstFunctions::GetStringWith3Dot(shown));
}

void Panel_MoneyAnim::SetEffectStartPosSprite(Vec3 tPos, bool bShow) {
    const Ref<Node> sweep = Pref_UIReward_New2_->node().find("TweenRoot/EffectPos");
    if (!sweep) return log::error("못찾음!!!!");
    sweep->setActive(bShow);
    sweep->setPosition(tPos);
    engine::tweenPosition(*sweep, tPos - Vec3(WIDTH_BG, 0, 0), kSweepSeconds);
}

void Panel_MoneyAnim::hideCounters() {
    for (const auto& [type, counter] : counters_) counter.container->setActive(false);
}

void Panel_MoneyAnim::hideAnnouncement() {
    MoneyAnim_Move_->Init();
    Pref_UIReward_New2_->node().setActive(false);
    sharedWindow<Panel_RewardBoxEffect>().Hide();
}

void Panel_MoneyAnim::breakOff() {
    stopAllRoutines();
    Icons_->destroyChildren();
    hideCounters();
    announcing_ = false;
    if (std::exchange(IsAnimDone, true)) return;
    hideAnnouncement();
    for (const FlyingCurrency& currency : kFlyingCurrencies) {
        // A log-out has forgotten the amounts, and the next account's must not count up from these.
        if (UserInfoManager::Instance().*currency.shown != UserInfoManager::kNeverShown) settle(currency);
    }
}

}  // namespace zelk
