/*
 * Fills the hall of fame's stage with one period's winners, brings their cards in one after
 * another and opens a panel with a winner's prizes. HallOfFrameInfoManager holds the periods, and
 * from Show until onClosed it has two callbacks that lead back to Refresh and OnSetWhere. Refresh
 * makes or reuses the cards in the grid and hands each shown one its winner; the card then runs
 * its own fade and rise. Cards reach the window through openStage, to swing the pennants or show
 * the prizes. Cards and panel must be bound before they are filled.
 */
#include "profile/panel_hall_of_frame_new.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/anim/tween.h"
#include "foundation/const_functions.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/portraits.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "net/web/qv_download_texture.h"
#include "profile/hall_of_frame_info_manager.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/label_gradient.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// A card begins its fade here and gains kFadeStep a frame: 0.99 / 0.02 is 49.5, so it is opaque
// after 50 steps.
constexpr float kHidden = 0.01f;
constexpr float kFadeStep = 0.02f;
constexpr double kFirstCardSeconds = 0.5;
constexpr double kCardAfterCardSeconds = 0.1;

// The trophy of each title, at the size it is drawn on a card; a title past the last has the last trophy. A game's
// trophy leaves its plate blank for the game's name, written in the language shown.
struct Trophy {
    std::string_view sprite;
    Vec2 size;
    std::string_view game = {};
};
// The size drawn is the table's size times this: {220, 188} becomes 132 by 112.8.
constexpr float kTrophyScale = 0.6f;
// Indexed by WinnerType_, so the order of the entries matters: type 4 takes "7poker" with its game
// name, and type 9 is held to index 7, "medal_2".
constexpr std::array<Trophy, 8> kTrophies{{{"medal_6_1", {244, 268}},
                                           {"medal_5", {180, 270}},
                                           {"medal_4", {185, 276}},
                                           {"medal_3", {171, 260}},
                                           {"7poker", {220, 188}, "GAME_NAME_POKER"},
                                           {"badugi", {220, 188}, "GAME_NAME_BADUGI"},
                                           {"holdem", {220, 188}, "GAME_NAME_HOLDEM"},
                                           {"medal_2", {195, 260}}}};

HallOfFrameInfoManager& periods() {
    return HallOfFrameInfoManager::Instance();
}

// Gives null while the stage is not open; both callers test for that before they use it.
Panel_HallOfFrame_NEW* openStage() {
    const auto stage = ifOpen<Panel_HallOfFrame_NEW>();
    return stage ? stage.get() : nullptr;
}

}  // namespace

// A card.

void HallOfFrameListItem_NEW::bind(const ui::Layout& card) {
    TR_Child = card.find("TR_Child");
    // The content's place is read once, before Set has moved it. Set and EM_Rise both measure from
    // this value, so a card that is set again in mid-rise does not drift.
    TragetPos = TR_Child->position();
    uITexture_Bg = card.find<ui::Sprite>("uITexture_Bg");
    SP_UserPhoto_ = card.find<ui::Sprite>("SP_UserPhoto_");
    Sprite_Trophy_ = card.find<ui::Sprite>("Sprite_Trophy_");
    Label_Name_ = card.find<ui::Label>("Label_Name_");
    Label_Trophy_Type_ = card.find<ui::Label>("Label_Trophy_Type_");
    Label_Trophy_Game_ = card.find<ui::Label>("Label_Trophy_Game_");
    Label_Trophy_Explain_ = card.find<ui::Label>("Label_Trophy_Explain_");
    Label_Word_ShowReward = card.find<ui::Label>("Label_Word_ShowReward");
    QvDownLoadTexture_ = card.node("QvDownLoadTexture_").add<QvDownLoadTexture>();
    card.onClick("BTN_ShowReward", this, &HallOfFrameListItem_NEW::OnBTN_Show_RewardDetail);
}

// Puts the card back to the start of its entrance, fills it and starts the fade. Refresh calls it
// again on cards it reuses, so what the last winner left has to be overwritten here.
void HallOfFrameListItem_NEW::Set(const HOF_WINNER_DATA& winner, int tMyIndex) {
    node().setAlpha(kHidden);
    TR_Child->setPosition(TragetPos + Vec3(0, -DIS_MOVE_Y, 0));
    MyIndex = tMyIndex;
    // A fade or rise still running for the last winner would go on changing the card beside the
    // new one, so they are stopped before EM_FadeIn starts.
    stopAllRoutines();
    // Card 5 takes 5 % 4 = 1, "hof_card_1".
    uITexture_Bg->setSprite(RTexs[static_cast<size_t>(tMyIndex) % RTexs.size()]);
    Label_Name_->setText(winner.UserNick_);
    showWinnerPicture(winner, *SP_UserPhoto_, *QvDownLoadTexture_);
    const Trophy& trophy = kTrophies[std::min<size_t>(winner.WinnerType_, kTrophies.size() - 1)];
    Sprite_Trophy_->setSprite(trophy.sprite);
    Sprite_Trophy_->setSize(trophy.size * kTrophyScale);
    // On a reused card the last game's name would otherwise stay over a medal that has none.
    Label_Trophy_Game_->node().setActive(!trophy.game.empty());
    if (!trophy.game.empty()) Label_Trophy_Game_->setKey(trophy.game);
    Label_Trophy_Type_->setText(winnerTitle(winner.WinnerType_));
    Label_Trophy_Explain_->setText(winnerExplanation(winner.WinnerType_));
    Label_Word_ShowReward->setText(tr(STRING_NUMBER::WORD_DETAIL));
    // The button needs the record long after this call, so a copy is kept. Until the first Set it
    // is empty and the button does nothing.
    HOF_WINNER_DATA_ = winner;
    startRoutine(EM_FadeIn());
}

// One card after another: each waits a tenth of a second longer than the one before it.
Routine HallOfFrameListItem_NEW::EM_FadeIn() {
    // Card 0 waits 0.5 s and card 3 waits 0.5 + 0.3 = 0.8 s. Set stores MyIndex before it starts
    // this routine.
    co_await seconds(kFirstCardSeconds + kCardAfterCardSeconds * MyIndex);
    // The rise runs beside the fade. It takes 34 steps against the fade's 50, so the content is in
    // place before the card is opaque.
    startRoutine(EM_Rise());
    while (node().alpha() < 1) {
        node().setAlpha(std::min(node().alpha() + kFadeStep, 1.0f));
        co_await nextFrame();
    }
    node().setAlpha(1);
}

Routine HallOfFrameListItem_NEW::EM_Rise() {
    // From 500 below, 33 steps of 15 cover 495 and the 34th ends 10 above the place.
    while (TR_Child->position().y < TragetPos.y) {
        Vec3 place = TR_Child->position();
        place.y += SPEED_MOVE;
        TR_Child->setPosition(place);
        co_await nextFrame();
    }
    // Takes back that overshoot, so the content rests exactly where the layout put it.
    TR_Child->setPosition(TragetPos);
    if (Panel_HallOfFrame_NEW* stage = openStage()) stage->ShakeFlags();
}

void HallOfFrameListItem_NEW::OnBTN_Show_RewardDetail() {
    if (!HOF_WINNER_DATA_) return;
    playSound(SOUND_NUMBER::CLICK);
    if (Panel_HallOfFrame_NEW* stage = openStage()) {
        stage->ShowRewardDetail(*HOF_WINNER_DATA_, *QvDownLoadTexture_);
        stage->ShakeFlags();
    }
}

// The prizes.

void Panel_HOF_RewardDetail::bind(const ui::Layout& view) {
    Label_RewardDetail_UserName_ = view.find<ui::Label>("Label_RewardDetail_UserName_");
    Label_Title_RewardDetail = view.find<ui::Label>("Label_Title_RewardDetail");
    Label_Desc_RewardDetail = view.find<ui::Label>("Label_Desc_RewardDetail");
    LB_RewardDetail_Chip = view.find<ui::Label>("LB_RewardDetail_Chip");
    LB_RewardDetail_Gem = view.find<ui::Label>("LB_RewardDetail_Gem");
    LB_RewardDetail_Token = view.find<ui::Label>("LB_RewardDetail_Token");
    // The cards have parts named SP_UserPhoto_ and QvDownLoadTexture_ too, so these two are looked
    // up inside the panel's own layout and not in the whole view.
    const ui::Layout detail = view.at("Panel_HOF_RewardDetail_");
    SP_UserPhoto_ = detail.find<ui::Sprite>("SP_UserPhoto_");
    QvDownLoadTexture_ = detail.node("QvDownLoadTexture_").add<QvDownLoadTexture>();
    TS_RewardDetailBg = view.find("TS_RewardDetailBg");
    view.onClick("BTN_RewardDetailClose", this, &Panel_HOF_RewardDetail::Hide);
    view.onClick("Shade_RewardDetail_", this, &Panel_HOF_RewardDetail::Hide);
    ui::setGradient(*LB_RewardDetail_Chip, UserInfo::COLOR_CHIP, UserInfo::COLOR_CHIP_B);
    ui::setGradient(*LB_RewardDetail_Gem, UserInfo::COLOR_GEM, UserInfo::COLOR_GEM_B);
    ui::setGradient(*LB_RewardDetail_Token, UserInfo::COLOR_TOKEN, UserInfo::COLOR_TOKEN_B);
}

void Panel_HOF_RewardDetail::Show(const HOF_WINNER_DATA& winner, const QvDownLoadTexture& picture) {
    Label_Title_RewardDetail->setText(winnerTitle(winner.WinnerType_));
    Label_Desc_RewardDetail->setText(winnerExplanation(winner.WinnerType_));
    LB_RewardDetail_Chip->setText(ConstFunctions::GetStringWith3Dot(winner.Prize_Chip_));
    LB_RewardDetail_Gem->setText(ConstFunctions::GetStringWith3Dot(winner.Prize_Gem_));
    LB_RewardDetail_Token->setText(ConstFunctions::GetStringWith3Dot(winner.Prize_Token_));
    TS_RewardDetailBg->getInChildren<engine::Tween>()->restart();
    Label_RewardDetail_UserName_->setText(winner.UserNick_);
    // A folder number or the upload code is enough for a photo. Otherwise IsPhotoUpload_ picks the
    // avatar's sprite.
    const bool photo = winner.FolderName_ != 0 || winner.IsPhotoUpload_ == portraits::kUploadedPhoto;
    if (photo) {
        QvDownLoadTexture_->node().setActive(true);
        QvDownLoadTexture_->OnLoaded_Texture2D(picture.texture());
        SP_UserPhoto_->node().setActive(false);
    } else {
        // One panel serves all the winners, so the last one's photo is dropped before the avatar
        // takes over.
        QvDownLoadTexture_->RemovePhoto();
        QvDownLoadTexture_->node().setActive(false);
        SP_UserPhoto_->node().setActive(true);
        SP_UserPhoto_->setSprite(portraits::spriteOf(winner.IsPhotoUpload_));
    }
    node().setActive(true);
    // Registered with a callback to its own Hide, which takes the registration out again.
    HideGameObjectManager::Instance().Add_HideGameObject(node(), [this] { Hide(); });
}

// Reached from the close button, the shade, the registered callback and the window's onClosed,
// which calls it whether or not the panel is showing.
void Panel_HOF_RewardDetail::Hide() {
    HideGameObjectManager::Instance().Delete_HideGameObject(node());
    node().setActive(false);
}

// The stage.

Panel_HallOfFrame_NEW::Panel_HallOfFrame_NEW() : Window("profile/panel_hall_of_frame_new", {.animated = false}) {}

void Panel_HallOfFrame_NEW::bind(const ui::Layout& view) {
    ScrollView = view.find<ui::ScrollView>("ScrollView");
    Grid = view.find<ui::Grid>("Grid");
    TR_Item_Clone = view.find("TR_Item_Clone");
    Panel_HOF_RewardDetail_ = view.node("Panel_HOF_RewardDetail_").add<Panel_HOF_RewardDetail>();
    Panel_HOF_RewardDetail_->bind(view);
    view.onClick("BTN_Close", this, &Panel_HallOfFrame_NEW::OnBTN_Close);
    view.onClick("BTN_HOF_Left", this, &Panel_HallOfFrame_NEW::OnBTN_Left);
    view.onClick("BTN_HOF_Right", this, &Panel_HallOfFrame_NEW::OnBTN_Right);
    ScrollView->dragEnded.connect(this, &Panel_HallOfFrame_NEW::OnDragFinished);
}

void Panel_HallOfFrame_NEW::Show() {
    playMusic(SOUND_NUMBER::BGM_HOF);
    // The blind, the room and the curtains play again at each opening.
    open();
    periods_.open();
    periods().onRefresh = whileAlive(*this, [this] { Refresh(); });
    periods().onSetWhere = whileAlive(*this, [this] { OnSetWhere(); });
    // Draws what the manager already holds. If the period is not there yet, Refresh returns at
    // once and the onRefresh callback draws it later.
    Refresh();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("명예의전당");
}

void Panel_HallOfFrame_NEW::Refresh() {
    const SC_RST_HOF_WINNER* period = periods().GetHofWinnerData(periods_.Where_);
    // Without a chosen period or its data the stage is left as it is.
    if (periods_.Where_ == 0 || !period) return;
    view().setText("Label_Date_", period->Date_List_);
    ScrollView->resetPosition();
    Node& grid = Grid->node();
    // Counts the children from earlier calls too, so that cards beyond the winners are reached and
    // hidden.
    const int cards = std::max<int>(HOF_WINNER_COUNT, static_cast<int>(grid.children().size()));
    for (int index = 0; index < cards; ++index) {
        // The children are counted anew at each turn. A clone joins the grid's end, so the card at
        // this index exists by the time it is read below.
        if (index >= std::ssize(grid.children())) {
            Node& made = TR_Item_Clone->clone(grid);
            made.setName(fmt::format("Item_HOF_{}", index));
            made.setScale(Vec3(1));
            made.setPosition({Grid->cell.x * static_cast<float>(index), 0, 0});
            made.add<HallOfFrameListItem_NEW>().bind(ui::Layout(made));
        }
        Node& card = *grid.children()[static_cast<size_t>(index)];
        // The index is tested first because it guards the array. A hidden card still uses up its
        // number: with card 1 hidden, card 2 still waits 0.7 s and takes background 2.
        const bool shown = index < HOF_WINNER_COUNT && period->Winner_List_[static_cast<size_t>(index)].hasPrize();
        card.setActive(shown);
        if (shown) card.get<HallOfFrameListItem_NEW>()->Set(period->Winner_List_[static_cast<size_t>(index)], index);
    }
    Grid->reposition();
    ScrollView->resetPosition();
}

void Panel_HallOfFrame_NEW::Hide() {
    Window::Hide();
}

// Gives the lobby its music back and undoes what Show set up, so the manager no longer calls a
// closed window.
void Panel_HallOfFrame_NEW::onClosed() {
    LobbyEventReceiver::PlayBMG();
    periods().onRefresh = nullptr;
    periods().onSetWhere = nullptr;
    Panel_HOF_RewardDetail_->Hide();
}

void Panel_HallOfFrame_NEW::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_HallOfFrame_NEW::OnBTN_Left() {
    // Without a target the press does nothing. Otherwise Refresh is handed on as the step that
    // draws the new period.
    if (const auto target = periods_.OnBTN_Left()) moveToPeriod(*target, [this] { Refresh(); });
}

void Panel_HallOfFrame_NEW::OnBTN_Right() {
    if (const auto target = periods_.OnBTN_Right()) moveToPeriod(*target, [this] { Refresh(); });
}

void Panel_HallOfFrame_NEW::OnDragFinished() {
    playSound(SOUND_NUMBER::CARD_TURN);
    ShakeFlags();
}

// Called when a card's content arrives, when prizes are opened and when a drag ends. Rewinding
// first lets a pennant swing again even if its last swing is over or half done.
void Panel_HallOfFrame_NEW::ShakeFlags() {
    for (const Ref<engine::Tween>& flag : view().node("TwP_Flag_Planes").allInChildren<engine::Tween>()) {
        flag->resetToBeginning();
        flag->playForward();
    }
}

void Panel_HallOfFrame_NEW::ShowRewardDetail(const HOF_WINNER_DATA& winner, const QvDownLoadTexture& picture) {
    Panel_HOF_RewardDetail_->Show(winner, picture);
}

}  // namespace zelk
