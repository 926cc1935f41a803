#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "minigames/protocol/random_box_records.h"
#include "ui/layout.h"

namespace zelk {

namespace engine {
class Animator;
}

namespace ui {
class Sprite;
class TextList;
}  // namespace ui

// What the three kinds of random-box cell show and count alike.
namespace random_box_look {

// The player's balance of a box's currency: chips, gems, ZelkPoint or tokens; 0 for any other.
int64_t balanceOf(uint8_t type);
// Books the server's balance of chips, gems, ZelkPoint or tokens; any other type changes nothing.
void setBalance(uint8_t type, int64_t value);
// The word of a currency in the need/have message; ZelkPoint stands for any unknown one.
std::string currencyWord(uint8_t type);
// "Not enough ... (need : price / have : balance )".
std::string needHaveMessage(const std::string& word, int64_t price, int64_t balance);
// Korean number units in Korean, B, M and K otherwise.
std::string amountText(int64_t value);
// The icon of a price currency; an unknown one shows none.
void setPriceIcon(ui::Sprite& icon, uint8_t type);
void paintPrice(ui::Label& label, Color top, Color bottom);
// One line a named winner of the box, in entry order.
void showWinners(ui::TextList& list, const std::array<RANDOM_BOX_HIGH_SCORE_SHOW, 3>& scores, int boxIndex);
// "Max <amount><currency> to win", with its colours.
std::string maxPrizeLine(const std::string& amount, uint8_t type);
// Redraws the top bar in the lobby.
void refreshUserInfo();

}  // namespace random_box_look

// A capsule machine with a count of openings a purchase: the normal and the limited boxes. A purchase of several
// openings holds every touch from the first request to the last result, while the wait circle, and so the lost
// connection's count, stands only while a request is unanswered.
class RandomBoxRunCell : public Component {
public:
    // The cell's template, as the tab made it.
    void bind(ui::Layout view);

    void OnBTN_Up();
    void OnBTN_Down();
    void OnBTN_Buy();
    // The OK action of the buy confirmation.
    virtual void Buy() = 0;
    void Bet();
    int64_t GetGoodValue() const;

    bool IsFinishInit_ = false;
    int32_t ItemIndex_ = 0;
    int32_t Bet_ = 1;
    int32_t PlayBet_ = 0;
    // A run of openings holds the player's touches.
    bool running() const { return running_; }

protected:
    virtual uint8_t needType() const = 0;
    virtual int64_t needValue() const = 0;
    virtual uint8_t isUse() const = 0;
    virtual void ShowList() = 0;
    virtual void bindCell() {}

    void onDisable() override;

    // The run's steps: the first request, a reply, the next request, the end.
    void beginRun();
    void requestSent();
    void replied();
    void endRun();
    // Draws the price, its colours and its icon.
    void drawPrice();
    void restartShowList();

    ui::Layout view_;
    Ref<engine::Animator> Animator_;
    Ref<ui::Sprite> Sprite_NeedType_;
    Ref<ui::Label> Label_Cost_;
    Ref<ui::Label> Label_Bet_;
    Ref<ui::Label> Const_Label_Use_;
    Ref<ui::TextList> UITextList_;

private:
    Routine EM_ShowList();
    // Ends the run when the wait circle goes before the reply: an error reply, or the wait given up.
    Routine EM_AwaitReply();

    RoutineHandle showList_;
    bool running_ = false;
    bool awaiting_ = false;
};

}  // namespace zelk
