/*
 * Runs the hide, wait and show steps as a routine begun at each enabling.
 */
#include "core/helpers/AutoDeactivateThenReactivate.h"

#include "engine/time/Routine.h"

namespace vd {
namespace {

engine::Routine HideThenShow(engine::Ref<engine::GameObject> target, float seconds) {
    if (engine::GameObject* go = target.get()) go->SetActive(false);
    co_await engine::WaitForSecondsRealtime{seconds};
    // Looked up again, as the target may have been destroyed during the wait.
    if (engine::GameObject* go = target.get()) go->SetActive(true);
}

}  // namespace

void AutoDeactivateThenReactivate::OnEnable() {
    if (targetObject) StartRoutine(HideThenShow(targetObject, delay));
}

}  // namespace vd
