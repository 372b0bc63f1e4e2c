#pragma once

#include <functional>
#include <optional>

#include "core/ui/enablers/FadeAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIRect.h"
#include "race/hud/output/OutputChannel.h"
#include "race/startup/GameLoader.h"

namespace vd {

// The overlay that shows a scene load's progress: it fades in with the first progress report
// and publishes the percentage on output channel 20, which its label shows.
class UILoadingScene : public engine::Behaviour {
public:
    static constexpr EOutputChannel kPercentChannel = EOutputChannel::TWENTY;

    engine::Ref<engine::ui::UIRect> RootWidget;

    void Start() override;
    // Hides the overlay at once; runs once.
    void Init();

    // The same callback every time. It holds the overlay weakly: once the overlay's scene is
    // gone, it does nothing.
    const GameLoader::ProgressCallback& LoadingAction();
    void ShowWidget(float duration, float delay, std::function<void()> then = {});
    void HideWidget(float duration, float delay, std::function<void()> then = {});

    bool IsShown() const { return mShow; }
    float LastPercent() const { return mLastPercent; }

private:
    void OnProgress(float progress);

    std::optional<FadeAnimatedEnable> mRootWidgetAE;
    GameLoader::ProgressCallback mLoadingAction;
    float mLastPercent = 0;
    bool mShow = false;
    bool mInitiated = false;
};

}  // namespace vd
