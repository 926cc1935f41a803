#pragma once

#include <functional>
#include <string>

#include "platform/system_dialog.h"

namespace zelk::platform {

// A practice store's own payment sheet (the template practice-pay-sheet): the product, a test payment that approves,
// one that declines, and cancel, which the back key is too. A declined payment is told to the player, and handed back
// once he has read it.
class PracticePaySheet : public SystemDialog {
public:
    enum class Answer { Approved, Declined, Cancelled };

    // The layout's two payments are `buttons`_0 and _1.
    PracticePaySheet(std::string layout, std::string buttons, std::string cancel, std::string productId,
                     std::function<void(Answer)> onAnswer);

    void back() override { answer(Answer::Cancelled); }

private:
    void bind(const ui::Layout& view) override;
    void answer(Answer given);

    std::string buttons_;
    std::string cancel_;
    std::string productId_;
    std::function<void(Answer)> onAnswer_;
};

}  // namespace zelk::platform
