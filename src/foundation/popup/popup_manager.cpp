/*
 * Runs the one queue of message boxes and notices and owns the layers in which popups, effects,
 * the ticker and the blockers are drawn. Callers only add to the queue; update() takes the next
 * popup when none is current and no hold forbids it, and ClosePopup() ends the current one and
 * runs its callback. `current` is thus what keeps popups to one at a time. Holds on popups and on
 * rewards are conditions tied to an owner, asked afresh each time.
 */
#include "foundation/popup/popup_manager.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "foundation/app_signals.h"
#include "foundation/enums/scene_index.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/notice_ticker.h"
#include "foundation/popup/panel_popup.h"
#include "foundation/popup/popup_manager_state.h"
#include "foundation/popup/reward_queue.h"
#include "foundation/popup/shadow_back.h"
#include "foundation/popup/wait_circle.h"
#include "foundation/setting/panel_setting.h"
#include "foundation/user_info_manager.h"
#include "net/login_request_list.h"
#include "net/web/web_view_manager.h"

namespace zelk {
namespace {

// Indexed by PopupLayer, so the names must stay in the order of that enum.
constexpr std::array<const char*, toInt(PopupLayer::Count)> kLayerNames{"Windows", "Effects", "MessageBoxes", "Notices",
                                                                        "Blockers"};
constexpr int kDepthPerLayer = 1000;
constexpr double kSecondsBetweenRewards = 1.5;
constexpr double kSecondsBetweenMailRewards = 2;

Ref<PopupManager> instance;

// The operator's event page opens by itself once, when the requests that follow a login are through.
bool takeTurnOfEventView() {
    auto& views = WebViewManager::Instance();
    // Until the login requests are through, the turn is not used up: the flag stays 0 and the next
    // update asks again.
    if (views.IsUse_Event_ != 1 || views.IsFirstShow_ != 0 || !LoginRequestList::Instance().empty()) return false;
    if (UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::INTRO) return false;
    // Set before the page opens, so that the next update does not open it a second time.
    views.IsFirstShow_ = 1;
    return true;
}

PopupCallBack callbackOf(const PopupDataVOID& popup, CLOSE_TYPE result) {
    switch (result) {
        case CLOSE_TYPE::OK: return popup.ok;
        case CLOSE_TYPE::DELETE: return popup.remove;
        default: return popup.cancel;
    }
}

// Forgets the holds whose owners are gone.
bool anyHolds(auto& holds) {
    // The dead are erased before any condition is asked, since a condition may use its owner.
    std::erase_if(holds, [](const auto& hold) { return !hold.owner.alive(); });
    return std::ranges::any_of(holds, [](const auto& hold) { return hold.condition(); });
}

}  // namespace

Node& popupLayer(PopupLayer layer) {
    return *PopupManager::GetInst()->state_->layers.at(toInt(layer));
}

Ref<PopupManager> PopupManager::GetInst() {
    // add() runs awake(), which sets `instance`, so the return below finds it filled.
    if (!instance) scenes().persistentRoot().createChild("PopupManager").add<PopupManager>();
    return instance;
}

PopupManager::PopupManager() : state_(std::make_unique<State>()) {}

PopupManager::~PopupManager() = default;

void PopupManager::awake() {
    // Has to come first: popupLayer() below goes through GetInst(), which would start a second
    // manager while `instance` is still empty.
    instance = this;
    for (int index = 0; index < toInt(PopupLayer::Count); ++index) {
        state_->layers[index] = node().createChild(kLayerNames[index]);
        // The first layer gets depth 1000, the second 2000 and the fifth 5000, so a later layer
        // lies over an earlier one with 1000 depths between them.
        ui::setDepth(*state_->layers[index], (index + 1) * kDepthPerLayer);
    }
    Shadow_Back_ = node().add<Shadow_Back>();
    // Both reward queues share this check, so a single hold stops the two of them.
    const auto held = [this] { return rewardsHeld(); };
    state_->rewards = popupLayer(PopupLayer::Effects).add<RewardQueue>(kSecondsBetweenRewards, held);
    state_->mailRewards = popupLayer(PopupLayer::Effects).add<RewardQueue>(kSecondsBetweenMailRewards, held);
    state_->ticker = popupLayer(PopupLayer::Notices).add<NoticeTicker>();
    state_->invisibleBlocker = popupLayer(PopupLayer::Blockers).createChild("UnVisibleCollider_", false);
    ui::Layout::load(*state_->invisibleBlocker, "foundation/blocker");
    state_->waitCircle = popupLayer(PopupLayer::Blockers).add<WaitCircle>();
}

void PopupManager::update() {
    if (takeTurnOfEventView()) showEventWebView();
    // A box that was hidden past this service must not hold the queue up for ever.
    if (state_->current && !anyWindowOpen(WindowKind::Popup)) {
        // It counts as a cancel, so whoever asked still gets an answer.
        ClosePopup(CLOSE_TYPE::CANCEL);
    }
    // Checked after the close above, so the next popup can come up in the same update.
    if (!state_->current && !state_->queue.empty() && !popupsHeld()) showNextPopup();
}

void PopupManager::AddPopupVOID(BUTTON_TYPE type, std::string message, PopupCallBack okfunction,
                                PopupCallBack cancelfunction, PopupCallBack deletefunction) {
    state_->queue.emplace_back(PopupDataVOID{type, std::move(message), std::move(okfunction), std::move(cancelfunction),
                                             std::move(deletefunction)});
}

void PopupManager::AddPopupNotice(int32_t NoticeID, std::string message, NOTICE_TYPE notice_type) {
    state_->queue.emplace_back(PopupDataNotice{NoticeID, std::move(message), notice_type});
}

void PopupManager::holdPopupsWhile(const engine::Object& owner, std::function<bool()> condition) {
    // Only the owner's lifetime is kept, not the owner itself, so a hold does not keep a scene's
    // object alive.
    state_->holds.push_back({owner.lifetime(), std::move(condition)});
}

bool PopupManager::popupsHeld() {
    return anyHolds(state_->holds);
}

void PopupManager::holdRewardsWhile(const engine::Object& owner, std::function<bool()> condition) {
    state_->rewardHolds.push_back({owner.lifetime(), std::move(condition)});
}

bool PopupManager::rewardsHeld() {
    return anyHolds(state_->rewardHolds);
}

bool PopupManager::IsRewardShowing() const {
    return state_->rewards->busy() || state_->mailRewards->busy();
}

void PopupManager::showNextPopup() {
    // Kept as a local copy beside `current`: `box` points into it and stays valid even if
    // `current` is reset while the window opens.
    const State::Popup popup = std::move(state_->queue.front());
    state_->queue.pop_front();
    state_->current = popup;
    if (const auto* box = std::get_if<PopupDataVOID>(&popup)) {
        sharedWindow<Panel_Popup>().Show(box->type, box->message);
    } else {
        showNotice(std::get<PopupDataNotice>(popup));
    }
}

void PopupManager::ClosePopup(CLOSE_TYPE type) {
    // Forgotten before anything runs: a callback may queue, close or clear popups itself.
    const auto closed = std::exchange(state_->current, std::nullopt);
    if (!closed) return;
    // Goes through the whole layer instead of naming Panel_Popup, because a notice is shown by
    // another window.
    for (const Ref<Node>& panel : popupLayer(PopupLayer::MessageBoxes).childRefs()) {
        if (const Ref<Window> window = panel->get<Window>(); window && window->isOpen()) window->Hide();
    }
    // Notices carry no callback, so for them closing ends here.
    if (const auto* box = std::get_if<PopupDataVOID>(&*closed)) {
        if (const PopupCallBack callback = callbackOf(*box, type)) callback();
    }
}

bool PopupManager::IsShowPopup() const {
    return state_->current.has_value();
}

bool PopupManager::HasPopups() const {
    return state_->current.has_value() || !state_->queue.empty();
}

bool PopupManager::IsShowSubPanel() const {
    return anyWindowOpen();
}

void PopupManager::ClearAllPopup() {
    stopAllRoutines();
    state_->queue.clear();
    // Reset before the windows close; otherwise update() would find a current popup without a
    // window and run its cancel callback.
    state_->current.reset();
    state_->ticker->clear();
    closeRunWindows({WindowKind::SubPanel, WindowKind::FullScreen, WindowKind::Popup, WindowKind::Overlay});
    HideGameObjectManager::Instance().Clear();
    OnOffUnVisibleCollider(false);
    ClearShadow();
}

void PopupManager::OnOffSetting(bool bOn) {
    if (bOn) {
        sharedWindow<Panel_Setting>().Show();
    } else if (const auto settings = ifOpen<Panel_Setting>()) {
        settings->Hide();
    }
}

void PopupManager::OnOffWaitCircle(bool bOn, float fWaitSec) {
    state_->waitCircle->set(bOn, fWaitSec);
}

bool PopupManager::IsShowWaitCircle() const {
    return state_->waitCircle->shown();
}

void PopupManager::OnOffShadowBlock(bool bOn, Ref<Node> panel) {
    if (!panel) return;
    if (bOn) {
        Shadow_Back_->cover(*panel);
    } else {
        Shadow_Back_->uncover(*panel);
    }
    // Played for both directions, after the shadow has been put behind the panel or taken away.
    Shadow_Back_->playEffect(bOn, *panel);
}

void PopupManager::ShadowBlock_Finish() {
    Shadow_Back_->uncoverAll(false);
}

void PopupManager::ClearShadow() {
    Shadow_Back_->uncoverAll(true);
}

void PopupManager::OnOffUnVisibleCollider(bool bOn) {
    state_->invisibleBlocker->setActive(bOn);
}

void PopupManager::EnableCollider_CollectionMission(bool bOn) {
    // Only sends the signal; whoever is connected to it does the blocking.
    appSignals().tableBlockRequested.emit(bOn);
}

void PopupManager::Show_Notice_Message(std::string text) {
    state_->ticker->add(std::move(text));
}

void PopupManager::Show_Notice_Message(std::function<std::string()> line) {
    state_->ticker->add(std::move(line));
}

}  // namespace zelk
