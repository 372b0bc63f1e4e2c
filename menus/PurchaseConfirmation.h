#pragma once

#include <functional>

namespace vd {

// Asks before a dear purchase: from kAskFrom on, a two-button box names the price and the
// purchase runs only on Yes. Cheaper ones, and a scene without a message box, buy at once.
class PurchaseConfirmation {
public:
    static constexpr int kAskFrom = 4000;

    static void Ask(int price, std::function<void()> purchase);
};

}  // namespace vd
