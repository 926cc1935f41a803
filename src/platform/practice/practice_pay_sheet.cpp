/*
 * Shows a practice payment and passes the player's choice to the store that opened the sheet.
 * Beside it is a table of product details that lasts as long as the program; the sheet reads it
 * once, while binding, so a product has to be listed before its sheet opens for its title and
 * price to show.
 */
#include "platform/practice/practice_pay_sheet.h"

#include <map>

#include "platform/question_dialog.h"
#include "platform/store.h"
#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::platform {
namespace {

// A static inside a function is built at its first use, so callers need not care about start-up
// order. std::less<> lets find() take a string_view without making a string.
std::map<std::string, StoreProductDetails, std::less<>>& listedDetails() {
    static std::map<std::string, StoreProductDetails, std::less<>> listed;
    return listed;
}

}  // namespace

// Listing a product again replaces its details.
void listProductDetails(const std::string& productId, StoreProductDetails details) {
    listedDetails()[productId] = std::move(details);
}

// Null when the product is not listed. The pointer stays valid when other products are added, as a
// map does not move its entries, but listing the same product again changes what it points to.
const StoreProductDetails* productDetails(std::string_view productId) {
    const auto found = listedDetails().find(productId);
    return found == listedDetails().end() ? nullptr : &found->second;
}

PracticePaySheet::PracticePaySheet(std::string layout, std::string buttons, std::string cancel, std::string productId,
                                   std::function<void(Answer)> onAnswer)
    : SystemDialog(std::move(layout)),
      buttons_(std::move(buttons)),
      cancel_(std::move(cancel)),
      productId_(std::move(productId)),
      onAnswer_(std::move(onAnswer)) {}

void PracticePaySheet::bind(const ui::Layout& view) {
    view.find<ui::Label>("Label_Product")->setKey("SYSTEM_STORE_PRODUCT", productId_);
    // The item and its price, as the game's catalogue lists them.
    if (const StoreProductDetails* details = productDetails(productId_)) {
        // An empty title or price leaves the label with the layout's own text.
        if (!details->title.empty()) view.find<ui::Label>("Label_Item")->setText(details->title);
        if (!details->price.empty()) view.find<ui::Label>("Label_Price")->setText(details->price);
    }
    // The name is put together from the prefix: BTN_Pay gives BTN_Pay_0 for the payment that
    // approves and BTN_Pay_1 for the one that declines.
    view.onClick(buttons_ + "_0", this, [this] { answer(Answer::Approved); });
    view.onClick(buttons_ + "_1", this, [this] { answer(Answer::Declined); });
    view.onClick(cancel_, this, &PracticePaySheet::back);
}

void PracticePaySheet::answer(Answer given) {
    dismiss();
    // Approval and cancelling are reported at once. The declined case takes a copy of onAnswer_
    // along, since the sheet has been dismissed by the time the player closes the notice.
    if (given != Answer::Declined) return onAnswer_(given);
    // As a real payment sheet does, it says that the payment was declined before the game hears of it.
    ask({.glyph = "error_outline",
         .title = ui::translate("SYSTEM_PAY_DECLINED_TITLE"),
         .text = ui::translate("SYSTEM_PAY_DECLINED_TEXT"),
         .yes = ui::translate("SYSTEM_OK"),
         .practice = true},
        [onAnswer = onAnswer_](bool) { onAnswer(Answer::Declined); });
}

}  // namespace zelk::platform
