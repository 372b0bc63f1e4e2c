/*
 * Runs a count-up as a coroutine on the label, over state shared by the counter, its copies and
 * the coroutine. The constructors fill in the name and prefix, then Start fixes the step and
 * launches the coroutine. Each frame adds the step and writes the formatted value until the target
 * is passed. The state is held by shared pointer, so the count goes on when the counter object
 * itself is gone.
 */
#include "core/ui/PointsCounter.h"

#include <cmath>
#include <utility>

#include "core/text/DisplayCulture.h"
#include "core/helpers/ZorvUtils.h"
#include "engine/core/Log.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace vd {
namespace {

using Format = PointsCounter::EPointsCounterFormat;

}  // namespace

PointsCounter::PointsCounter(std::string name, engine::ui::UILabel* label,
                             EPointsCounterFormat format, float from, float to, float time,
                             std::function<void()> onComplete)
    : PointsCounter(std::move(name), label, format, from, to, time, std::string(),
                    std::move(onComplete)) {}

PointsCounter::PointsCounter(std::string name, engine::ui::UILabel* label,
                             EPointsCounterFormat format, float from, float to, float time,
                             std::string prefix, std::function<void()> onComplete)
    : mState(std::make_shared<State>()) {
    mState->mName = std::move(name);
    mState->mPrefix = std::move(prefix);
    Start(label, format, from, to, time, std::move(onComplete));
}

std::optional<std::string> PointsCounter::FormatValue(float value, EPointsCounterFormat format) {
    switch (format) {
        case Format::METER_FORMAT:
            return DisplayCulture::FormatFixed(value, 0) + " m";
        case Format::INTEGER:
            return DisplayCulture::FormatFixed(value, 0);
        case Format::ONE_DECIMAL_DIGIT:
            return DisplayCulture::FormatFixed(value, 1);
        case Format::TWO_DECIMAL_DIGIT:
            return DisplayCulture::FormatFixed(value, 2);
        case Format::TIME_FORMAT:
            return ZorvUtils::Instance().FloatToTime(value);
    }
    // Reached only by a value cast from outside the enum; WriteLabel then leaves the label's text
    // as it is.
    return std::nullopt;
}

namespace {

void WriteLabel(engine::ui::UILabel& label, float value, Format format, const std::string& prefix) {
    std::optional<std::string> text = PointsCounter::FormatValue(value, format);
    if (!text) return;
    label.SetText(prefix.empty() ? std::move(*text) : prefix + *text);
}

}  // namespace

void PointsCounter::Start(engine::ui::UILabel* label, EPointsCounterFormat format, float from,
                          float to, float time, std::function<void()> onComplete) {
    State& s = *mState;
    s.mLabel = label;
    s.mTo = to;
    s.mFormat = format;
    // Subscribed ahead of the checks below, because the equal-values case invokes the event before
    // Start returns.
    if (onComplete) s.onComplete.Subscribe(std::move(onComplete));
    // Without a label, or with a value that is not a number, there is nothing to count: the
    // count never starts and never completes, like a transition without a target.
    if (!label) {
        engine::Log::Error("Count-up '" + s.mName + "' has no label");
        return;
    }
    if (!std::isfinite(from) || !std::isfinite(to)) {
        engine::Log::Error("Count-up '" + s.mName + "' dropped: a value is not finite");
        return;
    }
    s.mCurrentValue = from;
    s.mForward = from < to;
    s.mStart = true;
    label->SetText(DisplayCulture::FormatFixed(from, 0));

    // Dividing by the time scale turns the scaled frame time back into real seconds. From 0 to 10
    // in 1 second with a real frame of 0.25 gives 10 / (1 / 0.25) = 2.5 per frame. With no
    // duration or a stopped clock, the step is the whole distance.
    const float scale = engine::Time::timeScale();
    if (time > 0.0f && scale > 0.0f)
        s.mStep = (to - from) / (time / (engine::Time::deltaTime() / scale));
    else
        s.mStep = to - from;

    // Equal start and target end here, inside the constructor: the label keeps the plain start
    // text, and a handler added later through OnComplete() comes after this call.
    if (s.mStep == 0.0f) {
        s.mStart = false;
        s.onComplete.Invoke();
        return;
    }

    // The state is a parameter and not a capture: parameters are copied into the coroutine frame,
    // while captures would die with this lambda when Start returns.
    auto step = [](std::shared_ptr<State> state) -> engine::Routine {
        while (true) {
            if (!state->mStart || engine::Time::timeScale() <= 0.0f) co_return;
            state->mCurrentValue += state->mStep;
            // The comparison is strict, so landing exactly on the target does not finish the
            // count. With a step of 2.5 towards 10, the fourth step shows 10 and the fifth reaches
            // 12.5, which is set back to 10 and completes.
            const bool passed = state->mForward ? state->mCurrentValue > state->mTo
                                                : state->mCurrentValue < state->mTo;
            engine::ui::UILabel* target = state->mLabel.get();
            if (passed) {
                // Cleared before the event, so handlers see the count as stopped and its value at
                // the target.
                state->mStart = false;
                state->mCurrentValue = state->mTo;
                if (target) WriteLabel(*target, state->mCurrentValue, state->mFormat, state->mPrefix);
                state->onComplete.Invoke();
                co_return;
            }
            if (target) WriteLabel(*target, state->mCurrentValue, state->mFormat, state->mPrefix);
            co_await engine::NextFrame{};
        }
    };
    label->StartRoutine(step(mState));
}

}  // namespace vd
