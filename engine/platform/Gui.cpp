/*
 * Forwards each immediate-mode control to a backend as one GUICall, stamped with the current
 * colours and frame number. Colours, backend pointer and the fallback recorder share one
 * process-wide state. The recorder keeps a single frame's calls and answers buttons and toggles
 * from queued presses.
 */
#include "engine/platform/Gui.h"

#include <algorithm>

#include "engine/app/Engine.h"

namespace engine {

namespace {

struct GUIState {
    Color color{1, 1, 1, 1};
    Color backgroundColor{1, 1, 1, 1};
    // Not owned: whoever sets a backend keeps it alive until it is replaced or Reset is called.
    IGUIBackend* backend = nullptr;
    GUIRecorder recorder;
};

GUIState& State() {
    static GUIState sState;
    return sState;
}

IGUIBackend& Backend() {
    auto& s = State();
    return s.backend ? *s.backend : s.recorder;
}

GUICall MakeCall(GUIControl control, const GUIRect& rect, std::string_view text, bool value) {
    GUICall call;
    call.control = control;
    call.rect = rect;
    call.text = std::string(text);
    call.value = value;
    call.color = State().color;
    call.backgroundColor = State().backgroundColor;
    Engine* engine = Engine::CurrentOrNull();
    // Without an engine each call carries frame 0, so the recorder goes on collecting until Clear.
    call.frame = engine ? engine->time().frameCount : 0;
    return call;
}

}  // namespace

// --- GUIRecorder ---

void GUIRecorder::Record(const GUICall& call) {
    // The first call of a new frame drops the previous one's calls. A frame that draws nothing
    // leaves the old record in place.
    if (call.frame != mFrame) {
        mCalls.clear();
        mFrame = call.frame;
    }
    mCalls.push_back(call);
}

// Removes one matching entry per call: two queued presses of "OK" answer two button calls, not
// one.
bool GUIRecorder::Take(std::vector<std::string>& pending, const std::string& text) {
    auto it = std::find(pending.begin(), pending.end(), text);
    if (it == pending.end()) return false;
    pending.erase(it);
    return true;
}

void GUIRecorder::Box(const GUICall& call) { Record(call); }
void GUIRecorder::Label(const GUICall& call) { Record(call); }

bool GUIRecorder::Button(const GUICall& call) {
    GUICall recorded = call;
    recorded.value = Take(mPressedButtons, call.text);
    Record(recorded);
    return recorded.value;
}

bool GUIRecorder::Toggle(const GUICall& call) {
    // Records the state passed in, before any click is applied; the flipped state is only
    // returned.
    Record(call);
    return Take(mClickedToggles, call.text) ? !call.value : call.value;
}

std::vector<GUICall> GUIRecorder::CallsOf(GUIControl control) const {
    std::vector<GUICall> out;
    for (const auto& c : mCalls)
        if (c.control == control) out.push_back(c);
    return out;
}

// Gives the first match, or null. The pointer goes into mCalls, so use it before another control
// is recorded or the record is cleared.
const GUICall* GUIRecorder::Find(std::string_view text) const {
    for (const auto& c : mCalls)
        if (c.text == text) return &c;
    return nullptr;
}

void GUIRecorder::Clear() {
    mCalls.clear();
    // Recorded frames count from 0, so -1 marks an empty record.
    mFrame = -1;
    mPressedButtons.clear();
    mClickedToggles.clear();
}

// --- GUI ---

Color GUI::color() { return State().color; }
void GUI::SetColor(const Color& color) { State().color = color; }
Color GUI::backgroundColor() { return State().backgroundColor; }
void GUI::SetBackgroundColor(const Color& color) { State().backgroundColor = color; }

void GUI::Box(const GUIRect& rect, std::string_view text) {
    Backend().Box(MakeCall(GUIControl::Box, rect, text, false));
}

void GUI::Label(const GUIRect& rect, std::string_view text) {
    Backend().Label(MakeCall(GUIControl::Label, rect, text, false));
}

bool GUI::Button(const GUIRect& rect, std::string_view text) {
    return Backend().Button(MakeCall(GUIControl::Button, rect, text, false));
}

bool GUI::Toggle(const GUIRect& rect, bool value, std::string_view text) {
    return Backend().Toggle(MakeCall(GUIControl::Toggle, rect, text, value));
}

void GUI::SetBackend(IGUIBackend* backend) { State().backend = backend; }
GUIRecorder& GUI::Recorder() { return State().recorder; }

void GUI::Reset() {
    auto& s = State();
    s.color = Color{1, 1, 1, 1};
    s.backgroundColor = Color{1, 1, 1, 1};
    s.backend = nullptr;
    s.recorder.Clear();
}

}  // namespace engine
