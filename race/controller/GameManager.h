#pragma once

#include <memory>
#include <string>

#include "core/singletons/ZorvSingleManager.h"
#include "core/timers/DelayedInvoke.h"
#include "core/timers/ZorvTimer.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "race/controller/EarningsDoubler.h"
#include "race/controller/GameScenario.h"
#include "race/controller/IGameManagerInterface.h"
#include "race/controller/IRaceClock.h"
#include "race/controller/IRaceHud.h"
#include "race/controller/IRaceHudActions.h"
#include "race/controller/IRaceWorld.h"
#include "race/controller/RaceRecording.h"
#include "race/controller/RaceResults.h"
#include "race/modes/IRaceMode.h"
#include "race/modes/IRaceModeHost.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd {

class CarrierInfo;
class CarrierModeManager;
class IOManager;

// The race controller, one on each race scene's controller object: places the player's car,
// seeds the shared sequences, sets up road, traffic, camera, HUD and career goals in a fixed
// order, runs the count-down and the race states, scores, pauses, handles crashes, continues
// and the end of the race, and writes the results. Where the modes differ it asks the race's
// mode rules (race/modes); the one-against-one race runs its own lobby, start and end through
// them.
class GameManager : public ZorvSingleManager<GameManager>,
                    public IGameManagerInterface,
                    public IRaceHudActions,
                    public IRaceClock,
                    public IRaceModeHost {
public:
    enum class EGameState {
        eNothing = 0,
        eCountingForStart = 1,
        eRacing = 2,
        ePaused = 3,
        eGameOver = 4
    };

    static constexpr float kPauseTimeScale = 0.00001f;
    static constexpr float kOriginShift = 400.0f;
    static constexpr float kOriginShiftTrigger = 200.0f;
    static constexpr float kOfferTimeout = 3.5f;

    // Scene values.
    engine::Ref<engine::GameObject> PlayerVehicle;
    bool AdjustTrafficDensity = false;
    int TrafficDensity = 16;

    // IGameManagerInterface
    float RemainingRaceTime() const override { return mRemainingRaceTimer.Value(); }
    float RaceTime() const override { return mRaceTimer.Interval() - mRaceTimer.Value(); }
    int RaceMode() const override { return mRaceMode; }
    int Score() const override { return static_cast<int>(mScore); }
    int OvertakeCombo() const override { return mOvertakeCombo; }
    engine::Event<int>& OnScoreMultiplied() override { return mOnScoreMultiplied; }
    void ChangeCamera() override;

    // IRaceHudActions
    void PauseRace(bool multiplayerModePause) override;
    void SetPausedState(bool paused) override;
    void StartRace() override;
    void LoadMainMenu(bool openCareerList) override;
    void LoadMainMenu() { LoadMainMenu(false); }
    void ReloadGame() override;
    void EndMultiplayerGame(bool quit, bool withPenalty, bool cancelled) override;
    void OnRaceAgainButtonClicked() override;
    void OnGameOverWatchVideoButtonClicked() override;
    bool PauseAllowed() const override;

    // IRaceModeHost
    void BeginRacing() override { OnRaceStarted(); }
    void EndRaceNow() override;
    bool RaceIsOver() const override { return mGameOver; }
    bool CrashSequenceRunning() const override { return mPlayerVehicleCrashedNonInfiniteMode; }

    // IRaceClock
    float RaceClockValue() const override { return mRemainingRaceTimer.Value(); }
    void SetRaceClockValue(float seconds) override { mRemainingRaceTimer.SetValue(seconds); }
    void SetRaceClockInterval(float seconds) override { mRemainingRaceTimer.SetInterval(seconds); }

    void SetCameraMode(int mode);

    // Read-outs for the HUD and tests.
    EGameState GameState() const { return mGameState; }
    float RawScore() const { return mScore; }
    float ScoreMultiplier() const { return mScoreMultiplier; }
    int MaxOvertakeCombo() const { return mMaxOvertakeCombo; }
    int NumOfCrash() const { return mNumOfCrash; }
    int GameOverContinueCount() const { return mGameOverContinueCount; }
    bool ExtraLifeUsed() const { return mExtraLifeUsed; }
    bool IsGameOver() const { return mGameOver; }
    const ZorvTimer& RemainingRaceTimer() const { return mRemainingRaceTimer; }
    const ZorvTimer& OvertakeComboTimer() const { return mOvertakeComboTimer; }
    IVehicleControlInterface* Vehicle() const { return mVehicleControlInterface.get(); }
    CarrierInfo* SelectedCarrierInfo() const { return mSelectedCarrierInfo; }
    // The random draw the three shared sequences were seeded with.
    int Seed() const { return mSeed; }
    // Escape, the back key: the same chain the frame runs.
    void OnBackKey();
    // The application's pause notification, also raised by Escape while racing.
    void PauseReaction();

    // Engine hooks.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    friend class GameManagerTestAccess;

    // Set-up.
    void OnSceneLoaded(engine::Scene scene);
    void Init();
    void LocateParts();
    // The race, the traffic lookup and the road's reflections, before the car's first frame.
    void HandRaceToCar(IVehicleControlInterface* car);
    void StartGame();
    void OnRaceStarted();
    // The mode's rules, made at the scene load (or at the start from the race parameters).
    IRaceMode& Rules();
    RaceModeParts Parts();
    // The race handed down, taken from the race parameters at the scene load (or at the start).
    const RaceContext& Race();

    // Frame.
    void ShiftOrigin();
    void UpdateScore();
    void ModeTick();
    void OnOvertake(bool isRight);
    void PauseTimers();
    void SetInputsEnabled(bool enabled);

    // Crashes and the end.
    void OnPlayerVehicleCrashed(engine::Vector3 impact,
                                const std::vector<Config::CollisionInfo>& contacts, bool gameOver);
    void AfterCrashFade();
    void OnRaceTimerTicked();
    void OnCarrierModeCompleted(bool withBonus);
    void HandleExtraLife();
    void BeforeGameOver(bool forceResetVehicle);
    void OpenContinueOffer(int cost, bool forceResetVehicle);
    void AcceptContinue(int cost, bool forceResetVehicle, bool paidWithVideo);
    void FlyThenGameOver();
    // The game-over camera flight, then `next` 1.2 real seconds later.
    void FlyThen(std::function<void()> next);
    // An offer opens for a race paused while it came: the pause menu gives way to it.
    void LeavePauseForOffer();
    void ContinueGame(bool resetVehicle);
    void GameOver();
    RaceResults::Race CollectResults();

    IRaceHud* Hud() const { return mUIManager.get(); }
    IRaceWorld* World() const { return mWorld.get(); }
    IOManager* Input() const;

    EGameState mGameState = EGameState::eNothing;
    EGameState mOldGameState = EGameState::eNothing;
    std::unique_ptr<IRaceMode> mRules;
    RaceContext mRace;  // handed down to the car, the traffic and the road
    bool mRaceKnown = false;
    bool mCarHasRace = false;
    engine::Ref<CarrierModeManager> mCarrierModeManager;
    engine::Ref<IVehicleControlInterface> mVehicleControlInterface;
    engine::Ref<IRaceWorld> mWorld;
    engine::Ref<IRaceHud> mUIManager;
    engine::Ref<IOManager> mIOManager;
    ZorvTimer mRemainingRaceTimer{5.0f, "RemainingRaceTimer", false};
    ZorvTimer mRaceTimer{9999999.0f, "RaceTimer", false};
    ZorvTimer mOvertakeComboTimer{4.0f, "OvertakeComboTimer", true};
    DelayedInvoke mDelayed;
    EarningsDoubler mEarningsDoubler;
    RaceRecording mRecording;
    engine::Event<int> mOnScoreMultiplied;
    CarrierInfo* mSelectedCarrierInfo = nullptr;  // a career table record: lives for the process
    float mScore = 0.0f;
    float mScoreMultiplier = 1.0f;
    int mRaceMode = 0;
    int mOvertakeCombo = 0;
    int mMaxOvertakeCombo = 0;
    int mNumOfCrash = 0;
    int mFPSCheckTimer = -60;
    int mGameOverContinueCount = 1;
    int mSeed = 0;
    engine::Event<>::Token mSceneLoadedToken = 0;
    int mCrashToken = 0;
    int mOvertakeToken = 0;
    int mCarrierCompletedToken = 0;
    bool mCancelGamePause = false;
    bool mPlayerVehicleCrashedNonInfiniteMode = false;
    // From a fatal crash or the clock's end until racing goes on, an offer opens or the race is
    // over: whatever is pressed meanwhile, that sequence decides.
    bool mRaceEnding = false;
    bool mExtraLifeUsed = false;
    bool mGameOver = false;
    bool mInitiated = false;
    bool mRefused = false;  // a race this build cannot run (multiplayer)
};

}  // namespace vd
