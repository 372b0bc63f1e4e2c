#pragma once

#include <array>
#include <string>

#include "core/singletons/ZorvSingletone.h"

namespace vd {

// Frame-rate meter: a text with two decimals (display culture) every half second of game time,
// and a short history of plausible readings.
class ZorvFPS : public ZorvSingletone<ZorvFPS> {
public:
    static constexpr int kHistory = 7;

    // Call once per frame. The last finished window's text; empty before the first one ends.
    const std::string& GetFPS();
    // Mean of the stored history readings that are not 0.
    float GetAverageFPS() const { return mAverageFPS; }
    // A second meter over windows of the given length; the last finished window's rate.
    float GetFPSInterval(float interval);

    // Newest first.
    const std::array<float, kHistory>& history() const { return mFPSArray; }

protected:
    friend class ZorvSingletone<ZorvFPS>;
    ZorvFPS() = default;

private:
    // The real frame rate of this frame. At time scale 0 the scaled frame time is 0 and the
    // quotient would be NaN; the unscaled frame time gives the same rate there.
    static float FrameRate();
    void Remember(float fps);

    // The frames of one averaging window and the sum of their rates.
    struct Window {
        float timeleft = 0.5f;
        float accum = 0;
        int frames = 0;
        // Counts this frame. True when the window has run out: mean is its mean rate and the
        // next window, of the given length, begins.
        bool Step(float length, float& mean);
    };

    float updateInterval = 0.5f;
    Window mWindow;
    std::string fpsString;

    std::array<float, kHistory> mFPSArray{};
    float mAverageFPS = 0;

    Window mWindow2;
    float fps2 = 0;
};

}  // namespace vd
