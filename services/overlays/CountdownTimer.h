#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {

// The "Skip Ad in " count-down of an ad panel: each time its object is enabled it hides the
// close button, counts whole seconds of real time down from countdownTime, then reveals it.
class CountdownTimer : public engine::Behaviour {
public:
    float countdownTime = 5.0f;
    engine::Ref<engine::ui::UILabel> countdownText;
    engine::Ref<engine::GameObject> btnClose;

    void OnEnable() override;
    void StartCountdown();
    void OnCountdownFinished();

    float CurrentTime() const { return currentTime; }

private:
    engine::Routine Countdown();

    float currentTime = 0;
    engine::RoutineHandle mRunning;
};

}  // namespace vd
