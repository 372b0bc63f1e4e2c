#pragma once

#include "core/smoothing/ZorvSmoothDamp.h"
#include "core/singletons/ZorvSingleManager.h"
#include "core/timers/CoroutineThread.h"
#include "engine/core/Object.h"
#include "vehicle/PlayerVehicleCompanions.h"
#include "vehicle/lamps/LensFlareAdjustList.h"

namespace vd {

// The race scene's environment: after each frame it lets every registered lamp and flare set its
// brightness for this frame's camera, and it owns the smoothed global sound level that every
// in-race sound multiplies its volume by (0 until the first fade).
class EnvManager : public ZorvSingleManager<EnvManager>, public IEnvironmentSoundFader {
public:
    EnvManager() = default;
    EnvManager(const EnvManager& other);

    // Registers an adjuster once (the list holds weak handles: a destroyed one is skipped); a
    // second registration of the same adjuster logs "aha" and changes nothing.
    static void Add(engine::Ref<ILensFlareAdjust> adjuster);

    // Fades the level to val over about `time` seconds of unscaled time; exactly val on the
    // first frame after time + 0.2 s. A new fade replaces a running one.
    void SetSoundLevelSmoothly(float val, float time) override;
    float GetSmoothSoundLevel() const { return mSmoothSoundVolume; }
    float SoundLevel() const override { return mSmoothSoundVolume; }
    // The level of the scene's live manager; 1 without one.
    static float CurrentSoundLevel() { return IsDestroyed() ? 1.0f : Instance()->SoundLevel(); }

    // The flare pass. The race camera runs it right after its own step, so that distances use
    // this frame's camera; without a live camera the manager runs it in its own after-frame hook.
    void AdjustBrightness();
    void SetCameraDriven(engine::Ref<engine::Behaviour> camera) { mCamera = camera; }

    void LateUpdate() override;

private:
    CoroutineThread mSoundVolumeThread;
    ZorvSmoothDamp mSoundVolumeDamp;
    float mSmoothSoundVolume = 0.0f;
    engine::Ref<engine::Behaviour> mCamera;
    int mLastPassFrame = -1;
};

}  // namespace vd
