#pragma once

namespace engine {

// Screen size, density and never-sleep, as the platform reports them.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height);
    // Never-sleep: the screen stays on while a race runs.
    static bool neverSleep();
    static void SetNeverSleep(bool on);
};

}  // namespace engine
