/*
 * Shows one message with the buttons that its type calls for, in a box sized to the text. bind()
 * looks up the widgets once; Show() then stores the type, fills in text and buttons, opens the
 * window and fits the frame. The buttons and the back key only pass a CLOSE_TYPE to PopupManager,
 * which hides the window and runs the matching callback.
 */
#include "foundation/popup/panel_popup.h"

#include <algorithm>

#include "foundation/popup/popup_manager.h"

namespace zelk {
namespace {

// The box grows with its message between these heights; a longer message scrolls.
constexpr float kLeastMessageHeight = 184;
constexpr float kMostMessageHeight = 620;

void answer(CLOSE_TYPE result) {
    PopupManager::GetInst()->ClosePopup(result);
}

}  // namespace

void Panel_Popup::bind(const ui::Layout& view) {
    Frame_ = view.find<ui::Widget>("Frame_");
    Scroll_Message_ = view.find<ui::ScrollView>("Scroll_Message_");
    Label_Message_ = view.find<ui::Label>("Label_Message_");
    // Measured before fitMessage() first resizes the frame: the height that is not message, which
    // is added back on each fit.
    frameAroundMessage_ = Frame_->height() - Scroll_Message_->viewSize().y;

    view.onClick("BTN_OK", this, [] { answer(CLOSE_TYPE::OK); });
    view.onClick("BTN_Cancel", this, [] { answer(CLOSE_TYPE::CANCEL); });
    view.onClick("BTN_Delete", this, [] { answer(CLOSE_TYPE::DELETE); });
    // BTN_Cancel is hidden for USE_DELETE, so there this button gives the CANCEL answer.
    view.onClick("BTN_Dismiss", this, [] { answer(CLOSE_TYPE::CANCEL); });
}

void Panel_Popup::Show(BUTTON_TYPE type, std::string_view message) {
    type_ = type;
    Label_Message_->setText(message);
    showButtons();
    open();
    fitMessage();
}

void Panel_Popup::onBackKey() {
    // With one button there is one answer, and whoever asked is waiting for it.
    answer(type_ == BUTTON_TYPE::NORMAL ? CLOSE_TYPE::OK : CLOSE_TYPE::CANCEL);
}

void Panel_Popup::showButtons() {
    const bool useOrDelete = type_ == BUTTON_TYPE::USE_DELETE;
    view().show("BTN_Cancel", type_ != BUTTON_TYPE::NORMAL && !useOrDelete);
    view().show("BTN_Delete", useOrDelete);
    view().show("BTN_Dismiss", useOrDelete);

    const auto caption = view().find<ui::Label>("BTN_OK");
    switch (type_) {
        case BUTTON_TYPE::USE_DELETE: caption->setKey("WORD_USE"); break;
        case BUTTON_TYPE::UPDATE: caption->setKey("WORD_UPDATE_NOW"); break;
        case BUTTON_TYPE::SHOP: caption->setKey("WORD_SHOP"); break;
        default: caption->setKey("POPUP_OK"); break;
    }
}

void Panel_Popup::fitMessage() {
    const float textHeight = Label_Message_->textSize().y;
    // Text 100 high gets 184 of room, 300 gets 300, and 900 gets 620.
    Frame_->setHeight(frameAroundMessage_ + std::clamp(textHeight, kLeastMessageHeight, kMostMessageHeight));
    // A short message sits in the middle of its room.
    const float room = std::max(textHeight, kLeastMessageHeight);
    // The content keeps the full text height, 900 in that case, so that scrolling can reach the
    // end.
    Scroll_Message_->setContentBounds(ui::Rect::centred({Label_Message_->width(), room}));
    Scroll_Message_->draggable = textHeight > kMostMessageHeight;
    Scroll_Message_->resetPosition();
}

}  // namespace zelk
