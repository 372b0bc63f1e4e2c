#include <gtest/gtest.h>

#include <thread>

#include "engine/app/Application.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class PauseWatcher : public Behaviour {
public:
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

TEST(Application, PauseNoticesFromAnyThreadArriveAtTheNextFrameOnce) {
    testkit::EngineFixture fx;
    auto* w = GameObject::Create("w")->AddComponent<PauseWatcher>();
    std::thread platform([&] { fx.engine().NotifyPause(true); });
    platform.join();
    EXPECT_TRUE(w->seen.empty());
    fx.Step();
    fx.engine().NotifyPause(true);  // no change, no notice
    fx.Step();
    EXPECT_EQ(w->seen, (std::vector<bool>{true}));
    EXPECT_TRUE(Application::isPaused());
    fx.engine().NotifyPause(false);
    fx.Step();
    EXPECT_EQ(w->seen, (std::vector<bool>{true, false}));
}

TEST(Application, HeadlessFactsAreUsable) {
    testkit::EngineFixture fx;
    EXPECT_GT(Screen::width(), 0);
    EXPECT_GT(Screen::height(), 0);
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Desktop);
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::names().size()) - 1);
    Application::SetTargetFrameRate(30);
    fx.engine().Step();  // the first frame takes 1 / target frame rate
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 30.0f);
}

TEST(Application, SystemLanguageFromTheLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {{"de_DE.UTF-8", SystemLanguage::German}, {"tr_TR", SystemLanguage::Turkish},
                          {"pt_BR.utf8", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
                          {"C", SystemLanguage::English},            {"", SystemLanguage::English},
                          {"xx_YY", SystemLanguage::Unknown}};
    for (const auto& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
}

}  // namespace
