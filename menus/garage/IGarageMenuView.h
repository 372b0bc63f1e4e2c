#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vd {

// What the garage and the showroom ask of the main menu's view.
class IGarageMenuView {
public:
    virtual ~IGarageMenuView() = default;
    virtual void SetCash(int cash, bool withEffect, bool withSound, float animationTime) = 0;
    // The shown car's name and whether it is owned; onHide runs once the garage's panel has
    // hidden (at once outside the garage).
    virtual void SetLoadedVehicleInfo(std::string_view name, bool owned, std::function<void()> onHide) = 0;
    virtual void OnNotEnoughCashDialog(std::string_view text, bool isGold) = 0;
    virtual bool IsGarageEnabled() const = 0;
    virtual void SetNextPrevChangeVehicleButtonsState(bool prevEnabled, bool nextEnabled) = 0;
};

}  // namespace vd
