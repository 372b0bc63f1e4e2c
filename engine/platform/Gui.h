#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A screen rectangle in pixels from the top-left corner. Width or height may be negative (a
// bar that grows upwards).
struct GUIRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const GUIRect&) const = default;
};

enum class GUIControl { Box, Label, Button, Toggle };

// One control drawn during a GUI pass, with the colours in force at the time.
struct GUICall {
    GUIControl control = GUIControl::Box;
    GUIRect rect;
    std::string text;
    bool value = false;  // a toggle's state as passed in; whether a button reported a press
    Color color{1, 1, 1, 1};
    Color backgroundColor{1, 1, 1, 1};
    int frame = 0;
};

// Draws the immediate-mode controls. The windowed build puts a real one behind the facade;
// headless it is the recorder below.
class IGUIBackend {
public:
    virtual ~IGUIBackend() = default;
    virtual void Box(const GUICall& call) = 0;
    virtual void Label(const GUICall& call) = 0;
    // True when the button was clicked this pass.
    virtual bool Button(const GUICall& call) = 0;
    // The toggle's new state.
    virtual bool Toggle(const GUICall& call) = 0;
};

// Keeps the calls of the latest frame that drew anything, and lets a test press buttons and
// click toggles: a press waits for the next call of a control with that text and is used up
// there.
class GUIRecorder final : public IGUIBackend {
public:
    void Box(const GUICall& call) override;
    void Label(const GUICall& call) override;
    bool Button(const GUICall& call) override;
    bool Toggle(const GUICall& call) override;

    const std::vector<GUICall>& Calls() const { return mCalls; }
    int frame() const { return mFrame; }
    // The recorded calls of one kind, or with one text.
    std::vector<GUICall> CallsOf(GUIControl control) const;
    const GUICall* Find(std::string_view text) const;

    void PressButton(std::string text) { mPressedButtons.push_back(std::move(text)); }
    void ClickToggle(std::string text) { mClickedToggles.push_back(std::move(text)); }
    // Forgets the calls and any press not yet used.
    void Clear();

private:
    void Record(const GUICall& call);
    static bool Take(std::vector<std::string>& pending, const std::string& text);

    std::vector<GUICall> mCalls;
    int mFrame = -1;
    std::vector<std::string> mPressedButtons;
    std::vector<std::string> mClickedToggles;
};

// The immediate-mode interface the GUI pass (OnGUI) draws with.
class GUI {
public:
    // Tint of the controls and of their backgrounds; both white by default.
    static Color color();
    static void SetColor(const Color& color);
    static Color backgroundColor();
    static void SetBackgroundColor(const Color& color);

    static void Box(const GUIRect& rect, std::string_view text);
    static void Label(const GUIRect& rect, std::string_view text);
    static bool Button(const GUIRect& rect, std::string_view text);
    static bool Toggle(const GUIRect& rect, bool value, std::string_view text);

    // Without a backend of its own the GUI records into the process's recorder.
    static void SetBackend(IGUIBackend* backend);
    static GUIRecorder& Recorder();
    // White colours, the recorder as backend, an empty record.
    static void Reset();
};

}  // namespace engine
