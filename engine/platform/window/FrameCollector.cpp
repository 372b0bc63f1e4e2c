/*
 * Refills the member lists from the live objects on each draw and passes them to the backend as
 * one frame, along with the render settings and frame count.
 */
#include "engine/platform/window/FrameCollector.h"

#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"

namespace engine::platform {

namespace {

template <typename T>
void Enabled(std::vector<T*>& out) {
    // Clearing keeps the capacity, so steady frames reuse the storage.
    out.clear();
    for (T* t : FindObjectsOfType<T>())
        if (t->isActiveAndEnabled()) out.push_back(t);
}

}  // namespace

void FrameCollector::DrawWith(RenderBackend& backend) {
    Enabled(mCameras);
    Enabled(mLights);
    Enabled(mFlares);
    Enabled(mParticles);
    Enabled(mWidgets);
    // Renderers are chosen by isVisible instead of isActiveAndEnabled, so they cannot go through
    // Enabled.
    mRenderers.clear();
    for (Renderer* r : FindObjectsOfType<Renderer>())
        if (r->isVisible()) mRenderers.push_back(r);
    backend.Draw(RenderFrame{mCameras, mRenderers, mLights, mFlares, mParticles, mWidgets, RenderSettings::data(),
                             Time::frameCount()});
}

}  // namespace engine::platform
