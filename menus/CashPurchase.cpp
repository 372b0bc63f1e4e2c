/*
 * Checks the price against the player's cash, then stores the charge, the spending statistic and
 * the goods as one batch.
 */
#include "menus/CashPurchase.h"

#include "engine/core/Log.h"
#include "profile/PlayerData.h"

namespace vd {

CashPurchase::Result CashPurchase::Pay(int price, const std::function<bool()>& give, bool orMore) {
    PlayerData& player = PlayerData::Instance();
    const int cash = player.Cash();
    // With 500 cash and a price of 500, the default buys and leaves 0, while orMore answers
    // TooDear.
    if (orMore ? cash <= price : cash < price) return Result::TooDear;
    auto batch = PlayerData::BeginBatch();
    const bool charged = player.SetCash(cash - price) &&
                         player.GameStat().SetMoneySpend(player.GameStat().MoneySpend() + price);
    // give runs only after both charge writes were accepted; an empty give means a plain charge.
    if (!charged || (give && !give())) {
        batch.Rollback();
        engine::Log::Warning("A purchase could not be stored; nothing was charged");
        return Result::NotStored;
    }
    if (!batch.Commit()) {
        engine::Log::Warning("A purchase could not be stored; nothing was charged");
        return Result::NotStored;
    }
    return Result::Bought;
}

}  // namespace vd
