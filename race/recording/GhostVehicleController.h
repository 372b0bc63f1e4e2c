#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "race/recording/RecordData.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace vd {

namespace Recording {
class CarPlayer;
}

// How a replayed car shows: a tinted ghost that fades out near the player's car, or a replay car
// that looks like the real one.
class GhostVehicleController : public engine::Behaviour {
public:
    enum class ENonPhysicalVehicleType { GHOST = 0, REPLAY = 1 };

    GhostVehicleController() = default;
    GhostVehicleController(const GhostVehicleController& other)
        : engine::Behaviour(other), NonPhysicalVehicleType(other.NonPhysicalVehicleType), mGhostColor(other.mGhostColor) {}

    ENonPhysicalVehicleType NonPhysicalVehicleType = ENonPhysicalVehicleType::GHOST;
    engine::Color mGhostColor{1, 1, 1, 0.5f};

    // Collects the renderers, takes the ghost's tint material, hides the car until it plays and
    // follows the player's end. Runs at the first frame unless called before.
    void Init();
    void StartPlay(bool reset, std::shared_ptr<Recording::RecordData> data);
    void StopPlay();
    void SetRecordData(std::shared_ptr<Recording::RecordData> data);
    void SeekIndex(int index);
    void SetPlaySpeed(float speed);
    bool IsGhostVehicleEnabled() const { return mIsGhostVehicleEnabled; }
    // The tint's alpha ("_TintColor"); nothing without a ghost material.
    void SetGhostAlpha(float alpha);
    float GhostAlpha() const;
    void SetVehicleEnable(bool enabled);

    engine::Event<> OnFinishedEvent;

    void Start() override;

    // One look of the visibility routine: sets the tint for the distance to the player's car and
    // returns the wait until the next look (scaled seconds).
    float UpdateGhostVisibility();

private:
    engine::Routine Visibility();

    std::vector<engine::Ref<engine::Renderer>> mRenderers;
    engine::MaterialPtr mGhostMateral;
    engine::Ref<engine::Transform> mOriginOfGhostTransform;
    engine::Ref<Recording::CarPlayer> mCarPlayer;
    float mUpdateVisibilityInterval = 0.05f;
    bool mUpdateGhostVisibilityIsRunning = false;
    engine::RoutineHandle mVisibilityRoutine;
    bool mIsGhostVehicleEnabled = false;
    bool mInitiated = false;
};

}  // namespace vd
