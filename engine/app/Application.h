/*
 * Static front for the engine's application state, with fixed answers that describe the platform
 * as a desktop rather than a phone or an editor.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/app/QualitySettings.h"
#include "engine/app/Screen.h"

namespace engine {

// The values index the code table in SetSystemLanguage, so a new or moved entry needs the same
// change there.
enum class SystemLanguage {
    English, German, French, Spanish, Italian, Portuguese, Russian, Turkish, Chinese, Japanese, Korean,
    Polish, Dutch, Arabic, Unknown
};

enum class RuntimePlatform { Desktop, Android, IPhone };

// Platform facts and controls as the game reads them.
class Application {
public:
    static int targetFrameRate();
    // With zero or less, the engine takes 60 when it works out a nominal frame time.
    static void SetTargetFrameRate(int fps);
    static bool isPaused();
    static bool isFocused();
    static RuntimePlatform platform() { return RuntimePlatform::Desktop; }
    static bool isMobilePlatform() { return false; }
    static bool isEditor() { return false; }
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // Reads LC_ALL / LC_MESSAGES / LANG ("de_DE.UTF-8" -> German).
    static SystemLanguage LanguageFromLocale(const std::string& locale);
    static const std::string& version();
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
