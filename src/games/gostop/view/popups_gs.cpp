// The popups of the table: the questions the player answers and the notices while the other player decides.

#include "games/gostop/view/popups_gs.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/language_type.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/gostop/model/const_values_gs.h"
#include "games/gostop/view/card_2d_gs.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "games/gostop/view/table_card_gs.h"
#include "ui/label.h"
#include "ui/progress_bar.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

// Serves both as the length of the fades and as the delay before a hidden popup is deactivated.
// The two must stay equal, or the node would vanish in mid-fade or linger after it.
constexpr float kBlend = ConstValues_GS::POPUP_BLENDING_TIME_;
// Counted from the moment the popup is shown, so the fade-in is part of it; the fade-out comes on
// top.
constexpr double kShownCardsSeconds = 1.5;
constexpr double kMissionWonSeconds = 2;
constexpr double kMissionLostSeconds = 1.5;
// The opacity of an answer popup while its floor view button is held.
constexpr float kSeeThrough = 0.25f;

// The distance between the centres of two neighbouring cards in a row.
constexpr float kPopupCardStep = 120;

// The shown cards of a row, centred again as a grid lays them out.
template <std::size_t N>
void layOutShown(const std::array<Ref<Card_2D_GS>, N>& views) {
    // Only active nodes take part, so callers have to switch the views on or off before they call
    // this.
    std::vector<Node*> shown;
    for (const Ref<Card_2D_GS>& view : views) {
        if (view->node().activeSelf()) shown.push_back(&view->node());
    }
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const Vec3 at = shown[index]->position();
        // Spreads the row evenly around x = 0: three cards land at -120, 0 and 120, four at -180,
        // -60, 60 and 180, and a single one at 0. Height and depth stay as the layout has them.
        const float x = (static_cast<float>(index) - (static_cast<float>(shown.size()) - 1) / 2) * kPopupCardStep;
        shown[index]->setPosition(Vec3(x, at.y, at.z));
    }
}

// The layout has to name its card nodes Card_0 up to Card_N-1. A node that already carries the
// card component keeps it, others get one added.
template <std::size_t N>
std::array<Ref<Card_2D_GS>, N> cardsIn(const ui::Layout& view) {
    std::array<Ref<Card_2D_GS>, N> cards;
    for (std::size_t index = 0; index < N; ++index)
        cards[index] = view.node(fmt::format("Card_{}", index)).getOrAdd<Card_2D_GS>();
    return cards;
}

}  // namespace

bool readsKoreanUnits() {
    return ConstValues::IsKoreanEdition() && StringManager::Instance().language() == LANGUAGE_TYPE::KOREAN;
}

std::string shopUnits(int64_t chips) {
    return readsKoreanUnits() ? ConstFunctions::GetChips_Shop_KR(chips) : ConstFunctions::GetChipsString(chips);
}

// Every popup

void PopUp_GS::awake() {
    // Derived popups call this awake first, because they look up their buttons and cards through
    // view_.
    view_ = ui::Layout(node());
    // The time bar is optional. Without one the countdown still runs and still closes the popup,
    // only unseen.
    if (view_.has("Sprite_TimeBar_")) TimeBar_ = view_.find<ui::ProgressBar>("Sprite_TimeBar_");
    node().setActive(false);
}

void PopUp_GS::Show(float GiveSec) {
    // A popup hidden a moment ago still has its deactivation pending. Without this cancel, showing
    // it again within the fade would switch it off shortly after it appeared. The countdown of an
    // earlier showing is stopped for the same reason.
    cancelDelayedCalls();
    timeBar_.stop();
    isShow = true;
    node().setActive(true);
    node().setAlpha(0);
    engine::tweenAlpha(node(), 1, kBlend);
    if (TimeBar_) TimeBar_->setValue(1);
    // Without seconds there is no countdown, and the popup stays until it is hidden.
    if (GiveSec > 0) timeBar_ = startRoutine(EM_TimeBar(GiveSec));
}

// Measures against a fixed end time instead of adding up frames, so uneven frames don't make the
// countdown drift. The bar shows the share left: with 10 seconds given and 4 gone it stands at
// 0.6.
Routine PopUp_GS::EM_TimeBar(float seconds) {
    const double end = gameClock().now() + seconds;
    while (gameClock().now() < end) {
        if (TimeBar_) TimeBar_->setValue(static_cast<float>((end - gameClock().now()) / seconds));
        co_await nextFrame();
    }
    // The last frame inside the loop usually leaves a sliver of the bar, so it is emptied
    // explicitly.
    if (TimeBar_) TimeBar_->setValue(0);
    // Called before Hide, so an override runs while isShow is still true and doesn't need to hide
    // the popup itself.
    OnTimeOut();
    Hide();
}

void PopUp_GS::Hide() {
    // Makes hiding a popup that is already inactive harmless, which Hide_All relies on when it
    // goes through the whole list.
    if (!node().activeSelf()) return;
    cancelDelayedCalls();
    timeBar_.stop();
    // Cleared at once rather than after the fade, so that buttons checking it stop answering while
    // the popup is still fading out.
    isShow = false;
    engine::tweenAlpha(node(), 0, kBlend);
    after(kBlend, [this] { node().setActive(false); });
}

void PopUp_GS::showCard(Card_2D_GS& view, const FLOWER_CARD& card) const {
    view.Set_Data(card, -1);
    // The mark is set either way, because the same view shows different cards from one showing to
    // the next. With no sender, or no isMissionCard function in it, the card is unmarked.
    view.Mission_SetActive(sender && sender->isMissionCard && sender->isMissionCard(card));
}

void PopUp_Answer_GS::awake() {
    PopUp_GS::awake();
    // Popups whose layout lacks the button simply go without the floor view.
    if (!view_.has("BTN_FloorView")) return;
    view_.onPress("BTN_FloorView", this, [this](bool down) { down ? OnBTN_FloorView() : OnBTN_FloorView_Off(); });
}

// The button is held to look at the floor, and let go to answer.
void PopUp_Answer_GS::OnBTN_FloorView() {
    // A press counts only at full opacity, so it can't interrupt the fade-in, nor start again
    // before the previous release has faded back.
    if (node().alpha() < 1) return;
    playSound(SOUND_NUMBER::CLICK);
    engine::tweenAlpha(node(), kSeeThrough, 0.15f);
}

void PopUp_Answer_GS::OnBTN_FloorView_Off() {
    engine::tweenAlpha(node(), 1, 0.15f);
}

// Go or stop

void PopUp_GoStop_GS::awake() {
    PopUp_Answer_GS::awake();
    view_.onClick("BTN_Go", this, &PopUp_GoStop_GS::OnBTN_Go);
    view_.onClick("BTN_Stop", this, &PopUp_GoStop_GS::OnBTN_Stop);
}

void PopUp_GoStop_GS::Show(uint8_t GiveSec, uint8_t GoCount, int64_t CanGetChip) {
    PopUp_GS::Show(GiveSec);
    // The question is about the go to come: after no goes the popup asks about the first and shows
    // Icon_GO_Number_01. The sum is an int, so it can't wrap as a uint8_t would.
    const int next = GoCount + 1;
    view_.setSprite("Sprite_GoCount_", ui::format("Icon_GO_Number_{0:D2}", next));
    view_.setText("Label_Question_", tr("GS_GOSTOP_QUESTION", next));
    view_.setText("UILabel_Explanation_", tr(STRING_NUMBER::GS_PROCUREMENT, shopUnits(CanGetChip)));
    view_.setText("UILabel_Go_", fmt::format("{}{}", next, tr(STRING_NUMBER::GS_WORD_GO)));
    view_.setText("UILabel_Stop_", tr(STRING_NUMBER::GS_WORD_STOP_1));
}

void PopUp_GoStop_GS::OnBTN_Go() {
    if (!takesAnswers() || !sender) return;
    playSound(SOUND_NUMBER::CLICK);
    // The overlay goes up before the request is sent, so the table is already waiting when the
    // answer leaves. The popup isn't hidden here.
    sender->wait(true);
    sender->goStop(GOSTOP_RESULT::GO);
}

void PopUp_GoStop_GS::OnBTN_Stop() {
    if (!takesAnswers() || !sender) return;
    playSound(SOUND_NUMBER::CLICK);
    sender->wait(true);
    sender->goStop(GOSTOP_RESULT::STOP);
}

// One of two floor cards

void PopUp_ChooseCard_GS::awake() {
    PopUp_Answer_GS::awake();
    cards_ = cardsIn<2>(view_);
    for (int index = 0; index < 2; ++index) {
        // The index is captured by value, since the handler runs long after the loop variable is
        // gone.
        view_.onClick(fmt::format("Card_{}", index), this, [this, index] {
            // A card reacts to one tap per showing, and only when Show found a real card for it.
            if (!taps_[index] || !isShow) return;
            playSound(SOUND_NUMBER::CLICK);
            // The choice is only stored. Unlike the other answers it isn't sent from here but
            // picked up through Panel_PopupManager_GS::Select_FLOWER_CARD, which stays empty until
            // a card is tapped.
            Select_FLOWER_CARD_ = cards_[index]->FLOWER_CARD_;
            taps_[index] = false;
        });
    }
}

void PopUp_ChooseCard_GS::Show(uint8_t GiveSec, std::span<const FLOWER_CARD> cards) {
    PopUp_GS::Show(GiveSec);
    // Without this the choice from an earlier showing would be read as the answer to this one.
    Select_FLOWER_CARD_.reset();
    for (int index = 0; index < 2; ++index) {
        // With fewer than two cards the remaining view gets an empty card. It is still passed to
        // showCard, but an Identifier_ of 0 leaves it deaf to taps.
        const FLOWER_CARD card = index < static_cast<int>(cards.size()) ? cards[index] : FLOWER_CARD{};
        showCard(*cards_[index], card);
        taps_[index] = card.Identifier_ != 0;
    }
}

// Shake: the question

void PopUp_ShakeYesNo_GS::awake() {
    PopUp_Answer_GS::awake();
    views_ = cardsIn<4>(view_);
    view_.onClick("BTN_Yes", this, &PopUp_ShakeYesNo_GS::OnBTN_Yes);
    view_.onClick("BTN_No", this, &PopUp_ShakeYesNo_GS::OnBTN_No);
}

void PopUp_ShakeYesNo_GS::Show(uint8_t GiveSec, std::span<const FLOWER_CARD> cards, const FLOWER_CARD& ChosseCard) {
    PopUp_GS::Show(GiveSec);
    view_.setText("UILabel_Yse_", tr(STRING_NUMBER::GS_WORD_YES));
    view_.setText("UILabel_No_", tr(STRING_NUMBER::GS_WORD_NO));
    // Cleared first, so that slots beyond the given cards don't keep those of the last question.
    // Three cards fill slots 0 to 2 and leave slot 3 empty; more than four are cut off.
    pFLOWER_CARD_ = {};
    for (std::size_t index = 0; index < cards.size() && index < pFLOWER_CARD_.size(); ++index)
        pFLOWER_CARD_[index] = cards[index];
    // Kept for the case that the answer is no or time runs out: it is the card GS_Send_DrawCard
    // then plays.
    ChosseCard_ = ChosseCard;
    for (std::size_t index = 0; index < views_.size(); ++index) {
        views_[index]->node().setActive(pFLOWER_CARD_[index].Number_ != FLOWER_CARD_NUMBER::NONE);
        showCard(*views_[index], pFLOWER_CARD_[index]);
    }
    // Has to follow the loop, since the row is centred over the views that were just left active.
    layOutShown(views_);
}

// Running out is a no: the card is played as it was tapped.
void PopUp_ShakeYesNo_GS::OnTimeOut() {
    GS_Send_DrawCard();
}

void PopUp_ShakeYesNo_GS::OnBTN_Yes() {
    if (!takesAnswers() || !sender) return;
    playSound(SOUND_NUMBER::CLICK);
    sender->wait(true);
    // Sends the whole array of four, including slots left empty when fewer cards were shown.
    sender->shake(pFLOWER_CARD_);
}

void PopUp_ShakeYesNo_GS::OnBTN_No() {
    if (!takesAnswers()) return;
    playSound(SOUND_NUMBER::CLICK);
    // The sender is checked inside this call, so the popup closes on a no even when there is none.
    GS_Send_DrawCard();
    Hide();
}

// Doesn't look at isShow, because it also serves the countdown and callers going through the
// manager, not just the button.
void PopUp_ShakeYesNo_GS::GS_Send_DrawCard() {
    if (!sender) return;
    sender->wait(true);
    // A draw request carries three cards; a normal one uses only the first. The array is local, so
    // the span handed to draw is valid only during that call.
    const std::array cards{ChosseCard_, FLOWER_CARD{}, FLOWER_CARD{}};
    sender->draw(GOSTOP_DRAW_TYPE::NORMAL, cards);
}

// Four of a month

void PopUp_Card4_YesNo_GS::awake() {
    PopUp_Answer_GS::awake();
    views_ = cardsIn<4>(view_);
    // Going on answers with 2 and stopping with 1. Both buttons close the popup themselves, unlike
    // those of the go or stop question.
    view_.onClick("BTN_Going", this, [this] {
        if (!takesAnswers() || !sender) return;
        playSound(SOUND_NUMBER::CLICK);
        sender->wait(true);
        sender->chongtong(2);
        Hide();
    });
    view_.onClick("BTN_Stop", this, [this] {
        if (!takesAnswers() || !sender) return;
        playSound(SOUND_NUMBER::CLICK);
        sender->wait(true);
        sender->chongtong(1);
        Hide();
    });
}

void PopUp_Card4_YesNo_GS::Show(uint8_t GiveSec, std::span<const FLOWER_CARD> cards) {
    // There is no OnTimeOut override here, so when time runs out the popup hides without sending
    // an answer.
    PopUp_GS::Show(GiveSec);
    view_.setText("UILabel_Yse_", tr(STRING_NUMBER::GS_WORD_GOING));
    view_.setText("UILabel_No_", tr(STRING_NUMBER::GS_WORD_STOP_2));
    for (std::size_t index = 0; index < views_.size(); ++index) {
        const FLOWER_CARD card = index < cards.size() ? cards[index] : FLOWER_CARD{};
        views_[index]->node().setActive(card.Number_ != FLOWER_CARD_NUMBER::NONE);
        showCard(*views_[index], card);
    }
    layOutShown(views_);
}

void PopUp_Shake_Card4_GS::awake() {
    PopUp_GS::awake();
    views_ = cardsIn<4>(view_);
}

void PopUp_Shake_Card4_GS::Show(std::span<const FLOWER_CARD> cards, bool bShake) {
    // Shown without seconds, so there is no countdown; the delayed Hide at the end closes it
    // instead.
    PopUp_GS::Show();
    view_.setSprite("Sprite_Title_", bShake ? "Font_Be shake" : "Font_Card4_YesNo");
    for (std::size_t index = 0; index < views_.size(); ++index) {
        const FLOWER_CARD card = index < cards.size() ? cards[index] : FLOWER_CARD{};
        views_[index]->node().setActive(card.Number_ != FLOWER_CARD_NUMBER::NONE);
        showCard(*views_[index], card);
    }
    layOutShown(views_);
    // Must come after PopUp_GS::Show, which cancels pending delayed calls and would drop this one.
    after(kShownCardsSeconds, [this] { Hide(); });
}

void PopUp_Kukssang_YesNo_GS::awake() {
    PopUp_Answer_GS::awake();
    view_.onClick("BTN_Yes", this, [this] {
        if (!takesAnswers() || !sender) return;
        playSound(SOUND_NUMBER::CLICK);
        sender->wait(true);
        // Yes counts the card as PEE, no leaves it as GURIM.
        sender->kukssang(KUKSSANG_TYPE::SELECT_PEE);
    });
    view_.onClick("BTN_No", this, [this] {
        if (!takesAnswers() || !sender) return;
        playSound(SOUND_NUMBER::CLICK);
        sender->wait(true);
        sender->kukssang(KUKSSANG_TYPE::SELECT_GURIM);
    });
}

void PopUp_Kukssang_YesNo_GS::Show(uint8_t GiveSec) {
    PopUp_GS::Show(GiveSec);
    view_.setText("UILabel_Yse_", tr(STRING_NUMBER::GS_WORD_YES));
    view_.setText("UILabel_No_", tr(STRING_NUMBER::GS_WORD_NO));
}

void PopUp_Msg_GS::Show(uint8_t GiveSec, std::string_view text) {
    PopUp_GS::Show(GiveSec);
    view_.setText("Label_Msg_", text);
}

void PopUp_Msg_Mission_Result_GS::Show(bool Result, REWARD_TYPE Reward_Type, int64_t Reward_Value) {
    PopUp_GS::Show();
    const std::string name = ConstFunctions::GetRewardTypeString(Reward_Type);
    // The sign comes from Result alone, so the value is expected to be positive in both cases.
    view_.setText("UILabel_Chip_", Result ? ui::format("+{0}{1}", shopUnits(Reward_Value), name)
                                          : ui::format("-{0}{1}", shopUnits(Reward_Value), name));
    if (const Ref<engine::Animator> animator = node().get<engine::Animator>()) {
        animator->setEnabled(true);
        animator->play(Result ? "Mission_Succes" : "Mission_Failure");
    }
    // Scheduled after PopUp_GS::Show for the same reason as in the shown cards popup. The notice
    // then disappears without a fade.
    after(Result ? kMissionWonSeconds : kMissionLostSeconds, [this] { HideNow(); });
}

// Skips the fade and the check for an active node. There is no countdown to stop, because this
// popup's Show doesn't start one.
void PopUp_Msg_Mission_Result_GS::HideNow() {
    cancelDelayedCalls();
    isShow = false;
    node().setActive(false);
}

// The service

void Panel_PopupManager_GS::awake() {
    const ui::Layout view = ui::Layout::load(node(), "gostop/popups");
    PopUp_GoStop_GS_ = view.node("PopUp_GoStop_GS").add<PopUp_GoStop_GS>();
    PopUp_ChooseCard_GS_ = view.node("PopUp_ChooseCard_GS").add<PopUp_ChooseCard_GS>();
    PopUp_ShakeYesNo_GS_ = view.node("PopUp_ShakeYesNo_GS").add<PopUp_ShakeYesNo_GS>();
    PopUp_Card4_YesNo_GS_ = view.node("PopUp_Card4_YesNo_GS").add<PopUp_Card4_YesNo_GS>();
    PopUp_Shake_Card4_GS_ = view.node("PopUp_Shake_Card4_GS").add<PopUp_Shake_Card4_GS>();
    PopUp_Kukssang_YesNo_GS_ = view.node("PopUp_Kukssang_YesNo_GS").add<PopUp_Kukssang_YesNo_GS>();
    PopUp_Msg_GoStop_GS_ = view.node("PopUp_Msg_GoStop_GS").add<PopUp_Msg_GS>();
    PopUp_Msg_ChooseCard_GS_ = view.node("PopUp_Msg_ChooseCard_GS").add<PopUp_Msg_GS>();
    PopUp_Msg_Kukssang_GS_ = view.node("PopUp_Msg_Kukssang_GS").add<PopUp_Msg_GS>();
    PopUp_Msg_Chongtong_GS_ = view.node("PopUp_Msg_Chongtong_GS").add<PopUp_Msg_GS>();
    PopUp_Msg_Mission_Succes_ = view.node("PopUp_Msg_Mission_Succes_GS").add<PopUp_Msg_Mission_Result_GS>();
    PopUp_Msg_Mission_Fail_ = view.node("PopUp_Msg_Mission_Failure_GS").add<PopUp_Msg_Mission_Result_GS>();
    // The popups hold a pointer into this manager, so functions put into sender later reach all of
    // them without wiring them again.
    for (const Ref<PopUp_GS>& popup : all()) popup->sender = &sender;
}

// The list behind the sender wiring, Init and Hide_All. A popup left out of it would have no
// sender and would stay up when another one opens.
std::vector<Ref<PopUp_GS>> Panel_PopupManager_GS::all() const {
    return {PopUp_GoStop_GS_,       PopUp_ChooseCard_GS_,     PopUp_ShakeYesNo_GS_,      PopUp_Card4_YesNo_GS_,
            PopUp_Shake_Card4_GS_,  PopUp_Kukssang_YesNo_GS_, PopUp_Msg_GoStop_GS_,      PopUp_Msg_ChooseCard_GS_,
            PopUp_Msg_Kukssang_GS_, PopUp_Msg_Chongtong_GS_,  PopUp_Msg_Mission_Succes_, PopUp_Msg_Mission_Fail_};
}

// Brings the popups to the hidden state directly, without the fade of Hide.
void Panel_PopupManager_GS::Init() {
    for (const Ref<PopUp_GS>& popup : all()) {
        popup->isShow = false;
        popup->node().setActive(false);
    }
    eGS_POPUP_TYPE_ = GS_POPUP_TYPE::NON;
}

void Panel_PopupManager_GS::Show(GS_POPUP_TYPE type, uint8_t GiveSec, std::span<const FLOWER_CARD> cards,
                                 const FLOWER_CARD* ChosseCard) {
    // Has to come before the type is stored, because it resets the type to NON. If the popup about
    // to open was up already, its own Show cancels the deactivation scheduled here.
    Hide_All();
    eGS_POPUP_TYPE_ = type;
    PlaySoundManager_GS& sounds = PlaySoundManager_GS::Instance();
    switch (type) {
        case GS_POPUP_TYPE::CHOOSE_ASK: PopUp_ChooseCard_GS_->Show(GiveSec, cards); break;
        case GS_POPUP_TYPE::SHAKE_ASK:
            // A missing card becomes an empty one, so the popup always has something to store.
            PopUp_ShakeYesNo_GS_->Show(GiveSec, cards, ChosseCard ? *ChosseCard : FLOWER_CARD{});
            break;
        case GS_POPUP_TYPE::SHAKE_RST:
            sounds.GS_SHAKE();
            sounds.GS_SHAKE_BELL();
            PopUp_Shake_Card4_GS_->Show(cards, true);
            break;
        case GS_POPUP_TYPE::CARD_4_ASK: PopUp_Card4_YesNo_GS_->Show(GiveSec, cards); break;
        case GS_POPUP_TYPE::CARD_4_RST:
            sounds.GS_CHANGDONG();
            PopUp_Shake_Card4_GS_->Show(cards, false);
            break;
        case GS_POPUP_TYPE::KUKSSANG_ASK: PopUp_Kukssang_YesNo_GS_->Show(GiveSec); break;
        // Types that belong to the other Show methods are recorded but open nothing here.
        default: break;
    }
}

// Chip matters only for the go or stop notice; the other notices ignore it.
void Panel_PopupManager_GS::Show_MSG(GS_POPUP_TYPE type, uint8_t GiveSec, int64_t Chip) {
    Hide_All();
    eGS_POPUP_TYPE_ = type;
    switch (type) {
        case GS_POPUP_TYPE::CHOOSE_MSG: PopUp_Msg_ChooseCard_GS_->Show(GiveSec, tr("GS_WAIT_CHOOSE_CARD")); break;
        case GS_POPUP_TYPE::GOSTOP_MSG:
            PopUp_Msg_GoStop_GS_->Show(GiveSec, tr(STRING_NUMBER::GS_WORD_STOP_3, shopUnits(Chip)));
            break;
        case GS_POPUP_TYPE::KUKSSANG_MSG: PopUp_Msg_Kukssang_GS_->Show(GiveSec, tr("GS_WAIT_KUKSSANG")); break;
        case GS_POPUP_TYPE::CHONGTONG_MSG:
            PopUp_Msg_Chongtong_GS_->Show(GiveSec, tr(STRING_NUMBER::GS_SELECTING_GAME_GO));
            break;
        default: break;
    }
}

void Panel_PopupManager_GS::Show_GoStop(GS_POPUP_TYPE type, uint8_t GiveSec, uint8_t GoCount, int64_t CanGetChip) {
    Hide_All();
    // Hide finds the popup by this type, so callers need to pass GOSTOP_ASK for Hide to close the
    // right one.
    eGS_POPUP_TYPE_ = type;
    PopUp_GoStop_GS_->Show(GiveSec, GoCount, CanGetChip);
}

void Panel_PopupManager_GS::Show_MissionResult_MSG(GS_POPUP_TYPE type, REWARD_TYPE Reward_Type, int64_t Reward_Value) {
    Hide_All();
    eGS_POPUP_TYPE_ = type;
    // Won and lost missions have separate popups, each with its own layout node; any other type
    // shows nothing.
    if (type == GS_POPUP_TYPE::MISSION_SUCCES_MSG) PopUp_Msg_Mission_Succes_->Show(true, Reward_Type, Reward_Value);
    if (type == GS_POPUP_TYPE::MISSION_FAIL_MSG) PopUp_Msg_Mission_Fail_->Show(false, Reward_Type, Reward_Value);
}

void Panel_PopupManager_GS::Hide() {
    // Closes only the popup of the current type. If that one has already closed itself, the type
    // is still set and its Hide returns early. Every type is listed without a default, so a
    // compiler can warn when a new one is forgotten.
    switch (eGS_POPUP_TYPE_) {
        case GS_POPUP_TYPE::NON: Hide_All(); break;
        case GS_POPUP_TYPE::CHOOSE_ASK: PopUp_ChooseCard_GS_->Hide(); break;
        case GS_POPUP_TYPE::SHAKE_ASK: PopUp_ShakeYesNo_GS_->Hide(); break;
        case GS_POPUP_TYPE::CARD_4_ASK: PopUp_Card4_YesNo_GS_->Hide(); break;
        case GS_POPUP_TYPE::GOSTOP_ASK: PopUp_GoStop_GS_->Hide(); break;
        case GS_POPUP_TYPE::KUKSSANG_ASK: PopUp_Kukssang_YesNo_GS_->Hide(); break;
        case GS_POPUP_TYPE::CHOOSE_MSG: PopUp_Msg_ChooseCard_GS_->Hide(); break;
        case GS_POPUP_TYPE::GOSTOP_MSG: PopUp_Msg_GoStop_GS_->Hide(); break;
        case GS_POPUP_TYPE::KUKSSANG_MSG: PopUp_Msg_Kukssang_GS_->Hide(); break;
        case GS_POPUP_TYPE::CHONGTONG_MSG: PopUp_Msg_Chongtong_GS_->Hide(); break;
        case GS_POPUP_TYPE::MISSION_SUCCES_MSG: PopUp_Msg_Mission_Succes_->HideNow(); break;
        case GS_POPUP_TYPE::MISSION_FAIL_MSG: PopUp_Msg_Mission_Fail_->HideNow(); break;
        case GS_POPUP_TYPE::SHAKE_RST:
        case GS_POPUP_TYPE::CARD_4_RST: PopUp_Shake_Card4_GS_->Hide(); break;
    }
    eGS_POPUP_TYPE_ = GS_POPUP_TYPE::NON;
}

void Panel_PopupManager_GS::Hide_All() {
    // The mission results are in this list too and begin to fade; HideNow then cancels that and
    // switches them off immediately.
    for (const Ref<PopUp_GS>& popup : all()) popup->Hide();
    PopUp_Msg_Mission_Succes_->HideNow();
    PopUp_Msg_Mission_Fail_->HideNow();
    eGS_POPUP_TYPE_ = GS_POPUP_TYPE::NON;
}

bool Panel_PopupManager_GS::isShow_MissionResult() const {
    return PopUp_Msg_Mission_Succes_->isShow || PopUp_Msg_Mission_Fail_->isShow;
}

}  // namespace zelk
