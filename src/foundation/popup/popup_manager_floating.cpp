// What floats over the screen and goes by itself: toasts, amounts and rewards.
#include <algorithm>
#include <ranges>

#include "engine/anim/tween.h"
#include "engine/gfx/screen.h"
#include "foundation/popup/popup_manager_state.h"
#include "foundation/popup/pref_slot_win.h"
#include "foundation/popup/qv_auto_destroy.h"
#include "foundation/popup/reward_queue.h"
#include "foundation/resource_manager.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr float kToastSeconds = 2;
// Up from the screen's foot: in the lobby, over the floor between the carousel's card names and the dock.
constexpr float kToastFromFoot = 190;
// Both distances count from the bottom edge, so an unplaced toast climbs from 190 to 210 and moves
// only 20 units in its two seconds.
constexpr float kToastToFoot = 210;
// Applied on each side of the middle, so an unplaced notice travels twice this, from -100 to 100.
// kPlacedRise works the same way.
constexpr float kNoticeRise = 100;
// Where a screen has given them a place, they rise less, so as to stay in it; a toast, which stays twice as long,
// least, so that it keeps within a band such as a table's top row or the login's hall between the tagline and the
// buttons.
constexpr float kPlacedRise = 40;
// The whole travel, unlike kPlacedRise: ShowToast puts half of it below the place and half above.
constexpr float kPlacedToastRise = 24;
// A limit and not a fixed width: shorter texts keep the width that they need.
constexpr float kWidestText = 1700;
// Matches the default index of RewardEffect, and stands for a reward that names no card back.
constexpr int kNoIndex = -1;

struct FloatingText {
    std::string message;
    float seconds;
    Vec3 from;
    Vec3 to;
    bool fades;
    int fontSize;
};

// The base of every text here. The holder is created in the layer, moved, faded if asked, and
// destroyed after `seconds`, so the returned label lives no longer than that. The layout must
// contain a label, since the first one found is used without a check.
ui::Label& floatText(PopupLayer layer, std::string_view layout, const FloatingText& text) {
    Node& holder = popupLayer(layer).createChild("FloatingText");
    ui::Layout::load(holder, layout);
    ui::Label& label = *holder.getInChildren<ui::Label>();
    // Zero or less keeps the font size of the layout.
    if (text.fontSize > 0) label.setFontSize(static_cast<float>(text.fontSize));
    label.setText(text.message);
    // Measured only now, because the width depends on both the font size and the text set above.
    if (label.textSize().x > kWidestText) label.setWidth(kWidestText);

    // The start must be set before the tween, which is given only the end point. The tween and the
    // removal share one duration, so the text goes as it arrives.
    holder.setPosition(text.from);
    engine::tweenPosition(holder, text.to, text.seconds, Ease::Out);
    holder.add<QvAutoDestroy>().Go(text.seconds, text.fades);
    return label;
}

// Keeps the list free of duplicates and of destroyed nodes, with the latest call last. Giving a
// place again moves it to the end, so it takes precedence once more.
void addPlace(std::vector<Ref<Node>>& places, Node& place) {
    std::erase_if(places, [&](const Ref<Node>& placed) { return !placed || placed.get() == &place; });
    places.emplace_back(place);
}

// The height of the place given last that is in sight.
std::optional<float> shownPlace(std::vector<Ref<Node>>& places) {
    // Has to come before the search, which calls into each node without testing the reference.
    std::erase_if(places, [](const Ref<Node>& place) { return !place; });
    // Searched from the newest back. A hidden place is skipped but kept, so an older one serves
    // while the newer is out of sight and gives way when it returns.
    const auto shown = std::ranges::find_if(std::views::reverse(places),
                                            [](const Ref<Node>& place) { return place->activeInHierarchy(); });
    // Each reverse view only refers to the same vector, so the iterators of the two views can be
    // compared.
    if (shown == std::views::reverse(places).end()) return std::nullopt;
    return (*shown)->worldPosition().y;
}

}  // namespace

void PopupManager::placeNoticesAt(Node& place) {
    addPlace(state_->noticePlaces, place);
}

void PopupManager::placeToastsAt(Node& place) {
    addPlace(state_->toastPlaces, place);
}

// Although const, this drops destroyed places from the list, which it reaches through state_.
std::optional<float> PopupManager::noticePlace() const {
    return shownPlace(state_->noticePlaces);
}

// A place for toasts wins. Without one in sight, toasts share the place of the notices, and with
// neither the result is empty.
std::optional<float> PopupManager::toastPlace() const {
    const std::optional<float> own = shownPlace(state_->toastPlaces);
    return own ? own : noticePlace();
}

// With a place at 300 the toast goes from 288 to 312. Without one, on a canvas 1080 high, the foot
// is at -540 and the toast goes from -350 to -330.
void PopupManager::ShowToast(std::string message) {
    const std::optional<float> place = toastPlace();
    // Heights count from the middle of the canvas, so its foot lies half the height below zero.
    const float foot = -screen().canvas().y / 2;
    const float from = place ? *place - kPlacedToastRise / 2 : foot + kToastFromFoot;
    const float to = place ? *place + kPlacedToastRise / 2 : foot + kToastToFoot;
    ShowNotify(ResourceManager::GetNotifyLabel(), std::move(message), kToastSeconds, from, to, true);
}

// Centred on the place, or on the middle of the screen without one: a place at 300 gives 260 to
// 340.
void PopupManager::ShowRisingNotice(std::string message, float seconds, bool fades) {
    const float middle = noticePlace().value_or(0);
    const float rise = noticePlace() ? kPlacedRise : kNoticeRise;
    ShowNotify(ResourceManager::GetNotifyLabel(), std::move(message), seconds, middle - rise, middle + rise, fades);
}

// Moves straight up at x = 0. Nothing is queued, so texts shown close together can overlap.
void PopupManager::ShowNotify(std::string_view pref, std::string message, float removetime, float fStartY, float fEndY,
                              bool bAlpha, int fontSize) {
    floatText(PopupLayer::Notices, pref,
              {std::move(message), removetime, {0, fStartY, 0}, {0, fEndY, 0}, bAlpha, fontSize});
}

// Unlike ShowNotify, it takes whole points, so the text can travel sideways too. The colour is set
// once the layout is loaded, and so replaces the one given there.
void PopupManager::ShowExpGoldAdd(std::string_view pref, std::string message, float removetime, Vec3 startpos,
                                  Vec3 endpos, bool bAlpha, Color color, int fontsize) {
    // Among the effects, so that a level-up which follows the amount is drawn over it.
    floatText(PopupLayer::Effects, pref, {std::move(message), removetime, startpos, endpos, bAlpha, fontsize})
        .setColor(color);
}

void PopupManager::ShowReward(std::string title, REWARD_TYPE rtype, int64_t count, Vec3 startpos, int scale,
                              int movepos) {
    // The leading 0 is the wait, and leads to the overload that fills the queue.
    ShowReward(0, std::move(title), rtype, kNoIndex, count, startpos, scale, movepos);
}

void PopupManager::ShowReward(std::string title, REWARD_TYPE rtype, int index, int64_t count, Vec3 startpos, int scale,
                              int movepos) {
    ShowReward(0, std::move(title), rtype, index, count, startpos, scale, movepos);
}

void PopupManager::ShowReward(float fWaitTime, std::string title, REWARD_TYPE rtype, int64_t count, Vec3 startpos,
                              int scale, int movepos) {
    ShowReward(fWaitTime, std::move(title), rtype, kNoIndex, count, startpos, scale, movepos);
}

// The other ShowReward overloads end here. The reward is only queued: it appears once those before
// it have had their turn and its own wait is over.
void PopupManager::ShowReward(float fWaitTime, std::string title, REWARD_TYPE rtype, int index, int64_t count,
                              Vec3 startpos, int scale, int movepos) {
    state_->rewards->add({fWaitTime, std::move(title), rtype, index, count, startpos, scale, movepos});
}

void PopupManager::ShowReward_Mail(std::string title, REWARD_TYPE rtype, int64_t count, Vec3 startpos, int scale,
                                   int movepos) {
    ShowReward_Mail(0, std::move(title), rtype, count, startpos, scale, movepos);
}

// Mail rewards have a queue of their own, so they do not wait behind the rewards of ShowReward and
// may play beside them.
void PopupManager::ShowReward_Mail(std::string title, REWARD_TYPE rtype, int index, int64_t count, Vec3 startpos,
                                   int scale, int movepos) {
    state_->mailRewards->add({0, std::move(title), rtype, index, count, startpos, scale, movepos});
}

void PopupManager::ShowReward_Mail(float fWaitTime, std::string title, REWARD_TYPE rtype, int64_t count, Vec3 startpos,
                                   int scale, int movepos) {
    state_->mailRewards->add({fWaitTime, std::move(title), rtype, kNoIndex, count, startpos, scale, movepos});
}

// Fields not named keep the defaults of RewardEffect: no title, no wait, the usual size. The
// bigWin flag brings the fanfare and the longer stay.
void PopupManager::ShowReward_HighScore(REWARD_TYPE rtype, int64_t value) {
    state_->rewards->add({.type = rtype, .count = value, .bigWin = true});
}

// While popups hold this reward back at the head of the queue, the ones behind it wait as well. An
// empty picture means the usual one for the type.
void PopupManager::ShowReward_AfterPopups(std::string title, REWARD_TYPE rtype, int64_t count, std::string picture) {
    state_->rewards->add(
        {.title = std::move(title), .type = rtype, .count = count, .afterPopups = true, .picture = std::move(picture)});
}

// Skips the reward queue and shows at once. The position must be set before ShowStart, which
// counts its rise from there.
void PopupManager::ShowSlotWin(REWARD_TYPE RewardType, int64_t RewardValue, Vec3 startpos, int movepos) {
    Node& holder = popupLayer(PopupLayer::Effects).createChild("Pref_Slot_Win");
    holder.setPosition(startpos);
    holder.add<Pref_Slot_Win>().ShowStart(RewardType, RewardValue, static_cast<float>(movepos));
    state_->IsSlotResultShow = true;
}

// Reading clears the flag, so one caller gets true and the next gets false until another slot win
// is shown. Two wins before a check count as one.
bool PopupManager::Check_IsSlotResultShow() {
    return std::exchange(state_->IsSlotResultShow, false);
}

}  // namespace zelk
