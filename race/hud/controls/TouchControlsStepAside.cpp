#include "race/hud/controls/TouchControlsStepAside.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/events/UICamera.h"

namespace vd {

namespace {

using engine::Input;
using engine::KeyCode;

// The keys that drive the car (the race's own bindings): the pause and camera keys do not count.
bool DrivingKeyDown() {
    for (KeyCode key : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::W,
                        KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::F, KeyCode::Q, KeyCode::E, KeyCode::Space})
        if (Input::GetKeyDown(key)) return true;
    return false;
}

}  // namespace

void TouchControlsStepAside::Update() {
    // A mouse press or a finger, wherever it lands, as the UI cameras saw it.
    const std::uint64_t presses = engine::ui::UICamera::pressCount();
    const bool pressed = presses != mPresses;
    mPresses = presses;
    if (pressed || Input::GetKeyDown(KeyCode::Mouse0) || Input::GetKeyDown(KeyCode::Mouse1))
        mAside = false;
    else if (DrivingKeyDown())
        mAside = true;
    const float target = mAside ? 0.0f : 1.0f;
    if (mAlpha == target) return;
    // The clock may stand still (a paused race): the fade keeps to real time.
    const float step = FadeTime > 0 ? engine::Time::unscaledDeltaTime() / FadeTime : 1.0f;
    mAlpha = mAlpha < target ? std::min(target, mAlpha + step) : std::max(target, mAlpha - step);
    for (auto& ref : Controls)
        if (auto* w = ref.get()) w->SetAlpha(mAlpha);
}

}  // namespace vd
