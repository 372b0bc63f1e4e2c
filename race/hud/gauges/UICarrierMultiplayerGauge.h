/*
 * Declares a gauge that is complete in itself through its base class and also holds a second gauge
 * of that base type. Because the update methods are overrides, code that knows only the base type
 * still gets the routing between the two.
 */
#pragma once

#include <optional>
#include <string_view>

#include "core/ui/enablers/ScaleAnimatedEnable.h"
#include "race/hud/gauges/UICarrierMultiplayerGauge2.h"

namespace vd {

// The centre progress gauge: shows the goal text once per scene, then its panel; while the
// right layout is on, the updates go to the right-side twin only.
class UICarrierMultiplayerGauge : public UICarrierMultiplayerGauge2 {
public:
    // May be unset: each use tests it, and the centre gauge then works alone.
    engine::Ref<UICarrierMultiplayerGauge2> RightGauges;
    engine::Ref<engine::GameObject> CenterGaugesParent, RightGaugesParent;
    engine::Ref<engine::ui::UIWidget> RaceInfoWidget;
    engine::Ref<engine::ui::UILabel> RaceInfoLabel;

    void Start() override;

    void SetGaugeMode(bool multiplayer, EType type, std::string_view raceInfo, std::string_view carName,
                      int distance, int time, int count) override;
    void UpdateCheckpointRace(int driven, float toNext, float remainingTime) override;
    void UpdateTimeRace(int distanceLeft, float remainingTime) override;
    void UpdateOvertakeRace(int overtakesLeft, float remainingTime) override;
    void UpdatePointBasedRace(int pointsLeft, float remainingTime) override;
    void AddTime(float duration, float delay, int seconds) override;
    void UpdateMultiplayerRace(engine::Vector2 player, engine::Vector2 opponent) override;
    // This hides the base's one-argument Show, which stays reachable through a base pointer, as
    // with the twin.
    void Show(float duration, float delay1, float delay2);
    void Hide(float duration, float delay);
    void SetRightGauges(bool enabled);

    bool RightGaugesEnabled() const { return mRightGaugesEnabled; }
    bool RaceInfoShowed() const { return mRaceInfoShowed; }

private:
    UICarrierMultiplayerGauge2* Twin() const { return RightGauges.get(); }

    // Steers progress updates only; SetGaugeMode, Show and Hide do not route by it.
    bool mRightGaugesEnabled = false;
    // Set by the first Show and cleared by Start.
    bool mRaceInfoShowed = false;
    // Empty until Start, since it is built on RaceInfoWidget.
    std::optional<ScaleAnimatedEnable> mRaceInfoScale;
};

}  // namespace vd
