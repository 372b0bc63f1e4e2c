#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/events/EventDelegate.h"

namespace engine::ui {

class UILabel;

// Reveals the label on its object letter by letter on real time (also while the game is
// paused) and runs onFinished once the whole text shows. Enabling it, or a new text on the
// label, starts the reveal from the first letter. Disabling it shows the whole text without
// running onFinished.
class TypewriterEffect : public Behaviour {
public:
    TypewriterEffect() = default;
    TypewriterEffect(const TypewriterEffect&) = default;

    int charsPerSecond = 20;
    // Extra pause after ".", "!" and "?", and after a line break.
    float delayOnPeriod = 0;
    float delayOnNewLine = 0;

    EventDelegateList onFinished;
    // The effect whose finished list runs now.
    static TypewriterEffect* current();

    // Revealing (not yet finished).
    bool isActive() const { return mActive; }
    // Starts the reveal again from the first letter.
    void ResetToBeginning();
    // Shows everything at once and runs onFinished (when still revealing).
    void Finish();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    UILabel* Label() const;
    void Restart(UILabel* label);

    std::string mFullText;
    int mShown = 0;
    float mNextTime = 0;
    float mClock = 0;
    bool mActive = false;
    bool mPendingReset = true;
};

}  // namespace engine::ui
