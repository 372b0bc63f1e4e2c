/*
 * Reads and writes the running engine's AppState, so the calls that touch it need a live Engine.
 * The language is kept as a locale string: the setter stores a code and the getter parses it back
 * on each call. Quit only raises a flag, which quitRequested reads.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Engine.h"

namespace engine {
namespace {
AppState& App() { return Engine::Current().app(); }
}

int Application::targetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }
bool Application::isPaused() { return App().paused; }
bool Application::isFocused() { return App().focused; }
std::string Application::persistentDataPath() { return App().dataPath; }
void Application::SetPersistentDataPath(std::string path) { App().dataPath = std::move(path); }

SystemLanguage Application::systemLanguage() {
    return LanguageFromLocale(App().systemLanguage);
}
void Application::SetSystemLanguage(SystemLanguage language) {
    // Indexed by the enum's value, so the order must match SystemLanguage. Unknown stores xx,
    // which the table in LanguageFromLocale does not hold, so it reads back as Unknown.
    static const char* codes[] = {"en", "de", "fr", "es", "it", "pt", "ru", "tr", "zh", "ja", "ko", "pl", "nl", "ar", "xx"};
    App().systemLanguage = codes[static_cast<int>(language)];
}

SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // Stops at the first non-letter: pt_BR gives pt, and C.UTF-8 gives c, which counts as
        // English.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    struct Entry { const char* code; SystemLanguage language; };
    static const Entry table[] = {
        {"en", SystemLanguage::English}, {"english", SystemLanguage::English}, {"de", SystemLanguage::German},
        {"fr", SystemLanguage::French},  {"es", SystemLanguage::Spanish},     {"it", SystemLanguage::Italian},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian}, {"tr", SystemLanguage::Turkish},
        {"zh", SystemLanguage::Chinese}, {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"pl", SystemLanguage::Polish},  {"nl", SystemLanguage::Dutch},      {"ar", SystemLanguage::Arabic},
        {"c", SystemLanguage::English},  {"posix", SystemLanguage::English},
    };
    for (auto& e : table)
        if (code == e.code) return e.language;
    // A locale without leading letters, such as an empty one, means English; letters with no entry
    // mean Unknown.
    return code.empty() ? SystemLanguage::English : SystemLanguage::Unknown;
}

const std::string& Application::version() {
    static const std::string v = "0.1.0";
    return v;
}

void Application::Quit() { App().quitRequested = true; }
bool Application::quitRequested() { return App().quitRequested; }

}  // namespace engine
