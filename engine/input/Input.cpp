/*
 * Publishes injected keys and touches as a per-frame view, and forwards the static Input calls to
 * the current engine's InputState. SetKey writes to pending arrays that queries don't see until
 * BeginFrame copies them over, so BeginFrame belongs after the frame's injection and before any
 * reads.
 */
#include "engine/input/Input.h"

#include "engine/app/Engine.h"

namespace engine {

void InputState::SetKey(KeyCode key, bool down) {
    mNext[Index(key)] = down;
    // A press and release between two frames still shows as one press.
    if (down) mPressedSinceLast[Index(key)] = true;
}

void InputState::BeginFrame() {
    for (std::size_t i = 0; i < kKeys; ++i) {
        mWasHeld[i] = mHeld[i];
        // A tap already released has mNext false but is held for this one frame; the next frame
        // then reports it as up.
        mHeld[i] = mNext[i] || (mPressedSinceLast[i] && !mWasHeld[i]);
        mPressedSinceLast[i] = false;
    }
    mTouches = mNextTouches;
    // Ageing follows the copy, so this frame still sees Began and Ended, while a frame with no new
    // touches sees neither again.
    for (auto& t : mNextTouches)
        if (t.phase == TouchPhase::Began) t.phase = TouchPhase::Stationary;
    std::erase_if(mNextTouches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
}

bool Input::GetKey(KeyCode key) { return Engine::Current().input().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Engine::Current().input().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Engine::Current().input().GetKeyUp(key); }
Vector3 Input::acceleration() { return Engine::Current().input().acceleration(); }
int Input::touchCount() { return static_cast<int>(Engine::Current().input().touches().size()); }
Touch Input::GetTouch(int index) {
    auto& touches = Engine::Current().input().touches();
    // An out-of-range index gives a default Touch, whose phase is Began, so check touchCount
    // first.
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}
Vector2 Input::mousePosition() { return Engine::Current().input().mousePosition(); }

}  // namespace engine
