#pragma once

#include <string_view>

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Input;
class Label;
class TextList;
}  // namespace ui

// A table's chat log and input line. It is not on the back key's stack, and its log grows for as long as the table
// stands, shown or not. What the player sends appears when the server relays it.
class Panel_Chat : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Chat_", WindowKind::SubPanel, WindowHome::Scene};
    // The interval between two lines of one window.
    static constexpr float kSendSeconds = 2;
    // A line on the wire holds one character fewer than its field.
    static constexpr int kLongestLine = 63;

    Panel_Chat();

    void Show();
    void OnBTN_Close();
    // One line, which may carry colour codes.
    void AddChat(std::string_view message);
    void OnBTN_SendChat();
    void OnChange_Input();
    void ClearInput();
    // Whether a send is allowed now; if so, the next waits so many seconds of real time.
    bool isTimeSecondCheck(float seconds);

    // What the player would send of the text: trimmed, then cut to the wire.
    static std::string lineToSend(std::string_view typed);

private:
    void bind(const ui::Layout& view) override;

    Ref<ui::Label> Label_UserName_;
    Ref<ui::Input> UIInput_Chat_;
    Ref<ui::TextList> UITextList_;
    double chat_check_realtime_ = 0;
};

}  // namespace zelk
