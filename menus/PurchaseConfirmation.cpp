/*
 * Puts a yes or no question between a costly purchase and its callback.
 */
#include "menus/PurchaseConfirmation.h"

#include <string>
#include <utility>

#include "core/text/DisplayCulture.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/dialogs/UIMessageBox.h"

namespace vd {

void PurchaseConfirmation::Ask(int price, std::function<void()> purchase) {
    UIMessageBox* box = UIMessageBox::Instance();
    // A price of 3999 runs the callback before Ask returns, while 4000 waits for the box, so
    // callers must allow for both orders.
    if (price < kAskFrom || !box) {
        if (purchase) purchase();
        return;
    }
    const auto& texts = *LocalizedStringBuilder::Instance();
    box->ShowWithTwoButton("", DisplayCulture::FormatInteger(price) + "\n\n" + texts.DoYouWantToContinue(), texts.Yes(),
                           texts.No(), std::move(purchase));
}

}  // namespace vd
