/*
 * Leads a picture from the gallery to the web server, and then tells the game server. The
 * permission, the question, the picker and the upload each start from the callback of the step
 * before, while Upload_Photo_Type_ holds the target chosen at the start. The wait circle goes on
 * once a picture is picked; the early exits and a failed upload turn it off, and a successful one
 * leaves it on while the request goes out.
 */
#include "profile/image_selected_manager.h"

#include "engine/core/log.h"
#include "family/family_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/navi_manager_manager.h"
#include "net/packet_manager.h"
#include "net/web/www_manager.h"
#include "platform/gallery.h"
#include "platform/question_dialog.h"
#include "profile/protocol/photo_records.h"

namespace zelk {
namespace {

constexpr float kUploadWaitSeconds = 60;
// What the player reads when the permission to open the gallery is refused.
constexpr std::string_view kGalleryRefused = "갤러리 오픈을 허용해야 합니다.";

// A copy that the upload may read and change.
Texture duplicateTexture(const Texture& source) {
    return Texture::fromImage(source.image());
}

bool isConnected() {
    // No packet manager counts as not connected.
    const auto pump = PacketManager::GetInst();
    return pump && pump->IsConnected();
}

}  // namespace

void ImageSelectedManager::OpenAlbum(PHOTO_UPLOAD_TYPE type) {
    // Kept in the object because the callbacks that follow carry no type; the upload reads it at
    // the end.
    Upload_Photo_Type_ = type;
    platform::requestPermission(platform::Permission::ReadStorage, [this](bool granted) {
        if (granted) {
            OnGrantedCallback_Picture();
        } else {
            OnDeniedCallback_Picture();
        }
    });
}

void ImageSelectedManager::OnGrantedCallback_Picture() {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::WILL_UPLOAD_PHOTO),
                                          [this] { ShowPictures(); });
}

void ImageSelectedManager::OnDeniedCallback_Picture() {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, std::string(kGalleryRefused));
}

void ImageSelectedManager::ShowPictures() {
    platform::gallery().pickSquare([this](const platform::PickedPicture& picture) { picked(picture); });
}

void ImageSelectedManager::picked(const platform::PickedPicture& picture) {
    // Only a picked picture goes on to the upload. A failure or a cancel is logged and ends here,
    // before any wait circle is shown.
    switch (picture.outcome) {
        case platform::PickedPicture::Outcome::Picked:
            OnImageSelect(picture.path, 0);
            OnalbumChooserSucceededEvent(picture.path, Texture::fromImage(picture.image), 0);
            break;
        case platform::PickedPicture::Outcome::Failed: OnError(picture.error); break;
        case platform::PickedPicture::Outcome::Cancelled: OnCancel(); break;
    }
}

void ImageSelectedManager::OnImageSelect(const std::string& imgPath, int /*imgOrientation*/) {
    log::info("Image Location : {}", imgPath);
}

void ImageSelectedManager::OnError(const std::string& errorMsg) {
    log::info("Error : {}", errorMsg);
}

void ImageSelectedManager::OnCancel() {
    log::info("Cancel by user");
}

Texture ImageSelectedManager::limitedPicture(const Texture& picture) {
    const Vec2 size = picture.size();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // Both sides must be within the limit for the picture to stay as it is. Otherwise both become
    // 1024 whatever the proportions, so 2048 x 512 is halved in width and doubled in height.
    if (width <= kLargestSide && height <= kLargestSide) return picture;
    return Texture::fromImage(picture.image().resized(kLargestSide, kLargestSide));
}

void ImageSelectedManager::OnalbumChooserSucceededEvent(const std::string& /*imgPath*/, const Texture& picture,
                                                        int /*imgOrientation*/) {
    const auto popups = PopupManager::GetInst();
    popups->OnOffWaitCircle(true, kUploadWaitSeconds);
    // Checked before the picture is copied or resized, so that no work is done for an upload that
    // cannot be reported.
    if (!isConnected()) {
        popups->OnOffWaitCircle(false);
        if (const auto navigation = NaviManagerManager::GetInst()) navigation->LostConnection();
        return;
    }
    // Whether there is a picture at all comes before anything reads its pixels.
    if (!picture || picture.size().x < 1 || picture.size().y < 1) {
        popups->OnOffWaitCircle(false);
        return;
    }
    // The limit works on the copy, so the caller's texture keeps its size and pixels.
    const Texture upload = limitedPicture(duplicateTexture(picture));
    auto& web = WWWManager::Instance();
    // Every type but USER goes up as the mark of the player's own family, whose id is passed both
    // as text and as a number.
    if (Upload_Photo_Type_ != PHOTO_UPLOAD_TYPE::USER) {
        const std::string family = std::to_string(FamilyManager::Instance().ownTag().FamilyID_);
        startRoutine(*this, web.Upload_FamilyMark(family, FamilyManager::Instance().ownTag().FamilyID_, upload,
                                                  [this](bool uploaded) { FinishUpload_FamilyMark(uploaded); }));
        return;
    }
    const auto& user = UserInfoManager::Instance();
    startRoutine(*this, web.Upload_Photo(user.UserID_, user.FolderName_, upload,
                                         [this](bool uploaded) { FinishUpload(uploaded); }));
}

void ImageSelectedManager::failed() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    tell(STRING_NUMBER::ERROR_OCCURRED);
}

void ImageSelectedManager::FinishUpload(bool uploaded) {
    if (!uploaded) {
        failed();
        return;
    }
    // Panel_ChangeAvatar sends the code of a built-in picture, or of a removal, through this same
    // request; here the code stands for an uploaded photo.
    SendFunctions::Req_Upload_Photo(toInt(UPLOAD_PROFILE_RESULT_TYPE::UPRT_SUCCEED));
}

void ImageSelectedManager::FinishUpload_FamilyMark(bool uploaded) {
    if (!uploaded) {
        failed();
        return;
    }
    SendFunctions::FM_Send_Family_Upload_Mark(FAMILY_MARK_UPLOAD_RESULT::UPLOADED);
}

}  // namespace zelk
