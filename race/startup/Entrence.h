#pragma once

#include <optional>

#include "core/ui/enablers/FadeAnimatedEnable.h"
#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/ui/widgets/UIRect.h"
#include "race/startup/IBackKeyDialog.h"

namespace vd {

class UILoadingScene;

// Scene 1, the splash: the maker's logo fades in and out, then the menu loads. The very first
// run takes the player's language from the system's.
class Entrence : public engine::Behaviour {
public:
    static constexpr int NOTIFICATION_ID = 12345;
    static constexpr float kFadeDelay = 0.25f;
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kShownTime = 2.2f;
    static constexpr float kMenuDelay = 0.1f;

    engine::Ref<engine::ui::UIRect> ZorvGames;
    engine::Ref<UILoadingScene> LoadingScene;
    // The scene's message box and privacy dialog, which the back key answers in that order.
    engine::Ref<IBackKeyDialog> MessageBox;
    engine::Ref<IBackKeyDialog> mPrivacyDialog;

    void Awake() override;
    void Start() override;
    void Update() override;
    // The back key: the open message box closes, else the open privacy dialog quits.
    void OnBackKey();

    // The profile's language index of a system language (0 English for any other).
    static int LanguageIndex(engine::SystemLanguage language);

private:
    engine::Routine Sequence();

    std::optional<FadeAnimatedEnable> mZorvGamesAE;
};

}  // namespace vd
