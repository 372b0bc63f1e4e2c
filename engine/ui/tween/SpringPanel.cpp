/*
 * Eases an object toward a target frame by frame and switches itself off on arrival. Begin reuses
 * a spring already on the object, which then continues from where the object stands.
 */
#include "engine/ui/tween/SpringPanel.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/widgets/UIPanel.h"

namespace engine::ui {

SpringPanel* SpringPanel::Begin(GameObject* go, const Vector3& target, float strength) {
    if (!go) return nullptr;
    auto* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    sp->target = target;
    sp->strength = strength;
    // Drops the callback of an earlier run, so callers set theirs after Begin.
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

void SpringPanel::Stop(GameObject* go) {
    if (!go) return;
    if (auto* sp = go->GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void SpringPanel::Update() {
    Step(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SpringPanel::Step(float seconds) {
    Transform* t = transform();
    if (!t || !enabled()) return;
    const Vector3 before = t->localPosition();
    // Independent of frame rate: strength 10 over 0.1 s covers about 63% of the distance, in one
    // step or several.
    const float k = seconds > 0 && strength > 0 ? 1.0f - std::exp(-strength * seconds) : 0.0f;
    Vector3 after = Vector3::LerpUnclamped(before, target, k);
    const bool done = (after - target).sqrMagnitude() < 0.25f;
    if (done) after = target;
    t->SetLocalPosition(after);
    if (auto* panel = GetComponent<UIPanel>(); panel && panel->clipping != Clipping::None) {
        panel->clipOffset.x -= after.x - before.x;
        panel->clipOffset.y -= after.y - before.y;
    }
    if (!done) return;
    // Disabled before the callback, which may call Begin to start again.
    SetEnabled(false);
    if (onFinished) {
        // Begin clears onFinished, so a copy keeps the running function alive.
        auto finished = onFinished;
        finished();
    }
}

}  // namespace engine::ui
