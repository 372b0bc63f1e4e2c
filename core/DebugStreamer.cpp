/*
 * Shows queued debug messages as red on-screen text, the newest on the bottom line. The factory
 * has to be set before Awake runs, or there is no text to write to; Update still drains the queue
 * into the history then.
 */
#include "core/DebugStreamer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace vd {

DebugStreamer::TextFactory& DebugStreamer::Factory() {
    static TextFactory factory;
    return factory;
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
    // A negative numberOfLines counts as zero, which leaves the history empty after each message.
    const auto limit = static_cast<std::size_t>(std::max(numberOfLines, 0));
    for (const std::string& message : messages) {
        messageHistory.push_front(
            showLineMovement ? message + "\t" + pattern[static_cast<std::size_t>(patternIndex)]
                             : message);
        // Steps 0, 1, 2, 3, 0 with each message, even while the marks are not shown.
        patternIndex = (patternIndex + 1) % 4;
        while (messageHistory.size() > limit) messageHistory.pop_back();

        displayText.clear();
        // New messages enter at the front, so walking backwards puts the oldest first.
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
