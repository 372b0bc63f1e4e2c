#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/ui/enablers/FadeAnimatedEnable.h"
#include "core/ui/enablers/PositionAnimatedEnable.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// The menu's panels by name, each with the slide that parks it just beyond the screen edge it
// comes from. A panel that is missing completes every show and hide at once, so a chain of
// moves never stops on it.
class MenuPanels {
public:
    // kBottomLocal measures from the local y, kBottom from the root position.
    enum class Edge { kBottomLocal, kBottom, kRight, kTop, kLeft, kOverlay, kNone };
    static constexpr int kEaseIn = -1;
    static constexpr int kEaseOut = 1;
    static constexpr int kEaseInOut = 0;

    void Add(const std::string& name, engine::ui::UIWidget* widget, Edge edge);
    // A fading widget (the dimming filter, the scenario background).
    void AddFade(const std::string& name, engine::ui::UIWidget* widget);

    void Show(const std::string& name, float time, float delay, std::function<void()> done = {},
              int ease = kEaseOut);
    void Hide(const std::string& name, float time, float delay, std::function<void()> done = {},
              int ease = kEaseIn);
    // Switches the object on or off at once, no slide.
    void SetActive(const std::string& name, bool on);
    bool IsActive(const std::string& name) const;
    engine::ui::UIWidget* Widget(const std::string& name) const;

    static engine::Vector3 HideOffset(engine::ui::UIWidget& widget, Edge edge);

private:
    void Animate(const std::string& name, bool show, float time, float delay,
                 std::function<void()> done, int ease);
    struct Entry {
        engine::Ref<engine::ui::UIWidget> widget;
        std::optional<PositionAnimatedEnable> slide;
        std::optional<FadeAnimatedEnable> fade;
    };
    std::map<std::string, Entry> mEntries;
};

}  // namespace vd
