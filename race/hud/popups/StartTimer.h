#pragma once

#include <optional>

#include "core/timers/DelayedInvoke.h"
#include "core/timers/ZorvTimer.h"
#include "core/ui/transitions/TweenedFadeTransition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// The start count-down: 03, 02, 01 and GO on real time at 1.4 timer units a second. GO raises
// OnComplete once (its subscribers are dropped), then the panel fades out after 0.5 s.
class StartTimer : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIWidget> Widget;
    float Interval = 3.8f;
    engine::Ref<engine::ui::UILabel> timeLabel;
    engine::Ref<engine::GameObject> RedLight, GreenLight;
    engine::Color Col1 = engine::Color::white();
    engine::Color Col2 = engine::Color::white();

    engine::Event<> OnComplete;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Run();
    void Stop();
    void Hide(float duration, float delay);
    void Pause() { mStartTimer.Pause(); }
    void ClearAllEvents();
    void TimeValue(int value);

    bool IsRunning() const { return mStartTimer.IsRunning(); }

private:
    void Subscribe();
    void Unsubscribe();
    void OnExpired();

    ZorvTimer mStartTimer{3.8f, "StartRaceTimer", 1.4f, true};
    std::optional<TweenedFadeTransition> mTweenFadeTranstition;
    DelayedInvoke mDelayedInvoke;
    int mTickToken = 0, mSubTickToken = 0;
};

}  // namespace vd
