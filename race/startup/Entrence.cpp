/*
 * Runs the splash as one timed routine: Awake prepares the hidden logo and the first language,
 * Start launches the routine, and its last step asks GameLoader for the menu. Update polls the
 * back key meanwhile, independently of the routine.
 */
#include "race/startup/Entrence.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "race/startup/GameLoader.h"
#include "race/startup/UILoadingScene.h"

namespace vd {

int Entrence::LanguageIndex(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Turkish: return 1;
        case engine::SystemLanguage::German: return 2;
        case engine::SystemLanguage::French: return 3;
        case engine::SystemLanguage::Spanish: return 4;
        case engine::SystemLanguage::Portuguese: return 6;
        case engine::SystemLanguage::Russian: return 7;
        default: return 0;
    }
}

void Entrence::Awake() {
    if (auto* logo = ZorvGames.get()) {
        // Hidden at once, with no fade, so that the routine's Show starts from an invisible logo.
        mZorvGamesAE.emplace(logo, 0.0f);
        mZorvGamesAE->Hide(0, 0);
    }
    auto& profile = PlayerData::Instance();
    if (profile.FirstPlayedVersion() == GameScenario::kUnstampedVersion)
        profile.SetLanguage(LanguageIndex(engine::Application::systemLanguage()));
}

void Entrence::Start() { StartRoutine(Sequence()); }

void Entrence::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void Entrence::OnBackKey() {
    if (IBackKeyDialog* box = MessageBox.get(); box && box->IsBackKeyOpen())
        box->OnBackKey();
    else if (IBackKeyDialog* privacy = mPrivacyDialog.get(); privacy && privacy->IsBackKeyOpen())
        privacy->OnBackKey();
}

engine::Routine Entrence::Sequence() {
    if (mZorvGamesAE) mZorvGamesAE->Show(kFadeTime, kFadeDelay);
    // The wait covers delay, fade and showing time: 0.25 + 0.2 + 2.2 = 2.65 seconds. It runs even
    // without a logo, so the menu load is timed the same.
    co_await engine::WaitForSecondsRealtime{kFadeDelay + kFadeTime + kShownTime};
    if (mZorvGamesAE) mZorvGamesAE->Hide(kFadeTime, 0);
    co_await engine::WaitForSecondsRealtime{kFadeTime + kMenuDelay};
    GameLoader::ProgressCallback progress;
    // Without an overlay the callback stays empty, which the loader checks before each call.
    if (auto* overlay = LoadingScene.get()) progress = overlay->LoadingAction();
    GameLoader::Instance()->LoadMenu(progress, false);
}

}  // namespace vd
