/*
 * Shows the write board as four parts of one window, one visible at a time: waiting, the list, the
 * form and a single post. Show() asks for page 0 and leaves the waiting part up until
 * takeBoardList() stores the reply in WriteBoardManager and calls Show_List(1), which draws the
 * page. The list and the reader take their posts from that manager, so opening a post sends no
 * request. The parts reach one another through boardWindow().
 */
#include "social/panel_write_board.h"

#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "social/write_board_manager.h"
#include "ui/grid.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"
#include "ui/text/trimmed.h"
#include "ui/text/utf16.h"

namespace zelk {
namespace {

constexpr std::string_view kNoticeColor = "[0095a7]";
constexpr std::string_view kPostColor = "[a9b7da]";
// Row names carry this minus the post's number, so a higher number gives a smaller figure: 1234
// becomes 9999998766 and 1235 becomes 9999998765. Numbers from 1 to 9,000,000,000 leave ten
// digits, so text order and numeric order agree.
constexpr int64_t kRowNameBase = 10'000'000'000;
constexpr int kDateShown = 10;
constexpr int kLongestTitle = DEFINE_VAL::MAX_LENGTH_WRITE_BOARD_TITLE - 1;
constexpr int kLongestText = DEFINE_VAL::MAX_LENGTH_WRITE_BOARD_MESSAGE - 1;

WriteBoardManager& board() {
    return WriteBoardManager::Instance();
}

Panel_Write_Board& boardWindow() {
    return sharedWindow<Panel_Write_Board>();
}

// Lengths count UTF-16 units, not bytes: a euro sign, three bytes in UTF-8, counts as one.
std::string cutTo(const std::string& text, int longest) {
    return ui::utf16Length(text) > longest ? ui::utf16Prefix(text, longest) : text;
}

}  // namespace

void WriteListItem::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Show", this, &WriteListItem::OnBTN_Show);
}

// Writers and titles are the players' own: they go behind the colour as they were written, never as markup.
void WriteListItem::SetData(uint8_t IsAdmin, int64_t seq, const std::string& UserID, const std::string& title,
                            const std::string& date) {
    // Kept for OnBTN_Show(), which has nothing else to tell it which post the row stands for.
    Seq_ = seq;
    const bool notice = IsAdmin == 1;
    const std::string_view color = notice ? kNoticeColor : kPostColor;
    const auto number = view_.find<ui::Label>("Label_ListSeq_");
    number->setText(notice ? std::string(kNoticeColor) + tr(STRING_NUMBER::WORD_NOTICE)
                           : std::string(kPostColor) + std::to_string(seq));
    // A soft shade under the word, so that it reads as a shadow of the word rather than a second word beside it.
    number->editEffects().shadowOffset = notice ? Vec2(2, -2) : Vec2(0);
    number->editEffects().shadowColor = notice ? ui::color("ink").withAlpha(0.6f) : Color::clear();
    view_.setText("Label_UserID_", std::string(color) + ui::escapeMarkup(UserID));
    view_.setText("Label_Title_", std::string(color) + ui::escapeMarkup(title));
    view_.setText("Label_Date_", ui::utf16Length(date) > kDateShown ? ui::utf16Prefix(date, kDateShown) : date);
}

void WriteListItem::OnBTN_Show() {
    playSound(SOUND_NUMBER::CLICK);
    boardWindow().Show_Content(Seq_);
}

void Board_Write_List::awake() {
    view_ = ui::Layout(node());
    view_.onClick("Button_First_", this, &Board_Write_List::OnBTN_First);
    view_.onClick("Button_End_", this, &Board_Write_List::OnBTN_End);
    view_.onClick("Button_Left_", this, &Board_Write_List::OnBTN_Left);
    view_.onClick("Button_Right_", this, &Board_Write_List::OnBTN_Right);
    view_.onClick("Button_Page_1", this, &Board_Write_List::OnBTN_Page1);
    view_.onClick("Button_Page_2", this, &Board_Write_List::OnBTN_Page2);
    view_.onClick("Button_Page_3", this, &Board_Write_List::OnBTN_Page3);
    view_.onClick("BTN_Write", this, &Board_Write_List::OnBTN_Send);
}

void Board_Write_List::Refresh() {
    ReLoadText();
    Refresh_Navi();
    Refresh_List();
}

void Board_Write_List::ReLoadText() {
    view_.setText("C_Label_Number_", tr(STRING_NUMBER::WORD_ARTICLE_NUMBER));
    view_.setText("C_Label_Title_", tr(STRING_NUMBER::WORD_TITLE));
    view_.setText("C_Label_Writer_", tr(STRING_NUMBER::WORD_WRITER));
    view_.setText("C_Label_RegDate_", tr(STRING_NUMBER::WORD_DATE));
    view_.setText("Button_Label_Write_", tr(STRING_NUMBER::WORD_WRITE));
}

// Button_Page_2 stands for the page on show and its neighbours for the pages before and after,
// which is why those two share the handlers of the arrows.
void Board_Write_List::Refresh_Navi() {
    const int32_t page = board().PageSeq_;
    const int32_t last = board().lastPage();
    // All are shown first because an earlier page may have hidden some; the blocks below only
    // hide. When the page is both first and last, just Button_Page_2 remains.
    for (const char* button : {"Button_Left_", "Button_Right_", "Button_First_", "Button_End_", "Button_Page_1",
                               "Button_Page_2", "Button_Page_3"}) {
        view_.show(button);
    }
    if (page == 0) {
        for (const char* button : {"Button_Left_", "Button_First_", "Button_Page_1"}) view_.hide(button);
    }
    if (page == last) {
        for (const char* button : {"Button_Right_", "Button_End_", "Button_Page_3"}) view_.hide(button);
    }
    // Pages count from 0 and labels from 1, so the middle label is page + 1. With page at 4 the
    // three read 4, 5 and 6, and the first button asks for index 3, the fourth page.
    for (int i = 0; i < 3; ++i) view_.setText(ui::format("Label_Page_{0}", i + 1), std::to_string(page + i));
    view_.find<ui::Grid>("Navi_")->reposition();
}

void Board_Write_List::Refresh_List() {
    Node& grid = view_.node("Grid_List_");
    grid.setActive(true);
    grid.destroyChildren();
    for (const WRITE_DATA_INFO& post : board().Board_Data_List_) {
        ui::Layout row = templates_->instantiate("WriteListItem", grid);
        // Notices start with A and posts with B, so in name order the notices lead, and within
        // each group the highest number comes first.
        row.root().setName(ui::format("{0}_{1}", post.IsAdminWrite_ == 1 ? "A" : "B", kRowNameBase - post.Seq_));
        row.root().add<WriteListItem>().SetData(post.IsAdminWrite_, post.Seq_, post.UserID_, post.Title_,
                                                post.RegDate_);
    }
    view_.find<ui::ScrollView>("Scroll_List_")->resetPosition();
    view_.find<ui::Grid>("Grid_List_")->reposition();
}

// The old rows vanish at once and the grid comes back only in Refresh_List(), after the reply.
// PageSeq_ is not moved here, so the page asked for is not yet taken as the page held.
void Board_Write_List::request(int32_t page) {
    playSound(SOUND_NUMBER::CLICK);
    view_.hide("Grid_List_");
    SendFunctions::Send_Board_List(page);
}

void Board_Write_List::OnBTN_First() {
    request(0);
}

void Board_Write_List::OnBTN_End() {
    const int32_t last = board().TotalListCount_ / DEFINE_VAL::MAX_COUNT_WRITE_BOARD;
    if (last != board().PageSeq_) request(last);
}

void Board_Write_List::OnBTN_Left() {
    // On page 0 nothing is sent, so a negative page is not asked for.
    if (board().PageSeq_ > 0) request(board().PageSeq_ - 1);
}

void Board_Write_List::OnBTN_Right() {
    if (board().TotalListCount_ / DEFINE_VAL::MAX_COUNT_WRITE_BOARD >= board().PageSeq_ + 1)
        request(board().PageSeq_ + 1);
}

// Opens the form; nothing is paid or sent yet. The fee came with the last page reply, and a
// balance equal to it passes: at a fee of 500, 500 chips open the form and 499 bring up the popup.
void Board_Write_List::OnBTN_Send() {
    playSound(SOUND_NUMBER::CLICK);
    const UserInfoManager& user = UserInfoManager::Instance();
    if (user.Chip_ < user.NeedChipForWrite_) {
        return PopupManager::GetInst()->AddPopupVOID(
            BUTTON_TYPE::NORMAL,
            tr(STRING_NUMBER::NEED_GOLD_FOR_WRITE, ConstFunctions::GetChipsString(user.NeedChipForWrite_)));
    }
    boardWindow().Show_Write();
}

void Board_Write::awake() {
    view_ = ui::Layout(node());
    Input_Title_ = view_.find<ui::Input>("Input_Title_");
    Input_Contents_ = view_.find<ui::Input>("Input_Contents_");
    view_.onClick("BTN_WriteSend", this, &Board_Write::OnBTN_WriteSend);
    view_.onClick("BTN_Back", this, &Board_Write::OnBTN_Back);
}

// The inputs are blanked on the way in as well as in onDisable(), so a draft does not outlast the
// form.
void Board_Write::onEnable() {
    view_.setText("C_Label_Title_", tr(STRING_NUMBER::WORD_TITLE));
    view_.setText("C_Label_Contents_", tr(STRING_NUMBER::WORD_CONTENTS));
    view_.setText("Button_Label_Back_", tr(STRING_NUMBER::WORD_BACK));
    view_.setText("Button_Label_Send_", tr(STRING_NUMBER::WORD_SEND));
    Input_Title_->clear();
    Input_Contents_->clear();
}

void Board_Write::onDisable() {
    Input_Title_->clear();
    Input_Contents_->clear();
}

// Trimming comes before the check, so a title of spaces counts as empty and nothing is sent. The
// form stays up after sending: takeBoardWrite() moves the window on once the post is accepted, and
// a refusal leaves the typed text in place.
void Board_Write::OnBTN_WriteSend() {
    const std::string title = cutTo(ui::trimmed(Input_Title_->text()), kLongestTitle);
    const std::string text = cutTo(ui::trimmed(Input_Contents_->text()), kLongestText);
    if (title.empty() || text.empty()) return;
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::Send_Write_Board(title, text);
}

void Board_Write::OnBTN_Back() {
    playSound(SOUND_NUMBER::CLICK);
    boardWindow().Show_List(0);
}

void Board_Content::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Back", this, &Board_Content::OnBTN_Back);
}

void Board_Content::SetData(int64_t Seq) {
    view_.setText("C_Label_Number_", tr(STRING_NUMBER::WORD_ARTICLE_NUMBER));
    view_.setText("C_Label_Writer_", tr(STRING_NUMBER::WORD_WRITER));
    view_.setText("C_Label_Title_", tr(STRING_NUMBER::WORD_TITLE));
    view_.setText("C_Label_Contents_", tr(STRING_NUMBER::WORD_CONTENTS));
    view_.setText("Button_Label_Back_", tr(STRING_NUMBER::WORD_BACK));
    // A number that is not held gives null, and the fields are then blanked so that the post read
    // before does not stay in view.
    const WRITE_DATA_INFO* post = board().GetBoardData(Seq);
    view_.setText("Label_Seq_", post ? std::to_string(post->Seq_) : "");
    view_.setText("Label_UserID_", post ? std::string(post->UserID_) : "");
    view_.setText("Label_Title_", post ? std::string(post->Title_) : "");
    view_.setText("Label_Content_", post ? std::string(post->Message_) : "");
}

void Board_Content::OnBTN_Back() {
    playSound(SOUND_NUMBER::CLICK);
    boardWindow().Show_List(0);
}

void Panel_Write_Board::bind(const ui::Layout& view) {
    Board_List_ = view.node("Board_List_").add<Board_Write_List>();
    // The list keeps the address of this layout, so the layout must outlive it and be handed over
    // before the first Refresh_List() builds a row.
    Board_List_->takeTemplatesFrom(view);
    view.node("Board_Write_").add<Board_Write>();
    Board_Content_ = view.node("Board_Content_").add<Board_Content>();
    view.onClick("BTN_Exit", this, &Panel_Write_Board::OnBTN_Exit);
}

// The name has to match one of the four exactly; any other would hide them all.
void Panel_Write_Board::only(std::string_view shown) {
    for (const std::string_view part : {"Board_Waiting_", "Board_Write_", "Board_List_", "Board_Content_"})
        view().show(part, part == shown);
}

// Also called once a post of the player's own is accepted, to load the first page again.
void Panel_Write_Board::Show() {
    open();
    Show_Waiting();
    board().PageSeq_ = 0;
    SendFunctions::Send_Board_List(0);
}

void Panel_Write_Board::Show_Waiting() {
    only("Board_Waiting_");
}

void Panel_Write_Board::Show_Write() {
    only("Board_Write_");
}

// takeBoardList() passes 1 because the stored page has changed; the back buttons pass 0 and keep
// the rows already built.
void Panel_Write_Board::Show_List(uint8_t needrefresh) {
    only("Board_List_");
    if (needrefresh == 1) Board_List_->Refresh();
}

void Panel_Write_Board::Show_Content(int64_t seq) {
    only("Board_Content_");
    Board_Content_->SetData(seq);
}

void Panel_Write_Board::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
