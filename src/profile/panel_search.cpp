/*
 * Asks for a player by id and shows the record that comes back, in two windows. The first checks
 * the length of the id, then the own level and gems; it either sends the request under the wait
 * circle or states the condition and closes. The second is given a finished record: it opens,
 * blanks its labels through Init and then fills them. Nothing passes directly between the two
 * here, since the found player reaches the second window only as the argument of its Show.
 */
#include "profile/panel_search.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/portraits.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "net/web/qv_download_texture.h"
#include "profile/panel_search_userinfo.h"
#include "profile/protocol/user_search_records.h"
#include "profile/user_search.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"
#include "ui/text/utf16.h"
#include "ui/text_list.h"

namespace zelk {

// The search.

void Panel_Search::bind(const ui::Layout& view) {
    Input_UserID_ = view.find<ui::Input>("Input_UserID_");
    view.onClick("BTN_Send", this, &Panel_Search::OnBTN_Send);
    view.onClick("BTN_Close", this, &Panel_Search::OnBTN_Close);
}

// Both conditions, so that a player refused for his level is not told of gems that he holds.
std::string Panel_Search::condition() {
    return tr(STRING_NUMBER::SEARCH_CONDITION, std::to_string(USE_GEM_FOR_SEARCH), std::to_string(SEARCH_LEVEL));
}

void Panel_Search::Show() {
    open();
    Init();
}

// Runs at each Show, so an id typed at an earlier opening does not linger in the field.
void Panel_Search::Init() {
    view().setText("Const_Insert_Dia100_", condition());
    Input_UserID_->setText("");
}

void Panel_Search::OnBTN_Send() {
    playSound(SOUND_NUMBER::CLICK);
    const std::string id = Input_UserID_->text();
    // Counted in UTF-16 units, not bytes: one Hangul syllable takes three bytes in UTF-8 but
    // counts as 1 and stops here. The window then stays open without a message.
    if (ui::utf16Length(id) < 2) return;
    const auto& user = UserInfoManager::Instance();
    // Holding exactly the required level and gems is enough.
    if (user.Level_ >= SEARCH_LEVEL && user.Gem_ >= USE_GEM_FOR_SEARCH) {
        SendFunctions::Send_Req_Record(id);
        // The window stays open under the circle; only a refusal closes it from here.
        PopupManager::GetInst()->OnOffWaitCircle(true);
        return;
    }
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, condition());
    Hide();
}

void Panel_Search::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// What it found.

void Panel_Search_Userinfo::bind(const ui::Layout& view) {
    UserPic_ = view.node("UserPic_").add<QvDownLoadTexture>();
    view.onClick("BTN_Close", this, &Panel_Search_Userinfo::OnBTN_Close);
}

void Panel_Search_Userinfo::Init() {
    view().setText("Const_Insert_UserID_", tr(STRING_NUMBER::WORD_ID));
    view().setText("Const_Insert_Level_", tr(STRING_NUMBER::WORD_Level));
    view().setText("Const_Insert_WinRate_", tr(STRING_NUMBER::WORD_WIN_RATE));
    view().setText("Const_Insert_Chip_", tr(STRING_NUMBER::WORD_CHIP));
    view().setText("Const_Insert_Gem_", tr(STRING_NUMBER::WORD_GEM));
    for (const char* label : {"Label_UserID_", "Label_Level_", "Label_WinRate_", "Label_Chip_", "Label_Gem_"}) {
        view().setText(label, "");
    }
    view().show("Sprite_Poto_", true);
    view().find<ui::TextList>("UITextList_")->clear();
}

// 5 wins and 3 losses give 5 / 8 * 100 = 62.5. A total of zero returns before the division, and a
// negative total counts as a rate of 0.
std::string Panel_Search_Userinfo::winRate(int64_t wins, int64_t losses) {
    // Taken in a width that holds any two counts, so that the rate is the true one.
    const __int128 total = static_cast<__int128>(wins) + losses;
    if (total == 0) return "-";
    const float rate = total > 0 ? static_cast<float>(wins) / static_cast<float>(total) * 100.0f : 0.0f;
    return ConstFunctions::GetString_UnderZeroRate(rate);
}

void Panel_Search_Userinfo::Show(const SC_RST_USER_RECORD& record) {
    open();
    Init();
    // 1 stands for an uploaded picture, fetched by URL; other values pick a built-in portrait.
    // Each branch also switches the other's node off, so that only one of the two is seen.
    if (record.PhotoUpload_ == 1) {
        UserPic_->node().setActive(true);
        UserPic_->RemovePhoto();
        UserPic_->url = ConstFunctions::GetUserPicURL(record.UserID_, record.FolderName_);
        UserPic_->DrawPhoto(false);
        view().show("Sprite_Poto_", false);
    } else {
        UserPic_->RemovePhoto();
        UserPic_->node().setActive(false);
        view().show("Sprite_Poto_", true);
        view().find<ui::Sprite>("Sprite_Poto_")->setSprite(portraits::spriteOf(record.PhotoUpload_));
    }
    view().setText("Label_UserID_", record.UserID_);
    view().setText("Label_Chip_", ConstFunctions::GetChipsString(record.Chip_));
    view().setText("Label_Gem_", ConstFunctions::GetStringWith3Dot(record.Gem_));
    view().setText("Label_Level_", std::to_string(record.Level_));
    view().setText("Label_WinRate_", winRate(record.WinCount_, record.LoseCount_));
    const auto flag = view().find<ui::Sprite>("Sprite_Nation_");
    const std::string_view code = ConstValues::GeoIP_country_code3(record.NationCode_);
    // A nation whose code has no sprite gets "AAA" instead.
    flag->setSprite(flag->has(code) ? code : "AAA");
    const auto lines = view().find<ui::TextList>("UITextList_");
    lines->clear();
    const auto line = [&lines](STRING_NUMBER caption, const std::string& value) {
        // The value is escaped because the list reads markup: brackets in a nickname must not be
        // taken for colour codes.
        lines->add(ui::format("[5A5A5A]{0}[-][C7C7C7] : {1}[-]", tr(caption), ui::escapeMarkup(value)));
    };
    line(STRING_NUMBER::WORD_NICKNAME, record.Name_);
    // Whole-number division: 250 reads 2. Below 100 the line is left out rather than reading 0.
    if (record.Exp_ >= 100) line(STRING_NUMBER::WORD_EXP, ConstFunctions::GetStringWith3Dot(record.Exp_ / 100));
    line(STRING_NUMBER::WORD_WIN_COUNT, ConstFunctions::GetStringWith3Dot(record.WinCount_));
    line(STRING_NUMBER::WORD_LOSE_COUNT, ConstFunctions::GetStringWith3Dot(record.LoseCount_));
    line(STRING_NUMBER::SEND_PRESENT_TOTAL, ConstFunctions::GetStringWith3Dot(record.Send_Present_));
    line(STRING_NUMBER::RECV_PRESENT_TOTAL, ConstFunctions::GetStringWith3Dot(record.Recv_Present_));
}

}  // namespace zelk
