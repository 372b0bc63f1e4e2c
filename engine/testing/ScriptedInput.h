#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/testing/UiDriver.h"

namespace engine::testkit {

// Plays a script of player input against a headless engine: keys held and let go, touches,
// taps and drags on named widgets ("RaceHud/Controls/Brake", as UiDriver names them) and the
// device's tilt, each at a given frame. Frame 0 is the first frame Run steps; a frame's events
// are applied just before that frame is stepped, so keys count from that frame on and touches
// reach the widgets between frames, as on a device. Widgets held at the same time are held by
// different fingers. A tap, press or drag on a named widget touches the screen at the widget's
// centre, and only when a player could: the widget is there, shown, on screen and the topmost
// touch target at that point. Otherwise nothing is touched and the step is kept as a fault with
// its frame, naming why (hidden, off screen, or what covers it); so is a release of a widget
// that is not held.
//
// A wait holds the script's frames: from its frame on, no later event comes (and no frame of the
// script is counted) until a player could tap the widget, so a script need not know how many
// frames a load or a match takes.
//
// As text, one event a line ("#" starts a comment):
//   <frame> down <key>            <frame> up <key>           <frame> hold <key> <frames>
//   <frame> tap <path>            <frame> press <path>       <frame> release <path>
//   <frame> tap <x> <y>           (screen pixels from the bottom-left corner)
//   <frame> drag <path> <dx> <dy> <frames>   (from the widget's centre, one move a frame)
//   <frame> tilt <x> <y> <z>
//   <frame> wait <path>           (until a player could tap the widget)
// Keys: Up, Down, Left, Right, Escape, Return, Space, A..Z, 0..9.
class ScriptedInput {
public:
    explicit ScriptedInput(FrameDriver& frames) : mFrames(frames), mDriver(frames) {}

    ScriptedInput& KeyDown(int frame, KeyCode key);
    ScriptedInput& KeyUp(int frame, KeyCode key);
    // Down at frame, up `frames` frames later.
    ScriptedInput& Hold(int frame, KeyCode key, int frames);
    ScriptedInput& Tap(int frame, std::string path);
    // Press and release at a point of the screen, whatever lies there (a point off the screen is
    // a fault).
    ScriptedInput& TapAt(int frame, Vector2 screenPos);
    ScriptedInput& Press(int frame, std::string path);
    ScriptedInput& Release(int frame, std::string path);
    // Press at the widget's centre, move by (dx, dy) screen pixels over `frames` frames (one move
    // each), release where it ended.
    ScriptedInput& Drag(int frame, std::string path, Vector2 by, int frames);
    ScriptedInput& Tilt(int frame, Vector3 acceleration);
    // From this frame on, nothing more happens until a player could tap the widget.
    ScriptedInput& WaitFor(int frame, std::string path);
    // Anything else a test needs at a frame (checked in order with the other events).
    ScriptedInput& At(int frame, std::function<void()> action);

    // Adds the events of a script text; false and a message ("line 3: unknown key \"Upp\"")
    // when a line is not understood, and then nothing of the text is added.
    bool Load(std::string_view text, std::string* error = nullptr);
    static std::optional<KeyCode> KeyFromName(std::string_view name);

    // Steps the given number of frames.
    void Run(int frames);
    // Steps until the predicate holds after a frame, or the budget runs out.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // The next frame Run will step.
    int frame() const { return mFrame; }
    // Frames with events still to come.
    bool Pending() const { return !mEvents.empty(); }
    // The widget the script waits for, or empty.
    const std::string& WaitingFor() const { return mWaitingFor; }
    const std::vector<std::string>& faults() const { return mFaults; }
    UiDriver& driver() { return mDriver; }

private:
    void Add(int frame, std::function<void()> action);
    void Fault(const std::string& what);
    // Whether a player could touch the widget now; a fault naming why not otherwise.
    bool Reachable(const char* verb, const std::string& path, GameObject* go);
    void StepOne();
    // Whether a wait still holds; one that can end now ends.
    bool Waiting();

    FrameDriver& mFrames;
    UiDriver mDriver;
    std::multimap<int, std::function<void()>> mEvents;  // by frame, in the order added
    struct Held {
        Vector2 at;  // where the touch rests
        int touchId = 0;
    };
    int FreeTouch() const;
    std::map<std::string, Held> mHeld;  // pressed paths; each finger its own touch
    std::vector<std::string> mFaults;
    std::string mWaitingFor;
    int mFrame = 0;
};

}  // namespace engine::testkit
