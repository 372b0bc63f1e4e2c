/*
 * Closes the open tab before opening the clicked one, by starting the second animation from the
 * completion of the first. An index means the same tab in Widgets, mScaleEnablers, mActiveWidgets
 * and ButtonTransforms. Handle chooses between closing, switching and opening, while Hide and Show
 * run the animations and change the active flag when the panel's animation completes. Start must
 * run first: until it has filled mScaleEnablers, Handle rejects every index.
 */
#include "core/ui/toggles/UITabControl.h"

#include <memory>

#include "engine/core/GameObject.h"

namespace vd {

void UITabControl::Start() {
    mActiveWidgets.assign(Widgets.size(), false);
    mScaleEnablers.clear();
    mScaleEnablers.reserve(Widgets.size());
    for (const auto& widget : Widgets) {
        mScaleEnablers.emplace_back(widget.get(), engine::Vector3(1, 0, 1));
        // Zero duration and delay: the panels begin closed, matching the false flags set above.
        mScaleEnablers.back().Hide(0.0f, 0.0f);
    }
    if (engine::ui::UIWidget* marker = CurrentActiveSprite.get()) {
        mMarkerEnabler.emplace(marker, 0.0f);
        mMarkerEnabler->Hide(0.0f, 0.0f);
    }
    if (SoundController) mSound = SoundController->GetComponent<IMenuSoundInterface>();
}

bool UITabControl::IsOpen(int index) const {
    return index >= 0 && index < static_cast<int>(mActiveWidgets.size()) &&
           mActiveWidgets[static_cast<std::size_t>(index)];
}

void UITabControl::Handle(int index) {
    // A handler for a tab the screen does not have does nothing.
    if (index < 0 || index >= static_cast<int>(mScaleEnablers.size())) return;
    if (mActiveWidgets[static_cast<std::size_t>(index)]) {
        PlayButtonSound();
        Hide(index, {});
        return;
    }
    bool anyOpen = false;
    // The completion runs later, when this control may be gone, so it goes through a Ref and tests
    // it.
    engine::Ref<UITabControl> self(this);
    for (std::size_t j = 0; j < mActiveWidgets.size(); ++j) {
        if (!mActiveWidgets[j]) continue;
        anyOpen = true;
        // With tab 0 open and a click on tab 2, Hide(0) starts here and Show(2) follows from its
        // completion.
        Hide(static_cast<int>(j), [self, index] {
            if (UITabControl* tabs = self.get()) {
                tabs->PlayButtonSound();
                tabs->Show(index, {});
            }
        });
    }
    if (!anyOpen) {
        PlayButtonSound();
        Show(index, {});
    }
}

void UITabControl::Hide(int index, std::function<void()> onComplete) {
    // A call made while a panel is hiding is dropped whole, and its onComplete never runs.
    for (const auto& enabler : mScaleEnablers)
        if (enabler.Hiding()) return;
    const float duration = Config::MenuTranstitionTime;
    const float delay = Config::MenuDelayTime;
    const bool fadeMarker = mMarkerEnabler && !mMarkerEnabler->IsHiding();
    // The caller goes on once the panel and, when it fades, the marker have both closed. Without
    // a marker to wait for, the panel alone decides (else a screen without one never switches).
    const int needed = fadeMarker ? 2 : 1;
    // Both completions hold copies of countOne, so the count has to be shared between them.
    auto arrived = std::make_shared<int>(0);
    auto countOne = [arrived, needed, onComplete] {
        if (++*arrived == needed && onComplete) onComplete();
    };
    engine::Ref<UITabControl> self(this);
    mScaleEnablers[static_cast<std::size_t>(index)].Hide(duration, delay, [self, index, countOne] {
        // Cleared before countOne, so the tab already reads as closed when onComplete runs.
        if (UITabControl* tabs = self.get()) tabs->mActiveWidgets[static_cast<std::size_t>(index)] = false;
        countOne();
    });
    if (fadeMarker) mMarkerEnabler->Hide(duration, delay, countOne);
}

void UITabControl::Show(int index, std::function<void()> onComplete) {
    for (const auto& enabler : mScaleEnablers)
        if (enabler.Showing()) return;
    const float duration = Config::MenuTranstitionTime;
    const float delay = Config::MenuDelayTime;
    engine::Ref<UITabControl> self(this);
    mScaleEnablers[static_cast<std::size_t>(index)].Show(
        duration, delay, [self, index, onComplete = std::move(onComplete)] {
            if (UITabControl* tabs = self.get()) tabs->mActiveWidgets[static_cast<std::size_t>(index)] = true;
            if (onComplete) onComplete();
        });
    if (mMarkerEnabler && !mMarkerEnabler->IsShowing()) {
        const auto slot = static_cast<std::size_t>(index);
        engine::ui::UIWidget* marker = CurrentActiveSprite.get();
        // The marker is moved before it fades in. Without a button transform for this tab it fades
        // in where it last stood.
        if (marker && slot < ButtonTransforms.size() && ButtonTransforms[slot])
            marker->transform()->SetPosition(ButtonTransforms[slot]->position());
        mMarkerEnabler->Show(duration, delay, {});
    }
}

}  // namespace vd
