#pragma once

#include <cstdint>

#include "engine/gfx/texture.h"
#include "foundation/base_singleton.h"

namespace zelk {

namespace platform {
struct PickedPicture;
}

enum class PHOTO_UPLOAD_TYPE : uint8_t { USER, FAMILY_MARK };

// Takes a picture from the gallery to the web server, as the player's photo or as the family's mark, and then tells
// the game server. A picture above 1024 pixels on a side goes up as 1024 x 1024.
class ImageSelectedManager : public BaseSingleton<ImageSelectedManager> {
public:
    static constexpr int kLargestSide = 1024;

    void OpenAlbum(PHOTO_UPLOAD_TYPE type);
    // The OK of the question before the gallery.
    void ShowPictures();

    void OnGrantedCallback_Picture();
    void OnDeniedCallback_Picture();
    void OnImageSelect(const std::string& imgPath, int imgOrientation);
    void OnalbumChooserSucceededEvent(const std::string& imgPath, const Texture& picture, int imgOrientation);
    void OnError(const std::string& errorMsg);
    void OnCancel();

    // After the web server's answer: it tells the game server only of a picture that arrived.
    void FinishUpload(bool uploaded);
    void FinishUpload_FamilyMark(bool uploaded);

    // The picture at most 1024 pixels on a side; larger ones are squeezed to 1024 x 1024.
    static Texture limitedPicture(const Texture& picture);

    PHOTO_UPLOAD_TYPE Upload_Photo_Type_ = PHOTO_UPLOAD_TYPE::USER;

private:
    void picked(const platform::PickedPicture& picture);
    void failed();
};

}  // namespace zelk
