#pragma once

namespace vd {

// The output follows a rising input only once the input has been high for the delay; it falls
// with the input at once. Stepped by the owner with its own frame time.
class ZorvOnDelayTimer {
public:
    explicit ZorvOnDelayTimer(float aValue) : mCurrentValue(aValue), mInitialValue(aValue) {}

    bool Run(bool aInput, float aDT) {
        // A delay under way runs on whatever the input does.
        if ((aInput && !mOldState) || mCurrentValue < mInitialValue) mCurrentValue -= aDT;
        mOldState = aInput;
        if (!aInput) return false;
        if (mCurrentValue == mInitialValue) return true;
        if (mCurrentValue < 0.0f) {
            mCurrentValue = mInitialValue;
            return true;
        }
        return false;
    }

private:
    float mCurrentValue;
    float mInitialValue;
    bool mOldState = true;  // an input already high at the first call passes at once
};

}  // namespace vd
