/*
 * Lets the player choose a picture code and asks the server for it. The picture buttons go through
 * choose(), which keeps the code in CurSelected_ and moves the marker; nothing is sent before the
 * change button and its question. The album button leaves this path and hands over to
 * ImageSelectedManager. SP_UserPic_ is indexed by picture code, so button numbers are turned into
 * codes first.
 */
#include "profile/panel_change_avatar.h"

#include <fmt/format.h>

#include "foundation/const_values.h"
#include "foundation/enums/runtime_platform.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/portraits.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "profile/image_selected_manager.h"
#include "profile/protocol/photo_records.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr int kAlbumEntry = portraits::kUploadedPhoto;
// One more than the highest code: 21 + 22 = 43 entries, for codes 0 to 42.
constexpr int kEntries = portraits::kFirstAvatar + portraits::kAvatarCount;
// Without the album, the entries close up on a grid of this many a row.
constexpr int kColumns = 5;
constexpr float kColumnStep = 248;
constexpr float kRowStep = 200;
constexpr float kFirstX = -496;
constexpr float kFirstY = 124;

bool hasGallery() {
    return ConstValues::Platform_ == RuntimePlatform::Android || ConstValues::Platform_ == RuntimePlatform::IPhone;
}

}  // namespace

void Panel_ChangeAvatar::bind(const ui::Layout& view) {
    // Entries that are not filled below stay null, so whoever walks or indexes the list must allow
    // for the gap from 2 to 20.
    SP_UserPic_.resize(kEntries);
    SP_UserPic_[0] = view.node("SP_UserPic_00");
    SP_UserPic_[kAlbumEntry] = view.node("SP_UserPic_01");
    for (int avatar = 0; avatar < portraits::kAvatarCount; ++avatar) {
        // The nodes are named by code, from 21 to 42, while the buttons below are named by number,
        // from 01 to 22.
        SP_UserPic_[portraits::kFirstAvatar + avatar] =
            view.node(fmt::format("SP_UserPic_{}", portraits::kFirstAvatar + avatar));
    }
    SP_Selected_ = view.find<ui::Sprite>("SP_Selected_");

    view.onClick("BTN_Profile_00", this, &Panel_ChangeAvatar::OnBTN_Profile_00);
    for (int number = 1; number <= portraits::kAvatarCount; ++number) {
        view.onClick(fmt::format("BTN_Profile_{:02}", number), this, [this, number] { OnBTN_Profile(number); });
    }
    view.onClick("BTN_TakePicture", this, &Panel_ChangeAvatar::OnBTN_TakePicture);
    view.onClick("BTN_Change", this, &Panel_ChangeAvatar::OnBTN_Change);
    view.onClick("BTN_Avatar_Cancel", this, &Panel_ChangeAvatar::OnBTN_Close);
}

void Panel_ChangeAvatar::refresh() {
    view().find<ui::Label>("LB_Title_")->setKey("CHANGE_PICKTURE");
    view().find<ui::Label>("Label_Okey_")->setKey("WORD_CHANGE_LOSS_LIMIT");
    view().find<ui::Label>("Label_Cancel_")->setKey("WORD_CANCEL");
}

void Panel_ChangeAvatar::Show() {
    open();
    view().find<ui::ScrollView>("List_")->resetPosition();
    // Each opening starts from the picture in use, so a choice left unconfirmed last time is
    // dropped.
    const int code = UserInfoManager::Instance().PhotoUpload_;
    Refresh(code);
    CurSelected_ = code;
}

void Panel_ChangeAvatar::OnBTN_Profile(int number) {
    // Button 1 gives 1 + 21 - 1 = 21, and button 22 gives 42.
    choose(number + portraits::kFirstAvatar - 1);
}

void Panel_ChangeAvatar::choose(int code) {
    CurSelected_ = code;
    Refresh(code);
}

void Panel_ChangeAvatar::Refresh(int code) {
    // Laying out hides the album entry, so this condition holds only until the first pass and the
    // grid is not laid out again.
    if (!hasGallery() && SP_UserPic_[kAlbumEntry]->activeSelf()) layOutWithoutAlbum();
    // Hidden first, so that a code without an entry leaves nothing marked instead of the last
    // choice.
    SP_Selected_->node().setActive(false);
    if (code < 0 || code >= std::ssize(SP_UserPic_)) return;
    // The range check alone lets the empty codes through: 7 is below 43, but its entry is null and
    // has no position to read.
    const bool marked = code == portraits::kNone || code == kAlbumEntry || portraits::isAvatar(code);
    if (!marked) return;
    SP_Selected_->node().setPosition(SP_UserPic_[code]->position());
    SP_Selected_->node().setActive(true);
}

void Panel_ChangeAvatar::layOutWithoutAlbum() {
    SP_UserPic_[kAlbumEntry]->setActive(false);
    int laidOut = 0;
    for (const Ref<Node>& entry : SP_UserPic_) {
        // Passes over the null entries and the album just hidden, so the default picture takes
        // place 0 and code 21 takes place 1.
        if (!entry || !entry->activeSelf()) continue;
        // Place 7 is column 2 of row 1: x is 2 x 248 - 496 = 0, and y is 124 - 200 = -76.
        entry->setPosition({static_cast<float>(laidOut % kColumns) * kColumnStep + kFirstX,
                            kFirstY - static_cast<float>(laidOut / kColumns) * kRowStep, 0});
        ++laidOut;
    }
}

void Panel_ChangeAvatar::OnBTN_TakePicture() {
    playSound(SOUND_NUMBER::CLICK);
    ImageSelectedManager::Instance().OpenAlbum(PHOTO_UPLOAD_TYPE::USER);
}

void Panel_ChangeAvatar::OnBTN_Change() {
    const auto popups = PopupManager::GetInst();
    // The picture already in use is no change, so the player is asked to select one and nothing is
    // sent.
    if (CurSelected_ == UserInfoManager::Instance().PhotoUpload_) {
        popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::CP_SELECT_PROFILE_PIC));
    } else if (CurSelected_ == portraits::kNone) {
        popups->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::WORD_DELETE_PICTURE),
                             whileAlive(*this, [this] { Picture_Delete(); }));
    } else if (portraits::isAvatar(CurSelected_)) {
        popups->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::CP_CONFIRM_PROFILE_PIC),
                             whileAlive(*this, [this] { Picture_Change(); }));
    }
}

void Panel_ChangeAvatar::Picture_Delete() {
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::Req_Upload_Photo(toInt(UPLOAD_PROFILE_RESULT_TYPE::UPRT_REMOVE));
    Hide();
}

void Panel_ChangeAvatar::Picture_Change() {
    PopupManager::GetInst()->OnOffWaitCircle(true);
    // The code itself is the request's value; the highest, 42, fits the byte. The panel closes
    // without waiting for the answer and leaves PhotoUpload_ as it is.
    SendFunctions::Req_Upload_Photo(static_cast<uint8_t>(CurSelected_));
    Hide();
}

}  // namespace zelk
