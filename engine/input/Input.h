/*
 * Holds the keyboard, touch, pointer and acceleration state, with a static facade for reading it
 * from anywhere. Keys and touches are double-buffered: setters fill the pending side and
 * BeginFrame moves it to the side the getters read. Down and up are derived by comparing this
 * frame's held flags with the previous frame's.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Values index the key arrays, and Count must stay last because it sizes them. Keep A to Z and
// Alpha0 to Alpha9 contiguous and in order: the SDL backend maps those keys by offset.
enum class KeyCode {
    None, Escape, Return, Space, Backspace, Tab, UpArrow, DownArrow, LeftArrow, RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftShift, RightShift, LeftControl, RightControl, Mouse0, Mouse1, Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Input as the platform (or a test) injects it; the frame's view is fixed at the frame's start.
class InputState {
public:
    void SetKey(KeyCode key, bool down);
    // Acceleration and mouse position have no pending copy, so a new value is readable at once,
    // without BeginFrame.
    void SetAcceleration(const Vector3& a) { mAcceleration = a; }
    // Replaces the whole pending list; touches left out of it are gone at the next BeginFrame.
    void SetTouches(std::vector<Touch> touches) { mNextTouches = std::move(touches); }
    void SetMousePosition(const Vector2& p) { mMousePosition = p; }
    void BeginFrame();

    bool GetKey(KeyCode key) const { return mHeld[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return mHeld[Index(key)] && !mWasHeld[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return !mHeld[Index(key)] && mWasHeld[Index(key)]; }
    const Vector3& acceleration() const { return mAcceleration; }
    const std::vector<Touch>& touches() const { return mTouches; }
    const Vector2& mousePosition() const { return mMousePosition; }

private:
    // There is no range check: Count itself is one past the end of the arrays.
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    bool mNext[kKeys] = {};
    bool mHeld[kKeys] = {};
    bool mWasHeld[kKeys] = {};
    bool mPressedSinceLast[kKeys] = {};
    Vector3 mAcceleration{0, -1, 0};
    std::vector<Touch> mTouches, mNextTouches;
    Vector2 mMousePosition;
};

// The facade the game reads.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static Vector3 acceleration();
    static int touchCount();
    static Touch GetTouch(int index);
    static Vector2 mousePosition();
};

}  // namespace engine
