#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "foundation/enums/reward_type.h"
#include "games/gostop/model/flower_cards.h"
#include "ui/layout.h"

namespace zelk {

class Card_2D_GS;
namespace ui {
class ProgressBar;
}

// Korean editions read in Korean write money in Korean units; everywhere else money reads as at the other tables.
bool readsKoreanUnits();
// Money as the shop writes it in this edition and language.
std::string shopUnits(int64_t chips);

enum class GS_POPUP_TYPE : uint8_t {
    NON,
    CHOOSE_ASK,
    SHAKE_ASK,
    SHAKE_RST,
    CARD_4_ASK,
    CARD_4_RST,
    GOSTOP_ASK,
    KUKSSANG_ASK,
    CHOOSE_MSG,
    GOSTOP_MSG,
    KUKSSANG_MSG,
    CHONGTONG_MSG,
    MISSION_SUCCES_MSG,
    MISSION_FAIL_MSG,
};

// What a popup of the table needs of the table: the wait overlay, and the requests it answers with.
struct PopupSender_GS {
    std::function<void(bool)> wait;
    std::function<void(GOSTOP_RESULT)> goStop;
    std::function<void(std::span<const FLOWER_CARD>)> shake;
    std::function<void(GOSTOP_DRAW_TYPE, std::span<const FLOWER_CARD>)> draw;
    std::function<void(KUKSSANG_TYPE)> kukssang;
    std::function<void(uint8_t)> chongtong;
    // Whether a card is one that the game's mission asks for, so that it is marked.
    std::function<bool(const FLOWER_CARD&)> isMissionCard;
};

// One popup of the table: it fades in and out, and one with a time bar hides itself when the bar runs empty.
class PopUp_GS : public Component {
public:
    bool isShow = false;
    PopupSender_GS* sender = nullptr;

    void Show(float GiveSec = 0);
    void Hide();
    const ui::Layout& view() const { return view_; }

protected:
    void awake() override;
    // Shown yet, so that a button acts only while the popup is up and opaque.
    bool takesAnswers() const { return isShow; }
    // Shows the card face up, with the mission's mark when the mission asks for it.
    void showCard(Card_2D_GS& view, const FLOWER_CARD& card) const;
    // The countdown ran out; the popup hides after this.
    virtual void OnTimeOut() {}

    ui::Layout view_;
    Ref<ui::ProgressBar> TimeBar_;
    RoutineHandle timeBar_;

private:
    Routine EM_TimeBar(float seconds);
};

// While its floor view button is held, an answer popup is see-through.
class PopUp_Answer_GS : public PopUp_GS {
protected:
    void awake() override;
    void OnBTN_FloorView();
    void OnBTN_FloorView_Off();
};

class PopUp_GoStop_GS : public PopUp_Answer_GS {
public:
    void Show(uint8_t GiveSec, uint8_t GoCount, int64_t CanGetChip);

private:
    void awake() override;
    void OnBTN_Go();
    void OnBTN_Stop();
};

class PopUp_ChooseCard_GS : public PopUp_Answer_GS {
public:
    std::optional<FLOWER_CARD> Select_FLOWER_CARD_;
    void Show(uint8_t GiveSec, std::span<const FLOWER_CARD> cards);

private:
    void awake() override;
    std::array<Ref<Card_2D_GS>, 2> cards_;
    std::array<bool, 2> taps_{};
};

class PopUp_ShakeYesNo_GS : public PopUp_Answer_GS {
public:
    void Show(uint8_t GiveSec, std::span<const FLOWER_CARD> cards, const FLOWER_CARD& ChosseCard);
    void GS_Send_DrawCard();

private:
    void awake() override;
    void OnTimeOut() override;
    void OnBTN_Yes();
    void OnBTN_No();
    std::array<FLOWER_CARD, 4> pFLOWER_CARD_{};
    FLOWER_CARD ChosseCard_{};
    std::array<Ref<Card_2D_GS>, 4> views_;
};

class PopUp_Card4_YesNo_GS : public PopUp_Answer_GS {
public:
    void Show(uint8_t GiveSec, std::span<const FLOWER_CARD> cards);

private:
    void awake() override;
    std::array<Ref<Card_2D_GS>, 4> views_;
};

class PopUp_Shake_Card4_GS : public PopUp_GS {
public:
    void Show(std::span<const FLOWER_CARD> cards, bool bShake);

private:
    void awake() override;
    std::array<Ref<Card_2D_GS>, 4> views_;
};

class PopUp_Kukssang_YesNo_GS : public PopUp_Answer_GS {
public:
    void Show(uint8_t GiveSec);

private:
    void awake() override;
};

// The notices while the other player decides.
class PopUp_Msg_GS : public PopUp_GS {
public:
    void Show(uint8_t GiveSec, std::string_view text);
};

class PopUp_Msg_Mission_Result_GS : public PopUp_GS {
public:
    void Show(bool Result, REWARD_TYPE Reward_Type, int64_t Reward_Value);
    void HideNow();
};

// The one popup service of the table: one popup at a time, by type.
class Panel_PopupManager_GS : public Component {
public:
    PopupSender_GS sender;
    GS_POPUP_TYPE eGS_POPUP_TYPE_ = GS_POPUP_TYPE::NON;

    Ref<PopUp_GoStop_GS> PopUp_GoStop_GS_;
    Ref<PopUp_ChooseCard_GS> PopUp_ChooseCard_GS_;
    Ref<PopUp_ShakeYesNo_GS> PopUp_ShakeYesNo_GS_;
    Ref<PopUp_Card4_YesNo_GS> PopUp_Card4_YesNo_GS_;
    Ref<PopUp_Shake_Card4_GS> PopUp_Shake_Card4_GS_;
    Ref<PopUp_Kukssang_YesNo_GS> PopUp_Kukssang_YesNo_GS_;
    Ref<PopUp_Msg_GS> PopUp_Msg_GoStop_GS_;
    Ref<PopUp_Msg_GS> PopUp_Msg_ChooseCard_GS_;
    Ref<PopUp_Msg_GS> PopUp_Msg_Kukssang_GS_;
    Ref<PopUp_Msg_GS> PopUp_Msg_Chongtong_GS_;
    Ref<PopUp_Msg_Mission_Result_GS> PopUp_Msg_Mission_Succes_;
    Ref<PopUp_Msg_Mission_Result_GS> PopUp_Msg_Mission_Fail_;

    void Init();
    void Show(GS_POPUP_TYPE type, uint8_t GiveSec, std::span<const FLOWER_CARD> cards, const FLOWER_CARD* ChosseCard);
    void Show_MSG(GS_POPUP_TYPE type, uint8_t GiveSec, int64_t Chip);
    void Show_GoStop(GS_POPUP_TYPE type, uint8_t GiveSec, uint8_t GoCount, int64_t CanGetChip);
    void Show_MissionResult_MSG(GS_POPUP_TYPE type, REWARD_TYPE Reward_Type, int64_t Reward_Value);
    void Hide();
    void Hide_All();
    std::optional<FLOWER_CARD> Select_FLOWER_CARD() const { return PopUp_ChooseCard_GS_->Select_FLOWER_CARD_; }
    void GS_Send_DrawCard() { PopUp_ShakeYesNo_GS_->GS_Send_DrawCard(); }
    bool isShow_Shake() const { return PopUp_Shake_Card4_GS_->isShow; }
    bool isShow_MissionResult() const;

private:
    void awake() override;
    std::vector<Ref<PopUp_GS>> all() const;
};

}  // namespace zelk
