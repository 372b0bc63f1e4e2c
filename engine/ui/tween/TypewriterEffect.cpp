#include "engine/ui/tween/TypewriterEffect.h"
#include "engine/core/GameObject.h"

#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"

namespace engine::ui {

namespace {
TypewriterEffect* sCurrentTypewriter = nullptr;

// The code point at a code-point index of UTF-8 text (only its first byte matters here).
char CharAt(const std::string& text, int index) {
    std::string_view before = text::Utf8Prefix(text, index);
    return before.size() < text.size() ? text[before.size()] : '\0';
}
}  // namespace

TypewriterEffect* TypewriterEffect::current() {
    return sCurrentTypewriter;
}

UILabel* TypewriterEffect::Label() const {
    return GetComponent<UILabel>();
}

void TypewriterEffect::Restart(UILabel* label) {
    mFullText = label->text();
    mShown = 0;
    mClock = 0;
    mNextTime = 0;
    mActive = true;
    mPendingReset = false;
    label->SetVisibleCharacters(0);
}

void TypewriterEffect::ResetToBeginning() {
    mPendingReset = true;
    mActive = true;
    if (UILabel* label = Label()) Restart(label);
}

void TypewriterEffect::Finish() {
    if (!mActive) return;
    mActive = false;
    if (UILabel* label = Label()) {
        label->SetVisibleCharacters(-1);
        mShown = label->printedLength();
    }
    TypewriterEffect* previous = sCurrentTypewriter;
    sCurrentTypewriter = this;
    onFinished.Execute();
    sCurrentTypewriter = previous;
}

void TypewriterEffect::OnEnable() {
    mPendingReset = true;
    mActive = true;
}

void TypewriterEffect::OnDisable() {
    mActive = false;
    if (UILabel* label = Label()) label->SetVisibleCharacters(-1);
}

void TypewriterEffect::Update() {
    UILabel* label = Label();
    if (!label) return;
    if (mPendingReset || label->text() != mFullText) Restart(label);
    if (!mActive) return;
    mClock += Time::unscaledDeltaTime();
    const std::string printed = label->supportEncoding ? StripMarkup(label->text()) : label->text();
    const int length = text::Utf8Length(printed);
    if (charsPerSecond <= 0) mShown = length;
    while (mShown < length && mClock >= mNextTime) {
        const char c = CharAt(printed, mShown);
        ++mShown;
        float wait = 1.0f / static_cast<float>(charsPerSecond);
        if (c == '.' || c == '!' || c == '?') wait += delayOnPeriod;
        if (c == '\n') wait += delayOnNewLine;
        mNextTime += wait;
    }
    if (mShown < length) {
        label->SetVisibleCharacters(mShown);
        return;
    }
    Finish();
}

}  // namespace engine::ui
