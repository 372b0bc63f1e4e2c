/*
 * Declares a gauge with separate widget groups for checkpoint, time, overtake, point-based and
 * multiplayer races, plus the cached values its methods share. The mode is chosen through
 * SetGaugeMode, and each kind of race then has its own update call. Those calls, SetGaugeMode and
 * AddTime are virtual, so a derived gauge can replace them. The Init, Show and Hide methods are
 * not virtual, so a call through this type runs this class's version.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/ui/enablers/PositionAnimatedEnable.h"
#include "core/ui/enablers/ScaleAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/widgets/UIBasicSprite.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"
#include "profile/CarrierInfo.h"

namespace vd {

// The progress gauge of a career level or a duel, one layout of it (the right-side one; the
// centre gauge adds the goal text and forwards to this one while the right layout is on).
class UICarrierMultiplayerGauge2 : public engine::Behaviour {
public:
    using EType = CarrierInfo::ECarrierInfoType;

    engine::Ref<engine::ui::UIWidget> RaceProgressWidget;
    engine::Ref<engine::ui::UIWidget> CheckPointRace, TimeRace, OvertakeRace, PointBasedRace, MultiplayerRace;
    engine::Ref<engine::ui::UIWidget> TimeAdded;
    engine::Ref<engine::ui::UILabel> TimeAddedLabel;
    engine::Ref<engine::ui::UIWidget> PlayerVehicle, OpponentVehicle;
    engine::Ref<engine::ui::UIWidget> DistanceSprite;
    std::vector<engine::Ref<engine::ui::UIWidget>> MarkSprites;
    engine::Ref<engine::ui::UIWidget> PlayerCarSprite;
    engine::Ref<engine::ui::UILabel> TimeRaceRemainingDistance, TimeRaceRemainingTime;
    engine::Ref<engine::ui::UILabel> OvertakeRaceRemainingOvertake, OvertakeRaceRemainingTime;
    engine::Ref<engine::ui::UILabel> PointBasedRaceRemainingPoint, PointBasedRaceRemainingTime;

    void Start() override;

    // Both texts arrive as views, which do not keep their strings alive; text needed after the
    // call has to be copied.
    virtual void SetGaugeMode(bool multiplayer, EType type, std::string_view raceInfo,
                              std::string_view carName, int distance, int time, int count);
    void InitCheckPointRace(int distance, int count);
    void InitMultiplayerRace(float length, float width);
    virtual void UpdateCheckpointRace(int driven, float toNext, float remainingTime);
    virtual void UpdateTimeRace(int distanceLeft, float remainingTime);
    virtual void UpdateOvertakeRace(int overtakesLeft, float remainingTime);
    virtual void UpdatePointBasedRace(int pointsLeft, float remainingTime);
    virtual void AddTime(float duration, float delay, int seconds);
    virtual void UpdateMultiplayerRace(engine::Vector2 player, engine::Vector2 opponent);
    void Show(float duration);
    void Hide(float duration, float delay);

protected:
    void StartLayout();
    void ColourTime(const engine::Ref<engine::ui::UILabel>& label, float remaining);
    void ShowProgressPanel(float duration, float delay);

    bool mMilageUnits = false;
    int mDistance = 0, mTime = 0, mCount = 0;
    // The multiplier and both ratios start at zero, so a position scaled by one of them before it
    // is set comes out as zero.
    float mPlayerCarPositionMultiplier = 0;
    float mMultiplayerLengthRatio = 0, mMultiplayerWidthRatio = 0;
    float mOldRemainingTime = 200;
    // Both animators are empty until they are built, so code that uses them has to check them or
    // build them first.
    std::optional<PositionAnimatedEnable> mProgressSlide;
    std::optional<ScaleAnimatedEnable> mTimeAddedScale;
    engine::Ref<engine::ui::UIWidget> mBuiltFor;
};

}  // namespace vd
