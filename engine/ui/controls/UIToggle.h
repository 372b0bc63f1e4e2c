#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/events/EventDelegate.h"
#include "engine/ui/events/UIEventReceiver.h"

namespace engine::ui {

class UIWidget;

// A check box or, with a group number, one option of a radio group: switching one member of a
// group on switches the other enabled members off. A click flips it (a group member that is on
// stays on unless the group may be empty).
class UIToggle : public Behaviour, public UIEventReceiver {
public:
    UIToggle() = default;
    UIToggle(const UIToggle&) = default;

    int group = 0;
    // The state the toggle starts in; taken at start without running the change list.
    bool startsActive = false;
    // A group whose last member may be switched off by a click.
    bool optionCanBeNone = false;
    // Shown (alpha 1) while on, hidden (alpha 0) while off.
    Ref<UIWidget> activeSprite;

    EventDelegateList onChange;
    // The toggle whose change list runs now.
    static UIToggle* current();
    // The member of a group that is on, or none.
    static UIToggle* GetActiveToggle(int group);

    bool value() const { return mValue; }
    // Before start this sets the starting state; afterwards it is Set(value, true).
    void SetValue(bool value);
    // Changes the state; switching on turns the group's other members off. The change list runs
    // (for each member that changed) when notify is set.
    void Set(bool state, bool notify = true);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnClick() override;

protected:
    void OnCloned(const CloneMap& map) override;

private:
    void ShowState();
    // Turns off the members of this toggle's group that are on.
    void SwitchOthersOff(bool notify);
    bool mValue = false;
    bool mStarted = false;
};

}  // namespace engine::ui
