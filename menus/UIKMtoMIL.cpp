/*
 * Picks one of four fixed texts from the units setting and isSpeed; a setting other than 1 gives
 * the metric KMH or KM.
 */
#include "menus/UIKMtoMIL.h"

#include "profile/PlayerData.h"

namespace vd {

void UIKMtoMIL::Start() {
    mHasStarted = true;
    Change();
}

void UIKMtoMIL::OnEnable() {
    // The first switch-on is the start's.
    if (mHasStarted && changeOnEnable) Change();
}

void UIKMtoMIL::Change() {
    auto* l = label.get();
    if (!l) return;
    if (PlayerData::Instance().Units() == 1) l->SetText(isSpeed ? "MPH" : "MIL");
    else l->SetText(isSpeed ? "KMH" : "KM");
}

void UIKMtoMIL::OnCloned(const engine::CloneMap& map) { map.Remap(label); }

}  // namespace vd
