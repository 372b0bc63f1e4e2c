#include "engine/app/Screen.h"

#include <algorithm>

#include "engine/app/Engine.h"

namespace engine {
namespace {
AppState& App() { return Engine::Current().app(); }
}

int Screen::width() { return App().screenWidth; }
int Screen::height() { return App().screenHeight; }
float Screen::dpi() { return App().dpi; }
void Screen::SetResolution(int width, int height) {
    // Headless or not, the screen is never 0 pixels: layout code divides by it.
    App().screenWidth = std::max(1, width);
    App().screenHeight = std::max(1, height);
}
bool Screen::neverSleep() { return App().neverSleep; }
void Screen::SetNeverSleep(bool on) { App().neverSleep = on; }

}  // namespace engine
