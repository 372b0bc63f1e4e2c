#pragma once

namespace vd {

// What the HUD's buttons ask of the HUD facade.
class IHudFacade {
public:
    virtual ~IHudFacade() = default;
    // Shows the pause menu with its sound.
    virtual void OnPauseButtonClicked() = 0;
    // Hides the pause menu and its background.
    virtual void OnPauseResumeButtonCliced() = 0;
};

}  // namespace vd
