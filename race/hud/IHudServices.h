#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vd {

// The outside services the race HUD asks for: the medium-rectangle ad around its menus and the
// analytics events of the game-over screen. The race set-up hands in the live ones; without
// them those calls are skipped. Held as a Ref: the implementation is a scene object.
class IHudServices {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    virtual ~IHudServices() = default;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
    virtual void LogEvent(const std::string& name, const Params& params) = 0;
};

}  // namespace vd
