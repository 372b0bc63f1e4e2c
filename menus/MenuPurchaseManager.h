#pragma once

#include <string>

#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

class IMenuManager;

// The unlock buttons of the track and option screens: the desert and city maps, and the evening
// and night of the map now chosen. Too little cash opens the not-enough-cash panel and changes
// nothing; an unlock already owned is not charged again.
class MenuPurchaseManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SoundController;
    // Set by the presenter; else the view on this object.
    IMenuManager* MenuManagerInterface = nullptr;

    void Start() override;

    void OnPurchaseDesertClicked();
    void OnPurchaseCityClicked();
    void OnPurchaseEvenningClicked();
    void OnPurchaseNightClicked();
    // The eight flags from the profile, onto the view.
    void RefreshTrackEnabled();

private:
    enum class Unlock { kDesert, kCity, kEvening, kNight };
    void Purchase(Unlock what);
    void Purchase(Unlock what, bool ask);
    IMenuManager* View();

    engine::Ref<IMenuSoundInterface> mSound;
};

// The panel that asks for more cash or gold.
class NotEnoughCashMenu : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIWidget> CashIcons;
    engine::Ref<engine::ui::UIWidget> CoinIcons;
    engine::Ref<engine::ui::UILabel> NotEnoughCashRetreivingStoreItemsLabel;

    // The text argument is not shown; the kind picks the icons and the message.
    void SetText(const std::string& text, bool isGold);
};

}  // namespace vd
