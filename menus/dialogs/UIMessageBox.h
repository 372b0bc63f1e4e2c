#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/ZorvSingleManager.h"
#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"
#include "menus/dialogs/DialogSlide.h"
#include "race/startup/IBackKeyDialog.h"

namespace vd {

class IMenuManager;

// The scene's one modal message box: a heading, a text and one or two buttons over a dimming
// filter, with a close button. Requests made while a box shows (or hides) wait and are shown
// one after another in arrival order. In close-only mode the buttons act without closing and
// only the close button ends the box. Every widget may be missing; absent actions are skipped.
class UIMessageBox : public ZorvSingleManager<UIMessageBox>, public IBackKeyDialog {
public:
    using Action = std::function<void()>;
    enum class MessageBoxType { ONE_BUTTON = 0, TWO_BUTTON = 1 };

    // Shared timing of the menu's dialogs.
    struct Config {
        static constexpr float MenuTranstitionTime = 0.18f;
        static constexpr float ScenerioInfoShift = 150;
        static constexpr float MenuDelayTime = 0.03f;
        static constexpr float ModeAndLevelDirectSelectionDelay = 0.15f;
    };

    engine::Ref<engine::GameObject> SoundController;
    engine::Ref<engine::ui::UIWidget> RootWidget;
    engine::Ref<engine::ui::UIWidget> FilterSprite;
    engine::Ref<engine::ui::UIWidget> DoneButton;
    engine::Ref<engine::ui::UIWidget> OkButton;
    engine::Ref<engine::ui::UIWidget> CancelButton;
    engine::Ref<engine::ui::UILabel> HeadingLabel;
    engine::Ref<engine::ui::UILabel> MessageLabel;
    engine::Ref<engine::ui::UILabel> OkButtonLabel;
    engine::Ref<engine::ui::UILabel> CancelButtonLabel;
    engine::Ref<engine::ui::UILabel> DoneButtonLabel;

    void Start() override;

    void ShowWithOneButton(std::string aHeading, std::string aText, std::string aButtonText,
                           Action onDone = {}, Action onClose = {}, bool closeOnlyCloseButton = false);
    void ShowWithTwoButton(std::string aHeading, std::string aText, std::string aAcceptButtonText,
                           std::string aCancelButtonText, Action onAccept = {}, Action onCancel = {},
                           Action onClose = {}, bool closeOnlyCloseButton = false);
    void SetText(const std::string& text);
    void SetHeading(const std::string& text);
    bool IsOpen() const { return mShowing; }

    void OnCloseButtonClicked();
    bool IsBackKeyOpen() const override { return IsOpen(); }
    void OnBackKey() override { OnCloseButtonClicked(); }
    void CloseWidget();
    void OnDoneButtonClicked();
    void OnOkButtonClicked();
    void OnCancelButtonClicked();
    void SetMenuManager(IMenuManager* manager) { mMenuManager = manager; }

    MessageBoxType Type() const { return mMessageBoxType; }
    std::size_t Waiting() const { return onInternalClosedEvent.size(); }

private:
    void EnsureReady();
    void ButtonSound();
    void Show();
    // Hides, then runs `action`, clears the actions and replays the waiting requests.
    void HideThen(Action action);
    void EndOfHide(const Action& action);
    void ClearActions();
    static void SetLabel(const engine::Ref<engine::ui::UILabel>& label, const std::string& text);
    static void SetShown(const engine::Ref<engine::ui::UIWidget>& widget, bool on);

    MessageBoxType mMessageBoxType = MessageBoxType::ONE_BUTTON;
    Action mOnCloseAction, mOnAcceptAction, mOnCancelAction, mOnDoneAction;
    bool mCloseOnlyCloseButton = false;
    bool mShowing = false;
    bool mHiding = false;
    bool mReady = false;
    std::vector<Action> onInternalClosedEvent;
    std::optional<DialogSlide> mSlide;
    engine::Ref<IMenuSoundInterface> mSound;
    IMenuManager* mMenuManager = nullptr;  // kept only to be handed on; never read
};

}  // namespace vd
