/*
 * Shows one message at a time and keeps further requests as stored calls until the current box has
 * gone. A box ends through HideThen, which starts the slide out, and EndOfHide, which runs the
 * chosen action, clears the state and replays the queue. mShowing covers the whole time from the
 * request to the end of the slide out, while mHiding marks only its last part, in which presses
 * have no effect beyond the sound.
 */
#include "menus/dialogs/UIMessageBox.h"

#include <utility>

namespace vd {

void UIMessageBox::Start() { EnsureReady(); }

// Done on first use as well, so a request made before this box started is not hidden again.
void UIMessageBox::EnsureReady() {
    if (mReady) return;
    mReady = true;
    mMessageBoxType = MessageBoxType::ONE_BUTTON;
    mSlide.emplace(RootWidget.get(), FilterSprite.get());
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
    mSlide->Hide(0, 0);
    mShowing = false;
}

void UIMessageBox::ButtonSound() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
}

void UIMessageBox::SetLabel(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (auto* l = label.get()) l->SetText(text);
}

void UIMessageBox::SetShown(const engine::Ref<engine::ui::UIWidget>& widget, bool on) {
    if (auto* w = widget.get()) w->gameObject()->SetActive(on);
}

void UIMessageBox::ShowWithOneButton(std::string aHeading, std::string aText, std::string aButtonText,
                                     Action onDone, Action onClose, bool closeOnlyCloseButton) {
    EnsureReady();
    if (mShowing) {
        // Stores the whole request by value, since the caller's arguments are gone when it is
        // replayed. The bare this is enough because the queue belongs to this box and only
        // EndOfHide replays it.
        onInternalClosedEvent.push_back([this, aHeading, aText, aButtonText, onDone, onClose,
                                         closeOnlyCloseButton] {
            ShowWithOneButton(aHeading, aText, aButtonText, onDone, onClose, closeOnlyCloseButton);
        });
        return;
    }
    // Must stay behind the mShowing check: past it no box is up, and EndOfHide has already taken
    // the waiting requests out, so no request is lost here.
    onInternalClosedEvent.clear();
    mCloseOnlyCloseButton = closeOnlyCloseButton;
    SetLabel(DoneButtonLabel, aButtonText);
    SetLabel(MessageLabel, aText);
    SetLabel(HeadingLabel, aHeading);
    mOnCloseAction = std::move(onClose);
    mOnDoneAction = std::move(onDone);
    mMessageBoxType = MessageBoxType::ONE_BUTTON;
    // Both kinds of box share the same widgets, so each request sets all three buttons and leaves
    // nothing from the box before.
    SetShown(OkButton, false);
    SetShown(CancelButton, false);
    SetShown(DoneButton, true);
    Show();
}

void UIMessageBox::ShowWithTwoButton(std::string aHeading, std::string aText,
                                     std::string aAcceptButtonText, std::string aCancelButtonText,
                                     Action onAccept, Action onCancel, Action onClose,
                                     bool closeOnlyCloseButton) {
    EnsureReady();
    if (mShowing) {
        onInternalClosedEvent.push_back([this, aHeading, aText, aAcceptButtonText, aCancelButtonText,
                                         onAccept, onCancel, onClose, closeOnlyCloseButton] {
            ShowWithTwoButton(aHeading, aText, aAcceptButtonText, aCancelButtonText, onAccept,
                              onCancel, onClose, closeOnlyCloseButton);
        });
        return;
    }
    onInternalClosedEvent.clear();
    mCloseOnlyCloseButton = closeOnlyCloseButton;
    SetLabel(OkButtonLabel, aAcceptButtonText);
    SetLabel(CancelButtonLabel, aCancelButtonText);
    SetLabel(MessageLabel, aText);
    SetLabel(HeadingLabel, aHeading);
    mOnAcceptAction = std::move(onAccept);
    mOnCancelAction = std::move(onCancel);
    mOnCloseAction = std::move(onClose);
    mMessageBoxType = MessageBoxType::TWO_BUTTON;
    SetShown(OkButton, true);
    SetShown(CancelButton, true);
    SetShown(DoneButton, false);
    Show();
}

void UIMessageBox::SetText(const std::string& text) { SetLabel(MessageLabel, text); }
void UIMessageBox::SetHeading(const std::string& text) { SetLabel(HeadingLabel, text); }

void UIMessageBox::Show() {
    mShowing = true;
    mHiding = false;
    mSlide->Show(Config::MenuTranstitionTime, Config::MenuDelayTime);
}

void UIMessageBox::ClearActions() {
    mOnCloseAction = {};
    mOnAcceptAction = {};
    mOnCancelAction = {};
    mOnDoneAction = {};
}

void UIMessageBox::HideThen(Action action) {
    // Without the mHiding test, a second press during the slide would start another hide with a
    // different action.
    if (!mShowing || mHiding) return;  // the hide under way carries the first press
    mHiding = true;
    engine::Ref<UIMessageBox> self(this);
    // The action is held by value in the callback, so it outlives ClearActions, and it is skipped
    // if the box is destroyed before the slide ends.
    mSlide->Hide(Config::MenuTranstitionTime, Config::MenuDelayTime, [self, action = std::move(action)] {
        if (UIMessageBox* box = self.get()) box->EndOfHide(action);
    });
}

void UIMessageBox::EndOfHide(const Action& action) {
    // Still marked showing: a box asked for from inside the action waits behind the others.
    if (action) action();
    ClearActions();
    // The queue is moved out first because the replayed calls push into the same vector, which
    // must not change while it is being walked.
    std::vector<Action> waiting = std::move(onInternalClosedEvent);
    onInternalClosedEvent.clear();
    mHiding = false;
    mShowing = false;
    // With A, B and C waiting, A finds mShowing false and is shown; B and C find it true and queue
    // again in the same order. The flags must therefore be cleared before this loop.
    for (auto& request : waiting) request();
}

void UIMessageBox::OnDoneButtonClicked() {
    ButtonSound();
    if (!mShowing || mHiding) return;
    if (mCloseOnlyCloseButton) {
        // Calls a copy, so the function stays alive even if the member is cleared or replaced
        // while it runs.
        if (Action act = mOnDoneAction) act();
        return;
    }
    HideThen(mOnDoneAction);
}

void UIMessageBox::OnOkButtonClicked() {
    ButtonSound();
    if (!mShowing || mHiding) return;
    if (mCloseOnlyCloseButton) {
        if (Action act = mOnAcceptAction) act();
        return;
    }
    HideThen(mOnAcceptAction);
}

void UIMessageBox::OnCancelButtonClicked() {
    ButtonSound();
    if (!mShowing || mHiding) return;
    if (mCloseOnlyCloseButton) {
        if (Action act = mOnCancelAction) act();
        return;
    }
    HideThen(mOnCancelAction);
}

void UIMessageBox::OnCloseButtonClicked() {
    ButtonSound();
    CloseWidget();
}

void UIMessageBox::CloseWidget() {
    if (!mShowing || mHiding) return;
    Action action;
    if (mMessageBoxType == MessageBoxType::TWO_BUTTON) {
        // Closing a two-button box counts as cancelling. In close-only mode the cancel button acts
        // by itself without closing, so the close button then ends the box with no action.
        if (!mCloseOnlyCloseButton) action = mOnCancelAction;
    } else {
        action = mOnCloseAction;
    }
    HideThen(std::move(action));
}

}  // namespace vd
