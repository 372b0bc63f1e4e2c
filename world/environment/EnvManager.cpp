/*
 * Keeps the smoothed sound level and passes the brightness call on to the registered flares.
 * AdjustBrightness stamps the frame it ran in and LateUpdate reads that stamp, so its fallback
 * does not repeat a pass already made in the same frame.
 */
#include "world/environment/EnvManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace vd {

// A copy fades on its own.
EnvManager::EnvManager(const EnvManager& other)
    : ZorvSingleManager<EnvManager>(other), IEnvironmentSoundFader(other),
      mSmoothSoundVolume(other.mSmoothSoundVolume) {}


void EnvManager::Add(engine::Ref<ILensFlareAdjust> adjuster) {
    if (!adjuster) return;
    if (engine::Engine::CurrentOrNull()) Instance();
    const int before = LensFlareAdjustList::Count();
    LensFlareAdjustList::Register(adjuster);
    if (LensFlareAdjustList::Count() == before) engine::Log::Info("aha");
}

void EnvManager::SetSoundLevelSmoothly(float val, float time) {
    mSoundVolumeThread.Cancel();
    // Damping only nears val, so the end callback sets it exactly; with a time of 1 the steps run
    // for 1.2 s.
    mSoundVolumeThread.Tick(
        this, time + 0.2f,
        [this, val, time] {
            mSmoothSoundVolume =
                mSoundVolumeDamp.SmoothDamp(mSmoothSoundVolume, val, time,
                                            engine::Mathf::Infinity,
                                            engine::Time::unscaledDeltaTime());
        },
        [this, val] { mSmoothSoundVolume = val; });
}

void EnvManager::AdjustBrightness() {
    mLastPassFrame = engine::Time::frameCount();
    LensFlareAdjustList::ForEach([](ILensFlareAdjust& adjuster) { adjuster.AdjustBrightness(); });
}

void EnvManager::LateUpdate() {
    // An enabled camera runs the pass itself after moving; running it here as well could measure
    // distances from its old position.
    if (engine::Behaviour* camera = mCamera.get(); camera && camera->isActiveAndEnabled()) return;
    if (mLastPassFrame != engine::Time::frameCount()) AdjustBrightness();
}

}  // namespace vd
