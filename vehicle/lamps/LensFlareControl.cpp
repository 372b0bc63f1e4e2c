/*
 * Fades a lamp's flare with the camera's distance. Start looks the flare up on its own object and,
 * if there is one, starts a routine that calls Recompute and then waits; SetExtraFlare can call it
 * out of turn.
 */
#include "vehicle/lamps/LensFlareControl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/time/Routine.h"

namespace vd {

namespace {
engine::Routine Every(LensFlareControl* control) {
    for (;;) {
        control->Recompute();
        co_await engine::WaitForSeconds{LensFlareControl::kInterval};
    }
}
}  // namespace

LensFlareControl::LensFlareControl(const LensFlareControl& other)
    : engine::Behaviour(other), strength(other.strength), extraStrength(other.extraStrength) {}

void LensFlareControl::Start() {
    flare = engine::Ref<engine::LensFlare>(gameObject()->GetComponent<engine::LensFlare>());
    if (flare) StartRoutine(Every(this));
}

void LensFlareControl::Recompute() {
    engine::LensFlare* f = flare.get();
    const engine::Camera* camera = engine::Camera::main();
    if (!f || !camera) return;
    const float d = engine::Vector3::Distance(transform()->position(), camera->transform()->position());
    // Right at the camera the flare would be infinite: keep the last brightness.
    if (!(d > 1e-4f)) return;
    // With strength 1 at 4 m this gives 0.5, or 0.85 with the extra 0.7.
    f->brightness = (strength + extraStrength) / std::sqrt(d);
}

void LensFlareControl::SetExtraFlare(bool extra) {
    extraStrength = extra ? 0.7f * strength : 0.0f;
    // A change shows at once instead of up to an interval later; repeated calls with the same
    // value cost no recompute.
    if (extra != mOldExtra) Recompute();
    mOldExtra = extra;
}

}  // namespace vd
