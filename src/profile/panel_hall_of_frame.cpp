/*
 * Shows the hall-of-fame winners one period at a time. HallOfFrameInfoManager holds the periods
 * and HallOfFamePeriods works out where an arrow leads; moveToPeriod() then redraws from what is
 * held or asks the server. Answers come back through onRefresh and onSetWhere, which are set only
 * while the tab is shown. Each redraw destroys the rows and builds them anew from the period's
 * winners.
 */
#include "profile/panel_hall_of_frame.h"

#include <fmt/format.h>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/portraits.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "net/web/qv_download_texture.h"
#include "profile/hall_of_frame_info_manager.h"
#include "profile/rank_senders.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr int kTitles = 7;

HallOfFrameInfoManager& periods() {
    return HallOfFrameInfoManager::Instance();
}

}  // namespace

std::string winnerTitle(uint8_t WinnerType) {
    // Types count from 0, so 6 is the last with a title of its own, and 9 is cut to 6.
    return tr(STRING_NUMBER::HOF_WINNER_TYPE_1 + std::min<int>(WinnerType, kTitles - 1));
}

std::string winnerExplanation(uint8_t WinnerType) {
    return WinnerType < kTitles ? tr(STRING_NUMBER::HOF_WINNER_TYPE_EXPLAIN_1 + WinnerType) : std::string();
}

std::string prizeText(const HOF_WINNER_DATA& winner) {
    std::string text;
    if (winner.Prize_Chip_ > 0) {
        text += fmt::format("[ff7800]{0} {1}{2}[-] ", tr(STRING_NUMBER::WORD_CHIP_2),
                            ConstValues::IsKoreanEdition() ? "" : "$ ",
                            ConstFunctions::GetStringWith3Dot(winner.Prize_Chip_));
    }
    // The plus depends on what is already in the text, not on the kind of prize. With no chips, 5
    // gems and 3 tokens, the gems come first without a plus and the tokens follow with one.
    const auto add = [&text](std::string_view colour, STRING_NUMBER word, int64_t amount) {
        if (amount <= 0) return;
        text += fmt::format("{0}[{1}]{2} {3}[-] ", text.empty() ? "" : "+ ", colour, tr(word),
                            ConstFunctions::GetStringWith3Dot(amount));
    };
    add("fd44ff", STRING_NUMBER::WORD_GEM, winner.Prize_Gem_);
    add("ffff00", STRING_NUMBER::WORD_TOKEN, winner.Prize_Token_);
    return text;
}

void HallOfFrameListItem::bind(const ui::Layout& row) {
    Label_Name_ = row.find<ui::Label>("Label_Name_");
    Label_Trophy_Type_ = row.find<ui::Label>("Label_Trophy_Type_");
    Label_Trophy_Explain_ = row.find<ui::Label>("Label_Trophy_Explain_");
    Label_Reward_Explain_ = row.find<ui::Label>("Label_Reward_Explain_");
    Label_Reward_ = row.find<ui::Label>("Label_Reward_");
    SP_UserPhoto_ = row.find<ui::Sprite>("SP_UserPhoto_");
    Sprite_Trophy_ = row.find<ui::Sprite>("Sprite_Trophy_");
    // The downloader is added to the row here, so bind() belongs once to each row, before Set().
    QvDownLoadTexture_ = row.node("QvDownLoadTexture_").add<QvDownLoadTexture>();
    Fire_ = &row.node("Fire_");
}

void showWinnerPicture(const HOF_WINNER_DATA& winner, ui::Sprite& avatar, QvDownLoadTexture& photo) {
    // Either sign is enough: a folder other than 0, or the code of an uploaded photo.
    const bool hasPhoto = winner.FolderName_ != 0 || winner.IsPhotoUpload_ == portraits::kUploadedPhoto;
    if (hasPhoto) {
        photo.node().setActive(true);
        photo.RemovePhoto_LocalCache();
        // Set before the drawing call, which is given no address of its own.
        photo.url = ConstFunctions::GetUserPicURL(winner.UserID_, winner.FolderName_);
        photo.DrawPhoto_LocalCache(false);
        avatar.node().setActive(false);
        return;
    }
    // The photo is cleared and hidden before the avatar appears, so just one of the two nodes is
    // active on either path.
    photo.RemovePhoto();
    photo.node().setActive(false);
    avatar.node().setActive(true);
    avatar.setSprite(portraits::spriteOf(winner.IsPhotoUpload_));
}

void HallOfFrameListItem::Set(const HOF_WINNER_DATA& winner) {
    Fire_->setActive(false);
    Label_Name_->setText(winner.UserNick_);
    showWinnerPicture(winner, *SP_UserPhoto_, *QvDownLoadTexture_);
    Label_Trophy_Type_->setText(winnerTitle(winner.WinnerType_));
    Label_Trophy_Explain_->setText(winnerExplanation(winner.WinnerType_));
    Label_Reward_->setText(prizeText(winner));
    Label_Reward_Explain_->setText(tr(STRING_NUMBER::WORD_REWARD));
}

void Panel_HallOfFrame::bind(const ui::Layout& view) {
    view_ = &view;
    view.onClick("BTN_HOF_Left", this, &Panel_HallOfFrame::OnBTN_Left);
    view.onClick("BTN_HOF_Right", this, &Panel_HallOfFrame::OnBTN_Right);
}

void HallOfFamePeriods::open() {
    // All three start on the latest period, so an arrow pressed first is measured from it and
    // OnSetWhere() has somewhere to go back to.
    Where_ = NewWhere_ = OldWhere_ = periods().Where_;
}

std::optional<int> HallOfFamePeriods::OnBTN_Left() {
    OldWhere_ = Where_;
    const int target = std::max(Where_ - 1, 1);
    // NewWhere_ is the last period asked for, and stays so when OnSetWhere() goes back. From 5,
    // the arrow asks for 4; if that does not exist, Where_ returns to 5 and another press finds 4
    // again and asks for nothing. At period 1 the target stays 1, with the same result.
    if (target == NewWhere_) {
        Where_ = OldWhere_;
        return std::nullopt;
    }
    Where_ = NewWhere_ = target;
    return target;
}

std::optional<int> HallOfFamePeriods::OnBTN_Right() {
    OldWhere_ = Where_;
    // Stops at the latest period known: with 5 as the latest, a press on 5 gives 5 again and no
    // move.
    const int target = std::min(Where_ + 1, periods().Where_);
    Where_ = target;
    if (target == NewWhere_) return std::nullopt;
    NewWhere_ = target;
    return target;
}

void moveToPeriod(int target, const std::function<void()>& refresh) {
    playSound(SOUND_NUMBER::CLICK);
    // The caller's Where_ has already moved to the target, so refresh() draws the new period here,
    // and so does onRefresh after a reply.
    if (periods().isData(target)) {
        refresh();
        return;
    }
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::Send_Req_HallOfFrameWinner(target);
}

void Panel_HallOfFrame::Show() {
    node().setActive(true);
    periods_.open();
    periods().onRefresh = whileAlive(*this, [this] { Refresh(); });
    periods().onSetWhere = whileAlive(*this, [this] { OnSetWhere(); });
    // Clears the rows of an earlier visit even when the period is not held, a case in which
    // Refresh() returns before it builds anything.
    _BuildList(periods_.Where_);
    Refresh();
}

void Panel_HallOfFrame::Hide() {
    // Cleared so that a reply arriving after the tab is hidden does not redraw it.
    periods().onRefresh = nullptr;
    periods().onSetWhere = nullptr;
    node().setActive(false);
}

void Panel_HallOfFrame::Refresh() {
    const SC_RST_HOF_WINNER* period = periods().GetHofWinnerData(periods_.Where_);
    // Without data the date and rows stay as they are until a reply calls this again.
    if (periods_.Where_ == 0 || !period) return;
    view_->setText("Label_Date_", period->Date_List_);
    _BuildList(periods_.Where_);
    view_->find<ui::ScrollView>("List_HOF_")->resetPosition();
}

void Panel_HallOfFrame::OnBTN_Left() {
    if (const auto target = periods_.OnBTN_Left()) moveToPeriod(*target, [this] { Refresh(); });
}

void Panel_HallOfFrame::OnBTN_Right() {
    if (const auto target = periods_.OnBTN_Right()) moveToPeriod(*target, [this] { Refresh(); });
}

void Panel_HallOfFrame::_BuildList(int Where) {
    Node& grid = view_->node("Grid_HOF_");
    grid.destroyChildren();
    if (const SC_RST_HOF_WINNER* period = periods().GetHofWinnerData(Where)) {
        for (const HOF_WINNER_DATA& winner : period->Winner_List_) {
            // Winners without a prize get no row, so the row names count the rows shown and not
            // the places in the list.
            if (!winner.hasPrize()) continue;
            ui::Layout row = view_->instantiate("HallOfFrameListItem", grid);
            // The new row is already among the grid's children, hence the minus 1: the first is
            // Winner_00.
            row.root().setName(fmt::format("Winner_{:02}", grid.children().size() - 1));
            auto& item = row.root().add<HallOfFrameListItem>();
            // Must come before Set(), which writes through the references filled here.
            item.bind(row);
            item.Set(winner);
        }
    }
    view_->find<ui::Grid>("Grid_HOF_")->reposition();
}

}  // namespace zelk
