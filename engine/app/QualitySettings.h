#pragma once

#include <string>
#include <vector>

namespace engine {

// The quality level, one of the named levels.
class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level);
    static const std::vector<std::string>& names();
};

}  // namespace engine
