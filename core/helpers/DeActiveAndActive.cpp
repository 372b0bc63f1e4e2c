/*
 * Starts a routine holding a weak reference to the target, which is looked up again after the wait
 * because it may be destroyed meanwhile.
 */
#include "core/helpers/DeActiveAndActive.h"

#include "engine/time/Routine.h"

namespace vd {
namespace {

engine::Routine HideThenShow(engine::Ref<engine::GameObject> target) {
    if (engine::GameObject* go = target.get()) go->SetActive(false);
    co_await engine::WaitForSeconds{3.0f};
    if (engine::GameObject* go = target.get()) go->SetActive(true);
}

}  // namespace

void DeActiveAndActive::OnEnable() {
    if (ObjectTarget) StartRoutine(HideThenShow(ObjectTarget));
}

}  // namespace vd
