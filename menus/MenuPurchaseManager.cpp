/*
 * Sells maps and times of day for the player's cash. Each button names an unlock; Purchase finds
 * its owned flag, price and profile setter, asks first if the player can pay, then hands price and
 * setter together to CashPurchase::Pay. It tells the view of the new cash and flags only once the
 * result is Bought. Evening and night are bought for the scenario's current level, so that level
 * decides which price and flag those two buttons touch.
 */
#include "menus/MenuPurchaseManager.h"

#include "menus/CashPurchase.h"
#include "menus/IMenuManager.h"
#include "menus/MenuManager.h"
#include "menus/MenuUnlocks.h"
#include "menus/PurchaseConfirmation.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"

namespace vd {

void MenuPurchaseManager::Start() {
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
}

// The component is looked up on each call and not kept; callers check the result, as there may be
// no view at all.
IMenuManager* MenuPurchaseManager::View() {
    if (MenuManagerInterface) return MenuManagerInterface;
    return gameObject()->GetComponent<MenuManager>();
}

void MenuPurchaseManager::OnPurchaseDesertClicked() { Purchase(Unlock::kDesert); }
void MenuPurchaseManager::OnPurchaseCityClicked() { Purchase(Unlock::kCity); }
void MenuPurchaseManager::OnPurchaseEvenningClicked() { Purchase(Unlock::kEvening); }
void MenuPurchaseManager::OnPurchaseNightClicked() { Purchase(Unlock::kNight); }

void MenuPurchaseManager::Purchase(Unlock what) { Purchase(what, true); }

void MenuPurchaseManager::Purchase(Unlock what, bool ask) {
    using P = Config::Game::Prices;
    PlayerData& profile = PlayerData::Instance();
    bool owned = false;
    int price = 0;
    // The setter is picked beside its price, so the flag stored is the one that was paid for.
    bool (PlayerData::*set)(bool) = nullptr;
    if (what == Unlock::kDesert) {
        owned = profile.DesertTrackEnabled();
        price = P::DesertTrackPrice;
        set = &PlayerData::SetDesertTrackEnabled;
    } else if (what == Unlock::kCity) {
        owned = profile.CityTrackEnabled();
        price = P::CityTrackPrice;
        set = &PlayerData::SetCityTrackEnabled;
    } else {
        // Only evening and night get this far, so anything that is not night is evening.
        const bool night = what == Unlock::kNight;
        const std::string level = GameScenario::Instance().Level();
        // The scenario's spelling is compared here; MenuUnlocks compares with "HighWay", so one
        // name cannot be passed for the other.
        if (level == "Highway") {
            owned = night ? profile.HighwayNightEnabled() : profile.HighwayEveningEnabled();
            price = night ? P::HighwayNightPrice : P::HighwayEveningPrice;
            set = night ? &PlayerData::SetHighwayNightEnabled : &PlayerData::SetHighwayEveningEnabled;
        } else if (level == "Desert") {
            owned = night ? profile.DesertNightEnabled() : profile.DesertEveningEnabled();
            price = night ? P::DesertNightPrice : P::DesertEveningPrice;
            set = night ? &PlayerData::SetDesertNightEnabled : &PlayerData::SetDesertEveningEnabled;
        } else if (level == "City") {
            owned = night ? profile.CityNightEnabled() : profile.CityEveningEnabled();
            price = night ? P::CityNightPrice : P::CityEveningPrice;
            set = night ? &PlayerData::SetCityNightEnabled : &PlayerData::SetCityEveningEnabled;
        } else {
            return;
        }
    }
    if (owned) return;
    // A dear unlock the player can pay for is asked about first; the answer buys it afresh.
    if (ask && profile.Cash() >= price) {
        engine::Ref<MenuPurchaseManager> self(this);
        // Under kAskFrom the callback runs inside this call; otherwise it runs on the answer, when
        // this component may be gone, hence the Ref. It carries only the unlock, so ownership,
        // price, level and cash are all read again.
        PurchaseConfirmation::Ask(price, [self, what] {
            if (auto* m = self.get()) m->Purchase(what, false);
        });
        return;
    }
    IMenuManager* view = View();
    // A player short of cash comes straight here without a question. The setter's own bool is what
    // the callback returns to Pay.
    switch (CashPurchase::Pay(price, [&] { return (profile.*set)(true); })) {
        case CashPurchase::Result::TooDear:
            if (view) view->OnNotEnoughCashDialog("", false);
            return;
        case CashPurchase::Result::NotStored:
            return;
        case CashPurchase::Result::Bought:
            break;
    }
    if (view) view->SetCash(profile.Cash(), false, false, 1);
    if (auto* sound = mSound.get()) sound->PlayCashRegisterSound();
    RefreshTrackEnabled();
}

void MenuPurchaseManager::RefreshTrackEnabled() {
    if (IMenuManager* view = View()) MenuUnlocks::ShowProfileUnlocks(*view);
}

// The two icon groups are switched as opposites, so a panel used for cash and then for gold leaves
// neither icon behind.
void NotEnoughCashMenu::SetText(const std::string& /*text*/, bool isGold) {
    if (auto* cash = CashIcons.get()) cash->gameObject()->SetActive(!isGold);
    if (auto* coin = CoinIcons.get()) coin->gameObject()->SetActive(isGold);
    if (auto* label = NotEnoughCashRetreivingStoreItemsLabel.get())
        label->SetText(std::string("PLEASE BUY MORE ") + (isGold ? "GOLD" : "CASH") + " TO BUY THIS ITEM!");
}

}  // namespace vd
