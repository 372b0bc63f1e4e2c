/*
 * Turns the race's requests into animations of the HUD's panels, overlays and dialogs, and
 * forwards the rest to the gauge, popup and offer components. Methods that animate first go
 * through BuildEnablers, which measures the layout once and creates the fade and slide animators
 * that the show and hide methods share. Overloads without a duration fill in the Conf defaults and
 * pass on to the timed ones. The extra-life, continue and game-over screens open from the
 * completion of the background's fade. Calls to a component, the sound player or the services are
 * skipped when that reference is empty.
 */
#include "race/hud/UIManager.h"

#include <cmath>
#include <memory>

#include "core/ui/UIRootUtils.h"
#include "race/hud/lobby/UIMultiplayerStartMenu.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/UIAnchor.h"
#include "engine/ui/widgets/UIRoot.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"

namespace vd {

namespace {
using Mode = GameScenario::EModeType;

// Reads the mode from the scenario singleton at each call, so the layout, the carrier gauge and
// the pause menu follow a mode change without a cached copy.
Mode RaceMode() { return GameScenario::Instance().ModeType(); }

// Position in UI-root coordinates and half size in whole units, after the anchor has placed it.
struct Placement {
    float x = 0, y = 0;
    float halfW = 0, halfH = 0;
};
// The anchor is applied before the position is read; otherwise the result could be where the
// widget stood before being tied to its screen edge. A null widget yields all zeros.
Placement Place(engine::ui::UIWidget* w) {
    Placement p;
    if (!w) return p;
    if (auto* anchor = w->gameObject()->GetComponent<engine::ui::UIAnchor>()) anchor->Apply();
    const engine::Vector3 at = UIRootUtils::RootCoordinates(w->transform()->position());
    p.x = at.x;
    p.y = at.y;
    p.halfW = static_cast<float>(w->width() / 2);
    p.halfH = static_cast<float>(w->height() / 2);
    return p;
}

// Calls `done` once, when the last of `count` completions has come.
UIManager::Action AfterAll(int count, UIManager::Action done) {
    // The count sits behind a shared_ptr because each overlay holds its own copy of the closure,
    // yet all copies must decrement one counter. With a count of 2, the first completion leaves 1
    // and does nothing; the second leaves 0 and calls done.
    auto left = std::make_shared<int>(count);
    return [left, done = std::move(done)] {
        if (--*left == 0 && done) done();
    };
}
}  // namespace

void UIManager::SetOn(const Widget& w, bool on) {
    if (auto* widget = w.get()) widget->gameObject()->SetActive(on);
}

// Only screens already assigned when this runs receive the services, so the references must be
// filled in first.
void UIManager::SetServices(engine::Ref<IHudServices> services) {
    mServices = services;
    if (auto* g = mGameOverManager.get()) g->SetServices(services);
    if (auto* c = mGameOverContinue.get()) c->SetServices(services);
}

void UIManager::ShowMREC() {
    if (mServices) mServices->ShowMREC();
}
void UIManager::HideMREC() {
    if (mServices) mServices->HideMREC();
}

// The animators are empty optionals until this has run, and dereferencing an empty optional is
// undefined, so methods that use one call this first. The body runs once: a later change of the
// root's size does not alter the offsets.
void UIManager::BuildEnablers() {
    if (mBuilt) return;
    mBuilt = true;
    // The hide offsets are measured against the UI root this HUD sits under.
    if (auto* uiRoot = engine::ui::UIRoot::Find(gameObject()); uiRoot && !uiRoot->GetComponent<UIRootUtils>())
        uiRoot->gameObject()->AddComponent<UIRootUtils>();
    const float t = Conf::MenuTranstitionTime, d = Conf::MenuDelayTime;
    mBG.emplace(BGSprite.get(), t, d, 0.0f);
    mCracked.emplace(CrackedTexture.get(), t, d, 0.0f);
    mBlood.emplace(BloodScreenTexture.get(), t, d, 0.0f);
    const float W = UIRootUtils::Width(), H = UIRootUtils::Height();
    // A zero offset gives the pause menu no distance to slide.
    mPause.emplace(PauseMenu.get(), engine::Vector3{0, 0, 0});
    Placement p = Place(LeftGauges.get());
    // The shift is the distance from the panel's centre to the screen edge, plus half its width,
    // plus 20 units of margin. With W = 1280, x = -540 and halfW = 100 it is -(640 - 540 + 100) -
    // 20 = -220, which takes the panel's right edge from -440 to -660, 20 past the screen edge at
    // -640.
    mLeft.emplace(LeftGauges.get(), engine::Vector3{-(W / 2 - std::fabs(p.x) + p.halfW) - 20, 0, 0});
    p = Place(RightGauges.get());
    // Mirror of the left panel: x = 540 with the same sizes gives +220, so the left edge moves
    // from 440 to 660.
    mRight.emplace(RightGauges.get(), engine::Vector3{W / 2 - std::fabs(p.x) + p.halfW + 20, 0, 0});
    p = Place(DownButtonsWidget.get());
    // Measured from the bottom edge at -H/2. With H = 720, y = -300 and halfH = 50 the shift is
    // -(-300 + 360 + 50) - 20 = -130, which takes the top edge from -250 to -380, below -360.
    mDown.emplace(DownButtonsWidget.get(), engine::Vector3{0, -(p.y + H / 2 + p.halfH) - 20, 0});
    p = Place(SelectorButtonWidget.get());
    // Here x keeps its sign, so the distance is always taken from the left edge: x = -500, halfW =
    // 60 and W = 1280 give -(-500 + 640 + 60) - 20 = -220.
    mSelector.emplace(SelectorButtonWidget.get(), engine::Vector3{-(p.x + W / 2 + p.halfW) - 20, 0, 0});
    p = Place(N2OButtonWidget.get());
    mN2O.emplace(N2OButtonWidget.get(), engine::Vector3{p.x + W / 2 + p.halfW - 20, 0, 0});
}

// Fetches the sound player first so that it can be handed to the dialogs and the lobby, then hides
// the menus with zero duration and delay so that the race does not open with them sliding away.
void UIManager::Start() {
    if (auto* holder = SoundControllerObject.get()) {
        mSound = holder->GetComponent<IMenuSoundInterface>();
        if (auto* g = mGameOverManager.get()) g->SetSoundInterface(mSound);
        if (auto* e = mExtraLifeMenu.get()) e->SetSoundInterface(mSound);
        if (auto* n = mButNitroMenu.get()) n->SetSoundInterface(mSound);
        if (auto* c = mGameOverContinue.get()) c->SetSoundInterface(mSound);
    }
    // Measures the panels where the layout put them, before the hide calls below move them.
    BuildEnablers();
    HidePauseMenu(0, 0, nullptr, true);
    if (auto* g = mGameOverManager.get()) g->Hide(0, 0, nullptr);
    // Passing false leaves the driving buttons alone; the side panels and the carrier gauge are
    // hidden.
    HideGamePlayMenu(false, 0, 0, nullptr);
    HideGameOverContinueMenu(0, 0, nullptr);
    HideExtraLifeMenu(0, 0, nullptr);
    // The lobby's own panel starts hidden; the lobby object stays active so the duel can open it.
    if (auto* lobby = MultiplayerStartMenu.get()) {
        if (auto* menu = lobby->GetComponent<UIMultiplayerStartMenu>())
            menu->SetSoundInterface(mSound);
        else
            lobby->SetActive(false);
    }
}

// ---- Set-up and layout

void UIManager::Init() {
    // Time mode shows all three readouts, free mode only the distance, and the other modes
    // distance and score.
    bool time = false, distance = true, score = true;
    switch (RaceMode()) {
        case Mode::eTIME: time = true; break;
        case Mode::eFREE: score = false; break;
        default: break;
    }
    SetOn(TimeWidget, time);
    SetOn(DistanceWidget, distance);
    SetOn(ScoreWidget, score);
}

void UIManager::SetControllerMode(int controllerMode) {
    if (auto* c = ControllerManager.get()) c->SetControllerMode(controllerMode);
}

void UIManager::SetGearboxUIController(bool automatic) {
    if (auto* c = ControllerManager.get()) c->SetGearboxUIController(automatic);
}

void UIManager::FPSCounterEnabled(bool enabled) { SetOn(FPSMeterWidget, enabled); }

void UIManager::SetGaugeMaxRPM(float maxRPM, float redLineRPM, float gaugeMaxRPM) {
    if (auto* outside = ExterriorRPMMeter.get()) {
        outside->SetRMPLimitNumber(gaugeMaxRPM, 5000, 10000, 0.5f, 0.122f);
        outside->SetRMPLimit(maxRPM, 5000, 10000, 0.5f, 0.122f);
        outside->SetRedline(redLineRPM, 5000, 10000, 1, 0.265f);
    }
    if (auto* cockpit = InterriorRPMMeter.get()) {
        cockpit->SetRMPLimit(maxRPM, 5000, 10000, 0.5f, 0.122f);
        // Uses the cockpit meter's own maxValue where the outside meter gets a fixed 10000, so a
        // change to that field also changes this call.
        cockpit->SetRedline(redLineRPM, 0, cockpit->maxValue, 1, 0);
    }
}

// Switches the two gauge sets in opposite directions, so the outside and cockpit dials are not on
// together.
void UIManager::SetExterriorGaugesActive(bool exterior) {
    if (auto* e = ExterriorGauges.get()) e->SetActive(exterior);
    if (auto* i = InterriorGauges.get()) i->SetActive(!exterior);
}

void UIManager::SetRightCarrierGaugesActive(bool right) {
    if (auto* g = CarrierMultiGauge.get()) g->SetRightGauges(right);
}

// Only x and y are a position; z is a uniform scale. For (10, -5, 1.2) each object goes to (10,
// -5, 0) and is scaled by 1.2 on every axis.
void UIManager::SetAcceleration(float x, float y, float z) {
    for (auto& o : AcceleratedUIs1)
        if (auto* go = o.get()) {
            go->transform()->SetLocalPosition({x, y, 0});
            go->transform()->SetLocalScale({z, z, z});
        }
}

void UIManager::SetAcceleration2(float x, float y, float z) {
    for (auto& o : AcceleratedUIs2)
        if (auto* go = o.get()) {
            go->transform()->SetLocalPosition({x, y, 0});
            go->transform()->SetLocalScale({z, z, z});
        }
}

// Touches the combo popup and the controls only. Panels, overlays and the time-warning flag keep
// their state.
void UIManager::Reset() {
    if (auto* combo = mOvertakeCombo.get()) combo->Hide();
    if (auto* c = ControllerManager.get()) c->Reset();
}

// ---- Race HUD

void UIManager::ShowGamePlayMenu(bool includeButtons, Action onComplete) {
    ShowGamePlayMenu(includeButtons, Conf::MenuTranstitionTime, Conf::MenuDelayTime, std::move(onComplete));
}

// The right panel alone carries onComplete, so the caller does not hear from every panel. The left
// panel and the buttons run with the same duration and delay.
void UIManager::ShowGamePlayMenu(bool includeButtons, float duration, float delay, Action onComplete) {
    BuildEnablers();
    if (includeButtons) {
        mDown->Show(duration, delay, {}, {}, 1);
        mSelector->Show(duration, delay, {}, {}, 1);
        mN2O->Show(duration, delay, {}, {}, 1);
    }
    const Mode mode = RaceMode();
    // The carrier gauge appears in these two modes only, with 1.5 times the panels' duration: 0.27
    // for the default 0.18.
    if (mode == Mode::eCARRIER || mode == Mode::eMULTIPLAYER)
        if (auto* g = CarrierMultiGauge.get()) g->Show(1.5f * duration, 1.7f, 1.2f);
    mLeft->Show(duration, delay, {}, {}, 1);
    mRight->Show(duration, delay, std::move(onComplete), {}, 1);
}

void UIManager::HideGamePlayMenu(bool includeButtons, Action onComplete) {
    HideGamePlayMenu(includeButtons, Conf::MenuTranstitionTime, Conf::MenuDelayTime, std::move(onComplete));
}

void UIManager::HideGamePlayMenu(bool includeButtons, float duration, float delay, Action onComplete) {
    BuildEnablers();
    mLeft->Hide(duration, delay, {}, {}, -1);
    mRight->Hide(duration, delay, {}, {}, -1);
    // No mode test here, unlike in the show, so the gauge is hidden whatever the mode is now.
    if (auto* g = CarrierMultiGauge.get()) g->Hide(duration, delay);
    if (!includeButtons) return;
    mDown->Hide(duration, delay, {}, {}, -1);
    mSelector->Hide(duration, delay, {}, {}, -1);
    // The completion hangs on the last button panel, which is why it depends on includeButtons.
    mN2O->Hide(duration, delay, std::move(onComplete), {}, -1);
}

void UIManager::Overtake(int side, std::string_view text, int combo,
                         const engine::Ref<ZorvTimer>& comboTimer) {
    if (auto* o = mOvertake.get()) o->Overtake(side, text);
    if (auto* c = mOvertakeCombo.get()) c->SetCombo(combo, comboTimer);
}

// The ticking is updated on every call, so its volume follows the level source and it is told to
// stop once the warning ends. The comparison is strict: with a threshold of 5, a remaining time of
// 5.0 gives no warning and 4.9 does.
void UIManager::HandleLastSecond(float threshold, float remaining) {
    const bool warn = remaining < threshold;
    if (mSound) mSound->PlayLoopedTikTakSound(warn, mSoundLevel ? mSoundLevel() : 1.0f);
    // The flag starts false, so the labels keep their initial colour until the first warning.
    // Green is applied only when the remaining time climbs back to the threshold or above.
    if (warn == mChangeTimeLabelColorFlag) return;
    const engine::Color& colour = warn ? Config::Menu::RedColor : Config::Menu::GreenColor;
    for (auto* label : {TimeLabel.get(), TimeLabelPF.get()})
        if (label) {
            label->SetColor(colour);
            label->effectColor = colour;
        }
    mChangeTimeLabelColorFlag = warn;
}

void UIManager::ShowCrackedScreen(bool withBlood, Action onComplete) {
    ShowCrackedScreen(Conf::MenuTranstitionTime, Conf::MenuDelayTime, withBlood, std::move(onComplete));
}

void UIManager::ShowCrackedScreen(float duration, float delay, bool, Action onComplete) {
    BuildEnablers();
    // The completion comes once, after the last overlay has appeared.
    const bool blood = PlayerData::Instance().ShowBlood();
    // The count must equal the number of Show calls below. If it were 2 with blood off, the second
    // completion would never come and onComplete would not run.
    Action done = AfterAll(blood ? 2 : 1, std::move(onComplete));
    mCracked->Show(duration, delay, done);
    if (blood) mBlood->Show(duration, delay, done);
}

void UIManager::HideCrackedScreen(Action onComplete) {
    HideCrackedScreen(Conf::MenuTranstitionTime, Conf::MenuDelayTime, std::move(onComplete));
}

// Hides the blood overlay without asking the player's setting, which may have changed since it was
// shown; hence a fixed count of 2, one for each Hide.
void UIManager::HideCrackedScreen(float duration, float delay, Action onComplete) {
    BuildEnablers();
    Action done = AfterAll(2, std::move(onComplete));
    mCracked->Hide(duration, delay, done);
    mBlood->Hide(duration, delay, done);
}

void UIManager::ShowBackGround(Action onComplete) {
    ShowBackGround(Conf::MenuTranstitionTime, Conf::MenuDelayTime, std::move(onComplete));
}
void UIManager::ShowBackGround(float duration, float delay, Action onComplete) {
    BuildEnablers();
    mBG->Show(duration, delay, std::move(onComplete));
}
void UIManager::HideBackGround(Action onComplete) {
    HideBackGround(Conf::MenuTranstitionTime, Conf::MenuDelayTime, std::move(onComplete));
}
// The pause menu, the offers and the game-over screen share this one background and nothing counts
// its users, so hiding it for one hides it for all.
void UIManager::HideBackGround(float duration, float delay, Action onComplete) {
    BuildEnablers();
    mBG->Hide(duration, delay, std::move(onComplete));
}

// ---- Pause menu

void UIManager::ShowPauseMenu(Action onComplete) {
    ShowPauseMenu(Conf::MenuTranstitionTime, Conf::MenuDelayTime, std::move(onComplete));
    ShowMREC();
}

void UIManager::ShowPauseMenu(float duration, float delay, Action onComplete) {
    BuildEnablers();
    // Decided afresh at each opening, so the button follows the current race mode.
    if (auto* abandon = AbandonRaceButton.get()) abandon->SetActive(RaceMode() == Mode::eMULTIPLAYER);
    mBG->Show(duration, delay);
    // The delay applies to the background only; the menu itself starts at once.
    mPause->Show(duration, 0.0f, std::move(onComplete));
    ShowMREC();
}

void UIManager::HidePauseMenu(Action onComplete, bool hideBackground) {
    HidePauseMenu(Conf::MenuTranstitionTime, Conf::MenuDelayTime, std::move(onComplete), hideBackground);
}

// With hideBackground false the backdrop stays up for whatever is shown next; the ad is withdrawn
// either way.
void UIManager::HidePauseMenu(float duration, float delay, Action onComplete, bool hideBackground) {
    BuildEnablers();
    if (hideBackground) mBG->Hide(duration, delay);
    mPause->Hide(duration, delay, std::move(onComplete));
    HideMREC();
}

void UIManager::OnPauseButtonClicked() {
    ShowPauseMenu(nullptr);
    PlayButtonSound();
}
void UIManager::OnPauseResumeButtonCliced() { HidePauseMenu(nullptr, true); }
// Like the settings handler, this only clears the menu away; no scene change or other screen is
// started from here.
void UIManager::OnPauseMainMenuButtonClicked() { HidePauseMenu(nullptr, true); }
void UIManager::OnPauseSettingsButtonClicked() { HidePauseMenu(nullptr, true); }

// ---- End of race

void UIManager::ShowExtraLifeMenu(float timeOut, Action onAccept, Action onReject, Action onTimeOut) {
    BuildEnablers();
    // Without a Rect() on the background the offer is abandoned: no dialog, no ad, and none of the
    // callbacks will run.
    if (!mBG->Rect()) return;
    // The fade can finish after this HUD is gone, so the lambda keeps a Ref and tests it before
    // using any member through the raw this pointer.
    engine::Ref<engine::Behaviour> self(this);
    mBG->Show(Conf::MenuTranstitionTime, Conf::MenuDelayTime,
              [self, this, timeOut, onAccept, onReject, onTimeOut] {
                  auto* dialog = self ? mExtraLifeMenu.get() : nullptr;
                  if (!dialog) return;
                  // Only acceptance is wrapped, to fade the background out afterwards; rejection
                  // and time-out are passed through, so this method leaves the background up for
                  // them. The Ref is tested again after onAccept because that callback may have
                  // torn the HUD down.
                  dialog->ShowExtraLifeMenu(timeOut, [self, this, onAccept] {
                      if (onAccept) onAccept();
                      if (self) HideBackGround(nullptr);
                  }, onReject, onTimeOut);
              });
    ShowMREC();
}

// Follows the extra-life offer's sequence. Choosing the video, like rejecting or timing out, does
// not hide the background here.
void UIManager::ShowGameOverContinueMenu(float timeOut, int coinCost, bool videoOffered, bool hideCoinOption,
                                         Action onAccept, Action onReject, Action onWatchVideo,
                                         Action onTimeOut) {
    BuildEnablers();
    if (!mBG->Rect()) return;
    engine::Ref<engine::Behaviour> self(this);
    // The lambda copies the cost, the flags and the callbacks, since the parameters no longer
    // exist when the fade ends.
    mBG->Show(Conf::MenuTranstitionTime, Conf::MenuDelayTime,
              [=, this] {
                  auto* dialog = self ? mGameOverContinue.get() : nullptr;
                  if (!dialog) return;
                  dialog->ShowGameOverContinueMenu(timeOut, coinCost, videoOffered, hideCoinOption,
                                                   [self, this, onAccept] {
                                                       if (onAccept) onAccept();
                                                       if (self) HideBackGround(nullptr);
                                                   },
                                                   onReject, onWatchVideo, onTimeOut);
              });
    ShowMREC();
}

// This offer uses neither the background nor the ad, so it needs no animators.
void UIManager::ShowBuyNitroMenu(float timeOut, Action onAccept, Action onTimeOut) {
    if (auto* n = mButNitroMenu.get()) n->ShowBuyNitroMenu(timeOut, std::move(onAccept), std::move(onTimeOut));
}

void UIManager::HideBuyNitroMenu(Action onComplete) {
    HideBuyNitroMenu(Conf::MenuTranstitionTime, Conf::MenuDelayTime, std::move(onComplete));
}

void UIManager::HideBuyNitroMenu(float duration, float delay, Action onComplete) {
    if (auto* n = mButNitroMenu.get()) n->HideBuyNitroMenu(duration, delay, std::move(onComplete));
}

// The dialog alone receives onComplete. With no dialog assigned the background still fades out,
// but onComplete is not called.
void UIManager::HideGameOverContinueMenu(float duration, float delay, Action onComplete) {
    if (auto* c = mGameOverContinue.get()) c->HideGameOverContinueMenu(duration, delay, std::move(onComplete));
    HideBackGround(duration, delay, nullptr);
}

void UIManager::HideExtraLifeMenu(float duration, float delay, Action onComplete) {
    if (auto* e = mExtraLifeMenu.get()) e->HideExtraLifeMenu(duration, delay, std::move(onComplete));
    HideBackGround(duration, delay, nullptr);
}

bool UIManager::IsBuyNitroActive() const { return mButNitroMenu && mButNitroMenu->IsActive(); }
bool UIManager::IsExtraLifeActive() const { return mExtraLifeMenu && mExtraLifeMenu->IsActive(); }
bool UIManager::IsGameOverContinueActive() const { return mGameOverContinue && mGameOverContinue->IsActive(); }

// Goes through the dialog's own button handler, so a rejection from code takes the same path as a
// click.
void UIManager::RejectExtraLifeMenu() {
    if (auto* e = mExtraLifeMenu.get()) e->OnRejectButtonClicked();
}
void UIManager::RejectOverContinueMenu() {
    if (auto* c = mGameOverContinue.get()) c->OnRejectButtonClicked();
}

void UIManager::ShowGameOverMenu(bool showWatchVideoButton, bool withEffect, Action onComplete) {
    BuildEnablers();
    if (!mBG->Rect()) return;
    engine::Ref<engine::Behaviour> self(this);
    // The screen is shown with zero duration and delay because the background's fade has already
    // run. It also receives onComplete, which is dropped when no screen is assigned.
    mBG->Show(Conf::MenuTranstitionTime, 0.0f, [self, this, showWatchVideoButton, withEffect, onComplete] {
        auto* screen = self ? mGameOverManager.get() : nullptr;
        if (!screen) return;
        engine::Log::Info("Show mGameOverManager..................");
        screen->Show(0, 0, showWatchVideoButton, withEffect, onComplete);
    });
}

void UIManager::HideGameOverMenu(Action onComplete) {
    HideGameOverMenu(Conf::MenuTranstitionTime, Conf::MenuDelayTime, std::move(onComplete));
}

// Takes the crash overlays away together with the background, whether or not they were shown; only
// the game-over screen reports completion.
void UIManager::HideGameOverMenu(float duration, float delay, Action onComplete) {
    BuildEnablers();
    mBG->Hide(duration, delay);
    mCracked->Hide(duration, delay);
    mBlood->Hide(duration, delay);
    if (auto* g = mGameOverManager.get()) g->Hide(duration, delay, std::move(onComplete));
}

void UIManager::OnGameOverMainMenuButtonClicked() {
    HideGameOverMenu(nullptr);
    PlayButtonSound();
}
// Closes the screen and plays the click; the restart itself is not begun here.
void UIManager::OnGameOverRestartButtonClicked() {
    HideGameOverMenu(nullptr);
    PlayButtonSound();
}
void UIManager::OnGameOverWatchVideoButtonClicked() {
    HideGameOverMenu(nullptr);
    PlayButtonSound();
}

void UIManager::ShowCarrierModeBonusMenu(std::string_view bonus, float duration, float delay) {
    if (auto* g = mGameOverManager.get()) g->ShowCarrierModeBonusMenu(bonus, duration, delay);
    ShowMREC();
}

// The 0.18 equals Conf::MenuTranstitionTime but is written out, so changing the constant does not
// reach this call or the one that hides the video button.
void UIManager::DuplicateGameOverEarnings() {
    if (auto* g = mGameOverManager.get()) g->DuplicateEarning(0.18f);
}

void UIManager::HideGameOverWatchVideoButton() {
    if (auto* g = mGameOverManager.get()) g->HideWatchVideoButton(0.18f);
}

// ---- Sounds

void UIManager::PlayButtonSound() {
    if (mSound) mSound->PlayButtonSound();
}
void UIManager::PlayCashSound(float seconds) {
    if (mSound) mSound->PlayCashSound(seconds);
}
void UIManager::PlayGoldSound(float seconds) {
    if (mSound) mSound->PlayGoldSound(seconds);
}

}  // namespace vd
