/*
 * Passes the race controller's HUD calls on to the UIManager on the same game object. Calls fetch
 * that manager through Ui() and are dropped when there is none, except that several which take a
 * completion or timeout action run it at once instead, so the sequence behind it still moves on.
 * The only state besides the cached manager is the count-down token: RunStartTimer sets it, and
 * DropCountDownHandler clears it on completion, stop, restart and destruction. Career gauge calls
 * take one more step through GaugeOf, and the calls on the game-over screen check that screen as
 * well.
 */
#include "race/links/UIManagerRaceHud.h"

#include "race/hud/lobby/UIMultiplayerStartMenu.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "profile/CarrierInfo.h"
#include "race/hud/popups/StartTimer.h"
#include "race/hud/gauges/UICarrierMultiplayerGauge.h"
#include "race/hud/UIManager.h"

namespace vd {

// Looks the manager up on first use and keeps it. An empty result is not remembered as a failure:
// the next call searches again, so a manager added later is still found. Callers must expect null.
UIManager* UIManagerRaceHud::Ui() const {
    if (!mUIManager) mUIManager = gameObject()->GetComponent<UIManager>();
    return mUIManager.get();
}

void UIManagerRaceHud::Init() {
    if (UIManager* ui = Ui()) ui->Init();
}
void UIManagerRaceHud::SetGearboxUIController(bool automatic) {
    if (UIManager* ui = Ui()) ui->SetGearboxUIController(automatic);
}
void UIManagerRaceHud::SetControllerMode(int mode) {
    if (UIManager* ui = Ui()) ui->SetControllerMode(mode);
}
void UIManagerRaceHud::FPSCounterEnabled(bool on) {
    if (UIManager* ui = Ui()) ui->FPSCounterEnabled(on);
}
void UIManagerRaceHud::SetGaugeMaxRPM(float maxRpm, float redLine, float gaugeMax) {
    if (UIManager* ui = Ui()) ui->SetGaugeMaxRPM(maxRpm, redLine, gaugeMax);
}
void UIManagerRaceHud::SetExteriorGaugesEnabled(bool on) {
    if (UIManager* ui = Ui()) ui->SetExterriorGaugesActive(on);
}
void UIManagerRaceHud::SetCarrierGaugesEnabled(bool on) {
    if (UIManager* ui = Ui()) ui->SetRightCarrierGaugesActive(on);
}

// Without a manager or a timer the answer is 3.8, so callers get a positive length in either case.
float UIManagerRaceHud::StartTimerInterval() const {
    const UIManager* ui = Ui();
    const StartTimer* timer = ui ? ui->StartTimer.get() : nullptr;
    return timer ? timer->Interval : 3.8f;
}

// Starting again replaces the earlier count-down's handler, and the replaced action is never
// called. With no timer the action runs before this method returns, so the caller must be ready
// for it by then.
void UIManagerRaceHud::RunStartTimer(Action onCompleted) {
    UIManager* ui = Ui();
    StartTimer* timer = ui ? ui->StartTimer.get() : nullptr;
    DropCountDownHandler();
    if (!timer) {
        // No count-down widget: the race goes at once rather than never.
        if (onCompleted) onCompleted();
        return;
    }
    // Subscribing comes before Run, so a completion raised from within Run would still be heard.
    // The action moves into the handler, which also holds this object and therefore must not
    // outlive it.
    mCountDownToken = timer->OnComplete.Subscribe(this, [this, done = std::move(onCompleted)] {
        // The token is cleared before the action runs. If the action starts a new count-down, the
        // token stored by that start stays in place; clearing afterwards would remove the new
        // handler.
        DropCountDownHandler();
        if (done) done();
    });
    timer->Run();
}

// The handler goes first, so even if stopping the timer raised OnComplete, the waiting action
// would not run. A stopped count-down discards its action.
void UIManagerRaceHud::StopStartTimer() {
    DropCountDownHandler();
    UIManager* ui = Ui();
    if (StartTimer* timer = ui ? ui->StartTimer.get() : nullptr) timer->Stop();
}

// Can be called at any time and more than once, because a zero token means nothing is subscribed.
// This relies on Subscribe never returning 0.
void UIManagerRaceHud::DropCountDownHandler() {
    UIManager* ui = Ui();
    if (StartTimer* timer = ui ? ui->StartTimer.get() : nullptr; timer && mCountDownToken)
        timer->OnComplete.Unsubscribe(mCountDownToken);
    // Cleared even when the timer could not be reached, so an old token is not used on a timer
    // found later.
    mCountDownToken = 0;
}

// The manager takes one more argument than the interface offers; null fills it here and in the
// other calls below that end in nullptr.
void UIManagerRaceHud::ShowGamePlayMenu(bool withLowerButtons) {
    if (UIManager* ui = Ui()) ui->ShowGamePlayMenu(withLowerButtons, nullptr);
}
void UIManagerRaceHud::HideGamePlayMenu(bool withLowerButtons) {
    if (UIManager* ui = Ui()) ui->HideGamePlayMenu(withLowerButtons, nullptr);
}
void UIManagerRaceHud::Reset() {
    if (UIManager* ui = Ui()) ui->Reset();
}
// The whole seconds are widened because the manager takes them as a float: 5 arrives as 5.0.
void UIManagerRaceHud::HandleLastSecond(int seconds, float clock) {
    if (UIManager* ui = Ui()) ui->HandleLastSecond(static_cast<float>(seconds), clock);
}
void UIManagerRaceHud::Overtake(int side, const std::string& text, int combo,
                                const engine::Ref<ZorvTimer>& comboTimer) {
    if (UIManager* ui = Ui()) ui->Overtake(side, text, combo, comboTimer);
}
void UIManagerRaceHud::SetAcceleration(const engine::Vector3& a) {
    if (UIManager* ui = Ui()) ui->SetAcceleration(a.x, a.y, a.z);
}
void UIManagerRaceHud::SetAcceleration2(const engine::Vector3& a) {
    if (UIManager* ui = Ui()) ui->SetAcceleration2(a.x, a.y, a.z);
}
void UIManagerRaceHud::PlayButtonSound() {
    if (UIManager* ui = Ui()) ui->PlayButtonSound();
}
void UIManagerRaceHud::ShowPauseMenu() {
    if (UIManager* ui = Ui()) ui->ShowPauseMenu(nullptr);
}
void UIManagerRaceHud::HidePauseMenu(bool hideBackground) {
    if (UIManager* ui = Ui()) ui->HidePauseMenu(nullptr, hideBackground);
}
void UIManagerRaceHud::OnPauseResumeButtonCliced() {
    if (UIManager* ui = Ui()) ui->OnPauseResumeButtonCliced();
}
void UIManagerRaceHud::ShowCrackedScreen(bool blood) {
    if (UIManager* ui = Ui()) ui->ShowCrackedScreen(blood, nullptr);
}
// The caller chooses only the duration; the manager's second argument is fixed at 0.
void UIManagerRaceHud::HideCrackedScreen(float duration) {
    if (UIManager* ui = Ui()) ui->HideCrackedScreen(duration, 0.0f, nullptr);
}
// Without a manager the duration and delay are skipped and onShown runs before this returns, so
// whatever is chained on it still happens.
void UIManagerRaceHud::ShowBackGround(float duration, float delay, Action onShown) {
    if (UIManager* ui = Ui())
        ui->ShowBackGround(duration, delay, std::move(onShown));
    else if (onShown)
        onShown();
}
void UIManagerRaceHud::HideBackGround() {
    if (UIManager* ui = Ui()) ui->HideBackGround(nullptr);
}
// With no manager neither action runs, unlike the extra life and continue menus below, which then
// report a timeout.
void UIManagerRaceHud::ShowBuyNitroMenu(float timeout, Action accept, Action onTimeout) {
    if (UIManager* ui = Ui())
        ui->ShowBuyNitroMenu(timeout, std::move(accept), std::move(onTimeout));
}
void UIManagerRaceHud::HideBuyNitroMenu(float duration, float delay) {
    if (UIManager* ui = Ui()) ui->HideBuyNitroMenu(duration, delay, nullptr);
}
bool UIManagerRaceHud::IsBuyNitroMenuOpen() const {
    const UIManager* ui = Ui();
    return ui && ui->IsBuyNitroActive();
}
// A missing manager counts as an offer that timed out at once: onTimeout runs before this returns,
// and accept and reject are never called.
void UIManagerRaceHud::ShowExtraLifeMenu(float timeout, Action accept, Action reject,
                                         Action onTimeout) {
    if (UIManager* ui = Ui())
        ui->ShowExtraLifeMenu(timeout, std::move(accept), std::move(reject), std::move(onTimeout));
    else if (onTimeout)
        onTimeout();
}
bool UIManagerRaceHud::IsExtraLifeMenuOpen() const {
    const UIManager* ui = Ui();
    return ui && ui->IsExtraLifeActive();
}
void UIManagerRaceHud::RejectExtraLifeMenu() {
    if (UIManager* ui = Ui()) ui->RejectExtraLifeMenu();
}
// Follows the same rule as ShowExtraLifeMenu: with no manager only onTimeout runs, so a caller
// needs to handle just that one outcome.
void UIManagerRaceHud::ShowGameOverContinueMenu(float timeout, int cost, bool videoAvailable,
                                                bool notEnoughGold, Action accept, Action reject,
                                                Action watchVideo, Action onTimeout) {
    if (UIManager* ui = Ui())
        ui->ShowGameOverContinueMenu(timeout, cost, videoAvailable, notEnoughGold,
                                     std::move(accept), std::move(reject), std::move(watchVideo),
                                     std::move(onTimeout));
    else if (onTimeout)
        onTimeout();
}
bool UIManagerRaceHud::IsGameOverContinueMenuOpen() const {
    const UIManager* ui = Ui();
    return ui && ui->IsGameOverContinueActive();
}
void UIManagerRaceHud::RejectOverContinueMenu() {
    if (UIManager* ui = Ui()) ui->RejectOverContinueMenu();
}
// onShown runs at once when there is no manager to show the menu.
void UIManagerRaceHud::ShowGameOverMenu(bool watchVideoButton, bool entryEffect, Action onShown) {
    if (UIManager* ui = Ui())
        ui->ShowGameOverMenu(watchVideoButton, entryEffect, std::move(onShown));
    else if (onShown)
        onShown();
}
void UIManagerRaceHud::HideGameOverWatchVideoButton() {
    if (UIManager* ui = Ui()) ui->HideGameOverWatchVideoButton();
}
void UIManagerRaceHud::DuplicateGameOverEarnings() {
    if (UIManager* ui = Ui()) ui->DuplicateGameOverEarnings();
}
void UIManagerRaceHud::ShowCarrierModeBonusMenu(const std::string& text, float duration,
                                                float delay) {
    if (UIManager* ui = Ui()) ui->ShowCarrierModeBonusMenu(text, duration, delay);
}

namespace {
// Accepts the result of Ui() unchecked, so a missing manager and a missing gauge both come back as
// null and each gauge call needs a single test.
UICarrierMultiplayerGauge* GaugeOf(UIManager* ui) {
    return ui ? ui->CarrierMultiGauge.get() : nullptr;
}
}  // namespace

// The level type crosses the interface as a plain int and is cast back without a range check, so
// callers must pass the value of an ECarrierInfoType.
void UIManagerRaceHud::SetGaugeMode(bool multiplayer, int levelType, const std::string& raceInfo,
                                    const std::string& vehicle, int distance, int time, int count) {
    if (auto* gauge = GaugeOf(Ui()))
        gauge->SetGaugeMode(multiplayer, static_cast<CarrierInfo::ECarrierInfoType>(levelType),
                            raceInfo, vehicle, distance, time, count);
}
// Only the distance to the next checkpoint is widened to float; the total stays an int.
void UIManagerRaceHud::UpdateCheckpointRace(int distance, int toNext, float clock) {
    if (auto* gauge = GaugeOf(Ui()))
        gauge->UpdateCheckpointRace(distance, static_cast<float>(toNext), clock);
}
void UIManagerRaceHud::UpdateTimeRace(int remaining, float clock) {
    if (auto* gauge = GaugeOf(Ui())) gauge->UpdateTimeRace(remaining, clock);
}
void UIManagerRaceHud::UpdateOvertakeRace(int remaining, float clock) {
    if (auto* gauge = GaugeOf(Ui())) gauge->UpdateOvertakeRace(remaining, clock);
}
void UIManagerRaceHud::UpdatePointBasedRace(int remaining, float clock) {
    if (auto* gauge = GaugeOf(Ui())) gauge->UpdatePointBasedRace(remaining, clock);
}
void UIManagerRaceHud::AddTime(float duration, float delay, int seconds) {
    if (auto* gauge = GaugeOf(Ui())) gauge->AddTime(duration, delay, seconds);
}

// The count-down handler captures this object, so it has to be unsubscribed before the object
// goes, or a later completion would call into freed memory. The timer itself is not stopped here.
void UIManagerRaceHud::OnDestroy() {
    DropCountDownHandler();
}

// Each car becomes one vector with the metres first and the sideways x second: 120 m at x 1.5 is
// passed as (120, 1.5).
void UIManagerRaceHud::UpdateMultiplayerRace(float playerMeters, float playerX, float opponentMeters,
                                             float opponentX) {
    if (auto* gauge = GaugeOf(Ui()))
        gauge->UpdateMultiplayerRace(engine::Vector2{playerMeters, playerX}, engine::Vector2{opponentMeters, opponentX});
}

// The manager holds the lobby as a game object, so the menu component is looked up on each call.
// Null comes back if the manager, the lobby or the component is missing.
UIMultiplayerStartMenu* UIManagerRaceHud::MultiplayerStartMenu() {
    UIManager* ui = Ui();
    engine::GameObject* lobby = ui ? ui->MultiplayerStartMenu.get() : nullptr;
    return lobby ? lobby->GetComponent<UIMultiplayerStartMenu>() : nullptr;
}

// This and the two status setters below write straight to the manager's game-over screen. Without
// that screen the value is dropped, not kept for later.
void UIManagerRaceHud::SetRaceAgainState(bool enabled) {
    if (UIManager* ui = Ui())
        if (auto* screen = ui->mGameOverManager.get()) screen->SetRaceAgainState(enabled);
}

void UIManagerRaceHud::SetPlayerStatus(const std::string& text) {
    if (UIManager* ui = Ui())
        if (auto* screen = ui->mGameOverManager.get()) screen->SetPlayerStatus(text);
}

void UIManagerRaceHud::SetOpponentStatus(const std::string& text) {
    if (UIManager* ui = Ui())
        if (auto* screen = ui->mGameOverManager.get()) screen->SetOpponentStatus(text);
}

}  // namespace vd
