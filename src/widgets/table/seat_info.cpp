/*
 * Runs one seat of a card table: it fills the seat's widgets with a player's data and animates
 * chips, timer and entrance. awake binds the widgets that the layout has, and onEnable resets the
 * marks and starts the entrance. TakeSeat reaches showPlayer and showPicture, and LeaveSeat
 * deactivates the node. update drives the timer and polls for the chance item and the table change
 * button, while clicks go to the open ActiveTable, to seat_services or out through signals.
 * RealSeatIndex_ ties the seat to the table's data, so it must be right before level, chat or
 * ownership is asked.
 */
#include "widgets/table/seat_info.h"

#include <algorithm>
#include <array>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/portraits.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "net/active_table.h"
#include "net/web/qv_download_texture.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/sprite.h"
#include "widgets/table/emoticon_manaer.h"
#include "widgets/table/icon_over100_level.h"
#include "widgets/table/qv_speech_bubble.h"
#include "widgets/table/seat_records.h"
#include "widgets/table/seat_services.h"

namespace zelk {
namespace {

constexpr std::string_view kEntranceTween = "Entrance";
constexpr std::string_view kUnknownFlag = "AAA";

constexpr int64_t kCountUpFrames = 40;
constexpr int kDecoratedLevel = 100;
constexpr int kLevelsPerColor = 10;
constexpr Color kBlackFireTint = Color::bytes(0, 255, 244);

constexpr float kRingWarningShare = 0.55f;
constexpr float kRingWarningFadeSeconds = 0.5f;
constexpr float kWarningSoundSeconds = 5;
constexpr float kControlsAwaySeconds = 0.7f;
constexpr Color kRingCalm = Color::bytes(0, 255, 139, 143);
constexpr Color kRingWarning = Color::bytes(255, 0, 0, 143);

template <class T = Node>
Ref<T> findIfPresent(const ui::Layout& view, std::string_view name) {
    return view.has(name) ? view.find<T>(name) : Ref<T>();
}

template <class T>
Ref<T> addIfPresent(const ui::Layout& view, std::string_view name) {
    return view.has(name) ? &view.node(name).getOrAdd<T>() : nullptr;
}

void show(const Ref<Node>& part, bool shown) {
    if (part) part->setActive(shown);
}

void show(const Ref<Component>& part, bool shown) {
    if (part) part->node().setActive(shown);
}

// Equal text is left alone, since update sends the chance item's count through here on every
// frame.
void setText(const Ref<ui::Label>& label, std::string_view text) {
    if (label && label->text() != text) label->setText(text);
}

// The level picks a colour in steps of ten: 37 gives level-30, 100 and above give level-100, and a
// negative level gives level-0.
Color levelColor(int level) {
    const int band = std::clamp(level, 0, kDecoratedLevel) / kLevelsPerColor;
    return ui::color(fmt::format("level-{}", band * kLevelsPerColor));
}

GAME_TYPE currentGame() {
    return UserInfoManager::Instance().GAME_TYPE_();
}

bool warnsOfTime(GAME_TYPE game) {
    return game == GAME_TYPE::BLACKJACK || game == GAME_TYPE::BLACKJACK_SOLO;
}

bool serverAllowsTableChange() {
    return UserInfoManager::Instance().IsAble_TableChange.at(toInt(currentGame()));
}

}  // namespace

void SeatInfo::awake() {
    // Kept before Show_Tween first moves the node, so that it holds the layout's own position.
    InitPos_ = node().position();
    const ui::Layout view(node());
    bindWidgets(view);
    bindButtons(view);
}

// A widget that the layout lacks leaves its Ref empty, which show and setText tolerate; direct
// uses test the Ref first.
void SeatInfo::bindWidgets(const ui::Layout& view) {
    Label_UserName_ = findIfPresent<ui::Label>(view, "Label_UserName_");
    Label_Chip_ = findIfPresent<ui::Label>(view, "Label_Chip_");
    Sprite_Money_ = findIfPresent<ui::Sprite>(view, "Sprite_Money_");
    UserPic_ = addIfPresent<QvDownLoadTexture>(view, "UserPic_");
    SP_Avatar_ = findIfPresent<ui::Sprite>(view, "SP_Avatar_");
    Sprite_Timer_ = findIfPresent<ui::Sprite>(view, "Sprite_Timer_");
    Sprite_Chat_ = findIfPresent<ui::Sprite>(view, "Sprite_Chat_");
    QvSpeechBubble_ = addIfPresent<QvSpeechBubble>(view, "QvSpeechBubble_");
    Sprite_Fire_ = findIfPresent<ui::Sprite>(view, "Sprite_Fire_");
    Sprite_Nation_ = findIfPresent<ui::Sprite>(view, "Sprite_Nation_");
    BuddyCount_ = findIfPresent(view, "BuddyCount_");
    ScoutCount_ = findIfPresent(view, "ScoutCount_");
    Samp_IP_ = findIfPresent(view, "Samp_IP_");

    Label_Level_ = findIfPresent<ui::Label>(view, "Label_Level_");
    Level_100_ = findIfPresent(view, "Level_100_");
    Level_Bg_ = findIfPresent(view, "Level_Bg_");
    Icon_Over100Level_ = addIfPresent<Icon_Over100Level>(view, "Icon_Over100Level_");

    Root_Pedigree_ResultChip_ = findIfPresent(view, "Root_Pedigree_ResultChip_");
    Pedigree_ = findIfPresent(view, "Pedigree_");
    Label_Pedigree_ = findIfPresent<ui::Label>(view, "Label_Pedigree_");
    Label_ResultChip_ = findIfPresent<ui::Label>(view, "Label_ResultChip_");

    Button_Emoticon_ = findIfPresent(view, "Button_Emoticon_");
    Button_ChangeTable_ = findIfPresent(view, "Button_ChangeTable_");
    ChanceItem_ = findIfPresent(view, "ChanceItem_");
    Label_ChanceItemCount_ = findIfPresent<ui::Label>(view, "Label_ChanceItemCount_");
    Label_ChanceItem_State_ = findIfPresent(view, "Label_ChanceItem_State_");
    Effect_RingWave_ = findIfPresent(view, "Effect_RingWave_");
}

void SeatInfo::bindButtons(const ui::Layout& view) {
    if (view.has("AvataBox_")) view.onClick("AvataBox_", this, &SeatInfo::OnBTN_UserInfo);
    if (Sprite_Chat_) view.onClick("Sprite_Chat_", this, &SeatInfo::OnBTN_Chat_OnOff);
    if (ChanceItem_) view.onClick("ChanceItem_", this, &SeatInfo::OnBTN_Chance_Item_Use);
    if (Button_ChangeTable_) view.onClick("Button_ChangeTable_", this, &SeatInfo::OnBTN_ChangeTable);
    if (Button_Emoticon_) view.onClick("Button_Emoticon_", this, [this] { emoticonButtonClicked.emit(); });
    if (BuddyCount_) view.onClick("BuddyCount_", this, [this] { buddyBadgeClicked.emit(); });
    if (ScoutCount_) view.onClick("ScoutCount_", this, [this] { scoutBadgeClicked.emit(); });
}

void SeatInfo::onEnable() {
    show(BuddyCount_, false);
    show(ScoutCount_, false);
    show(Sprite_Fire_, false);
    show(Samp_IP_, false);
    show(Level_100_, false);
    if (Sprite_Timer_) Sprite_Timer_->setFillAmount(0);
    if (Sprite_Money_) {
        Sprite_Money_->setSprite(UserInfoManager::Instance().playsForTokens(currentGame()) ? "icon_token"
                                                                                           : "icon_chip");
    }
    showChanceItem();
    markChanceItem(false);
    Show_Tween();

    // Hidden first, because Refresh_ChangeTableBTN does nothing without an open table and would
    // leave the button as it was.
    show(Button_ChangeTable_, false);
    if (serverAllowsTableChange()) Refresh_ChangeTableBTN();
}

// A running count-up ends here with RemChip_For_Display at the amount last shown. The entrance may
// be stopped halfway, so a seat that has one goes back to InitPos_; other seats stay where they
// are.
void SeatInfo::onDisable() {
    stopAllRoutines();
    cancelDelayedCalls();
    Tweener_Disable(node());
    if (engine::TweenPosition::on(node(), kEntranceTween)) node().setPosition(InitPos_);
}

void SeatInfo::update() {
    if (fTimerTime_ > 0) runTimer();
    showChanceItem();
    watchChangeTableButton();
}

bool SeatInfo::isOwnSeat() const {
    const Ref<ActiveTable> table = openTable();
    return table && table->ownSeatIndex() == RealSeatIndex_;
}

// Who sits here

void SeatInfo::showPlayer(int seatIndex, std::string_view name, int64_t chips, uint8_t nationCode) {
    // The index comes first, as RefreshLevel and RefreshChatOnOffButton look the player up by it.
    // Activation comes next: it can run onEnable, which hides Level_100_, and SetMoney counts up
    // only on an active seat.
    RealSeatIndex_ = seatIndex;
    node().setActive(true);
    setText(Label_UserName_, name);
    SetMoney(chips);
    RefreshNationCode(nationCode);
    RefreshLevel();
    RefreshChatOnOffButton();
}

// kNone and the avatar numbers show a sprite, and kUploadedPhoto shows the photo from the player's
// URL. A photo on a layout without UserPic_ changes nothing but still returns true, since the
// number is a known one.
bool SeatInfo::showPicture(int UploadPic, std::string_view UserID, int FolderName) {
    if (UploadPic == portraits::kNone || portraits::isAvatar(UploadPic)) {
        showAvatar(portraits::spriteOf(UploadPic));
    } else if (UploadPic != portraits::kUploadedPhoto) {
        return false;
    } else if (UserPic_) {
        show(SP_Avatar_, false);
        show(UserPic_, true);
        UserPic_->url = ConstFunctions::GetUserPicURL(UserID, FolderName);
        UserPic_->DrawPhoto(false);
    }
    return true;
}

void SeatInfo::showAvatar(std::string_view sprite) {
    if (UserPic_) UserPic_->RemovePhoto();
    show(UserPic_, false);
    show(SP_Avatar_, true);
    if (SP_Avatar_) SP_Avatar_->setSprite(sprite);
}

void SeatInfo::LeaveSeat() {
    showAvatar(portraits::kDefaultSprite);
    node().setActive(false);
}

// Switches drawing rather than activity, so the choice between avatar and photo made by
// showPicture survives.
void SeatInfo::ShowAvata(bool bShow) {
    if (SP_Avatar_) SP_Avatar_->setEnabled(bShow);
    if (UserPic_) UserPic_->node().get<ui::Picture>()->setEnabled(bShow);
}

void SeatInfo::RefreshNationCode(uint8_t NationCode) {
    if (!Sprite_Nation_) return;
    const std::string_view flag = ConstValues::GeoIP_country_code3(NationCode);
    Sprite_Nation_->setSprite(Sprite_Nation_->has(flag) ? flag : kUnknownFlag);
}

void SeatInfo::RefreshLevel() {
    const Ref<ActiveTable> table = openTable();
    RefreshLevel(table ? table->seatLevel(RealSeatIndex_) : 0);
}

// From Icon_Over100Level::kFirstLevel on, a layout with that icon shows it in place of the number
// and its background. Without the icon, the number stays at every level. Level_100_ goes by
// kDecoratedLevel alone, whichever of the two is shown.
void SeatInfo::RefreshLevel(int curlevel) {
    const bool asIcon = Icon_Over100Level_ && curlevel >= Icon_Over100Level::kFirstLevel;
    setText(Label_Level_, asIcon ? "" : std::to_string(curlevel));
    if (Label_Level_) Label_Level_->setColor(levelColor(curlevel));
    show(Level_100_, curlevel >= kDecoratedLevel);
    show(Level_Bg_, !asIcon);
    if (Icon_Over100Level_) Icon_Over100Level_->SetIcon(curlevel);
}

void SeatInfo::OnBTN_UserInfo() {
    if (const Ref<ActiveTable> table = openTable()) table->ShowUserInfo(RealSeatIndex_);
}

// Money

void SeatInfo::SetMoney(int64_t Chips) {
    // Stopped before anything is shown, or the earlier count would go on writing amounts towards
    // its old target.
    countUp_.stop();
    // The first amount, when RemChip_For_Display is still kNothingShown, appears at once, and so
    // does a fall.
    const bool rises = RemChip_For_Display >= 0 && Chips > RemChip_For_Display;
    if (rises && node().activeInHierarchy()) {
        countUp_ = startRoutine(EM_SetMoney(Chips));
    } else {
        showMoney(Chips);
    }
}

Routine SeatInfo::EM_SetMoney(int64_t Chips) {
    // The step is fixed at the start: from 1000 to 1410 it is 410 / 40 = 10, which takes 41 steps.
    // A rise below 40 would give a step of 0 and never end, so the least is 1. The min in the loop
    // keeps the last step from passing the target.
    const int64_t IncChip = std::max<int64_t>((Chips - RemChip_For_Display) / kCountUpFrames, 1);
    while (RemChip_For_Display < Chips) {
        showMoney(RemChip_For_Display + std::min(IncChip, Chips - RemChip_For_Display));
        co_await nextFrame();
    }
}

void SeatInfo::showMoney(int64_t chips) {
    RemChip_For_Display = chips;
    const std::string amount = ConstFunctions::GetChipsString(chips);
    setText(Label_Chip_, ConstValues::IsKoreanEdition() ? amount : "$ " + amount);
    show(CurChip_, true);
    if (CurChip_) CurChip_->setNumber(chips);
}

void SeatInfo::MoneySetActive(bool shown) {
    show(CurChip_, shown);
}

void SeatInfo::set_bAllin(bool allIn) {
    if (CurChip_) CurChip_->setAllin(allIn);
}

// Marks and badges

void SeatInfo::SetPedigreeText(std::string_view pedigree) {
    show(Pedigree_, !pedigree.empty());
    if (!pedigree.empty()) setText(Label_Pedigree_, pedigree);
}

void SeatInfo::BuddyCountOnOff(bool shown) {
    show(BuddyCount_, shown);
}

void SeatInfo::ScoutCountOn(bool shown) {
    show(ScoutCount_, shown);
}

void SeatInfo::SetFire_Mark(std::span<const uint8_t> Marks) {
    if (!Sprite_Fire_) {
        log::warning("에러!!! Sprite_Fire_ 빠졌다.");
        return;
    }
    // One sprite serves both marks, told apart by tint; with both set, black wins. White restores
    // the sprite after an earlier black mark.
    const bool black = hasMark(Marks, USER_MARK_TYPE::FIRE_BLACK);
    Sprite_Fire_->setColor(black ? kBlackFireTint : Color::white());
    show(Sprite_Fire_, black || hasMark(Marks, USER_MARK_TYPE::FIRE));
}

void SeatInfo::SampIP_SetActive(bool /*bActive*/) {
    show(Samp_IP_, false);
}

void SeatInfo::SampIP_Color(uint8_t /*Type*/) {
    show(Samp_IP_, false);
}

// Talking

void SeatInfo::RefreshChatOnOffButton() {
    const Ref<ActiveTable> table = openTable();
    if (!Sprite_Chat_ || !table || isOwnSeat()) return;
    Sprite_Chat_->setSprite(table->isChatOn(RealSeatIndex_) ? "Icon_Notice" : "Icon_Notice_X");
}

void SeatInfo::OnBTN_Chat_OnOff() {
    if (const Ref<ActiveTable> table = openTable()) table->setChatOn(RealSeatIndex_, !table->isChatOn(RealSeatIndex_));
    RefreshChatOnOffButton();
}

void SeatInfo::Emotion_Off() {
    show(Button_Emoticon_, false);
}

void SeatInfo::Show_Chat(std::string_view message) {
    if (QvSpeechBubble_) QvSpeechBubble_->ShowChat(message);
}

void SeatInfo::Show_Emoticon(uint8_t Emoticon_Type, uint8_t Emoticon_Index) {
    const std::optional<SOUND_NUMBER> sound = EmoticonManaer::soundOf(Emoticon_Type, Emoticon_Index);
    // The sound doubles as a check of the pair: without one, neither sound nor bubble appears.
    if (!sound) return;
    playSound(*sound);
    if (QvSpeechBubble_) QvSpeechBubble_->ShowEmoticon(Emoticon_Type, Emoticon_Index);
}

// The turn timer

void SeatInfo::StartTimer(float fSec) {
    if (isOwnSeat()) bAlertTime_ = false;
    if (Sprite_Timer_) {
        // A fade to red from the previous turn would otherwise go on over the calm colour.
        engine::stopTweens(Sprite_Timer_->node());
        Sprite_Timer_->setColor(kRingCalm);
    }
    fTimerTime_ = fSec;
    bColorTime_ = false;
    fElapsedTime_ = 0;
}

void SeatInfo::StopTimer() {
    // A zero fTimerTime_ keeps update from calling runTimer, and both flags are set as if their
    // warnings had been given, so neither can start before the next StartTimer.
    fTimerTime_ = 0;
    bColorTime_ = true;
    bAlertTime_ = true;
    if (Sprite_Timer_) Sprite_Timer_->setFillAmount(0);
}

void SeatInfo::runTimer() {
    fElapsedTime_ += gameClock().delta();
    const float share = fElapsedTime_ / fTimerTime_;
    // The ring turns a hair a frame: in the window it steps five times a second, on frames of the screen's ambient
    // effects, and not on frames of its own; the time itself runs on every frame.
    if (Sprite_Timer_ && gameClock().ambientStepDue(engine::kAmbientHertz / 2)) Sprite_Timer_->setFillAmount(share);
    // For a 20-second turn the fade starts at 11 seconds, and the warning below can sound from 15.
    // bColorTime_ lets the fade start once rather than on every frame after that.
    if (Sprite_Timer_ && share >= kRingWarningShare && !bColorTime_) {
        bColorTime_ = true;
        engine::tweenColor(Sprite_Timer_->node(), kRingWarning, kRingWarningFadeSeconds);
    }

    const float fGapTime = fTimerTime_ - fElapsedTime_;
    if (fGapTime <= 0) {
        // StopTimer zeroes fTimerTime_, so the controls are put away once per turn. openTable() is
        // not tested here because isOwnSeat is true only with a table open.
        StopTimer();
        if (isOwnSeat()) openTable()->putControlsAway(kControlsAwaySeconds);
    } else if (fGapTime <= kWarningSoundSeconds && !bAlertTime_ && warnsOfTime(currentGame()) && isOwnSeat()) {
        bAlertTime_ = true;
        playSound(SOUND_NUMBER::WARN_BET_TIME);
    }
}

// The chance item

void SeatInfo::showChanceItem() {
    if (!ChanceItem_) return;
    const seat_services::ChanceItems items = seat_services::chanceItems();
    ChanceItem_->setActive(items.switchedOn && items.usableInThisGame);
    setText(Label_ChanceItemCount_, std::to_string(items.count));
}

void SeatInfo::Chance_Item_Use(bool bUse) {
    if (ChanceItem_ && seat_services::chanceItems().switchedOn) markChanceItem(bUse);
}

void SeatInfo::markChanceItem(bool inUse) {
    bChance_Item_Use_ = inUse;
    show(Label_ChanceItem_State_, inUse);
    show(Effect_RingWave_, inUse);
}

void SeatInfo::OnBTN_Chance_Item_Use() {
    const seat_services::ChanceItems items = seat_services::chanceItems();
    // A use already marked blocks the next until Chance_Item_Use(false) or onEnable clears it. The
    // mark is not set here: it comes through Chance_Item_Use.
    if (!items.switchedOn || bChance_Item_Use_ || items.count == 0) return;
    const Ref<ActiveTable> table = openTable();
    if (table && !table->takesChanceItemNow()) return;
    playSound(SOUND_NUMBER::CLICK);
    seat_services::useChanceItem();
}

// Changing tables

void SeatInfo::watchChangeTableButton() {
    if (!Button_ChangeTable_ || !serverAllowsTableChange()) return;
    // The time is tested before it is added to, so the button is refreshed on the first frame
    // after half a second has been reached, and the count starts again from zero.
    if (TimeCnt_ChangeBTN < DELAY_REF_CHANGEBTN) {
        TimeCnt_ChangeBTN += gameClock().delta();
        return;
    }
    TimeCnt_ChangeBTN = 0;
    Refresh_ChangeTableBTN();
}

void SeatInfo::Refresh_ChangeTableBTN() {
    const Ref<ActiveTable> table = openTable();
    if (!table) return;
    // The player needs the table's entry amount in chips as well as its leave to change; having
    // exactly that amount is enough.
    show(Button_ChangeTable_, UserInfoManager::Instance().Chip_ >= table->entryAmount() && table->mayChangeTable());
}

void SeatInfo::OnBTN_ChangeTable() {
    playSound(SOUND_NUMBER::CLICK);
    seat_services::hideInGameSlot();
    const Ref<ActiveTable> table = openTable();
    // Asked again at the click, because the button can lag behind the table by about half a
    // second.
    if (table && table->mayChangeTable()) table->changeTable();
}

// The entrance

Vec3 SeatInfo::Get_EndPosition() const {
    const auto entrance = engine::TweenPosition::on(node(), kEntranceTween);
    return entrance ? entrance->to : node().position();
}

// The layout's tween serves as a pattern: the start, duration and timing are taken from it, while
// the end is InitPos_. Setting the start at once keeps the seat from showing at its resting place
// first.
void SeatInfo::Show_Tween() {
    const auto entrance = engine::TweenPosition::on(node(), kEntranceTween);
    if (!entrance) return;
    node().setPosition(entrance->from);
    engine::tweenPosition(node(), InitPos_, entrance->duration).timedLike(*entrance);
}

void SeatInfo::Tweener_Disable(const Node& root) {
    for (const Ref<engine::Tween>& tween : root.allInChildren<engine::Tween>()) tween->stop();
}

}  // namespace zelk
