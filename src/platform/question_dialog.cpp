/*
 * Shows yes-or-no questions as system dialogs and builds the share sheet and the permission
 * request on top of them. ask opens the dialog, and every way of answering it, by button or back
 * key, ends in answer, which closes it and calls the callback.
 */
#include "platform/question_dialog.h"

#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/system_dialog.h"
#include "ui/canvas.h"
#include "ui/layout.h"

namespace zelk::platform {
namespace {

class QuestionDialog : public SystemDialog {
public:
    QuestionDialog(Question question, std::function<void(bool)> onAnswer)
        : SystemDialog("platform/question"), question_(std::move(question)), onAnswer_(std::move(onAnswer)) {}

    void back() override { answer(false); }

private:
    void bind(const ui::Layout& view) override {
        view.setText("Icon", question_.glyph);
        view.setText("Label_Title", question_.title);
        view.setText("Label_Text", question_.text);
        view.setText("BTN_Yes", question_.yes);
        view.setText("BTN_No", question_.no);
        view.show("Practice", question_.practice);
        // A notice with nothing to choose has its one button in the middle.
        if (question_.no.empty()) {
            view.show("BTN_No", false);
            // Relies on the layout placing x = 0 at the middle.
            view.find("BTN_Yes")->setX(0);
        }
        view.onClick("BTN_Yes", this, [this] { answer(true); });
        view.onClick("BTN_No", this, &QuestionDialog::back);
    }

    void answer(bool yes) {
        // Closes first, so the callback may open another dialog; the members it uses last until
        // the end of the frame.
        dismiss();
        // The callback must not be empty, as calling an empty std::function throws.
        onAnswer_(yes);
    }

    Question question_;
    std::function<void(bool)> onAnswer_;
};

}  // namespace

void ask(Question question, std::function<void(bool)> onAnswer) {
    SystemDialog::open<QuestionDialog>("SystemQuestion", std::move(question), std::move(onAnswer));
}

void shareText(std::string text) {
    // The text is both shown and captured, because the copy happens after this function has
    // returned.
    ask({.glyph = "share",
         .title = ui::translate("SYSTEM_SHARE_TITLE"),
         .text = text,
         .yes = ui::translate("SYSTEM_SHARE_COPY"),
         .no = ui::translate("SYSTEM_CANCEL")},
        [text](bool copy) {
            if (copy) device().setClipboard(text);
        });
}

void requestPermission(Permission permission, std::function<void(bool)> onAnswer) {
    const bool storage = permission == Permission::ReadStorage;
    const std::string key = storage ? "Permission_ReadStorage" : "Permission_Accounts";
    if (preferences().getInt(key) == 1) {
        onAnswer(true);
        return;
    }
    ask({.glyph = storage ? "photo_library" : "account_circle",
         .title = ui::translate("SYSTEM_PERMISSION_TITLE"),
         .text = ui::translate(storage ? "SYSTEM_PERMISSION_STORAGE" : "SYSTEM_PERMISSION_ACCOUNTS"),
         .yes = ui::translate("SYSTEM_ALLOW"),
         .no = ui::translate("SYSTEM_DENY")},
        [key, onAnswer = std::move(onAnswer)](bool granted) {
            // Stores 1 or 0. Only 1 skips the question above, so after a refusal the player is
            // asked again.
            preferences().setInt(key, granted);
            onAnswer(granted);
        });
}

}  // namespace zelk::platform
