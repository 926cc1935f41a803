#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "foundation/enums/declarations.h"
#include "foundation/popup/shared_window.h"
#include "ui/layout.h"
#include "ui/widget.h"

namespace zelk {

class Effect_UserInfo;
class MoneyAnim_Move;
class Pref_UIReward_New2;
struct FlyingCurrency;

// Brings the amounts that the top bar shows (UserInfoManager's REM_ fields) up to the balances: each gain is announced
// and then flies to its counter in pieces. A change of scene ends it at once.
class Panel_MoneyAnim : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_MoneyAnim_", WindowKind::Effect};

    static constexpr float WIDTH_BG = 600;
    static constexpr float WIDTH_MOVE = 59;
    static constexpr double DELAY_MAKE = 0.06;

    // The panel lays its own counter, lit above any window's shade, over this plate of the top bar.
    void registerCounter(REWARD_TYPE type, Ref<ui::Widget> plate);
    // A place in a window that may cover the top bar, such as the figure of what the player has: while it is in sight
    // and its window covers the top bar's plate, the counter stands there, where over the plate it would cover the
    // window's title band. Of those places, the one in the window nearest the front is taken, and of one window's the
    // first registered.
    void registerStandIn(REWARD_TYPE type, Ref<ui::Widget> plate);
    // Such a place for every money.
    void registerStandIn(Ref<ui::Widget> plate);

    // Ends when the last icon has landed. A second caller joins the run that is under way.
    Routine StartAnim();

    void SetFlyAnimObj(REWARD_TYPE type, int64_t value, Vec3 tStartPos);
    Vec3 counterPosition(REWARD_TYPE type) const;
    void IncreaseMoneyFromAnimDone(REWARD_TYPE type, int64_t value);

    bool IsAnimDone = true;
    // Raised after a shown amount has changed: the top bar redraws.
    Signal<> shownAmountChanged;
    // While this says yes, the money waits for the mini slot's win and not for the reward box.
    std::function<bool()> IsPanel_MiniSlot_NewShowing;

private:
    struct Counter {
        Ref<Node> container;
        Ref<Effect_UserInfo> bump;
        Ref<ui::Widget> plate;
        std::vector<Ref<ui::Widget>> standIns;
    };

    void awake() override;
    void bindCounter(const FlyingCurrency& currency);
    bool rewardIsOnScreen(bool fromMiniSlot) const;
    Routine EM_Run();
    Routine EM_Announce(REWARD_TYPE type, int64_t gain);
    Routine EM_SendIcons(REWARD_TYPE type, int64_t gain);
    Routine DeActiveObj(Ref<Node> obj, double tDelayTime);
    void showCounter(REWARD_TYPE type);
    void Refresh_AnimLabel(REWARD_TYPE type);
    void SetEffectStartPosSprite(Vec3 tPos, bool bShow);
    void hideCounters();
    void hideAnnouncement();
    void breakOff();

    ui::Layout view_;
    Ref<MoneyAnim_Move> MoneyAnim_Move_;
    Ref<Pref_UIReward_New2> Pref_UIReward_New2_;
    Ref<Node> Icons_;
    std::map<REWARD_TYPE, Counter> counters_;
    // From the moment the gains are read to the last icon's landing.
    bool announcing_ = false;
};

}  // namespace zelk
