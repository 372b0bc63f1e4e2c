#pragma once

#include <functional>

namespace vd {

// A purchase with in-game cash: the charge (cash and the money-spent statistic) and what it buys
// are written in one store batch, so a crash or a refused write between them can neither charge
// without giving nor give without charging.
class CashPurchase {
public:
    enum class Result { Bought, TooDear, NotStored };

    // Charges `price` when the cash covers it (`orMore`: only when the cash is above it, as a car
    // needs); `give` writes what it buys and returns false when a write is refused. On any refusal
    // nothing of the batch stays.
    static Result Pay(int price, const std::function<bool()>& give, bool orMore = false);
};

}  // namespace vd
