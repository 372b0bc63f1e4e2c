/*
 * Copies the IsAndroid flag straight into its own object's active state.
 */
#include "core/ui/toggles/UIGoogleAndroidSwithc.h"

#include "engine/core/GameObject.h"

namespace vd {

void UIGoogleAndroidSwithc::Switch() {
    gameObject()->SetActive(IsAndroid);
}

}  // namespace vd
