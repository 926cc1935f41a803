#include "games/holdem/view/seat_info_hd.h"

#include <fmt/format.h>

#include <optional>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/particles.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/hand_name_style.h"
#include "games/common/view/particle_pk.h"
#include "games/common/view/seat_winner.h"
#include "games/holdem/in_game_manager_hd.h"
#include "games/holdem/view/betting_state_hd.h"
#include "games/holdem/view/ondra_deal.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/progress_bar.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr std::string_view kBack = "holdem/card_back";
constexpr float kDimmed = 0.5f;
// A word's pop settles this long after it came.
constexpr float kStatusWait = 0.5f;
// The own badge's picture, and how far it reaches over the plate's round end.
constexpr float kHandPictureHeight = 72;
constexpr float kPictureOverPlate = 26;
// The own cards in the badge's picture, fanned from the left.
constexpr float kBadgeCardWidth = 50;
constexpr float kBadgeCardStep = 20;
// The name keeps right of the picture, and left of the rate's bar while the rate shows.
constexpr Vec3 kNameAlone{13, 0, 0};
constexpr Vec3 kNameBesideRate{-46, 0, 0};
constexpr float kNameWidth = 290;
constexpr float kNameWidthBesideRate = 172;
constexpr float kRiseSeconds = 2.5f;
constexpr float kFadeSeconds = 0.5f;
// The flying card grows to the size of the pair's cards as it leaves the dealer, and lands on the pair.
constexpr float kDealSeconds = 0.4f;
constexpr float kDealGrowSeconds = 0.3f;
constexpr float kDealCardScale = 0.6f;
constexpr Vec3 kDealTarget{0, 0, 0};
// A folded pair: the first card reaches the dealer in 0.4 s, the second in 0.5 s, shrinking over a second.
constexpr float kFoldFirst = 0.4f;
constexpr float kFoldSecond = 0.5f;
constexpr float kFoldShrink = 0.1f;
constexpr float kFoldShrinkSeconds = 1;
constexpr int kProgressSteps = 30;
constexpr Vec3 kPedigreeAt{0, -158, 0};
// The own seat's hand name and result, beside the picture on a wide screen and lower on a narrow one.
constexpr Vec3 kOwnNameWide{250, -100, 0};
constexpr Vec3 kOwnNameNarrow{250, -260, 0};
constexpr double kOpenBothTogether = 0.31;
constexpr double kOpenBoth = 0.55;
constexpr double kOpenSecondAfter = 0.06;
constexpr double kOpenOne = 0.08;
// Where the own seat's result starts to rise while the player is seated.
constexpr Vec3 kOwnResultFrom{0, 230, 0};
// Half the seat's picture with its rim.
constexpr float kPictureRadius = 70;

// The pair's clips, for the places on the left of the table and for the rest.
using ClipPair = std::array<std::string_view, 2>;
constexpr ClipPair kIdle{"HD_Seat_Idle_L", "HD_Seat_Idle_R"};
constexpr ClipPair kOpenBothClips{"HD_Seat_Open_L", "HD_Seat_Open_R"};
constexpr ClipPair kOpenTogether{"HD_Seat_Open_12_L", "HD_Seat_Open_12_R"};
constexpr ClipPair kOpenFirst{"HD_Seat_Open_1_L", "HD_Seat_Open_1_R"};
constexpr ClipPair kOpenSecond{"HD_Seat_Open_2_L", "HD_Seat_Open_2_R"};
constexpr int kLastLeftPlace = 3;

std::string_view variantOf(const ClipPair& clip, int ScreenIndex) {
    return ScreenIndex <= kLastLeftPlace ? clip[0] : clip[1];
}

}  // namespace

std::string SeatInfo_HD::faceOf(const HD_GAMECARD& card) {
    if (!card.isKnown()) return std::string(kBack);
    return fmt::format("cards/Poker_{}_{:02}", ConstValues::CARD_SHAPE_NAME_ARRAY.at(card.Shape_), card.Number_);
}

std::string SeatInfo_HD::GetCardNumberString_HD(uint8_t number) {
    return std::string(cardNumberText(number));
}

void SeatInfo_HD::JokboString(const PokerHandRank& rank, std::string& word, std::string& prefix) {
    word.clear();
    prefix.clear();
    if (rank.m_major_rank >= HandClass::COUNT) return;
    const std::string first = GetCardNumberString_HD(rank.m_minor_rank1);
    const std::string second = GetCardNumberString_HD(rank.m_minor_rank2);
    const bool aceLeads = rank.m_minor_rank1 == PlayingCard::kHighAce;
    word = tr(STRING_NUMBER::WORD_HIGH_CARD + static_cast<int>(rank.m_major_rank));
    switch (rank.m_major_rank) {
        case HandClass::TWO_PAIR:
        case HandClass::FULL_HOUSE: prefix = ui::format("{0},{1} ", first, second); break;
        case HandClass::STRAIGHT: {
            constexpr uint8_t kFive = 5;
            prefix = (aceLeads && rank.m_minor_rank2 == kFive ? GetCardNumberString_HD(kFive) : first) + " ";
            break;
        }
        case HandClass::STRAIGHT_FLUSH: prefix = (aceLeads ? second : first) + " "; break;
        case HandClass::ROYAL_STRAIGHT_FLUSH: break;
        default: prefix = first + " "; break;
    }
}

std::string SeatInfo_HD::pedigreeMarkup(const PokerHandRank& rank) {
    std::string word;
    std::string prefix;
    JokboString(rank, word, prefix);
    return word.empty() ? std::string() : handNameMarkup(rank.m_major_rank, prefix, word);
}

void SeatInfo_HD::paintPedigree(engine::TextPaint& paint, HandClass rank) {
    paintHandName(paint, rank);
}

void SeatInfo_HD::awake() {
    SeatInfo::awake();
    const ui::Layout view(node());
    Widget_SeatAlpah = node().find("Body") ? node().find("Body") : Ref<Node>(node());
    winner_ = SeatWinner::addTo(*Widget_SeatAlpah);
    Bet_ = view.node("Bet_");
    Label_Bet_ = view.find<ui::Label>("Label_Bet_");
    BettingState_ = view.node("BettingState_");
    // The word's bubble, and the turn's rings and ring wave round the picture.
    Particle_PK& wave = view.node("RingWave_").add<Particle_PK>();
    BettingState_HD_ = node().add<BettingState_HD>();
    BettingState_HD_->bind({.bubble = BettingState_,
                            .Sprite_Timer_ = view.find<ui::Sprite>("AvataBox_/Sprite_Timer_"),
                            .Sprite_Timer2_ = view.find<ui::Sprite>("Sprite_Timer2_"),
                            .Label_State_ = view.find<ui::Label>("BettingState_/Word"),
                            .Root_Avata_ = view.find("AvataBox_"),
                            .Effect_RingWave_ = wave});
    WinRate_ = view.node("WinRate_");
    Label_WinRate_ = view.find<ui::Label>("Label_WinRate_");
    if (view.has("Cards_")) {
        Cards_ = view.node("Cards_");
        Card_Root_Animator_ = Cards_->get<engine::Animator>();
        UISprite_Card_ = {view.find<ui::Sprite>("Cards_/Pivot_0/Card_0"),
                          view.find<ui::Sprite>("Cards_/Pivot_1/Card_1")};
        if (view.has("Cards_/Deal_Card_")) Deal_Card_ = view.find<ui::Sprite>("Cards_/Deal_Card_");
        TR_Deal_Card_Pos_ = Cards_->createChild("TR_Deal_Card_Pos_");
    }
    if (view.has("Sprite_Slash_")) Sprite_Slash_ = view.node("Sprite_Slash_");
    if (view.has("BTN_Show_My_FoldCard_")) {
        BTN_Show_My_FoldCard_ = view.node("BTN_Show_My_FoldCard_");
        view.onClick("BTN_Show_My_FoldCard_", this, [this] {
            playSound(SOUND_NUMBER::CLICK);
            OnBTN_Show_My_FoldCard();
        });
    }
    if (view.has("HandBadge")) {
        HandBadge_ = view.node("HandBadge");
        badgeAt_ = HandBadge_->position();
        OnlyMy_Sprite_Pedigree_ = view.find<ui::Sprite>("OnlyMy_Sprite_Pedigree_");
        OnlyMy_Label_Name_ = view.find<ui::Label>("OnlyMy_Label_Name");
        OnlyMy_Label_Pedigree = view.find<ui::Label>("OnlyMy_Label_Pedigree");
        OnlyMy_Label_Against_ = view.find<ui::Label>("OnlyMy_Label_Against");
        OnlyMy_Progress_Pedigree = view.find<ui::ProgressBar>("OnlyMy_Progress_Pedigree");
    }
    if (Label_Pedigree_) Label_Pedigree_->setMarkup(true);
    // Under the plate, clear of the cards, the marker and the action word; the own seat's badge shows its own.
    // A result rises from above the picture, and from above the hand's name where that stands over it.
    if (view.has("ResultAt")) resultFrom_ = view.node("ResultAt").position();
    // An amount that rises beside the picture grows away from it, so that a short one stays close to its seat.
    if (Label_ResultChip_ && std::abs(resultFrom_.x) > kPictureRadius)
        Label_ResultChip_->setPivot(Vec2(resultFrom_.x > 0 ? 0 : 1, 0.5f));
    if (Pedigree_ && !HandBadge_)
        Pedigree_->setPosition(view.has("PedigreeAt") ? view.node("PedigreeAt").position() : kPedigreeAt);
}

void SeatInfo_HD::TakeSeat_HD(const HD_SEAT_INFO& seat) {
    node().setActive(true);
    if (Root_Pedigree_ResultChip_) Root_Pedigree_ResultChip_->setActive(true);
    if (Label_ResultChip_) Label_ResultChip_->node().setActive(false);
    UserID_ = std::string(seat.UserID_);
    std::ranges::transform(UserID_, UserID_.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    TakeSeat(seat);
    RefreshLevel_HD();
    RefreshChatOnOffButton_HD();
    Hide_BettingState();
    SetBet(0);
    Fold_Cover(false);
    Card_Clear();
    WinnerClear();
}

void SeatInfo_HD::LeaveSeat_HD() {
    WinnerClear();
    Card_Clear();
    SetPedigreeText("");
    UserID_.clear();
    if (Label_ResultChip_) {
        Node& label = Label_ResultChip_->node();
        engine::stopTweens(label);
        Label_ResultChip_->editEffects().gradientTop = Label_ResultChip_->editEffects().gradientBottom = Color{};
        label.setPosition(Vec3(0, 70, 0));
        label.setActive(false);
    }
    set_bAllin(false);
    if (Root_Pedigree_ResultChip_) Root_Pedigree_ResultChip_->setActive(false);
    SetWinRate(false, 0);
    Hide_BettingState();
    Fold_Cover(false);
    BetChip_ = 0;
    if (Bet_) Bet_->setActive(false);
    LeaveSeat();
}

// Only at the Hold'em table; the level is the seat record's.
void SeatInfo_HD::RefreshLevel_HD() {
    if (UserInfoManager::Instance().GAME_TYPE_() != GAME_TYPE::HOLDEM) return;
    const auto table = openTable<InGameManager_HD>();
    const HD_UserInfo* user = table ? table->play().GetUserInfo(UserID_) : nullptr;
    if (user) RefreshLevel(user->SeatInfo_.Level_);
}

void SeatInfo_HD::RefreshChatOnOffButton_HD() {
    if (UserInfoManager::Instance().GAME_TYPE_() != GAME_TYPE::HOLDEM) return;
    RefreshChatOnOffButton();
}

void SeatInfo_HD::SetPedigreeTextPosition(bool bAspect_16_9) {
    if (Root_Pedigree_ResultChip_) Root_Pedigree_ResultChip_->setPosition(bAspect_16_9 ? kOwnNameWide : kOwnNameNarrow);
}

bool SeatInfo_HD::isUserID_Equals(std::string_view UserID) {
    if (UserID.empty() || UserID_.empty()) return false;
    std::string other(UserID);
    std::ranges::transform(other, other.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return other == UserID_;
}

void SeatInfo_HD::SetTimer(float fTime, bool bMy, std::function<void(Node&)> TimeStopCallback) {
    if (BettingState_HD_) BettingState_HD_->OnTimer(fTime, bMy, std::move(TimeStopCallback));
}

void SeatInfo_HD::TimerStop() {
    if (BettingState_HD_) BettingState_HD_->StopTimer();
}

void SeatInfo_HD::SetBet(int64_t Chips) {
    BetChip_ = Chips;
    if (Label_Bet_) Label_Bet_->setText(ConstFunctions::GetChipsString(Chips));
    if (Bet_) Bet_->setActive(Chips > 0);
}

void SeatInfo_HD::SetStatus(int state) {
    if (BettingState_HD_) {
        BettingState_HD_->Show(state, kStatusWait);
        // The pill wears the word's colour too.
        if (const Color colour = BettingState_HD::colourOf(state); colour != BettingState_HD::colourOf(-1))
            BettingState_->get<ui::Sprite>()->setColor(colour);
    }
    if (state == static_cast<int>(STRING_NUMBER::WORD_SITOUT)) {
        Fold_Cover(true);
        setSeatAlpha(kDimmed);
    } else if (state == static_cast<int>(STRING_NUMBER::WORD_FOLD)) {
        Card_Clear();
        Fold_Cover(true);
        setSeatAlpha(kDimmed);
    } else {
        setSeatAlpha(1);
    }
}

// The amount won rises in a holder of its own, which greys with the seat.
void SeatInfo_HD::setSeatAlpha(float alpha) {
    if (Widget_SeatAlpah) Widget_SeatAlpah->setAlpha(alpha);
    if (resultRaised_) Label_ResultChip_->node().parent()->setAlpha(alpha);
}

int SeatInfo_HD::shownStatus() const {
    return BettingState_HD_ && BettingState_->activeSelf() ? BettingState_HD_->shownState() : -1;
}

void SeatInfo_HD::Hide_BettingState() {
    Fold_Cover(false);
    if (BettingState_HD_) BettingState_HD_->Hide();
    setSeatAlpha(1);
}

void SeatInfo_HD::Fold_Cover(bool bActive) {
    if (!bActive) {
        if (BTN_Show_My_FoldCard_) BTN_Show_My_FoldCard_->setActive(false);
        if (Sprite_Slash_) Sprite_Slash_->setActive(false);
        IsOn_ShowFoldCard = false;
        return;
    }
    const auto table = openTable<InGameManager_HD>();
    const HD_UserInfo* user = table ? table->play().GetUserInfo(UserID_) : nullptr;
    if (user && user->SeatInfo_.SeatState_ != HD_SEAT_STATE::SIT_OUT) OnBTN_Show_My_FoldCard();
}

// The first press after a fold only brings the button up, switched off; each press after it switches.
void SeatInfo_HD::OnBTN_Show_My_FoldCard() {
    if (!BTN_Show_My_FoldCard_) return;
    if (BTN_Show_My_FoldCard_->activeSelf()) {
        IsOn_ShowFoldCard = !IsOn_ShowFoldCard;
    } else {
        IsOn_ShowFoldCard = false;
        BTN_Show_My_FoldCard_->setActive(true);
    }
    if (Sprite_Slash_) Sprite_Slash_->setActive(IsOn_ShowFoldCard);
    // Off, the cards stay where they are, all but invisible.
    constexpr float kAllButInvisible = 1.0f / 255;
    for (const Ref<ui::Sprite>& card : UISprite_Card_)
        card->setColor(Color{1, 1, 1, IsOn_ShowFoldCard ? 1 : kAllButInvisible});
    if (!IsOn_ShowFoldCard) SetWinRate(false, 0);
    if (const auto table = openTable<InGameManager_HD>()) table->showOwnFoldedCards(IsOn_ShowFoldCard);
}

void SeatInfo_HD::PutCard_MyFoldOpen(std::span<const HD_GAMECARD> cards) {
    constexpr Color kFolded{80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 150 / 255.0f};
    if (!hasCards() || cards.size() != 2) return;
    if (Card_Root_Animator_) Card_Root_Animator_->play(kOpenTogether[0], 1);
    for (int index = 0; index < 2; ++index) {
        ui::Sprite& card = *UISprite_Card_.at(index);
        card.node().setActive(true);
        card.setColor(kFolded);
        card.setSprite(faceOf(cards[index]));
    }
}

void SeatInfo_HD::Card_Fold() {
    Card_Clear();
    Fold_Cover(true);
}

bool SeatInfo_HD::hasCards() const {
    return UISprite_Card_[0] && UISprite_Card_[1];
}

// Each card at its place in the pair, face down, white and at full size.
void SeatInfo_HD::cardsHome(bool shown) {
    for (int index = 0; index < 2; ++index) {
        ui::Sprite& card = *UISprite_Card_.at(index);
        engine::stopTweens(card.node());
        card.setSprite(kBack);
        card.setColor(Color{});
        card.node().setPosition(Vec3(0));
        card.node().setScale(Vec3(1));
        card.node().setActive(shown);
    }
}

// The clip player shows the pair face down, and lets go of it.
void SeatInfo_HD::idlePose(int ScreenIndex) {
    if (!Card_Root_Animator_) return;
    Card_Root_Animator_->play(variantOf(kIdle, ScreenIndex), 1);
    Card_Root_Animator_->setEnabled(false);
}

void SeatInfo_HD::resetDealCard() {
    if (!Deal_Card_) return;
    Node& flying = Deal_Card_->node();
    engine::stopTweens(flying);
    flying.setPosition(dealerPoint());
    flying.setScale(Vec3(0));
    flying.setActive(false);
}

// The dealer's hands in the frame of the pair.
Vec3 SeatInfo_HD::dealerPoint() const {
    if (!Cards_) return Vec3(0);
    if (Ondra_Deal_) TR_Deal_Card_Pos_->setPosition(Cards_->toLocal(Ondra_Deal_->handsAt()));
    return TR_Deal_Card_Pos_->position();
}

void SeatInfo_HD::Card_Clear() {
    if (!hasCards()) return;
    opening_.stop();
    cardsHome(false);
    resetDealCard();
    GameCardCount_ = 0;
    if (Card_Root_Animator_) Card_Root_Animator_->setEnabled(false);
}

void SeatInfo_HD::PutCard(std::span<const HD_GAMECARD> cards, HD_SHOW_CARD_OPTION ShowOption, int ScreenIndex) {
    if (!hasCards() || cards.size() != 2) return;
    Card_Clear();
    cardsHome(true);
    GameCardCount_ = 2;
    using enum HD_SHOW_CARD_OPTION;
    const auto pose = [&](const ClipPair& clip) {
        if (Card_Root_Animator_) Card_Root_Animator_->play(variantOf(clip, ScreenIndex), 1);
    };
    switch (ShowOption) {
        case MUCK: idlePose(ScreenIndex); break;
        case SHOW_BOTH:
        case ALLIN_SHOW:
            pose(kOpenBothClips);
            UISprite_Card_[0]->setSprite(faceOf(cards[0]));
            UISprite_Card_[1]->setSprite(faceOf(cards[1]));
            break;
        case SHOW_FIRST:
            pose(kOpenFirst);
            UISprite_Card_[0]->setSprite(faceOf(cards[0]));
            break;
        case SHOW_SECOND:
            pose(kOpenSecond);
            UISprite_Card_[1]->setSprite(faceOf(cards[1]));
            break;
        default: idlePose(ScreenIndex); break;
    }
}

// A card flies from the dealer's hands to the seat, growing, and joins the pair when it lands.
void SeatInfo_HD::Play_Deal(int ScreenIndex) {
    if (!hasCards()) return;
    if (Ondra_Deal_) Ondra_Deal_->SetAnim(1, Ondra_Deal::kSeatDelay);
    idlePose(ScreenIndex);
    for (int index = 0; index < 2; ++index) {
        ui::Sprite& card = *UISprite_Card_.at(index);
        card.setColor(Color{});
        card.node().setPosition(Vec3(0));
        card.node().setScale(Vec3(1));
    }
    // A card still on its way when the next leaves lands at once.
    if (Deal_Card_ && Deal_Card_->node().activeSelf()) landDealtCard();
    ++GameCardCount_;
    if (!Deal_Card_) return landDealtCard();
    resetDealCard();
    Node& flying = Deal_Card_->node();
    flying.setActive(true);
    engine::tweenScale(flying, Vec3(kDealCardScale), kDealGrowSeconds, engine::Ease::InOut);
    engine::tweenPosition(flying, kDealTarget, kDealSeconds, engine::Ease::InOut).then(*this, [this] {
        landDealtCard();
        resetDealCard();
    });
}

void SeatInfo_HD::landDealtCard() {
    if (GameCardCount_ == 1) UISprite_Card_[0]->node().setActive(true);
    if (GameCardCount_ >= 2) UISprite_Card_[1]->node().setActive(true);
}

// The pair goes back to the dealer's hands, shrinking, and the hands take it back.
void SeatInfo_HD::Play_Flod(int ScreenIndex) {
    if (!hasCards()) return;
    opening_.stop();
    resetDealCard();
    idlePose(ScreenIndex);
    cardsHome(true);
    for (int index = 0; index < 2; ++index) {
        Node& going = UISprite_Card_.at(index)->node();
        const Vec3 towards = going.parent()->toLocal(Cards_->toWorld(dealerPoint()));
        auto& move = engine::tweenPosition(going, towards, index == 0 ? kFoldFirst : kFoldSecond, engine::Ease::InOut);
        engine::tweenScale(going, Vec3(kFoldShrink), kFoldShrinkSeconds);
        if (index == 1) move.then(*this, [this] { Flod_End(); });
    }
    resetDealCard();
    if (Ondra_Deal_) Ondra_Deal_->SetAnim_Reverse();
}

void SeatInfo_HD::Flod_End() {
    cardsHome(false);
    GameCardCount_ = 0;
}

void SeatInfo_HD::PutCard_Flod(int /*ScreenIndex*/) {
    if (!hasCards()) return;
    if (Card_Root_Animator_) Card_Root_Animator_->setEnabled(false);
    resetDealCard();
    Flod_End();
}

void SeatInfo_HD::Play_Open(std::span<const HD_GAMECARD> cards, HD_SHOW_CARD_OPTION ShowOption, int ScreenIndex,
                            bool bOpen_12) {
    if (!hasCards() || cards.size() != 2) return;
    const std::array<HD_GAMECARD, 2> shown{cards[0], cards[1]};
    idlePose(ScreenIndex);
    cardsHome(true);
    GameCardCount_ = 2;
    opening_.stop();
    opening_ = startRoutine(EM_Play_Open(shown, ShowOption, ScreenIndex, bOpen_12));
}

// The pair turns up by its clip: both, one after the other or in one motion, or only the card the player shows. Each
// face goes on as its card stands edge-on.
Routine SeatInfo_HD::EM_Play_Open(std::array<HD_GAMECARD, 2> hand, HD_SHOW_CARD_OPTION option, int ScreenIndex,
                                  bool together) {
    using enum HD_SHOW_CARD_OPTION;
    const auto play = [&](const ClipPair& clip) {
        if (Card_Root_Animator_) Card_Root_Animator_->play(variantOf(clip, ScreenIndex));
    };
    if (option == SHOW_BOTH || option == ALLIN_SHOW) {
        play(together ? kOpenTogether : kOpenBothClips);
        co_await seconds(together ? kOpenBothTogether : kOpenBoth);
        UISprite_Card_[0]->setSprite(faceOf(hand[0]));
        if (!together) co_await seconds(kOpenSecondAfter);
        UISprite_Card_[1]->setSprite(faceOf(hand[1]));
    } else if (option == SHOW_FIRST) {
        play(kOpenFirst);
        co_await seconds(kOpenOne);
        UISprite_Card_[0]->setSprite(faceOf(hand[0]));
    } else if (option == SHOW_SECOND) {
        play(kOpenSecond);
        co_await seconds(kOpenOne);
        UISprite_Card_[1]->setSprite(faceOf(hand[1]));
    }
}

void SeatInfo_HD::SetPedigreeText_HD(const PokerHand_HD& hand) {
    if (HandBadge_) return SetPedigreeText_HD_NEW(hand);
    const std::string text = pedigreeMarkup(hand.m_high_rank);
    if (text.empty()) return SetPedigreeText("");
    if (BettingState_) BettingState_->setActive(false);
    if (Label_Pedigree_) paintPedigree(Label_Pedigree_->editEffects(), hand.m_high_rank.m_major_rank);
    // The bright names of the strong hands, drawn round in dark green, stand on a dark pill; the weak hands' dark
    // names on the gold one.
    if (const Ref<ui::Sprite> pill = Pedigree_ ? Pedigree_->get<ui::Sprite>() : nullptr)
        pill->setSprite(hand.m_high_rank.m_major_rank >= HandClass::THREE_OF_A_KIND ? "kit/pill_well"
                                                                                    : "kit/pill_gold");
    SetPedigreeText(text);
}

// The own badge: the class's picture, 72 high in its own proportions, pinned to the plate with the name.
void SeatInfo_HD::SetPedigreeText_HD_NEW(const PokerHand_HD& hand) {
    if (!OnlyMy_Sprite_Pedigree_ || !OnlyMy_Label_Pedigree || !OnlyMy_Progress_Pedigree) {
        log::error("에러!!! MySeat_Circle_NEW 아닌지 확인필요");
        return;
    }
    std::string word;
    std::string prefix;
    JokboString(hand.m_high_rank, word, prefix);
    HandBadge_->setActive(!word.empty());
    if (word.empty()) return;
    badgeNamed_ = true;
    OnlyMy_Sprite_Pedigree_->node().setActive(true);
    // The picture fans the very cards that make the own hand, where the class's picture shows sample cards.
    const std::vector<PlayingCard>& used = hand.card_use_list();
    const size_t made = std::min(madeCardCount(hand.m_high_rank.m_major_rank), used.size());
    Vec2 size;
    if (made > 0) {
        OnlyMy_Sprite_Pedigree_->setSprite("");
        // At least as wide as high, as the class pictures are, so that it stands out of the plate as they do.
        size = Vec2(std::max(kHandPictureHeight, kBadgeCardWidth + kBadgeCardStep * static_cast<float>(made - 1)),
                    kHandPictureHeight);
        OnlyMy_Sprite_Pedigree_->setSize(size);
        showBadgeCards(std::span(used).first(made), size);
    } else {
        showBadgeCards({}, size);
        OnlyMy_Sprite_Pedigree_->setSprite(handPicture(hand.m_high_rank.m_major_rank));
        OnlyMy_Sprite_Pedigree_->useNaturalSize();
        const Vec2 own = OnlyMy_Sprite_Pedigree_->size();
        size = own.y > 0 ? Vec2(own.x * kHandPictureHeight / own.y, kHandPictureHeight) : own;
        OnlyMy_Sprite_Pedigree_->setSize(size);
    }
    // The picture and the plate together stand centred under the cards.
    HandBadge_->setPosition(badgeAt_ + Vec3((size.x - kPictureOverPlate) / 2, 0, 0));
    if (OnlyMy_Label_Name_) OnlyMy_Label_Name_->setText(prefix + word);
}

size_t SeatInfo_HD::madeCardCount(HandClass rank) {
    switch (rank) {
        case HandClass::HIGH_CARD: return 1;
        case HandClass::ONE_PAIR: return 2;
        case HandClass::THREE_OF_A_KIND: return 3;
        case HandClass::TWO_PAIR:
        case HandClass::FOUR_OF_A_KIND: return 4;
        default: return rank < HandClass::COUNT ? DEFINE_VAL::HD_COMMUNITY_CARD_COUNT : 0;
    }
}

void SeatInfo_HD::showBadgeCards(std::span<const PlayingCard> cards, Vec2 size) {
    Node& picture = OnlyMy_Sprite_Pedigree_->node();
    for (size_t index = 0; index < DEFINE_VAL::HD_COMMUNITY_CARD_COUNT; ++index) {
        const std::string name = fmt::format("BadgeCard_{}", index);
        Ref<Node> card = picture.find(name);
        if (index >= cards.size()) {
            if (card) card->setActive(false);
            continue;
        }
        if (!card) {
            Node& made = picture.createChild(name);
            made.add<ui::Sprite>();
            card = made;
        }
        card->setActive(true);
        ui::Sprite& face = *card->get<ui::Sprite>();
        face.setSprite(faceOf(HD_GAMECARD{.Shape_ = cards[index].Shape_, .Number_ = cards[index].Number_}));
        face.setSize(Vec2(kBadgeCardWidth, kHandPictureHeight));
        card->setPosition(Vec3(-size.x + kBadgeCardWidth / 2 + kBadgeCardStep * static_cast<float>(index), 0, 0));
    }
}

std::string SeatInfo_HD::handPicture(HandClass rank) {
    static constexpr std::array<std::string_view, 10> kPictures{
        "High_card", "1_pair",     "2_pair",       "3_pair",         "Straight",
        "Flush",     "Full_House", "Four_of_Kind", "Straight_Flush", "R_Straight_Flush"};
    const auto index = static_cast<size_t>(rank);
    return index < kPictures.size() ? fmt::format("holdem/{}", kPictures[index]) : std::string();
}

// Until the hand is named again the badge keeps neither the last name nor the last picture.
void SeatInfo_HD::ClearHandBadge() {
    if (!HandBadge_) return;
    HandBadge_->setActive(false);
    badgeNamed_ = false;
    if (OnlyMy_Label_Name_) OnlyMy_Label_Name_->setText("");
    if (OnlyMy_Sprite_Pedigree_) OnlyMy_Sprite_Pedigree_->node().setActive(false);
    HandBadge_->setPosition(badgeAt_);
}

void SeatInfo_HD::SetWinRate(bool pActive, float pWinRate) {
    if (OnlyMy_Progress_Pedigree) {
        if (WinRate_) WinRate_->setActive(false);
        OnlyMy_Progress_Pedigree->node().setActive(pActive);
        OnlyMy_Label_Pedigree->node().setActive(pActive);
        if (OnlyMy_Label_Against_) OnlyMy_Label_Against_->node().setActive(pActive);
        // The name gives the rate the plate's right half while it shows.
        if (OnlyMy_Label_Name_) {
            OnlyMy_Label_Name_->node().setPosition(pActive ? kNameBesideRate : kNameAlone);
            OnlyMy_Label_Name_->setWidth(pActive ? kNameWidthBesideRate : kNameWidth);
        }
        if (!pActive) return;
        HandBadge_->setActive(true);
        progress_.stop();
        progress_ = startRoutine(EM_SetPrograssBar(pWinRate / 100));
        return;
    }
    if (WinRate_) WinRate_->setActive(pActive);
    if (Label_WinRate_) Label_WinRate_->setText(fmt::format("{:.1f}%", pWinRate));
}

void SeatInfo_HD::SetWinRateAgainst(int players) {
    if (!OnlyMy_Label_Against_) return;
    OnlyMy_Label_Against_->setText(players > 0 ? tr("HOLDEM_RATE_AGAINST", players) : tr("HOLDEM_RATE_STARTING"));
}

// The bar runs to the rate in about thirty frames.
Routine SeatInfo_HD::EM_SetPrograssBar(float target) {
    const float start = OnlyMy_Progress_Pedigree->value();
    const float step = (target - start) / kProgressSteps;
    float value = start;
    while (std::abs(target - value) > std::abs(step) && step != 0) {
        value += step;
        OnlyMy_Progress_Pedigree->setValue(value);
        OnlyMy_Label_Pedigree->setText(fmt::format("{:.1f}%", value * 100));
        co_await nextFrame();
    }
    OnlyMy_Progress_Pedigree->setValue(target);
    OnlyMy_Label_Pedigree->setText(fmt::format("{:.1f}%", target * 100));
}

void SeatInfo_HD::SetResultChipText(int64_t BetChip, int64_t GetChip) {
    if (!Label_ResultChip_) return;
    Node& label = Label_ResultChip_->node();
    engine::stopTweens(label);
    label.setActive(true);
    label.setAlpha(1);
    float rise = 80;
    Vec3 from = resultFrom_;
    const auto table = openTable<InGameManager_HD>();
    if (isOwnSeat() && table && table->play().isMy()) {
        rise = 150;
        from = kOwnResultFrom;
    }
    // In its holder the label stands at the seat's origin, not at its root's.
    if (resultRaised_ && Root_Pedigree_ResultChip_) from += Root_Pedigree_ResultChip_->position();
    label.setPosition(from);
    auto& paint = Label_ResultChip_->editEffects();
    if (GetChip > 0) {
        paint.gradientTop = Color::bytes(255, 132, 0);
        paint.gradientBottom = Color::bytes(251, 255, 0);
        Label_ResultChip_->setText(ui::format("+ {0}", ConstFunctions::GetChipsString(GetChip)));
        set_bAllin(false);
    } else if (BetChip > 0) {
        paint.gradientTop = Color::bytes(255, 0, 206);
        paint.gradientBottom = Color::bytes(251, 0, 5);
        Label_ResultChip_->setText(ui::format("- {0}", ConstFunctions::GetChipsString(BetChip)));
    } else {
        Label_ResultChip_->setText("");
        return;
    }
    engine::tweenPosition(label, from + Vec3(0, rise, 0), kRiseSeconds).then(*this, [this] {
        if (!Label_ResultChip_) return;
        Node& rising = Label_ResultChip_->node();
        engine::tweenAlpha(rising, 0, kFadeSeconds).then(*this, [this] { Label_ResultChip_->node().setActive(false); });
    });
}

Node* SeatInfo_HD::resultLabel() const {
    return Label_ResultChip_ ? &Label_ResultChip_->node() : nullptr;
}

void SeatInfo_HD::riseOver(Node& above) {
    if (!Label_ResultChip_ || resultRaised_) return;
    Node& holder = above.createChild(node().name());
    holder.setPosition(node().position());
    holder.setScale(node().scale());
    if (Widget_SeatAlpah) holder.setAlpha(Widget_SeatAlpah->alpha());
    Label_ResultChip_->node().setParent(holder);
    resultRaised_ = true;
}

// The frame's end clears the winner as a new seat or a leave does, the own badge's rate with it.
void SeatInfo_HD::PlayWinner() {
    winner_->Play({}, [this] { WinnerClear(); });
}

void SeatInfo_HD::WinnerClear() {
    if (winner_) winner_->Clear();
    if (OnlyMy_Progress_Pedigree) {
        progress_.stop();
        OnlyMy_Progress_Pedigree->setValue(0);
        OnlyMy_Label_Pedigree->setText("0.0%");
    }
}

}  // namespace zelk
