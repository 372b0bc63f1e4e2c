#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIWidget.h"
#include "menus/dialogs/DialogSlide.h"
#include "menus/dialogs/MenuDialog.h"

namespace vd {

// The main menu's "leave the game?" dialog, with a panel for the maker's other game whose
// download button asks in the message box before opening its store page.
class ExitGameManager : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIWidget> MenuRoot;
    engine::Ref<engine::ui::UIWidget> OtherGameRoot;
    // Holds the other game's picture; without it the other game's panel never shows.
    engine::Ref<engine::ui::UIWidget> OtherGameTexture;
    engine::Ref<engine::ui::UIWidget> FilterSprite;
    engine::Ref<engine::GameObject> SoundController;

    void Start() override;

    void FadeInUI(float time, float delay, std::function<void()> onComplete = {});
    void FadeOutUI(float time, float delay, std::function<void()> onComplete = {});
    bool IsOpen() const { return mDialog.IsOpen(); }
    void OnQuitButtonClicked();
    void OnCancelButtonClicked();
    void OnDownloadButtonClicked();

private:
    void EnsureReady();

    MenuDialog mDialog;
    std::optional<DialogSlide> mOtherGameRootAnimEn;
};

}  // namespace vd
