/*
 * Switches the table's small displays on and off and animates them. awake looks up the nodes by
 * name and ends with Init, which puts them in their resting state; later calls read the play
 * manager for scores, bets and open cards at that moment. The lists of plates, numbers, tags and
 * buttons are indexed by the number of the BET_AREA, so the layout must keep that order. A short
 * tap lock, counted down in update, is read through ignoresTaps.
 */
#include "games/baccarat/view/etc_info.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/view/bet_amount_mark.h"
#include "games/baccarat/view/own_bet.h"
#include "games/baccarat/view/table_geometry.h"
#include "games/baccarat/view/table_host.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

// A score of 7 gives the sprite name "number07", so scores must be single digits to match this
// pattern.
constexpr std::string_view NumberSpriteName_ = "number0{0}";
constexpr float kTapLockSeconds = 0.5f;
constexpr float kScoreFadeSeconds = 1;
// The score of the side being opened stands over the dimming and under the cards held up (whose camera draws at 10),
// so that a card settling from there to the table passes over it and never has its index covered.
constexpr int kUnderDimming = 1;
constexpr int kOverDimming = 8;

constexpr Vec3 Hand_Ori_pos_{120, -230, 0};
constexpr Vec3 Hand_Target_pos_{150, -230, 0};
constexpr float kHandFadeSeconds = 1;
constexpr float kHandSwingSeconds = 0.3f;

// The Tie area lies further left in the Super 6 layout.
constexpr Vec3 kTieAmount{191, 231, 0};
constexpr Vec3 kTieAmountSuper6{-125, 231, 0};
constexpr Vec3 kTieMark{-10.08f, 91.5f, 0};
constexpr Vec3 kTieMarkSuper6{-170, 112, 0};

constexpr Vec3 kStampFrom{30, 30, 0};
constexpr float kStampSeconds = 0.2f;
constexpr Vec3 kSmallDriverButton{0.5f, 0.5f, 1};
constexpr float kNaturalSeconds = 1.6f;
constexpr int kBestScore = 9;

// Ends a stamp that may still be running and restores full size; otherwise a mark caught in
// mid-stamp would stay oversized or go on shrinking.
void showAtRest(Node& mark, bool shown) {
    engine::stopTweens(mark);
    mark.setScale(1);
    mark.setActive(shown);
}

// Switching off first makes an effect that is already active be enabled anew; setting true alone
// would change nothing.
void restart(Node& effect) {
    effect.setActive(false);
    effect.setActive(true);
}

// A position without a card counts as not open.
bool isOpen(CARD_POSITION position) {
    const GAMECARD* card = openTable<TableHost>()->play().GetCard(position);
    return card && card->Status_ == CARD_STATE::OPEN;
}

}  // namespace

void ETCInfo::awake() {
    const ui::Layout view(node());
    Root_Number_ = view.find("Root_Number_");
    scorePlates_ = view.findAll("ScorePlate_");
    Sprite_Number_ = view.findAll<ui::Sprite>("Sprite_Number_");
    Root_BetAmount_ = view.find("Root_BetAmount_");
    Label_BetAmount_ = view.findAll<ui::Label>("Label_BetAmount_");
    betMarks_ = view.findAll("BetAmountMark_");
    // betMark reads betMarks_, so the tags can get their component only after the line above has
    // filled it.
    for (const BET_AREA area : kBetAreas) betMark(area).add<BetAmountMark>(area);
    FingerHande_ = view.find("FingerHande_");
    PP_Mark_ = view.find("PP_Mark_");
    BP_Mark_ = view.find("BP_Mark_");
    Tie_Mark_ = view.find("Tie_Mark_");
    S6_Mark_ = view.find("S6_Mark_");
    DriverButton_ = view.findAll("DriverButton_");
    Cartoon_Line_Effect_ = view.find("Cartoon_Line_Effect_");
    Natural_9_Effect_ = view.find("Natural_9_Effect_");
    Natural_9_Effect_NEW_LEFT = view.find("Natural_9_Effect_NEW_LEFT");
    Natural_9_Effect_NEW_RIGHT = view.find("Natural_9_Effect_NEW_RIGHT");
    Card_Effect_ = view.find("Card_Effect_");
    Dragon_Effect_ = view.find("Dragon_Effect_");
    Init();
}

void ETCInfo::ignoreTapsBriefly() {
    // Other scenes have no instance, and the call then does nothing. A repeated call sets the lock
    // back to the full half second instead of adding to it.
    if (const Ref<ETCInfo> effects = GetInst()) effects->fRemoveTime_ = kTapLockSeconds;
}

void ETCInfo::update() {
    if (fRemoveTime_ > 0) fRemoveTime_ -= gameClock().delta();
}

void ETCInfo::Init() {
    MoveDriverButton(BET_AREA::BA_PLAYER, ConstValues::DRIVER_BUTTON_HIDE_POS, 0, false);
    MoveDriverButton(BET_AREA::BA_BANKER, ConstValues::DRIVER_BUTTON_HIDE_POS, 0, false);
    OnOffBetAmount(false);
    OnOffNumber(false);
    for (const Ref<Node>& shown : {PP_Mark_, BP_Mark_, Tie_Mark_, S6_Mark_, Dragon_Effect_, Natural_9_Effect_NEW_LEFT,
                                   Natural_9_Effect_NEW_RIGHT}) {
        shown->setActive(false);
    }
}

// Switching on starts both scores at 0 and fades them in over a second. Switching off also ends
// the speed lines and the card effect, so it serves as the clean-up after the cards are opened.
void ETCInfo::OnOffNumber(bool bOn) {
    Root_Number_->setActive(bOn);
    if (bOn) {
        showScores(0, 0);
        Root_Number_->setAlpha(0);
        engine::tweenAlpha(*Root_Number_, 1, kScoreFadeSeconds);
        return;
    }
    engine::stopTweens(*Root_Number_);
    // SetNumber shows the root without touching its alpha, so a fade cut short must not leave it
    // half transparent.
    Root_Number_->setAlpha(1);
    Stop_CartoonLine_Effect();
    Stop_CardOpen_Effect();
}

void ETCInfo::SetNumber() {
    Root_Number_->setActive(true);
    const PlayManager& play = openTable<TableHost>()->play();
    showScores(play.Player_Number_, play.Banker_Number_);
}

// With Player given, its plate goes to depth 8 and Banker's to 1. An area that is neither puts
// both plates at 1, below the dimming.
void ETCInfo::spotlightScore(BET_AREA side) {
    for (const BET_AREA plate : {BET_AREA::BA_PLAYER, BET_AREA::BA_BANKER}) {
        ui::setDepth(*scorePlates_.at(toInt(plate)), plate == side ? kOverDimming : kUnderDimming);
    }
}

void ETCInfo::showScores(int player, int banker) {
    Sprite_Number_.at(toInt(BET_AREA::BA_PLAYER))->setSprite(ui::format(NumberSpriteName_, player));
    Sprite_Number_.at(toInt(BET_AREA::BA_BANKER))->setSprite(ui::format(NumberSpriteName_, banker));
}

void ETCInfo::SetBetAmount(uint8_t nSuper6) {
    OnOffBetAmount(true);
    for (const BET_AREA area : kBetAreas) {
        const int64_t bet = ownBet(area);
        // Areas without a bet lose their tag, and their label keeps its old text unseen.
        betMark(area).setActive(bet != 0);
        if (bet != 0) Label_BetAmount_.at(toInt(area))->setText(ConstFunctions::GetChipsString(bet));
    }
    // The parent is moved rather than the tag itself, so whatever else hangs below that parent
    // moves along.
    betMark(BET_AREA::BA_TIE).parent()->setPosition(nSuper6 == 1 ? kTieAmountSuper6 : kTieAmount);
}

// Hides the tag and nothing more; the bet itself is not touched here. Outside the betting state
// the tag stays.
void ETCInfo::CancelBet(BET_AREA area) {
    if (openTable<TableHost>()->play().TABLE_STATE_ == TABLE_STATE::TS_BETTING) betMark(area).setActive(false);
}

void ETCInfo::ShowFingerHand() {
    Node& hand = *FingerHande_;
    hand.setActive(true);
    hand.setPosition(Hand_Ori_pos_);
    hand.setScale(1);
    hand.setAlpha(1);
    // The swing below repeats without an end of its own; it is the end of this fade after one
    // second that hides the hand. At 0.3 s a swing, that leaves time for a little over three
    // swings.
    engine::tweenAlpha(hand, 0, kHandFadeSeconds, Ease::In).then(*this, [this] { FinishFingerHand(); });
    engine::tweenPosition(hand, Hand_Target_pos_, kHandSwingSeconds).repeated(engine::Repeat::PingPong);
}

// Areas other than Player and Banker have no button to move and are ignored. A time of zero or
// less places the button at once and silently, as Init does.
void ETCInfo::MoveDriverButton(BET_AREA betarea, Vec3 pos, float fSpeed, bool SizeDown) {
    if (betarea != BET_AREA::BA_PLAYER && betarea != BET_AREA::BA_BANKER) return;
    Node& button = *DriverButton_.at(toInt(betarea));
    const Vec3 scale = SizeDown ? kSmallDriverButton : Vec3(1);
    if (fSpeed <= 0) {
        // A move still under way would otherwise drag the button off the place set here.
        engine::stopTweens(button);
        button.setPosition(pos);
        button.setScale(scale);
        return;
    }
    playSound(SOUND_NUMBER::DRIVER_MOVE);
    engine::tweenPosition(button, pos, fSpeed, Ease::InOut);
    engine::tweenScale(button, scale, fSpeed);
}

// A pair mark needs just the first two cards of its side to be open, while Tie and Super 6 wait
// for all cards. Each mark is also switched off when its condition fails, so a repeated call
// corrects marks left from before.
void ETCInfo::ShowPPBPTie() {
    using enum CARD_POSITION;
    const PlayManager& play = openTable<TableHost>()->play();
    showAtRest(*PP_Mark_, isOpen(PLAYER_1) && isOpen(PLAYER_2) && play.IsGetPP());
    showAtRest(*BP_Mark_, isOpen(BANKER_1) && isOpen(BANKER_2) && play.IsGetBP());
    showAtRest(*Tie_Mark_, play.IsAllCardOpen() && play.IsGetTie());
    showAtRest(*S6_Mark_, play.IsAllCardOpen() && play.IsGetS6());
    placeTieMark(play.Super6_);
}

// The mark drops from 30 times its size to normal in 0.2 s. The scale is set before the node is
// switched on, so that it never shows at its resting size first.
void ETCInfo::stamp(Node& mark) {
    playSound(SOUND_NUMBER::PP_BP_WIN);
    mark.setScale(kStampFrom);
    mark.setActive(true);
    engine::tweenScale(mark, Vec3(1), kStampSeconds, Ease::Out);
}

void ETCInfo::ShowTie(uint8_t Super6) {
    stamp(*Tie_Mark_);
    placeTieMark(Super6);
}

void ETCInfo::placeTieMark(uint8_t super6) {
    Tie_Mark_->setPosition(super6 == 1 ? kTieMarkSuper6 : kTieMark);
}

void ETCInfo::ShowDragonEffect() {
    restart(*Dragon_Effect_);
}

// Any number other than 9 gets the figure for 8, so callers should pass nothing but naturals.
void ETCInfo::playNatural(Node& effect, int number) {
    ui::Layout(effect).setSprite("Figure", number == kBestScore ? "natural_9" : "natural_8");
    restart(effect);
}

void ETCInfo::Play_Natural_9_Effect() {
    // A call during a run is ignored, so the effect still ends 1.6 s after its first start and
    // just one timeout is pending.
    if (Natural_9_Effect_->activeSelf()) return;
    Natural_9_Effect_->setActive(true);
    naturalTimeout_ = after(kNaturalSeconds, [this] { Natural_9_Effect_->setActive(false); });
}

void ETCInfo::Stop_Natural_9_Effect() {
    // A timeout left pending would switch off a run started shortly afterwards before its time.
    naturalTimeout_.stop();
    Natural_9_Effect_->setActive(false);
}

void ETCInfo::Play_CartoonLine_Effect() {
    if (Cartoon_Line_Effect_->activeSelf()) return;
    Cartoon_Line_Effect_->setActive(true);
    playMusic(SOUND_NUMBER::INGAME_PICTURE);
}

void ETCInfo::Stop_CartoonLine_Effect() {
    // Init and OnOffNumber(false) come here whether or not the lines are on. Without this test
    // each such call would ask for the background music again.
    if (!Cartoon_Line_Effect_->activeSelf()) return;
    Cartoon_Line_Effect_->setActive(false);
    playMusic(SOUND_NUMBER::BGM_2);
}

}  // namespace zelk
