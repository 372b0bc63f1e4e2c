/*
 * Translates SDL events into the engine's keys, mouse position and a single touch. Handle queues
 * key changes and mouse events as they arrive, and Poll later drains them into the InputState, so
 * Handle has to see the frame's events before Poll runs. Keyboard and controller keep separate
 * held flags that are merged per key, and stick and triggers become key presses through
 * thresholds. Mouse events may stay queued over several polls, so that a quick click still shows
 * both its phases.
 */
#include "engine/input/sdl/SdlInputBackend.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// Compared with axis values scaled to about -1..1: a raw stick value of 16384 gives 0.5 and counts
// as steering, while 9830 gives 0.3 and does not.
constexpr float kStickDeadZone = 0.35f;
constexpr float kTriggerPress = 0.3f;

KeyCode FromSdl(SDL_Keycode key) {
    // SDL's letter and digit keycodes are contiguous, as are the KeyCode runs, so an offset is
    // enough: SDLK_c is 2 past SDLK_a and lands on KeyCode::C.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + static_cast<int>(key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        // The Android back button arrives as this keycode and acts as Escape.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

KeyCode FromButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::UpArrow;
        case SDL_CONTROLLER_BUTTON_X:
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::RightArrow;
        case SDL_CONTROLLER_BUTTON_Y:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::F;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::Escape;
        default: return KeyCode::None;
    }
}

// Sint16 reaches -32768, so full left comes out slightly below -1; the threshold tests don't mind.
float Axis(Sint16 value) { return static_cast<float>(value) / 32767.0f; }

}  // namespace

SdlInputBackend::SdlInputBackend() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("No game controller support (") + SDL_GetError() + "); keyboard and mouse only");
        return;
    }
    // Remembered so that the destructor quits the subsystem just when this init succeeded; SDL
    // counts the two calls against each other.
    mControllersReady = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) {
            OpenController(i);
            break;
        }
    // One plugged in later is picked up then.
    if (!mController) Log::Info("No game controller connected; keyboard and mouse");
}

SdlInputBackend::~SdlInputBackend() {
    // The controller has to be closed while its subsystem is still running.
    if (mController) SDL_GameControllerClose(static_cast<SDL_GameController*>(mController));
    if (mControllersReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputBackend::OpenController(int index) {
    // One controller at a time: while one is open, added events for further devices change
    // nothing.
    if (mController) return;
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    if (!pad) return;
    mController = pad;
    // Later button, axis and removal events carry this instance id, not the device index used for
    // opening.
    mControllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    const char* name = SDL_GameControllerName(pad);
    Log::Info(std::string("Game controller: ") + (name ? name : "unnamed"));
}

void SdlInputBackend::SetScreen(int drawableHeight, float pixelScale) {
    // Zero or negative values fall back to 1, so the conversion never works with an empty screen
    // or a zero scale.
    mHeight = drawableHeight > 0 ? drawableHeight : 1;
    mPixelScale = pixelScale > 0 ? pixelScale : 1.0f;
}

Vector2 SdlInputBackend::ToScreen(int x, int y) const {
    // Screen pixels from the bottom-left corner.
    return {static_cast<float>(x) * mPixelScale, static_cast<float>(mHeight) - static_cast<float>(y) * mPixelScale};
}

void SdlInputBackend::SetSourceKey(Source source, KeyCode key, bool down) {
    // Unmapped keys all arrive as None and must not share a held flag.
    if (key == KeyCode::None) return;
    const auto i = static_cast<std::size_t>(key);
    // An event is queued when the merged state changes, not when one source does. With Left held
    // on both keyboard and pad, releasing the keyboard leaves the key down and queues nothing;
    // releasing the pad then queues the up event.
    const bool before = mKeyboard[i] || mPad[i];
    (source == Source::Keyboard ? mKeyboard : mPad)[i] = down;
    const bool after = mKeyboard[i] || mPad[i];
    if (before != after) mKeyEvents.push_back({key, after});
}

// Recomputes each key the pad can drive from buttons and axes together, so a centred stick doesn't
// release a direction still held on the pad's buttons. Calling it again without a change is
// harmless, as SetSourceKey drops repeats.
void SdlInputBackend::UpdatePadAxes() {
    auto held = [&](KeyCode k) { return mPadButtons[static_cast<std::size_t>(k)]; };
    SetSourceKey(Source::Pad, KeyCode::LeftArrow, held(KeyCode::LeftArrow) || mStickX < -kStickDeadZone);
    SetSourceKey(Source::Pad, KeyCode::RightArrow, held(KeyCode::RightArrow) || mStickX > kStickDeadZone);
    SetSourceKey(Source::Pad, KeyCode::UpArrow, held(KeyCode::UpArrow) || mRightTrigger > kTriggerPress);
    SetSourceKey(Source::Pad, KeyCode::DownArrow, held(KeyCode::DownArrow) || mLeftTrigger > kTriggerPress);
    SetSourceKey(Source::Pad, KeyCode::F, held(KeyCode::F));
    SetSourceKey(Source::Pad, KeyCode::Escape, held(KeyCode::Escape));
}

void SdlInputBackend::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat sends further key-down events for a held key; they carry no change of
            // state.
            if (!e.key.repeat) SetSourceKey(Source::Keyboard, FromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; those carry this id and are ignored here
            // and for the buttons below.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mMouse = ToScreen(e.motion.x, e.motion.y);
            // Movement with no button held updates the pointer but is no touch.
            if (mPressed) mMouseEvents.push_back({TouchPhase::Moved, mMouse});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mMouse = ToScreen(e.button.x, e.button.y);
            mPressed = e.type == SDL_MOUSEBUTTONDOWN;
            mMouseEvents.push_back({mPressed ? TouchPhase::Began : TouchPhase::Ended, mMouse});
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // In an added event "which" is a device index; in a removed event it is an instance
            // id.
            OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (e.cdevice.which == mControllerId && mController) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(mController));
                mController = nullptr;
                mControllerId = -1;
                // No release events will come from a removed pad. Clearing its state and running
                // UpdatePadAxes releases whatever it held, which would otherwise stay down.
                for (auto& b : mPadButtons) b = false;
                mStickX = mLeftTrigger = mRightTrigger = 0;
                UpdatePadAxes();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.which != mControllerId) break;
            if (const KeyCode k = FromButton(e.cbutton.button); k != KeyCode::None) {
                mPadButtons[static_cast<std::size_t>(k)] = e.type == SDL_CONTROLLERBUTTONDOWN;
                UpdatePadAxes();
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.which != mControllerId) break;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) mStickX = Axis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) mLeftTrigger = Axis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) mRightTrigger = Axis(e.caxis.value);
            UpdatePadAxes();
            break;
        default:
            break;
    }
}

void SdlInputBackend::Poll(InputState& state) {
    // In order, so a press and release between two frames still counts as a press.
    for (const KeyEvent& k : mKeyEvents) state.SetKey(k.key, k.down);
    // Keys are drained completely on each poll, unlike mouse events; InputState itself keeps a
    // short tap visible.
    mKeyEvents.clear();
    state.SetMousePosition(mMouse);

    // One touch phase per frame: a release that came with its press waits for the next frame.
    std::vector<MouseEvent> events = std::move(mMouseEvents);
    // A moved-from vector has unspecified contents, so it is cleared before leftovers are put
    // back.
    mMouseEvents.clear();
    std::optional<MouseEvent> shown;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const MouseEvent& e = events[i];
        if (e.phase == TouchPhase::Began || e.phase == TouchPhase::Ended) {
            // Began, Moved, Ended in one batch: this poll shows Began at the moved position and
            // puts Ended back; the next poll shows Ended. Handle appends behind the leftovers, so
            // order holds.
            if (shown && shown->phase == TouchPhase::Began) {
                // Keep the rest for later frames.
                mMouseEvents.assign(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
                break;
            }
            shown = e;
            if (e.phase == TouchPhase::Ended) {
                mMouseEvents.assign(events.begin() + static_cast<std::ptrdiff_t>(i) + 1, events.end());
                break;
            }
        } else if (!shown || shown->phase != TouchPhase::Began) {
            // Consecutive moves collapse into the latest one, and an Ended after them replaces
            // them.
            shown = e;
        } else {
            shown->position = e.position;
        }
    }
    if (shown) {
        Touch t;
        t.fingerId = 0;
        t.position = shown->position;
        // Measured from the last position shown, so the delta covers all the moves merged into
        // this step.
        t.deltaPosition = shown->phase == TouchPhase::Began ? Vector2{} : shown->position - mLastTouch;
        t.phase = shown->phase;
        mLastTouch = shown->position;
        state.SetTouches({t});
    } else if (mPressed) {
        Touch t;
        t.position = mLastTouch;
        t.phase = TouchPhase::Stationary;
        state.SetTouches({t});
    }
}

}  // namespace engine::sdl
