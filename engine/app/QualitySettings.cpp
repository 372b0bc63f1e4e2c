/*
 * Reads and writes the quality level kept in the current engine's AppState; a level outside the
 * name list is clamped, so with three names 7 becomes 2.
 */
#include "engine/app/QualitySettings.h"

#include <algorithm>

#include "engine/app/Engine.h"

namespace engine {
namespace {
AppState& App() { return Engine::Current().app(); }
}

int QualitySettings::GetQualityLevel() { return App().qualityLevel; }
void QualitySettings::SetQualityLevel(int level) {
    auto& app = App();
    app.qualityLevel = std::clamp(level, 0, static_cast<int>(app.qualityNames.size()) - 1);
}
const std::vector<std::string>& QualitySettings::names() { return App().qualityNames; }

}  // namespace engine
