#pragma once

#include "foundation/popup/popup_data.h"
#include "foundation/window.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"

namespace zelk {

class QvDownLoadTexture;

// One notice: a text or a picture, perhaps with a link and a shortcut. Only PopupManager shows it.
class Panel_Notice : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Notice_", WindowKind::Popup};

    Panel_Notice() : Window("lobby/panel_notice") {}

    void Show();
    void SetNotice(const PopupDataNotice& popup);
    // Closes it as PopupManager must learn of it.
    void Hide_OK();

private:
    void bind(const ui::Layout& view) override;
    void onBackKey() override { Hide_OK(); }
    void onClosed() override { stopListeningToPage(); }

    void showPicture();
    void OnBTN_NeverShow();
    void OnBTN_Go();
    void OnBTN_Panel_Index();
    void MyOnReceivedMessage(const std::string& message);
    void stopListeningToPage();

    int32_t NoticeID_ = 0;
    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    Ref<ui::Toggle> CheckButton_;
    Ref<ui::ScrollView> UIScrollView_;
};

}  // namespace zelk
