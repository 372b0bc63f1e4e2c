/*
 * Run shows the panel, hooks two events of one ZorvTimer and starts it: the integer sub-ticks go
 * to TimeValue, which sets the label and the lights, and the last tick goes to OnExpired, which
 * tells OnComplete's subscribers and hides the panel. Subscribers must join again for each run.
 * Stop ends the timer, a waiting hide and a running fade together.
 */
#include "race/hud/popups/StartTimer.h"

#include <cmath>

#include "core/text/NumberPattern.h"

namespace vd {

void StartTimer::Awake() { mStartTimer = ZorvTimer(Interval, "StartRaceTimer", 1.4f, true); }

void StartTimer::Start() {
    if (auto* label = timeLabel.get())
        label->SetText(NumberPattern("00").Format(std::floor(Interval)));
    if (RedLight && GreenLight) {
        RedLight->SetActive(true);
        GreenLight->SetActive(false);
    }
}

void StartTimer::OnDestroy() { Unsubscribe(); }

void StartTimer::Subscribe() {
    // Dropping the old tokens first keeps one handler per event, however often this is called.
    Unsubscribe();
    mSubTickToken = mStartTimer.OnIntegerSubTick().Subscribe([this](int n) { TimeValue(n); });
    mTickToken = mStartTimer.OnLastTick().Subscribe([this] { OnExpired(); });
}

void StartTimer::Unsubscribe() {
    if (mSubTickToken) mStartTimer.OnIntegerSubTick().Unsubscribe(mSubTickToken);
    if (mTickToken) mStartTimer.OnLastTick().Unsubscribe(mTickToken);
    mSubTickToken = mTickToken = 0;
}

void StartTimer::Run() {
    TimeValue(static_cast<int>(std::floor(mStartTimer.IsRunning() ? mStartTimer.Interval() : Interval)));
    if (auto* w = Widget.get()) w->gameObject()->SetActive(true);
    if (mStartTimer.IsRunning()) return;
    // A paused timer still has its interval and its subscriptions, so Run only starts it again.
    if (!mStartTimer.IsPaused()) {
        mStartTimer.SetInterval(Interval);
        Subscribe();
    }
    mStartTimer.Start(this);
}

void StartTimer::Stop() {
    Unsubscribe();
    mStartTimer.Stop();
    if (mTweenFadeTranstition) mTweenFadeTranstition->Cancel();
    mTweenFadeTranstition.reset();
    mDelayedInvoke.Cancel();
    if (auto* w = Widget.get()) {
        w->gameObject()->SetActive(false);
        // A cancelled fade can leave the alpha part way, and Run does not reset it.
        w->SetAlpha(1);
    }
}

void StartTimer::Hide(float duration, float delay) {
    mDelayedInvoke.InvokeLater(this, delay, [this, duration] {
        auto* w = Widget.get();
        if (!w) return;
        engine::Ref<engine::ui::UIWidget> widget(w);
        mTweenFadeTranstition.emplace(w, 1.0f, 0.0f, duration, 0.0f, [widget] {
            if (auto* done = widget.get()) {
                done->gameObject()->SetActive(false);
                done->SetAlpha(1);
            }
        });
    });
}

void StartTimer::ClearAllEvents() {
    Unsubscribe();
    OnComplete.Clear();
}

// 3 gives the red light and "03"; 0 gives the green light and "GO".
void StartTimer::TimeValue(int value) {
    if (RedLight && GreenLight) {
        GreenLight->SetActive(value == 0);
        RedLight->SetActive(value != 0);
    }
    auto* label = timeLabel.get();
    if (!label) return;
    if (value == 0) {
        label->SetText("GO");
        label->SetColor(Col2);
    } else {
        label->SetText(NumberPattern("00").Format(value));
        label->SetColor(Col1);
    }
}

void StartTimer::OnExpired() {
    OnComplete.Invoke();
    Unsubscribe();
    // Clearing after Invoke also drops a handler added during the call.
    OnComplete.Clear();
    Hide(0.5f, 0.5f);
}

}  // namespace vd
