/*
 * Lets the player compare local progress with the cloud copy and move it either way. Show fills
 * the local column and asks the service for the saved game's details; the answer enables the save
 * and load buttons, reports a failure, or starts a first save. Pressing save or load only records
 * the choice and opens the confirmation part, and Continue carries it out. The service answers
 * through callbacks that hold a Ref to the dialog, so an answer that comes after its destruction
 * is ignored. All results appear in MessageLabel, and mMessageReset is the one timer that acts on
 * it later.
 */
#include "menus/dialogs/UISaveLoad.h"

#include <ctime>

#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "localization/LocalizedStringBuilder.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "multiplayer/gameservice/RtmInterface.h"
#include "profile/NumberText.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"

namespace vd {

namespace {

void SetText(const engine::Ref<engine::ui::UILabel>& label, std::string text) {
    if (engine::ui::UILabel* l = label.get()) l->SetText(std::move(text));
}

const LocalizedStringBuilder& Texts() { return *LocalizedStringBuilder::Instance(); }

}  // namespace

// A service set on the dialog wins over the shared one. The result can be null, so callers check
// it.
RtmInterface* UISaveLoad::GameService() const { return mGameService ? mGameService : NetworkUtils::Rtm(); }

std::string UISaveLoad::NowText() const {
    if (mClockText) return mClockText();
    const std::time_t now = std::time(nullptr);
    char text[32] = {};
    // The text takes 19 characters plus the terminator, well within the buffer. If the local time
    // cannot be found, the buffer stays zeroed and the result is empty.
    if (const std::tm* local = std::localtime(&now)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
    return text;
}

void UISaveLoad::Start() {
    mOnCloseAction = nullptr;
    mSlide = DialogSlide(RootWidget.get(), FilterSprite.get());
    mConfirmationDialogAnimEn.emplace(ConfirmationDialog.get(), 0.0f);
    mSaveLoadDialogAnimEn.emplace(SaveLoadDialog.get(), 0.0f);
    engine::Ref<UISaveLoad> self(this);
    // Skips a missing button, and looks the dialog up at each click instead of holding a bare
    // pointer.
    auto wire = [&](const engine::Ref<engine::ui::UIButton>& button, void (UISaveLoad::*handler)()) {
        if (engine::ui::UIButton* b = button.get())
            b->onClick.Add(this, [self, handler] {
                if (UISaveLoad* d = self.get()) (d->*handler)();
            });
    };
    wire(CloseButton, &UISaveLoad::OnCloseButtonClicked);
    wire(SaveButton, &UISaveLoad::OnSaveButtonClicked);
    wire(LoadButton, &UISaveLoad::OnLoadButtonClicked);
    wire(ContinueButton, &UISaveLoad::OnContinueButtonClicked);
    wire(CancelButton, &UISaveLoad::OnCancelButtonClicked);
    if (engine::GameObject* go = SoundController.get())
        if (auto* sound = go->GetComponent<IMenuSoundInterface>()) mSound = engine::Ref<IMenuSoundInterface>(sound);
    mConfirmationDialogAnimEn->Cancel(false);
    mSaveLoadDialogAnimEn->Cancel(true);
    // Zero time and delay put the dialog away at start-up without a visible slide.
    HideWidget(0.0f, 0.0f, {});
}

void UISaveLoad::PlayButtonSound() {
    if (IMenuSoundInterface* s = mSound.get()) s->PlayButtonSound();
}

void UISaveLoad::SetButtonsActive(bool active) {
    if (engine::ui::UIButton* b = SaveButton.get()) b->gameObject()->SetActive(active);
    if (engine::ui::UIButton* b = LoadButton.get()) b->gameObject()->SetActive(active);
}

void UISaveLoad::ShowLocalColumn() {
    PlayerData& player = PlayerData::Instance();
    // This is the current time, not a stored date: the local column describes the progress as it
    // is now.
    SetText(LocalDate, NowText());
    SetText(LocalCash, NumberText::FormatInt(player.Cash()));
    SetText(LocalGold, NumberText::FormatInt(player.Gold()));
    SetText(LocalCars, NumberText::FormatInt(VehicleInfo::GetOwnedVehicleCount()));
}

void UISaveLoad::Show(std::function<void()> onUIClosed) {
    mOnCloseAction = std::move(onUIClosed);
    // Ties the service's answer to this opening. Show and Close both raise the counter: if Show
    // makes it 1, Close 2 and the next Show 3, a late answer carrying 1 no longer matches and is
    // dropped.
    const int generation = ++mGeneration;
    if (mConfirmationDialogAnimEn) mConfirmationDialogAnimEn->Cancel(false);
    if (mSaveLoadDialogAnimEn) mSaveLoadDialogAnimEn->Cancel(true);
    // Neither direction can be chosen until the details of the cloud copy have arrived.
    SetButtonsActive(false);
    ShowLocalColumn();
    SetText(MessageLabel, Texts().ReadingDataFromCloud());
    for (auto* label : {&CloudDate, &CloudCash, &CloudGold, &CloudCars}) SetText(*label, "-");
    // Must come before the service call, because it sets mOpened; an answer given straight from
    // within that call would otherwise be refused by the mOpened test.
    ShowWidget(kTransitionTime, kTransitionDelay, {});
    RtmInterface* service = GameService();
    if (!service) return;
    engine::Ref<UISaveLoad> self(this);
    service->ShowSaveGameUI([self, generation](std::optional<std::vector<std::string>> meta, std::string status) {
        UISaveLoad* d = self.get();
        if (!d || d->mGeneration != generation || !d->mOpened) return;
        d->OnSavedGameOpened(std::move(meta), status);
    });
}

void UISaveLoad::OnSavedGameOpened(std::optional<std::vector<std::string>> meta, const std::string& status) {
    if (status != "success") {
        // The cloud copy could not be read: say so, offer nothing that could overwrite it, close.
        SetText(MessageLabel, Texts().LoadingFailedToCloud());
        // Drops any pending message reset, so that it cannot replace the failure text before the
        // dialog closes.
        mMessageReset.Cancel();
        engine::Ref<UISaveLoad> self(this);
        mMessageReset.InvokeLater(this, kCancelledMessageTime, [self] {
            if (UISaveLoad* d = self.get()) d->Close();
        });
        return;
    }
    if (!meta) {  // no saved game yet: save the local progress at once
        SaveGame();
        return;
    }
    const std::vector<std::string>& m = *meta;
    // The entries are cash, gold, cars and date, in that order. A shorter list is accepted: with
    // three entries the date shows as "-".
    auto at = [&](std::size_t i) { return i < m.size() ? m[i] : std::string("-"); };
    SetText(CloudCash, at(0));
    SetText(CloudGold, at(1));
    SetText(CloudCars, at(2));
    SetText(CloudDate, at(3));
    SetButtonsActive(true);
    SetText(MessageLabel, Texts().YouCanLoadSave());
}

void UISaveLoad::OnSaveButtonClicked() {
    PlayButtonSound();
    // Only remembers the direction; nothing is sent until OnContinueButtonClicked reads this flag.
    mSaveOperationSelected = true;
    if (mSaveLoadDialogAnimEn) mSaveLoadDialogAnimEn->Cancel(false);
    SetText(LoadSaveWarning, Texts().CloudToLocal() + " " + Texts().PressContinueToConfirm());
    if (engine::ui::UISprite* arrow = ConfirmationArrowSprite.get()) arrow->flip = engine::ui::Flip::Vertically;
    if (mConfirmationDialogAnimEn) mConfirmationDialogAnimEn->Show(kTransitionTime, kTransitionDelay);
}

void UISaveLoad::OnLoadButtonClicked() {
    PlayButtonSound();
    mSaveOperationSelected = false;
    if (mSaveLoadDialogAnimEn) mSaveLoadDialogAnimEn->Cancel(false);
    SetText(LoadSaveWarning, Texts().LocalToCloud() + " " + Texts().PressContinueToConfirm());
    if (engine::ui::UISprite* arrow = ConfirmationArrowSprite.get()) arrow->flip = engine::ui::Flip::Nothing;
    if (mConfirmationDialogAnimEn) mConfirmationDialogAnimEn->Show(kTransitionTime, kTransitionDelay);
}

void UISaveLoad::BackToSaveLoadPart() {
    if (!mConfirmationDialogAnimEn) return;
    engine::Ref<UISaveLoad> self(this);
    // The choice part returns only when the confirmation part has finished hiding, so the two do
    // not slide over each other.
    mConfirmationDialogAnimEn->Hide(kTransitionTime, kTransitionDelay, [self] {
        if (UISaveLoad* d = self.get(); d && d->mSaveLoadDialogAnimEn)
            d->mSaveLoadDialogAnimEn->Show(kTransitionTime, kTransitionDelay);
    });
}

void UISaveLoad::OnContinueButtonClicked() {
    PlayButtonSound();
    if (mSaveOperationSelected)
        SaveGame();
    else
        LoadGame();
    // Does not wait for the service: the choice part comes back at once, and the outcome appears
    // in MessageLabel when the answer arrives.
    BackToSaveLoadPart();
}

void UISaveLoad::OnCancelButtonClicked() {
    PlayButtonSound();
    SetText(MessageLabel, Texts().Cancelled());
    // A later message (a save's answer) cancels this reset, so it never overwrites it.
    mMessageReset.Cancel();
    engine::Ref<UISaveLoad> self(this);
    mMessageReset.InvokeLater(this, kCancelledMessageTime, [self] {
        if (UISaveLoad* d = self.get()) SetText(d->MessageLabel, Texts().YouCanLoadSave());
    });
    BackToSaveLoadPart();
}

void UISaveLoad::OnCloseButtonClicked() {
    PlayButtonSound();
    Close();
}

void UISaveLoad::Close() {
    // Makes a pending answer to ShowSaveGameUI stale. Answers to a save or load are not tied to
    // the counter and are still handled after closing.
    ++mGeneration;
    engine::Ref<UISaveLoad> self(this);
    HideWidget(kTransitionTime, kTransitionDelay, [self] {
        UISaveLoad* d = self.get();
        if (!d) return;
        // The action is taken out and the member emptied before the call, so it runs once, and an
        // action that calls Show again can set a new one without losing it.
        auto action = std::move(d->mOnCloseAction);
        d->mOnCloseAction = nullptr;
        if (action) action();
    });
}

void UISaveLoad::ShowWidget(float duration, float delay, std::function<void()> onComplete) {
    mOpened = true;
    mSlide.Show(duration, delay, std::move(onComplete));
}

void UISaveLoad::HideWidget(float duration, float delay, std::function<void()> onComplete) {
    engine::Ref<UISaveLoad> self(this);
    mSlide.Hide(duration, delay, [self, onComplete = std::move(onComplete)] {
        // The dialog counts as open until the slide ends, and is marked closed before onComplete
        // runs. onComplete runs even if the dialog is gone.
        if (UISaveLoad* d = self.get()) d->mOpened = false;
        if (onComplete) onComplete();
    });
}

void UISaveLoad::SaveGame() {
    RtmInterface* service = GameService();
    if (!service) return;
    PlayerData& player = PlayerData::Instance();
    // The save carries its own date; a failed save puts the previous one back.
    const std::string previousDate = player.SavedToCloudDate();
    const std::string date = NowText();
    // Must come before GetSaveGameData, which otherwise would pack the profile with the previous
    // date.
    player.SetSavedToCloudDate(date);
    std::vector<std::uint8_t> data = player.GetSaveGameData();
    // Reuses the count already on display, and counts again only when there is no such label. With
    // the texts 500, 20 and 3 the description reads "Cash : 500, Gold : 20, Num of Cars : 3".
    const std::string cars = LocalCars.get() ? LocalCars->text() : NumberText::FormatInt(VehicleInfo::GetOwnedVehicleCount());
    const std::string description = "Cash : " + NumberText::FormatInt(player.Cash()) +
                                    ", Gold : " + NumberText::FormatInt(player.Gold()) + ", Num of Cars : " + cars;
    engine::Ref<UISaveLoad> self(this);
    service->SaveGame(std::move(data), description, mTexture, [self, date, previousDate](bool ok) {
        if (UISaveLoad* d = self.get()) d->OnSaveAnswer(ok, date, previousDate);
    });
}

void UISaveLoad::OnSaveAnswer(bool ok, const std::string& date, const std::string& previousDate) {
    mMessageReset.Cancel();
    PlayerData& player = PlayerData::Instance();
    if (!ok) {
        // Puts the old date back only if the profile still holds this save's date. If a later save
        // or a load has changed it meanwhile, the newer value stays.
        if (player.SavedToCloudDate() == date) player.SetSavedToCloudDate(previousDate);
        SetText(MessageLabel, Texts().SavingFailedToCloud());
        return;
    }
    SetText(CloudDate, date);
    SetText(CloudCash, NumberText::FormatInt(player.Cash()));
    SetText(CloudGold, NumberText::FormatInt(player.Gold()));
    SetText(CloudCars, LocalCars.get() ? LocalCars->text() : NumberText::FormatInt(VehicleInfo::GetOwnedVehicleCount()));
    SetText(MessageLabel, Texts().SavedSuccessfulyToCloud());
}

void UISaveLoad::LoadGame() {
    RtmInterface* service = GameService();
    if (!service) {
        SetText(MessageLabel, Texts().LoadingFailedToCloud());
        return;
    }
    engine::Ref<UISaveLoad> self(this);
    service->LoadGameData([self](std::optional<std::vector<std::uint8_t>> bytes) {
        if (UISaveLoad* d = self.get()) d->OnLoadAnswer(std::move(bytes));
    });
}

void UISaveLoad::OnLoadAnswer(std::optional<std::vector<std::uint8_t>> bytes) {
    // Stops a pending reset from the cancel button, which would replace the result of the load
    // with the general prompt.
    mMessageReset.Cancel();
    if (!bytes) {
        SetText(MessageLabel, Texts().LoadingFailedToCloud());
        return;
    }
    // Checked before the bytes reach the profile. A save of exactly kMaxSaveBytes still passes.
    if (bytes->size() > kMaxSaveBytes) {
        engine::Log::Warning("A saved game larger than 1 MiB is not loaded");
        SetText(MessageLabel, Texts().LoadingFailedToCloud());
        return;
    }
    // A false result is reported like a failed download: the local column is not refreshed and
    // OnGameLoadedEvent does not fire.
    if (!PlayerData::Instance().SetSaveGameData(*bytes)) {
        SetText(MessageLabel, Texts().LoadingFailedToCloud());
        return;
    }
    ShowLocalColumn();
    SetText(MessageLabel, Texts().LoadedSuccessfulyToCloud());
    // Comes last, so listeners find the loaded profile in place and the dialog's texts already
    // updated.
    OnGameLoadedEvent.Invoke();
}

}  // namespace vd
