/*
 * Feeds SDL events to the input backend and reads the outcome from InputState. Handle takes in
 * events as they come; running a Frame then polls the backend into the state and begins the
 * state's frame, so a test sees the effect of its events only after that. Key and mouse events are
 * made by hand, while those of the virtual game controller come out of SDL's own queue.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputBackend.h"

using namespace engine;

namespace {

// Only the keycode is filled in; the scancode and the modifiers stay zero.
SDL_Event Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Button(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// One step of the input cycle. Poll comes before BeginFrame so that what was just collected counts
// for the frame that begins. Both members are references, so the backend and the state must
// outlive it.
struct Frame {
    sdl::SdlInputBackend& backend;
    InputState& state;
    void operator()() {
        backend.Poll(state);
        state.BeginFrame();
    }
};

TEST(SdlInputBackend, KeysReachTheEngineKeysAndAQuickTapStillCounts) {
    sdl::SdlInputBackend backend;
    InputState state;
    Frame frame{backend, state};
    backend.Handle(Key(SDLK_UP, true));
    backend.Handle(Key(SDLK_f, true));
    frame();
    EXPECT_TRUE(state.GetKeyDown(KeyCode::UpArrow));
    EXPECT_TRUE(state.GetKey(KeyCode::F));
    backend.Handle(Key(SDLK_UP, false));
    // Escape pressed and released between two frames is one press.
    backend.Handle(Key(SDLK_ESCAPE, true));
    backend.Handle(Key(SDLK_ESCAPE, false));
    frame();
    EXPECT_TRUE(state.GetKeyUp(KeyCode::UpArrow));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(state.GetKey(KeyCode::F));
    frame();
    // The tap was reported as a press one frame earlier; by now its release has been taken in as
    // well.
    EXPECT_FALSE(state.GetKey(KeyCode::Escape));
}

TEST(SdlInputBackend, TheMouseIsFingerZeroInScreenPixelsFromTheBottom) {
    sdl::SdlInputBackend backend;
    // SDL counts y from the top, so the screen's height is needed to turn it over: 720 - 20 gives
    // the 700 expected below.
    backend.SetScreen(720, 1.0f);
    InputState state;
    Frame frame{backend, state};
    backend.Handle(Motion(100, 20));
    frame();
    EXPECT_EQ(state.mousePosition(), (Vector2{100, 700}));
    // Moving the mouse with no button held gives a position but no touch.
    EXPECT_TRUE(state.touches().empty());

    backend.Handle(Button(true, 100, 20));
    frame();
    ASSERT_EQ(state.touches().size(), 1u);
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(state.touches()[0].position, (Vector2{100, 700}));
    frame();
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Stationary);
    backend.Handle(Motion(130, 20));
    frame();
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Moved);
    // The change since the last frame: 130 - 100 across and nothing up or down.
    EXPECT_EQ(state.touches()[0].deltaPosition, (Vector2{30, 0}));
    backend.Handle(Button(false, 130, 20));
    frame();
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
    // The Ended phase lasts for one frame, after which the touch is gone.
    frame();
    EXPECT_TRUE(state.touches().empty());

    // A click inside one frame: the press shows first, the release in the next frame.
    backend.Handle(Button(true, 10, 10));
    backend.Handle(Button(false, 10, 10));
    frame();
    ASSERT_EQ(state.touches().size(), 1u);
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Began);
    frame();
    ASSERT_EQ(state.touches().size(), 1u);
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
}

TEST(SdlInputBackend, AGameControllerDrivesTheRaceKeys) {
    // The pad gets the full set of controller axes and buttons, so the SDL_CONTROLLER numbers can
    // be used directly as its joystick axes and buttons.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    sdl::SdlInputBackend backend;
    InputState state;
    Frame frame{backend, state};
    auto pump = [&] {
        // The update turns the values set on the virtual pad into queued events, so it has to run
        // before the queue is emptied into the backend.
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) backend.Handle(e);
        frame();
    };
    // The lookup by instance id finds only joysticks that are open. The test opens none, so the
    // backend must have done so by now.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(pad);
    // A virtual pad's triggers rest at the bottom of the joystick range.
    constexpr Sint16 kReleased = -32768;
    // Left at 0, the trigger would sit in the middle of its range rather than at rest.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kReleased);
    pump();
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    pump();
    EXPECT_TRUE(state.GetKey(KeyCode::LeftArrow));
    EXPECT_FALSE(state.GetKey(KeyCode::RightArrow));
    EXPECT_TRUE(state.GetKey(KeyCode::UpArrow));
    EXPECT_TRUE(state.GetKey(KeyCode::F));
    // Everything pressed before is let go and other controls are pressed in the same frame, so
    // keys that stick would be noticed.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kReleased);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 0);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
    pump();
    EXPECT_FALSE(state.GetKey(KeyCode::LeftArrow));
    EXPECT_FALSE(state.GetKey(KeyCode::UpArrow));
    EXPECT_TRUE(state.GetKey(KeyCode::DownArrow));
    EXPECT_FALSE(state.GetKey(KeyCode::F));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Escape));
    // The virtual pad would otherwise stay attached for tests that run later in this process.
    SDL_JoystickDetachVirtual(index);
}

}  // namespace
