/*
 * Plays timed input against an engine and records refused actions as faults instead of stopping.
 * The builder calls, and Load for script text, only queue closures under a frame number; StepOne
 * runs those of the current frame and then steps the engine, so the input is in place before the
 * frame that reads it. Touches held down live in mHeld from press to release. While a wait is open
 * the script's clock, mFrame, stands still though engine frames go on.
 */
#include "engine/testing/ScriptedInput.h"

#include <charconv>
#include <sstream>

#include "engine/app/Application.h"

namespace engine::testkit {

void ScriptedInput::Add(int frame, std::function<void()> action) {
    // A frame already played is moved up to the current one, since StepOne looks up mFrame alone
    // and would never reach an older entry.
    mEvents.emplace(frame < mFrame ? mFrame : frame, std::move(action));
}

void ScriptedInput::Fault(const std::string& what) {
    mFaults.push_back("frame " + std::to_string(mFrame) + ": " + what);
}

ScriptedInput& ScriptedInput::KeyDown(int frame, KeyCode key) {
    Add(frame, [this, key] { mFrames.engine().input().SetKey(key, true); });
    return *this;
}

ScriptedInput& ScriptedInput::KeyUp(int frame, KeyCode key) {
    Add(frame, [this, key] { mFrames.engine().input().SetKey(key, false); });
    return *this;
}

ScriptedInput& ScriptedInput::Hold(int frame, KeyCode key, int frames) {
    // Holding from frame 5 for 3 frames queues the key down at 5 and up at 8, so frames 5, 6 and 7
    // see it held. A count below 1 is taken as 1.
    return KeyDown(frame, key).KeyUp(frame + (frames < 1 ? 1 : frames), key);
}

// Picks the lowest touch id no held press uses: with 0 and 2 held it gives 1. A tap during a press
// thus acts as another finger and leaves the held one alone.
int ScriptedInput::FreeTouch() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [path, held] : mHeld) used = used || held.touchId == id;
        if (!used) return id;
    }
}

bool ScriptedInput::Reachable(const char* verb, const std::string& path, GameObject* go) {
    const std::string why = mDriver.WhyNotTappable(go);
    if (why.empty()) return true;
    Fault(std::string(verb) + " on \"" + path + "\" refused: " + why);
    return false;
}

ScriptedInput& ScriptedInput::Tap(int frame, std::string path) {
    Add(frame, [this, path] {
        // Looked up when the event fires, not when it is queued, so a script can name objects that
        // do not exist yet.
        GameObject* go = mDriver.Find(path);
        if (!Reachable("tap", path, go)) return;
        const int id = FreeTouch();
        const Vector2 at = mDriver.ScreenPointOf(go);
        mDriver.Press(at, id);
        // Press and release fall in the same frame, so the touch never enters mHeld and its id is
        // free again at once.
        mDriver.Release(at, id);
    });
    return *this;
}

ScriptedInput& ScriptedInput::TapAt(int frame, Vector2 screenPos) {
    Add(frame, [this, screenPos] {
        if (screenPos.x < 0 || screenPos.y < 0 || screenPos.x > static_cast<float>(Screen::width()) ||
            screenPos.y > static_cast<float>(Screen::height()))
            return Fault("tap at (" + std::to_string(screenPos.x) + ", " + std::to_string(screenPos.y) +
                         ") refused: off screen");
        const int id = FreeTouch();
        mDriver.Press(screenPos, id);
        mDriver.Release(screenPos, id);
    });
    return *this;
}

ScriptedInput& ScriptedInput::Press(int frame, std::string path) {
    Add(frame, [this, path] {
        if (mHeld.count(path)) return Fault("\"" + path + "\" is pressed already");
        GameObject* go = mDriver.Find(path);
        if (!Reachable("press", path, go)) return;
        const Vector2 at = mDriver.ScreenPointOf(go);
        const int id = FreeTouch();
        mDriver.Press(at, id);
        mHeld[path] = Held{at, id};
    });
    return *this;
}

ScriptedInput& ScriptedInput::Release(int frame, std::string path) {
    Add(frame, [this, path] {
        auto it = mHeld.find(path);
        if (it == mHeld.end()) return Fault("release of \"" + path + "\", which is not pressed");
        // Lifts at the point stored by the press; the object is not looked up again, so it may
        // have moved or gone meanwhile.
        mDriver.Release(it->second.at, it->second.touchId);
        mHeld.erase(it);
    });
    return *this;
}

// A drag by (100, 0) over 4 frames from frame 10 presses at 10, moves to offsets 25, 50, 75 and
// 100 in frames 11 to 14, and releases in 14. The release is queued after the last move, so it
// comes second in that frame.
ScriptedInput& ScriptedInput::Drag(int frame, std::string path, Vector2 by, int frames) {
    const int n = frames < 1 ? 1 : frames;
    Press(frame, path);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        Add(frame + i, [this, path, by, t] {
            auto it = mHeld.find(path);
            // When the press found its target not tappable nothing is held; the remaining steps
            // then pass quietly, as that fault is already recorded.
            if (it == mHeld.end()) return;
            // Each move is worked out from the press point, which stays unchanged in mHeld, so
            // rounding does not add up over the frames.
            const Vector2 start = it->second.at;
            mDriver.Move({start.x + by.x * t, start.y + by.y * t}, it->second.touchId);
        });
    }
    Add(frame + n, [this, path, by] {
        auto it = mHeld.find(path);
        if (it == mHeld.end()) return;
        mDriver.Release({it->second.at.x + by.x, it->second.at.y + by.y}, it->second.touchId);
        mHeld.erase(it);
    });
    return *this;
}

ScriptedInput& ScriptedInput::Tilt(int frame, Vector3 acceleration) {
    Add(frame, [this, acceleration] { mFrames.engine().input().SetAcceleration(acceleration); });
    return *this;
}

ScriptedInput& ScriptedInput::WaitFor(int frame, std::string path) {
    Add(frame, [this, path] { mWaitingFor = path; });
    return *this;
}

// Asks again on each call and ends the wait itself once the object is tappable; an empty
// mWaitingFor means no wait is open.
bool ScriptedInput::Waiting() {
    if (mWaitingFor.empty()) return false;
    if (!mDriver.WhyNotTappable(mDriver.Find(mWaitingFor)).empty()) return true;
    mWaitingFor.clear();
    return false;
}

ScriptedInput& ScriptedInput::At(int frame, std::function<void()> action) {
    Add(frame, std::move(action));
    return *this;
}

// Five steps spent waiting at frame 10 leave mFrame at 10, so an event scripted for frame 12 comes
// five engine frames later than it would without the wait.
void ScriptedInput::StepOne() {
    if (Waiting()) return mFrames.StepFrame();
    auto [first, last] = mEvents.equal_range(mFrame);
    std::vector<std::function<void()>> now;
    // Taken out of mEvents before any of them runs, because an action may itself add events and a
    // wait puts the unplayed ones back under the same frame.
    for (auto it = first; it != last; ++it) now.push_back(std::move(it->second));
    mEvents.erase(first, last);
    for (std::size_t i = 0; i < now.size(); ++i) {
        now[i]();
        // A wait whose object is tappable already ends here at once, and the next event still runs
        // in this frame.
        if (!Waiting()) continue;
        // The rest of this frame's events come once the wait is over, in their order.
        for (std::size_t j = i + 1; j < now.size(); ++j) mEvents.emplace(mFrame, std::move(now[j]));
        return mFrames.StepFrame();
    }
    mFrames.StepFrame();
    ++mFrame;
}

void ScriptedInput::Run(int frames) {
    for (int i = 0; i < frames; ++i) StepOne();
}

// Steps spent waiting use up the budget too. With a budget of 0 nothing is stepped, but the
// predicate is still asked once.
bool ScriptedInput::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        StepOne();
        if (done()) return true;
    }
    return done();
}

std::optional<KeyCode> ScriptedInput::KeyFromName(std::string_view name) {
    static const std::map<std::string_view, KeyCode> kNamed{
        {"Up", KeyCode::UpArrow},       {"Down", KeyCode::DownArrow}, {"Left", KeyCode::LeftArrow},
        {"Right", KeyCode::RightArrow}, {"Escape", KeyCode::Escape},  {"Return", KeyCode::Return},
        {"Space", KeyCode::Space}};
    if (auto it = kNamed.find(name); it != kNamed.end()) return it->second;
    // Names are case-sensitive. Letters and digits are offsets from the first key of their run, so
    // "C" is KeyCode::A + 2; this relies on those enum values being consecutive.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    return std::nullopt;
}

namespace {

bool ReadInt(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    // The whole word must be used up: "12x" stops at the x and is refused, and a number too large
    // for int fails through ec.
    return ec == std::errc() && p == end;
}

bool ReadFloat(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

bool ScriptedInput::Load(std::string_view text, std::string* error) {
    // Every line is checked before any event is added.
    std::vector<std::function<void(ScriptedInput&)>> adds;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        if (error) *error = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so an error names the line as it stands in the text.
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string word; in >> word;) w.push_back(word);
        if (w.empty()) continue;
        int frame = 0;
        if (!ReadInt(w[0], frame) || frame < 0) return fail("\"" + w[0] + "\" is not a frame number");
        if (w.size() < 2) return fail("an event is missing");
        const std::string verb = w[1];
        // Counts the words after frame and verb. The count also tells two forms apart: "30 tap 400
        // 300" is a point, "30 tap Menu/Play" a path. Words split at white space, so a path cannot
        // contain any.
        auto args = [&](std::size_t n) { return w.size() == n + 2; };
        if ((verb == "down" || verb == "up") && args(1)) {
            auto k = KeyFromName(w[2]);
            if (!k) return fail("unknown key \"" + w[2] + "\"");
            const KeyCode key = *k;
            // Captures copies, since the words of this line are gone by the time the closure runs.
            adds.push_back([=](ScriptedInput& s) { verb == "down" ? s.KeyDown(frame, key) : s.KeyUp(frame, key); });
        } else if (verb == "hold" && args(2)) {
            auto k = KeyFromName(w[2]);
            int frames = 0;
            if (!k) return fail("unknown key \"" + w[2] + "\"");
            if (!ReadInt(w[3], frames) || frames < 1) return fail("\"" + w[3] + "\" is not a frame count");
            const KeyCode key = *k;
            adds.push_back([=](ScriptedInput& s) { s.Hold(frame, key, frames); });
        } else if (verb == "tap" && args(2)) {
            float x = 0, y = 0;
            if (!ReadFloat(w[2], x) || !ReadFloat(w[3], y)) return fail("the tap's point is not two numbers");
            adds.push_back([=](ScriptedInput& s) { s.TapAt(frame, {x, y}); });
        } else if (verb == "wait" && args(1)) {
            const std::string path = w[2];
            adds.push_back([=](ScriptedInput& s) { s.WaitFor(frame, path); });
        } else if ((verb == "tap" || verb == "press" || verb == "release") && args(1)) {
            const std::string path = w[2];
            adds.push_back([=](ScriptedInput& s) {
                if (verb == "tap") s.Tap(frame, path);
                else if (verb == "press") s.Press(frame, path);
                else s.Release(frame, path);
            });
        } else if (verb == "drag" && args(4)) {
            float dx = 0, dy = 0;
            int frames = 0;
            if (!ReadFloat(w[3], dx) || !ReadFloat(w[4], dy)) return fail("the drag's offset is not two numbers");
            if (!ReadInt(w[5], frames) || frames < 1) return fail("\"" + w[5] + "\" is not a frame count");
            const std::string path = w[2];
            adds.push_back([=](ScriptedInput& s) { s.Drag(frame, path, {dx, dy}, frames); });
        } else if (verb == "tilt" && args(3)) {
            float x = 0, y = 0, z = 0;
            if (!ReadFloat(w[2], x) || !ReadFloat(w[3], y) || !ReadFloat(w[4], z))
                return fail("the tilt is not three numbers");
            adds.push_back([=](ScriptedInput& s) { s.Tilt(frame, {x, y, z}); });
        } else {
            return fail("\"" + verb + "\" with " + std::to_string(w.size() - 2) + " arguments is not an event");
        }
    }
    // Lines need not be in frame order, as events are filed by frame; those of one frame keep the
    // order of the text.
    for (auto& add : adds) add(*this);
    return true;
}

}  // namespace engine::testkit
