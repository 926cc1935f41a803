#pragma once

#include <cstdint>

#include "engine/core/routine.h"
#include "foundation/window.h"
#include "games/holdem/protocol/holdem_requests.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Slider;
class Sprite;
class TextList;
class Toggle;
}  // namespace ui

// The horizontal countdown of the blind dialog. It turns from orange to red under its last 45 %, and the player's own
// sounds its alert every 0.6 s from then on.
class TimeBar_HD : public Component {
public:
    using CallBack = std::function<void()>;

    void bindBar(Ref<ui::Sprite> bar) { Sprite_Timer_ = std::move(bar); }
    void OnTimer(float ftime, bool MyTimer, CallBack TimeStopCallback);
    void Show() { node().setActive(true); }
    void Hide();
    bool isRunning() const { return RunTime_ > 0; }

private:
    void update() override;
    void stopAlert() { alert_.stop(); }

    Ref<ui::Sprite> Sprite_Timer_;
    float RunTime_ = 0;
    float Elapsed_Time_ = 0;
    bool bAlertTime_ = false;
    bool bMyTimer_ = false;
    CallBack TimeStopCallback_;
    RoutineHandle alert_;
};

// How many chips to bring to the table, and the automatic rebuy amount.
class Panel_BuyInfo_HD : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_BuyInfo_HD_", WindowKind::SubPanel, WindowHome::Scene};

    Panel_BuyInfo_HD() : Window("holdem/panel_buy_info") {}

    // The dialog has no time limit: `DecideSec` is not used.
    void Show(int DecideSec, int64_t Min, int64_t Max);
    void SetCurrentValue_BuyIn();
    void SetCurrentValue_AutoRebuy();
    void OnBTN_Min();
    void OnBTN_Max();
    void OnBTN_AutoRebuy(bool on);
    void OnBTN_Ok();
    void OnBTN_Close();

    int64_t Min_ = 0;
    int64_t Max_ = 0;
    int64_t BuyInAmount_ = 0;
    int64_t AutoBuyInAmount_ = 0;
    int64_t AutoBuyInAmount_Old_ = 0;
    bool bAutoReBuy_ = true;
    bool bOld_AutoReBuy_ = true;
    bool IsFirstBuyinSetting = true;

    Ref<ui::Slider> UIProgressBar_BuyIn_;
    Ref<ui::Slider> UIProgressBar_AutoRebuy_;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
};

// Post the small, big or missed blind now, or not.
class Panel_Blind_HD : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Blind_HD_", WindowKind::SubPanel, WindowHome::Scene};

    Panel_Blind_HD() : Window("holdem/panel_blind", WindowStyle{.backKeyCloses = false}) {}

    void Show(uint8_t DecideSec, HD_BETTYPE BlindType, int64_t BlindChip);
    void OnBTN_Ok();
    void OnBTN_Close();
    void TimeOut();

    HD_BETTYPE BlindType_{};
    uint8_t DecideSec_ = 0;

private:
    void bind(const ui::Layout& view) override;
    // However it closes, the countdown ends with it and answers nothing more.
    void onClosed() override;
    void answer(BlindChoice choice);

    Ref<TimeBar_HD> TimeBar_HD_;
};

// The player's own options at the table, and the history of its hands.
class Panel_SitOutOption_HD : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_SitOutOption_HD_", WindowKind::SubPanel, WindowHome::Scene};

    Panel_SitOutOption_HD() : Window("holdem/panel_sit_out_option") {}

    void Show();
    // The sit-out option, as the server has it, without sending anything.
    void SitOutReserve(uint8_t Option);
    // Only the flag: the switch keeps its look until the next opening.
    void Clear() { bHand_SitOut_ = false; }
    void OnBTN_HandSitOut(bool on);
    void OnBTN_Blind_Auto(bool on);
    void OnBTN_Card_Muck(bool on);
    void ShowList();

    bool bHand_SitOut_ = false;
    bool bBlind_Auto_ = true;
    bool bFold_Card_Muck_ = true;
    bool bOld_Hand_SitOut_ = false;
    bool bOld_Blind_Auto_ = true;
    bool bOld_Card_Muck_ = true;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    Routine EM_ShowList();

    Ref<ui::Toggle> UIToggle_HandSitOut_;
    Ref<ui::Toggle> UIToggle_Blind_Auto_;
    Ref<ui::Toggle> UIToggle_Card_Muck_;
    Ref<ui::TextList> UITextList_;
};

// The show-card question on its bar: muck, or show both, the first or the second card.
class Panel_ShowCard_HD : public Component {
public:
    void bind(const ui::Layout& view);
    void OnBTN_Muck();
    void OnBTN_Both() { send(HD_SHOW_CARD_OPTION::SHOW_BOTH); }
    void OnBTN_First() { send(HD_SHOW_CARD_OPTION::SHOW_FIRST); }
    void OnBTN_Second() { send(HD_SHOW_CARD_OPTION::SHOW_SECOND); }

    // The player wins because every other seat folded.
    bool bFoldWin_ = false;

private:
    void send(HD_SHOW_CARD_OPTION option);
};

}  // namespace zelk
