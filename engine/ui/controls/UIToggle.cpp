/*
 * Keeps an on/off state, shows it through a widget's alpha and switches off the rest of a group
 * when one member goes on. Enabled toggles sit in a shared registry that the group functions scan,
 * so disabled ones take no part. Until Start has run, Set only records the starting state.
 */
#include "engine/ui/controls/UIToggle.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <vector>

#include "engine/ui/controls/UIButtonColor.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

namespace {
UIToggle* sCurrentToggle = nullptr;

// Enabled toggles, in the order they were enabled.
std::vector<Ref<UIToggle>>& Registry() {
    static std::vector<Ref<UIToggle>> sList;
    return sList;
}
}  // namespace

UIToggle* UIToggle::current() {
    return sCurrentToggle;
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (auto& t : Registry())
        if (t && t->group == group && t->mValue) return t.get();
    return nullptr;
}

void UIToggle::SetValue(bool value) {
    Set(value, true);
}

void UIToggle::Set(bool state, bool notify) {
    if (!mStarted) {
        // Awake and Start copy startsActive into mValue, so setting mValue alone would be undone.
        startsActive = state;
        mValue = state;
        ShowState();
        return;
    }
    if (mValue == state) return;
    // Change lists of the other members run before this toggle changes and may destroy it; the
    // check after them stops before any member is touched.
    Ref<UIToggle> self(this);
    if (state && group != 0) {
        SwitchOthersOff(notify);
        if (!self) return;
    }
    mValue = state;
    ShowState();
    if (!notify) return;
    UIToggle* previous = sCurrentToggle;
    sCurrentToggle = this;
    onChange.Execute();
    sCurrentToggle = previous;
}

void UIToggle::SwitchOthersOff(bool notify) {
    // A copy: change lists may enable or disable toggles.
    std::vector<Ref<UIToggle>> others = Registry();
    // Each entry is tested again at its turn, since an earlier callback may have destroyed it or
    // switched it off.
    for (auto& other : others)
        if (other && other.get() != this && other->group == group && other->mValue) other->Set(false, notify);
}

void UIToggle::ShowState() {
    if (UIWidget* w = activeSprite.get()) w->SetAlpha(mValue ? 1.0f : 0.0f);
}

void UIToggle::Awake() {
    mValue = startsActive;
}

void UIToggle::OnEnable() {
    Registry().emplace_back(this);
}

void UIToggle::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<UIToggle>& t) { return !t || t.get() == this; });
}

void UIToggle::Start() {
    if (mStarted) return;
    mStarted = true;
    // The starting state is applied silently: change lists are for changes, not for the set-up.
    const bool state = startsActive;
    if (state && group != 0) SwitchOthersOff(false);
    mValue = state;
    ShowState();
}

void UIToggle::OnClick() {
    if (auto* b = GetComponent<UIButtonColor>(); b && !b->isEnabled()) return;
    // Without this, a click arriving before Start would only set the starting state and skip
    // onChange.
    if (!mStarted) Start();
    if (group != 0 && mValue && !optionCanBeNone) return;
    Set(!mValue, true);
}

void UIToggle::OnCloned(const CloneMap& map) {
    map.Remap(activeSprite);
}

}  // namespace engine::ui
