#include "platform/practice/practice_pay_sheet.h"

#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::platform {

PracticePaySheet::PracticePaySheet(std::string layout, std::string buttons, std::string cancel, std::string productId,
                                   std::function<void(Answer)> onAnswer)
    : SystemDialog(std::move(layout)),
      buttons_(std::move(buttons)),
      cancel_(std::move(cancel)),
      productId_(std::move(productId)),
      onAnswer_(std::move(onAnswer)) {}

void PracticePaySheet::bind(const ui::Layout& view) {
    view.find<ui::Label>("Label_Product")->setKey("SYSTEM_STORE_PRODUCT", productId_);
    view.onClick(buttons_ + "_0", this, [this] { answer(Answer::Approved); });
    view.onClick(buttons_ + "_1", this, [this] { answer(Answer::Declined); });
    view.onClick(cancel_, this, &PracticePaySheet::back);
}

void PracticePaySheet::answer(Answer given) {
    dismiss();
    onAnswer_(given);
}

}  // namespace zelk::platform
