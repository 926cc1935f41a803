#include "lobby/tutorial/panel_tutorial_new.h"

#include "engine/core/ambience.h"
#include "engine/core/clock.h"
#include "engine/core/shown_changes.h"
#include "engine/gfx/ground.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/protocol/lobby_records.h"
#include "net/packet_manager.h"

namespace zelk {
namespace {

struct Step {
    std::string_view topic;
    // The lobby's node that is lit; none for a step that only talks.
    std::string_view target;
    bool opensSubButtons = false;
    // The target is a game card, whose top is an arch.
    bool arched = false;
};

constexpr Step kSteps[] = {
    {"WELCOME", ""},         {"PLAYER", "PlayerBlock"},
    {"MONEY", "MoneyBlock"}, {"GAMES", "CarouselMiddle", false, true},
    {"SHOP", "BTN_Store"},   {"MORE", "Parent_SubButton_", true},
    {"MENU", "BTN_Menu"},    {"READY", ""},
};

constexpr float kRoomRoundTarget = 12;
// The most steps a second of the hall's ambient effects beneath the dusk.
constexpr float kDimmedHertz = engine::kAmbientHertz / 2;

}  // namespace

bool Panel_Tutorial_NEW::IsTutorialDone() {
    const auto& info = UserInfoManager::Instance().SC_RST_TUTORIAL_INFO_;
    return info && info->isDone();
}

void Panel_Tutorial_NEW::bind(const ui::Layout& view) {
    // The glow pulses round the part that it lights, over the lobby and the dusk, which stay as they are.
    view.node("HoleFrame").getOrAdd<engine::GroundBeneath>();
    for (const std::string_view button : {kNext, kSkip})
        view.onClick(button, this, [this, button] { OnClick(button); });

    PacketManager::GetInst()->claimBackKey(BackKeyClaim::Tutorial, *this, [this] {
        // A message box lies over the tutorial, and is answered first.
        if (!isOpen() || PopupManager::GetInst()->IsShowPopup()) return false;
        OnClick(kSkip);
        return true;
    });
}

void Panel_Tutorial_NEW::Show() {
    const auto lobby = LobbyEventReceiver::GetInst();
    lobby->OnOff_HardObjs(true);
    // The lobby shows through the dusk at a quarter of its light: its halo's pulse and its twinkles step half as often
    // there, and as often as ever within the part that is lit and in the windows of the scene, this one among them.
    shade_ = Ref<engine::AmbientCeiling>(lobby->node().getOrAdd<engine::AmbientCeiling>());
    shade_->mostHertz = kDimmedHertz;
    if (Node* const windows = node().parent())
        spared_ = Ref<engine::AmbientCeiling>(windows->getOrAdd<engine::AmbientCeiling>());
    open();
    showStep(0);
}

void Panel_Tutorial_NEW::OnClick(std::string_view tButtonName) {
    if (tButtonName == kNext && step_ + 1 < std::size(kSteps)) return showStep(step_ + 1);
    finish();
}

void Panel_Tutorial_NEW::showStep(size_t step) {
    step_ = step;
    const auto& [topic, target, opensSubButtons, arched] = kSteps[step];
    const auto lobby = LobbyEventReceiver::GetInst();
    lobby->SetSubButton(opensSubButtons);
    target_ = target.empty() ? Ref<Node>() : lobby->node().find(target);

    const bool last = step + 1 == std::size(kSteps);
    view().find<ui::Label>("Label_Topic")->setKey(fmt::format("TUTORIAL_{}", topic));
    view().find<ui::Label>("Label_Words")->setKey(fmt::format("TUTORIAL_{}_TEXT", topic));
    view().setText("Label_Step", fmt::format("{} / {}", step + 1, std::size(kSteps)));
    view().find<ui::Label>(kNext)->setKey(last ? "TUTORIAL_PLAY" : "WORD_NEXT");
    view().show(kSkip, !last);
    view().node("Speech").setPosition(view().node(fmt::format("Place_{}", topic)).position());
    showReward();
    lightTarget();
}

void Panel_Tutorial_NEW::showReward() {
    const auto& info = UserInfoManager::Instance().SC_RST_TUTORIAL_INFO_;
    const bool due = info && info->AlreadyRewarded_ == 0 && info->Reward_.RewardValue_ > 0;
    view().show("Reward", due);
    if (!due) return;
    view().setText("Label_Reward", ConstFunctions::GetStringWith3Dot(info->Reward_.RewardValue_));
    const std::string icon = ConstFunctions::GetRewardTypeSpriteName(info->Reward_.RewardType_);
    view().show("Sprite_Reward", !icon.empty());
    if (!icon.empty()) view().setSprite("Sprite_Reward", icon);
}

// Whenever something shown has changed, because buttons come and go and the window may be resized.
void Panel_Tutorial_NEW::lateUpdate() {
    if (engine::ShownChanges::count() != litAt_) lightTarget();
}

void Panel_Tutorial_NEW::lightTarget() {
    const auto bounds = target_ ? ui::widgetBounds(*target_, content()) : std::nullopt;
    const Ref<ui::Widget> hole = view().find<ui::Widget>("Hole");
    hole->node().setPosition(Vec3(bounds ? bounds->centre() : Vec2(0), 0));
    hole->setSize(bounds ? bounds->size() + 2 * kRoomRoundTarget : Vec2(0));
    const bool arched = kSteps[step_].arched;
    view().show("HoleFrame", bounds.has_value() && !arched);
    view().show("HoleArch", bounds.has_value() && arched);
    if (shade_) {
        const engine::Rect lit =
            bounds ? engine::Rect::centred(hole->size()).transformed(hole->node().worldMatrix()) : engine::Rect{};
        shade_->litMin = lit.min;
        shade_->litMax = lit.max;
    }
    litAt_ = engine::ShownChanges::count();
}

void Panel_Tutorial_NEW::onClosed() {
    for (Ref<engine::AmbientCeiling>* ceiling : {&shade_, &spared_}) {
        if (*ceiling) (*ceiling)->destroy();
        *ceiling = nullptr;
    }
}

// Skipping earns the reward too.
void Panel_Tutorial_NEW::finish() {
    LobbyEventReceiver::GetInst()->SetSubButton(false);
    Hide();
    const auto& info = UserInfoManager::Instance().SC_RST_TUTORIAL_INFO_;
    if (!info || info->AlreadyRewarded_ != 0) return;
    SendFunctions::Send_Tutorial_Finish();
    info->AlreadyRewarded_ = 1;
}

}  // namespace zelk
