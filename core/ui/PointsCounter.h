#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {

// Counts a number up (or down) in a label, one step per frame, and calls back once the target
// is shown. Creation starts the count. The step is fixed at creation from that frame's real
// duration. The count runs on the label's own component, so it ends with the label (without its
// completion); copies share one count.
class PointsCounter {
public:
    enum class EPointsCounterFormat {
        METER_FORMAT = 0,       // "13 m"
        INTEGER = 1,            // "13"
        ONE_DECIMAL_DIGIT = 2,  // "12.6" with the display culture's separator
        TWO_DECIMAL_DIGIT = 3,  // "12.60"
        TIME_FORMAT = 4,        // "1:15.3"
    };

    PointsCounter(std::string name, engine::ui::UILabel* label, EPointsCounterFormat format,
                  float from, float to, float time, std::function<void()> onComplete);
    // Every text the count writes starts with the prefix (the first text, the start value, does
    // not).
    PointsCounter(std::string name, engine::ui::UILabel* label, EPointsCounterFormat format,
                  float from, float to, float time, std::string prefix,
                  std::function<void()> onComplete);

    const std::string& Name() const { return mState->mName; }
    engine::Event<>& OnComplete() const { return mState->onComplete; }

    // The label text of a value in a format, without prefix; nothing for a format outside the
    // table.
    static std::optional<std::string> FormatValue(float value, EPointsCounterFormat format);

    // For those who watch a count: its value and whether it still runs.
    float CurrentValue() const { return mState->mCurrentValue; }
    bool IsRunning() const { return mState->mStart; }

private:
    struct State {
        std::string mName;
        engine::Ref<engine::ui::UILabel> mLabel;
        float mTo = 0;
        float mCurrentValue = 0;
        bool mForward = false;
        bool mStart = false;
        float mStep = 0;
        std::string mPrefix;
        EPointsCounterFormat mFormat = EPointsCounterFormat::INTEGER;
        engine::Event<> onComplete;
    };

    void Start(engine::ui::UILabel* label, EPointsCounterFormat format, float from, float to,
               float time, std::function<void()> onComplete);

    std::shared_ptr<State> mState;
};

}  // namespace vd
