#pragma once

namespace vd {

// The output follows a falling input only after the delay; it rises with the input at once.
// Stepped by the owner with its own frame time.
class ZorvOffDelayTimer {
public:
    explicit ZorvOffDelayTimer(float aValue) : mCurrentValue(aValue), mInitialValue(aValue) {}

    bool Run(bool aInput, float aDT) {
        // A delay under way runs on whatever the input does.
        if ((!aInput && mOldState) || mCurrentValue < mInitialValue) mCurrentValue -= aDT;
        mOldState = aInput;
        if (aInput) return true;
        if (mCurrentValue == mInitialValue) return false;
        if (mCurrentValue >= 0.0f) return true;
        mCurrentValue = mInitialValue;
        return false;
    }

private:
    float mCurrentValue;
    float mInitialValue;
    bool mOldState = false;
};

}  // namespace vd
