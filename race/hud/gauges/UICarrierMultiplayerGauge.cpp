/*
 * Runs the centre gauge together with its right-side twin. Mode changes and hiding reach both
 * gauges, while progress updates reach just one, chosen by the flag that SetRightGauges sets.
 * Start has to run before Show can play the goal text, because it builds the animator. Show then
 * chains its steps through callbacks and brings in both progress panels at the end.
 */
#include "race/hud/gauges/UICarrierMultiplayerGauge.h"

#include <string>

#include "core/timers/DelayedInvoke.h"

namespace vd {

void UICarrierMultiplayerGauge::Start() {
    StartLayout();
    mRaceInfoScale.emplace(RaceInfoWidget.get(), engine::Vector3{1, 0, 1});
    mRaceInfoShowed = false;
    if (auto* w = RaceInfoWidget.get()) w->gameObject()->SetActive(false);
}

void UICarrierMultiplayerGauge::SetGaugeMode(bool multiplayer, EType type, std::string_view raceInfo,
                                             std::string_view carName, int distance, int time, int count) {
    // The twin is set up even while its layout is off, so its marks and ratios are ready if the
    // layouts are switched during a race.
    if (auto* twin = Twin()) twin->SetGaugeMode(multiplayer, type, raceInfo, carName, distance, time, count);
    if (auto* label = RaceInfoLabel.get()) label->SetText(std::string(raceInfo));
    UICarrierMultiplayerGauge2::SetGaugeMode(multiplayer, type, raceInfo, carName, distance, time, count);
}

// The return leaves the calling method, so the macro has to be the last statement of a body. While
// the right layout is on and there is no twin, the update is dropped. The qualified base call
// avoids virtual dispatch, which would come straight back to the override.
#define VD_FORWARD_OR_OWN(call)                      \
    if (mRightGaugesEnabled) {                       \
        if (auto* twin = Twin()) twin->call;         \
        return;                                      \
    }                                                \
    UICarrierMultiplayerGauge2::call

void UICarrierMultiplayerGauge::UpdateCheckpointRace(int driven, float toNext, float remaining) {
    VD_FORWARD_OR_OWN(UpdateCheckpointRace(driven, toNext, remaining));
}
void UICarrierMultiplayerGauge::UpdateTimeRace(int distanceLeft, float remaining) {
    VD_FORWARD_OR_OWN(UpdateTimeRace(distanceLeft, remaining));
}
void UICarrierMultiplayerGauge::UpdateOvertakeRace(int overtakesLeft, float remaining) {
    VD_FORWARD_OR_OWN(UpdateOvertakeRace(overtakesLeft, remaining));
}
void UICarrierMultiplayerGauge::UpdatePointBasedRace(int pointsLeft, float remaining) {
    VD_FORWARD_OR_OWN(UpdatePointBasedRace(pointsLeft, remaining));
}
void UICarrierMultiplayerGauge::AddTime(float duration, float delay, int seconds) {
    VD_FORWARD_OR_OWN(AddTime(duration, delay, seconds));
}
void UICarrierMultiplayerGauge::UpdateMultiplayerRace(engine::Vector2 player, engine::Vector2 opponent) {
    VD_FORWARD_OR_OWN(UpdateMultiplayerRace(player, opponent));
}

#undef VD_FORWARD_OR_OWN

void UICarrierMultiplayerGauge::Show(float duration, float delay1, float delay2) {
    // The goal text lives in the centre layout: while the right one is on, its delayed steps
    // could not run, so the twin's panel comes down at once.
    if (mRaceInfoShowed || !mRaceInfoScale || !mRaceInfoScale->Rect() || !gameObject()->activeInHierarchy()) {
        // Setting the flag on this path too means that a goal text skipped now is not played by a
        // later Show.
        mRaceInfoShowed = true;
        if (auto* twin = Twin()) twin->Show(duration);
        ShowProgressPanel(duration, 0.1f);
        return;
    }
    mRaceInfoShowed = true;
    // The steps below run later, when the gauge may be gone, so each callback tests self before it
    // touches a member through this.
    engine::Ref<engine::Behaviour> self(this);
    mRaceInfoScale->Show(duration, delay1, [self, this, duration, delay2] {
        if (!self) return;
        // delay2 is the time the goal text stays up, counted from the callback of its Show. Hiding
        // it then leads to a further 0.5 s pause before the panels appear.
        DelayedInvoke::GetNewInstance().InvokeLater(this, delay2, [self, this, duration] {
            if (!self) return;
            mRaceInfoScale->Hide(duration, 0.0f, [self, this, duration] {
                if (!self) return;
                DelayedInvoke::GetNewInstance().InvokeLater(this, 0.5f, [self, this, duration] {
                    if (!self) return;
                    if (auto* twin = Twin()) twin->Show(duration);
                    ShowProgressPanel(duration, 0.0f);
                });
            });
        });
    });
}

void UICarrierMultiplayerGauge::Hide(float duration, float delay) {
    if (auto* twin = Twin()) twin->Hide(duration, delay);
    // The animator is empty until Start has run, hence the test.
    if (mRaceInfoScale) mRaceInfoScale->Hide(duration, delay, true);
    UICarrierMultiplayerGauge2::Hide(duration, delay);
}

void UICarrierMultiplayerGauge::SetRightGauges(bool enabled) {
    if (auto* c = CenterGaugesParent.get()) c->SetActive(!enabled);
    if (auto* r = RightGaugesParent.get()) r->SetActive(enabled);
    // The flag changes even if a layout parent is unset, so the routing follows this call alone.
    mRightGaugesEnabled = enabled;
}

}  // namespace vd
