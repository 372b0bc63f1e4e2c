/*
 * Keeps an ad's close button hidden while a routine counts down, then swaps the label for the
 * button.
 */
#include "services/overlays/CountdownTimer.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace vd {

void CountdownTimer::OnEnable() {
    if (auto* button = btnClose.get()) button->SetActive(false);
    currentTime = countdownTime;
    StartCountdown();
}

void CountdownTimer::StartCountdown() {
    // Two live routines would both subtract from currentTime and count twice as fast.
    if (mRunning) StopRoutine(mRunning);
    mRunning = StartRoutine(Countdown());
}

engine::Routine CountdownTimer::Countdown() {
    while (currentTime > 0) {
        if (auto* label = countdownText.get()) {
            label->gameObject()->SetActive(true);
            // Rounding up keeps 0 off the label while time is left: 2.5 shows 3, 2, 1 and ends
            // after 3 s.
            label->SetText("Skip Ad in " + std::to_string(static_cast<int>(std::ceil(currentTime))));
        }
        co_await engine::WaitForSecondsRealtime{1.0f};
        currentTime -= 1.0f;
    }
    OnCountdownFinished();
}

void CountdownTimer::OnCountdownFinished() {
    if (auto* label = countdownText.get()) label->SetText("0");
    engine::Log::Info("Countdown Finished!");
    if (auto* label = countdownText.get()) label->gameObject()->SetActive(false);
    if (auto* button = btnClose.get()) button->SetActive(true);
}

}  // namespace vd
