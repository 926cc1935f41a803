#pragma once

#include <vector>

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Sprite;
}

// Chooses the player's picture: none, one of the 22 built-in ones, or a photo from the gallery. It opens over the
// profile, and only the server's answer changes the picture.
class Panel_ChangeAvatar : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_ChangeAvatar_", WindowKind::SubPanel};

    Panel_ChangeAvatar() : Window("profile/panel_change_avatar") {}

    void Show();

    // The buttons: 0 the default picture, 1 to 22 the built-in ones, whose codes are 21 to 42.
    void OnBTN_Profile_00() { choose(0); }
    void OnBTN_Profile(int number);
    void OnBTN_TakePicture();
    void OnBTN_Change();
    void OnBTN_Close() { Hide(); }

    int chosen() const { return CurSelected_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;

    void choose(int code);
    // Marks the entry of that code.
    void Refresh(int code);
    void layOutWithoutAlbum();
    void Picture_Change();
    void Picture_Delete();

    // One entry a picture code: 0 the default, 1 the album, 21 to 42 the built-in pictures; 2 to 20 are empty.
    std::vector<Ref<Node>> SP_UserPic_;
    Ref<ui::Sprite> SP_Selected_;
    int CurSelected_ = 0;
    bool laidOut_ = false;
};

}  // namespace zelk
