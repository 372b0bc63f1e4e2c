#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/ZorvSingleManager.h"
#include "core/timers/DelayedInvoke.h"
#include "core/ui/enablers/FadeAnimatedEnable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "menus/dialogs/DialogSlide.h"

namespace engine {
class Texture;
}
namespace engine::ui {
class UIButton;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine::ui

namespace vd {

class IMenuManager;
class IMenuSoundInterface;
class RtmInterface;

// The cloud save dialog: the local progress (date, cash, gold, cars) beside the saved game's,
// with Save and Load behind a confirmation. Saving exports the profile to the game service;
// loading imports the saved bytes all or nothing: a save that does not import (damaged, from a
// hostile source, over 1 MiB) shows the failure and leaves the profile as it was.
class UISaveLoad : public ZorvSingleManager<UISaveLoad> {
public:
    static constexpr std::size_t kMaxSaveBytes = 1024 * 1024;
    static constexpr float kTransitionTime = 0.18f;
    static constexpr float kTransitionDelay = 0.03f;
    static constexpr float kCancelledMessageTime = 3.0f;

    engine::Ref<engine::GameObject> SoundController;
    engine::Ref<engine::ui::UIWidget> RootWidget, FilterSprite, SaveLoadDialog, ConfirmationDialog;
    engine::Ref<engine::ui::UILabel> LoadSaveWarning;
    engine::Ref<engine::ui::UISprite> ConfirmationArrowSprite;
    engine::Ref<engine::ui::UILabel> LocalDate, LocalCash, LocalGold, LocalCars, CloudDate, CloudCash, CloudGold,
        CloudCars, MessageLabel;
    engine::Ref<engine::ui::UIButton> SaveButton, LoadButton, ContinueButton, CancelButton, CloseButton;

    engine::Event<> OnGameLoadedEvent;

    void Show(std::function<void()> onUIClosed = {});
    bool IsOpen() const { return mOpened; }
    void Close();
    void SaveGame();
    void LoadGame();
    void OnCloseButtonClicked();
    void OnSaveButtonClicked();
    void OnLoadButtonClicked();
    void OnContinueButtonClicked();
    void OnCancelButtonClicked();
    void ShowWidget(float duration, float delay, std::function<void()> onComplete);
    void HideWidget(float duration, float delay, std::function<void()> onComplete);
    void PlayButtonSound();
    // The dialog never calls the menu view; the operation stays for the presenter's wiring.
    void SetMenuManager(IMenuManager*) {}
    void SetTexture(std::shared_ptr<engine::Texture> texture) { mTexture = std::move(texture); }

    // The game-service object; else the process's one.
    void SetGameService(RtmInterface* service) { mGameService = service; }
    // The local date and time as shown (the system clock's local time when unset).
    void SetClockText(std::function<std::string()> clockText) { mClockText = std::move(clockText); }

    void Start() override;

private:
    RtmInterface* GameService() const;
    std::string NowText() const;
    void ShowLocalColumn();
    void OnSavedGameOpened(std::optional<std::vector<std::string>> meta, const std::string& status);
    void OnSaveAnswer(bool ok, const std::string& date, const std::string& previousDate);
    void OnLoadAnswer(std::optional<std::vector<std::uint8_t>> bytes);
    void BackToSaveLoadPart();
    void SetButtonsActive(bool active);

    DialogSlide mSlide;
    std::optional<FadeAnimatedEnable> mConfirmationDialogAnimEn, mSaveLoadDialogAnimEn;
    std::function<void()> mOnCloseAction;
    engine::Ref<IMenuSoundInterface> mSound;
    bool mSaveOperationSelected = false;
    std::shared_ptr<engine::Texture> mTexture;
    RtmInterface* mGameService = nullptr;          // process-wide, never destroyed
    bool mOpened = false;
    std::function<std::string()> mClockText;
    DelayedInvoke mMessageReset;
    // Bumped by every open and close: an answer for an earlier opening is dropped.
    int mGeneration = 0;
};

}  // namespace vd
