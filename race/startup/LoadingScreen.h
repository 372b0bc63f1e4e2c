#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "services/ads/AdUnitConfig.h"

namespace vd {

// Scene 0: starts the services, loads the splash with its activation held and fills the bar.
// From minWait on it hands over as soon as the opening ad has loaded, at maxWaitTime anyway,
// and only once the splash waits for its activation. When the opening ad does not reach the
// screen (turned off on the desktop) it hands over as soon as the splash waits.
class LoadingScreen : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIProgressBar> progressBar;
    engine::Ref<engine::ui::UILabel> progressText;
    float maxWaitTime = 10.0f;
    float minWait = 5.0f;
    bool isOpenAdsReady = false;
    std::shared_ptr<engine::AsyncOperation> operation;
    bool isLoadNextScene = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnInterOpenLoaded(AdUnitConfig::AdType type);
    void LoadNextScene();

    // Seconds the bar shows (its value over maxWaitTime).
    float SliderValue() const { return mSliderValue; }

private:
    void RequestNextScene();
    void ShowProgress();

    float mSliderValue = 0;
};

}  // namespace vd
