/*
 * Turns queued log lines into a bounded history and shows it as one block of red text. Awake
 * builds the text object and asks the factory for a widget, Update folds the pending messages into
 * displayText, and OnDisable takes widget and object down. A factory has to be set before Awake to
 * count, as the widget is made there.
 */
#include "core/diagnostics/DebugStreamer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {
namespace {

// The log's text as a label of the widget kit on the text object.
class LabelScreenText final : public IScreenText {
public:
    explicit LabelScreenText(engine::ui::UILabel* label) : mLabel(label) {}
    void SetText(const std::string& text) override {
        if (auto* label = mLabel.get()) label->SetText(text);
    }
    void SetColor(const engine::Color& color) override {
        if (auto* label = mLabel.get()) label->SetColor(color);
    }

private:
    // The label lives on the text object, so it is looked up at each call; text or colour for a
    // label that is gone is dropped.
    engine::Ref<engine::ui::UILabel> mLabel;
};

std::unique_ptr<IScreenText> MakeLabelText(engine::GameObject& textObject) {
    auto* label = textObject.AddComponent<engine::ui::UILabel>();
    // Log lines are outside text: brackets in them print as they stand.
    label->supportEncoding = false;
    return std::make_unique<LabelScreenText>(label);
}

}  // namespace

DebugStreamer::TextFactory& DebugStreamer::Factory() {
    // Built on first use, so setting a factory does not depend on the order in which statics are
    // initialised.
    static TextFactory sFactory = MakeLabelText;
    return sFactory;
}

DebugStreamer::TextFactory DebugStreamer::LabelTextFactory() {
    return MakeLabelText;
}

void DebugStreamer::SetTextFactory(TextFactory factory) {
    Factory() = std::move(factory);
}

void DebugStreamer::Awake() {
    engine::GameObject* go = engine::GameObject::Create("Debug Streamer");
    go->transform()->SetPosition({0, 0, 0});
    guiObj = go;
    if (Factory()) guiTxt = Factory()(*go);
    if (guiTxt) guiTxt->SetColor(engine::Color(1, 0, 0, 1));
}

void DebugStreamer::Update() {
    // A negative numberOfLines counts as 0, which empties the history and blanks the text at the
    // next message.
    const auto limit = static_cast<std::size_t>(std::max(numberOfLines, 0));
    for (const std::string& message : messages) {
        messageHistory.push_front(
            showLineMovement ? message + "\t" + pattern[static_cast<std::size_t>(patternIndex)]
                             : message);
        // Moves on with each message, even while the spinner is hidden: 0, 1, 2, 3, then 0 again.
        patternIndex = (patternIndex + 1) % 4;
        while (messageHistory.size() > limit) messageHistory.pop_back();

        displayText.clear();
        // The history is newest first, so it is read backwards: A, B, C logged in turn stand as A,
        // B, C from the top.
        for (auto line = messageHistory.rbegin(); line != messageHistory.rend(); ++line) {
            if (line != messageHistory.rbegin()) displayText += '\n';
            displayText += *line;
        }
        if (guiTxt && guiObj) guiTxt->SetText(displayText);
    }
    messages.clear();
}

void DebugStreamer::OnDisable() {
    guiTxt.reset();
    if (engine::GameObject* go = guiObj.get()) engine::Destroy(go);
    guiObj.reset();
}

}  // namespace vd
