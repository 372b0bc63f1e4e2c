#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/IScreenText.h"
#include "core/singletons/ZorvSingleManager.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"

namespace engine {
class GameObject;
}

namespace vd {

// The on-screen scrolling log fed by ZorvLogger::LogToScreen: the newest lines, oldest at the
// top. It keeps its lines and text whether or not a widget shows them.
class DebugStreamer : public ZorvSingleManager<DebugStreamer> {
public:
    // Makes the text widget on the streamer's text object: by default a label of the widget kit.
    // Without a factory the text object carries no widget.
    using TextFactory = std::function<std::unique_ptr<IScreenText>(engine::GameObject& textObject)>;
    static void SetTextFactory(TextFactory factory);
    static TextFactory LabelTextFactory();

    static constexpr std::array<const char*, 4> pattern{"-", "\\", "|", "/"};

    std::vector<std::string> messages;       // pending, emptied each frame
    std::deque<std::string> messageHistory;  // shown lines, newest first
    int numberOfLines = 16;
    bool showLineMovement = false;  // a spinner after each line
    int patternIndex = 0;
    std::string displayText;
    // Placement settings for the widget kit; nothing reads them yet.
    engine::TextAnchor anchorAt = engine::TextAnchor::MiddleCenter;
    int pixelOffset = 10;

    engine::GameObject* textObject() const { return guiObj.get(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    static TextFactory& Factory();

    engine::Ref<engine::GameObject> guiObj;
    std::unique_ptr<IScreenText> guiTxt;
};

}  // namespace vd
