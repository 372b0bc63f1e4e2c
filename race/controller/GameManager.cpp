/*
 * Runs one race from the loaded scene to its stored results. The scene-load event picks the mode's
 * rules and creates the car; Start then wires the car, world, HUD, input and career goals together
 * and begins the count-down. While racing, Update moves the origin, adds up the score and lets the
 * mode tick. Crashes, a clock that runs out, career goals and multiplayer endings lead through
 * offers or delays to GameOver, which stores the results and opens the final screen. The mode
 * object decides wherever modes differ, and mGameState, mRaceEnding and mGameOver keep late
 * callbacks from restarting or ending a race twice.
 */
#include "race/controller/GameManager.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "localization/LocalizedTexts.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "race/controller/CarrierModeManager.h"
#include "race/controller/IRaceAchievements.h"
#include "race/scenes/RaceSceneNames.h"
#include "race/links/RaceServices.h"
#include "race/hud/controls/IOManager.h"
#include "race/hud/lobby/UIMultiplayerStartMenu.h"
#include "race/modes/RaceModes.h"
#include "vehicle/IVehicleSetupInterface.h"
#include "world/random/ObviousRandomRoadSequence.h"
#include "world/random/ObviousRandomVehicleID.h"
#include "world/random/ObviousRandomVehiclePositions.h"

namespace vd {

namespace {

// The x position the car is put back at after a crash or a multiplayer pause.
constexpr float kLane2 = Config::Game::Lines[2];

// The first component of an object that implements I.
template <typename I>
I* FindOn(engine::GameObject* object) {
    // A missing object gives null, so callers can pass one without checking and test just the
    // result.
    if (!object) return nullptr;
    for (const auto& component : object->Components())
        if (auto* face = dynamic_cast<I*>(component.get())) return face;
    return nullptr;
}

}  // namespace

// --- Set-up --------------------------------------------------------------------------------

void GameManager::Awake() {
    engine::Screen::SetNeverSleep(true);
    // Subscribed in Awake so that the handler is there when the scene reports itself loaded. Start
    // does not depend on it: Rules, Race and LocateParts make up for a missed event.
    mSceneLoadedToken = engine::SceneManager::sceneLoaded().Subscribe(
        this, [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

// The handlers capture this object, so they have to go before it does. The car and the career
// manager may be gone already, in which case their references are empty and there is nothing to
// unsubscribe from.
void GameManager::OnDestroy() {
    engine::SceneManager::sceneLoaded().Unsubscribe(mSceneLoadedToken);
    if (auto* car = mVehicleControlInterface.get()) {
        car->OnCrashEvent().Unsubscribe(mCrashToken);
        car->OnOverTakeEvent().Unsubscribe(mOvertakeToken);
    }
    if (auto* career = mCarrierModeManager.get())
        career->OnCompletedEvent.Unsubscribe(mCarrierCompletedToken);
}

void GameManager::OnSceneLoaded(engine::Scene scene) {
    if (PlayerVehicle) return;  // one race a scene
    GameScenario& scenario = GameScenario::Instance();
    mRules = RaceModes::Make(scenario.ModeType());
    // The scenario gets the map without its night ending, "CityNight" as "City", because
    // RaceServices::LoadGame adds the ending again. The context is taken after this step so that
    // it describes the map really loaded.
    scenario.SetLevel(RaceSceneNames::MapName(scene.name()));
    mRace = scenario.Context();
    mRaceKnown = true;
    if (const std::string refusal = mRules->Refusal(); !refusal.empty()) {
        engine::Log::Error(refusal);
        // No car is created for a refused race. Start sees the flag and goes back to the menu,
        // while Update and StartRace do nothing in the meantime.
        mRefused = true;
        return;
    }

    std::string vehicle = scenario.RaceVehicle();
    if (vehicle != scenario.Vehicle()) engine::Log::Warning("'" + scenario.Vehicle() + "' is not owned; racing with " + vehicle);
    // An unknown name is replaced before the template path is built from it. At this point the
    // name may already differ from the chosen car, because a car that is not owned was replaced
    // above.
    if (scenario.GetVehicleIndex(vehicle) < 0) {
        engine::Log::Warning("Unknown car '" + vehicle + "'; racing with MiniCooper");
        vehicle = "MiniCooper";
    }
    const RaceGrid grid = mRules->Grid();
    PlayerVehicle =
        engine::Resources::Instantiate("Cars/" + vehicle, engine::Vector3{grid.playerX, 0.0f, 0.0f});
    // The car gets its race right after it is created, before Start wires up the rest. LocateParts
    // calls the same method later, and mCarHasRace turns that second call into nothing.
    HandRaceToCar(FindOn<IVehicleControlInterface>(PlayerVehicle.get()));
    mRules->OnCarPlaced(PlayerVehicle.get());

    // One seed feeds three sequences, so the road, the vehicle positions and the vehicle ids all
    // follow from the number the mode's grid gives.
    mSeed = grid.seed;
    ObviousRandomRoadSequence::Seed(mSeed);
    ObviousRandomVehiclePositions::Seed(mSeed);
    ObviousRandomVehicleID::Seed(mSeed);
}

IRaceMode& GameManager::Rules() {
    // A controller that missed the scene load takes the race parameters' mode now.
    if (!mRules) mRules = RaceModes::Make(GameScenario::Instance().ModeType());
    return *mRules;
}

// The context is taken once and then kept, so later changes to the scenario do not alter the race
// under way.
const RaceContext& GameManager::Race() {
    if (!mRaceKnown) {
        mRace = GameScenario::Instance().Context();
        mRaceKnown = true;
    }
    return mRace;
}

// Put together afresh at each call because the referenced parts can disappear during a race. A
// mode must expect null for the car, career manager, level, HUD and world.
RaceModeParts GameManager::Parts() {
    RaceModeParts parts;
    parts.controller = this;
    parts.clock = this;
    parts.car = mVehicleControlInterface.get();
    parts.career = mCarrierModeManager.get();
    parts.level = mSelectedCarrierInfo;
    parts.hud = Hud();
    parts.world = World();
    return parts;
}

void GameManager::Start() {
    if (!mRefused) {
        // The refusal is asked for again here, which also covers a controller that missed the
        // scene load. It comes before Init so that a refused race changes no settings and wires up
        // nothing.
        if (const std::string refusal = Rules().Refusal(); !refusal.empty()) {
            engine::Log::Error(refusal);
            mRefused = true;
        }
    }
    if (mRefused) {
        LoadMainMenu(false);
        return;
    }
    engine::Application::SetTargetFrameRate(Config::Game::TargetFrameRate);
    engine::Time::SetTimeScale(Config::Game::TimeScale);
    engine::QualitySettings::SetQualityLevel(PlayerData::Instance().LastQualityLevel());
    // Init has to come before StartGame: StartGame sets intervals on the timers Init creates, and
    // its camera mode needs the world and the car that Init locates.
    Init();
    StartGame();
    // A mode that answers true holds the count-down back and gets a reference to this host to work
    // with. With false the race starts right away.
    if (!Rules().BeginRace(Parts(), engine::Ref<IRaceModeHost>(this))) StartRace();
    RaceServices::Current().ShowBanner();
}

void GameManager::HandRaceToCar(IVehicleControlInterface* car) {
    // The context is handed over once per controller; a call without a car does not use up that
    // one time.
    if (!car || mCarHasRace) return;
    car->SetRaceContext(
        Race(), engine::Ref<ITrafficLookup>(FindOn<ITrafficLookup>(gameObject())),
        engine::Ref<IRoadReflections>(engine::FindObjectOfType<IRoadReflections>()));
    mCarHasRace = true;
}

// Fills in just the parts that are still missing, so a car created at scene load is kept. A career
// manager is added if the object has none.
void GameManager::LocateParts() {
    engine::GameObject* self = gameObject();
    if (!mWorld) mWorld = engine::Ref<IRaceWorld>(FindOn<IRaceWorld>(self));
    if (!mCarrierModeManager) mCarrierModeManager = self->GetComponent<CarrierModeManager>();
    if (!mCarrierModeManager) mCarrierModeManager = self->AddComponent<CarrierModeManager>();

    if (!mVehicleControlInterface) {
        // The way out when no car came from the scene load: first an object of that name in the
        // scene, then the template of that name. If both fail the race is set up without a car,
        // which is why the code below tests for one again and again.
        if (!PlayerVehicle) PlayerVehicle = engine::GameObject::Find("PlayerVehicle");
        if (!PlayerVehicle) PlayerVehicle = engine::Resources::Instantiate("PlayerVehicle");
        mVehicleControlInterface = engine::Ref<IVehicleControlInterface>(
            FindOn<IVehicleControlInterface>(PlayerVehicle.get()));
        HandRaceToCar(mVehicleControlInterface.get());
        if (auto* car = mVehicleControlInterface.get()) {
            VehicleInfo* record = VehicleInfo::GetVehicleInfoByName(GameScenario::Instance().RaceVehicle());
            if (IVehicleSetupInterface* setup = car->VehicleSetup(); setup && record)
                setup->Load(record, true);
        } else {
            engine::Log::Error("Race without a player car: the car template is missing");
        }
    }
    if (!mUIManager) mUIManager = engine::Ref<IRaceHud>(engine::FindObjectOfType<IRaceHud>());
    if (!mIOManager) mIOManager = IOManager::Instance();
}

IOManager* GameManager::Input() const {
    return mIOManager.get();
}

void GameManager::Init() {
    mGameOver = false;
    LocateParts();
    PlayerData& profile = PlayerData::Instance();
    GameScenario& scenario = GameScenario::Instance();
    IVehicleControlInterface* car = mVehicleControlInterface.get();

    if (car && Config::Game::PlayerVehiclePerformancedata.TopSpeed <= 0.0f)
        Config::Game::PlayerVehiclePerformancedata = car->PerformanceSimulation(0.01f, 150.0f);
    if (car) car->SetAutomaticTransmission(profile.AutomaticTransmission());

    // These intervals are starting values. StartGame replaces the race timer's with 43200 seconds,
    // and the remaining-time clock's when the mode names a length.
    mRemainingRaceTimer = ZorvTimer(5.0f, "RemainingRaceTimer", false);
    mRaceTimer = ZorvTimer(9999999.0f, "RaceTimer", false);
    mOvertakeComboTimer = ZorvTimer(Config::Game::ComboOverakeInterval, "OvertakeComboTimer", true);

    mSelectedCarrierInfo = CarrierInfo::FindCarrierInfo(profile.SelectedCarrierStage());
    if (!mSelectedCarrierInfo) {
        engine::Log::Warning("Unknown career stage '" + profile.SelectedCarrierStage() +
                             "'; racing LEVEL 1");
        mSelectedCarrierInfo = CarrierInfo::FindCarrierInfo("LEVEL 1");
    }
    if (mSelectedCarrierInfo && profile.Units() == 1 &&
        mSelectedCarrierInfo->Type() == CarrierInfo::ECarrierInfoType::eTime)
        mSelectedCarrierInfo->SetDistance(
            RaceResults::MilesDistance(mSelectedCarrierInfo->Distance()));

    // The gauges are set from the car's own figures, so without a car the HUD is left untouched
    // here.
    if (IRaceHud* hud = Hud(); hud && car) {
        hud->Init();
        hud->SetGearboxUIController(car->IsAutomaticTransmission());
        hud->SetControllerMode(profile.ControllerMode());
        hud->FPSCounterEnabled(profile.ShowFPS());
        hud->SetGaugeMaxRPM(car->GetMaxRPM(), car->GetRedLineRPM(), car->GetGaugeMaxRPM());
    }

    engine::Transform* carTransform = PlayerVehicle ? PlayerVehicle->transform() : nullptr;
    // Traffic is set up before the road because laying the first road pieces already reports to
    // it.
    if (IRaceWorld* world = World()) {
        world->SetOpponent(Rules().OpponentCar());
        world->InitTraffic(Race(), carTransform, car);
        world->InitCamera(car);
        world->InitRoad(Race(), carTransform);
    }
    if (IOManager* io = Input(); io && car)
        io->Init(this, car, profile.ControllerSensitivity(), profile.ControllerMode());

    if (car) {
        mCrashToken = car->OnCrashEvent().Subscribe(
            this, [this](engine::Vector3 impact, const std::vector<Config::CollisionInfo>& contacts,
                         bool over) { OnPlayerVehicleCrashed(impact, contacts, over); });
        car->SetNitroLevel(scenario.UseNitro() ? 100.0f : 0.0f);
    }

    // Only a career race sets the goals going; they are idle otherwise and never report.
    if (CarrierModeManager* career = mCarrierModeManager.get())
        mCarrierCompletedToken = career->OnCompletedEvent.Subscribe(
            this, [this](bool bonus) { OnCarrierModeCompleted(bonus); });
    // This runs after the subscription above, because the career manager requires the controller
    // to be listening to OnCompletedEvent before it is initialised.
    Rules().Init(Parts());
    // Subscribed after the mode's Init so that an overtake handler the career manager sets there
    // comes first. The overtake that meets a career goal then ends the race before this handler
    // adds to the score. Modes that are not scored get neither overtake scoring nor achievements.
    if (Rules().IsScored()) {
        if (car)
            mOvertakeToken =
                car->OnOverTakeEvent().Subscribe(this, [this](bool right) { OnOvertake(right); });
        if (auto* achievements = engine::FindObjectOfType<IRaceAchievements>()) achievements->Run(this, car);
    }

    if (IRaceHud* hud = Hud()) hud->HideBuyNitroMenu(0.0f, 0.0f);
    mNumOfCrash = 0;
    mCancelGamePause = false;

    RaceServices& services = RaceServices::Current();
    // Asked for at the start so that a video can be ready by the time the race ends and an offer
    // needs one.
    if (!services.IsVideoAvaliable()) services.LoadVideo();
}

void GameManager::StartGame() {
    SetCameraMode(PlayerData::Instance().CameraMode());
    // A mode without a clock length gives no value, and the interval set so far stays.
    if (const std::optional<float> seconds = Rules().RaceClockSeconds())
        mRemainingRaceTimer.SetInterval(*seconds);
    mRaceTimer.SetInterval(43200.0f);
}

// Begins the count-down that leads to OnRaceStarted, both for a new race and for a resume from
// pause. Without a HUD there is no count-down and the race starts at once.
void GameManager::StartRace() {
    if (mRefused) return;
    if (mRaceEnding) {
        // A resume while a crash or the clock's end plays out: that sequence goes on and decides
        // (racing again, an offer or the game over); a count-down now would race over it.
        mGameState = EGameState::eNothing;
        return;
    }
    mGameState = EGameState::eCountingForStart;
    IRaceHud* hud = Hud();
    if (hud) {
        hud->RunStartTimer([this] { OnRaceStarted(); });
        PlayerData& profile = PlayerData::Instance();
        // Nitro is offered when the mode allows it, the tank is not already filled by the scenario
        // and the player has gold. The menu gets 0.3 seconds less than the count-down: for a
        // count-down of 3 seconds that is 2.7, so the offer does not reach into the race.
        if (Rules().OffersNitro() && !GameScenario::Instance().UseNitro() && profile.Gold() > 0) {
            hud->ShowBuyNitroMenu(
                hud->StartTimerInterval() - 0.3f,
                [this] {
                    // Charged once, and only if the gold is still there when the player answers.
                    PlayerData& p = PlayerData::Instance();
                    if (p.Gold() < 1) return;
                    p.SetGold(p.Gold() - 1);
                    if (auto* car = mVehicleControlInterface.get()) car->SetNitroLevel(100.0f);
                },
                nullptr);
        }
    } else {
        OnRaceStarted();
    }
    mFPSCheckTimer = -60;
}

// Runs after a count-down and directly after a continue that reset the car, so it can happen
// several times in one race. That is why timers are started just when they are not running. It
// also undoes what PauseRace did to the time scale, the traffic, the inputs and the career
// manager.
void GameManager::OnRaceStarted() {
    // A count-down that finishes after the race has ended must not set the car going again.
    if (mGameOver) return;
    mRaceEnding = false;
    mGameState = EGameState::eRacing;
    engine::Time::SetTimeScale(Config::Game::TimeScale);
    if (auto* car = mVehicleControlInterface.get()) car->StartRace(true);
    if (IRaceWorld* world = World()) world->SetTrafficPaused(false);
    SetInputsEnabled(true);
    // With automatic throttle the controller holds the pedal for the player; PauseRace lets go of
    // it, so it is pressed again at each start.
    if (PlayerData::Instance().AutomaticThrottle())
        if (IOManager* io = Input()) io->OnThrottlePressed();
    if (IRaceHud* hud = Hud()) hud->ShowGamePlayMenu(true);

    // The clock is started just in modes where its end matters. In the others OnRaceTimerTicked is
    // not hooked up, so no clock can end the race.
    if (Rules().ClockOutEndsRace()) {
        mRemainingRaceTimer.SetTickCallback([this] { OnRaceTimerTicked(); });
        if (!mRemainingRaceTimer.IsRunning()) mRemainingRaceTimer.Start(this);
    }
    if (!mRaceTimer.IsRunning()) mRaceTimer.Start(this);
    // This lifts the pause on the career goals. Once a goal is completed, Resume leaves the
    // manager paused.
    if (auto* career = mCarrierModeManager.get()) career->Resume();
    if (IRaceHud* hud = Hud()) hud->Reset();
    Rules().OnRaceStarted(Parts());
    mRecording.Start(PlayerVehicle.get(), GameScenario::Instance().ModeType() == GameScenario::EModeType::eMULTIPLAYER,
                     [this] { return RaceTime(); });
}

void GameManager::SetPausedState(bool paused) {
    // This changes the state alone. Time, traffic, car and timers are stopped by PauseRace and set
    // going by OnRaceStarted.
    mGameState = paused ? EGameState::ePaused : EGameState::eRacing;
}

void GameManager::SetInputsEnabled(bool enabled) {
    if (IOManager* io = Input()) io->SetInputsEnabled(enabled);
}

// --- Camera --------------------------------------------------------------------------------

void GameManager::SetCameraMode(int mode) {
    IRaceWorld* world = World();
    // Without a camera nothing changes, not even the car's parts or the gauges, so the picture and
    // the HUD cannot disagree about the mode.
    if (!world || !world->HasCamera()) return;
    world->SetCameraMode(mode);
    IVehicleControlInterface* car = mVehicleControlInterface.get();
    IRaceHud* hud = Hud();
    // Mode 3 passes part state 0 to the car and turns the exterior gauges off. Mode 4 passes 2 and
    // the others 1, with the gauges on. The career gauges show in mode 1 alone.
    if (mode == 3) {
        if (car) car->SetPartsEnabledState(0);
        if (hud) hud->SetExteriorGaugesEnabled(false);
    } else {
        if (car) car->SetPartsEnabledState(mode == 4 ? 2 : 1);
        if (hud) hud->SetExteriorGaugesEnabled(true);
    }
    if (hud) hud->SetCarrierGaugesEnabled(mode == 1);
    if (car) car->SetCameraMode(mode);
    world->SetTrafficCameraMode(mode);
}

void GameManager::ChangeCamera() {
    // Steps through modes 1 to 4 and wraps: 3 gives 4, and 4 gives 5, which becomes 1. A stored
    // value outside the range also ends up at 1. The result is saved, so ContinueGame and the next
    // race use it.
    int next = PlayerData::Instance().CameraMode() + 1;
    if (next > 4 || next < 1) next = 1;
    SetCameraMode(next);
    PlayerData::Instance().SetCameraMode(next);
}

// --- Leaving -------------------------------------------------------------------------------

void GameManager::LoadMainMenu(bool openCareerList) {
    RaceServices& services = RaceServices::Current();
    services.LoadMenu(openCareerList);
    services.HideMREC();
}

void GameManager::ReloadGame() {
    // Init fills the tank from this flag, so it is cleared before the reload; otherwise the next
    // race would start with full nitro too.
    GameScenario::Instance().SetUseNitro(false);
    RaceServices& services = RaceServices::Current();
    services.LoadGame();
    services.HideMREC();
}

void GameManager::EndMultiplayerGame(bool quitRoom, bool penalty, bool cancelled) {
    // The mode hears of the ending first and may act on it. The check that follows keeps a race
    // that is already over from being ended a second time.
    Rules().OnEndMultiplayerGame(quitRoom, penalty, cancelled);
    if (!mGameOver) EndRaceNow();
}

void GameManager::EndRaceNow() {
    if (IRaceHud* hud = Hud()) {
        hud->HideGamePlayMenu(true);
        if (UIMultiplayerStartMenu* lobby = hud->MultiplayerStartMenu()) lobby->Hide();
    }
    SetInputsEnabled(false);
    GameOver();
}

void GameManager::OnRaceAgainButtonClicked() {
    Rules().OnRaceAgainButtonClicked();
}

// --- The frame -----------------------------------------------------------------------------

void GameManager::Update() {
    // A refused race was never initialised, so there is nothing to update while the menu loads.
    if (mRefused) return;
    // Quality adaptation belongs to phones; the desktop keeps the stored level.
    if (engine::Application::isMobilePlatform() && ++mFPSCheckTimer >= 11) mFPSCheckTimer = 0;

    // The shift comes first so that the camera data read from the car further down already uses
    // the shifted coordinates.
    if (Rules().ShiftsOrigin()) ShiftOrigin();
    if (IRaceHud* hud = Hud()) hud->HandleLastSecond(10, mRemainingRaceTimer.Value());
    UpdateScore();
    ModeTick();
    IVehicleControlInterface* car = mVehicleControlInterface.get();
    if (car)
        if (IRaceWorld* world = World()) world->SetCameraFollowData(car->GetCameraFollowData());
    if (car && PlayerData::Instance().FloatingDashboardEnabled())
        if (IRaceHud* hud = Hud()) {
            const engine::Vector3 a = car->GetAcceleration();
            hud->SetAcceleration(a);
            hud->SetAcceleration2(engine::Vector3{a.x * 0.5f, a.y * 0.5f, 1.0f});
        }
    if (AdjustTrafficDensity) {
        // The world gets the density as the scenario gives it back, not the raw value of the
        // field.
        GameScenario::Instance().SetTrafficDensity(static_cast<float>(TrafficDensity));
        if (IRaceWorld* world = World())
            world->SetTrafficDensity(GameScenario::Instance().TrafficDensity());
    }
    mOldGameState = mGameState;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// Moves the world back towards the origin once the car is beyond the trigger, which keeps
// coordinates small enough for float precision on a long road. Road, vehicles, car, skid marks and
// camera have to move by the same distance in the same frame, or they would jump apart. For
// example, a car at z 1200 with a shift of 1000 lands at 200. The recording is told so that it can
// account for the jump.
void GameManager::ShiftOrigin() {
    IVehicleControlInterface* car = mVehicleControlInterface.get();
    if (!car || !car->GetTrasnform() || car->GetTrasnform()->position().z <= kOriginShiftTrigger)
        return;
    const float d = -kOriginShift;
    IRaceWorld* world = World();
    if (world) world->ShiftRoads(d);
    if (world) world->ShiftVehicles(d);
    car->SetDeltaTransform(engine::Vector3{0.0f, 0.0f, d});
    if (world) world->ShiftSkidMarks(d);
    if (world) world->ShiftCamera(d);
    mRecording.OriginShifted(d);
}

void GameManager::UpdateScore() {
    IVehicleControlInterface* car = mVehicleControlInterface.get();
    if (!car) return;
    const bool r = car->GetInstantReverseLineSeconds() > 0.01f;
    const float v = car->GetSpeed();
    const bool fast = v > Config::Game::HighSpeedThrehsold;
    // The multiplier announced to listeners: 1 normally, 2 when either on the opposite side or
    // fast, and 2 << 1 = 4 for both together.
    const int m = (r ? 2 : 1) << (fast ? 1 : 0);
    // Listeners are told about changes, not about each frame.
    if (static_cast<float>(m) != mScoreMultiplier) {
        mScoreMultiplier = static_cast<float>(m);
        mOnScoreMultiplied.Invoke(m);
    }
    // The factor used for the score is separate from the announced one: 2.5 on the opposite side,
    // 2 when fast and 5 for both.
    const float f = (r ? 2.5f : 1.0f) * (fast ? 2.0f : 1.0f);
    const float k = Rules().ScoreFactor();
    // A speed that is not a number would poison the score for good: it scores nothing.
    if (v > 70.0f && std::isfinite(v)) {
        // Points grow with the cube of the speed. At 100 the base is 140 and its cube 2,744,000;
        // at 160 it is 200 and 8,000,000, nearly three times as much. Multiplying by the frame
        // time makes this a rate per second, whatever the frame rate.
        const float base = v + 40.0f;
        mScore += k * base * base * base * f * engine::Time::deltaTime();
    }
    // The mode has the last word in each frame, also when the car was too slow to score.
    mScore = Rules().ClampScore(mScore, Parts());
}

void GameManager::ModeTick() {
    Rules().Tick(Parts());
}

void GameManager::OnOvertake(bool isRight) {
    // An overtake while the timer runs extends the combo and gives it the full interval again;
    // otherwise a new combo starts at 1. When the timer runs out its callback sets the combo to 0.
    if (mOvertakeComboTimer.IsRunning()) {
        mOvertakeComboTimer.Reset();
        ++mOvertakeCombo;
    } else {
        mOvertakeComboTimer.SetTickCallback([this] { mOvertakeCombo = 0; });
        mOvertakeCombo = 1;
        mOvertakeComboTimer.Start(this);
    }
    if (mOvertakeCombo > mMaxOvertakeCombo) mMaxOvertakeCombo = mOvertakeCombo;
    // Each overtake is worth 100 times the combo so far, so three in quick succession give 100 +
    // 200 + 300 = 600 points.
    const float p = 100.0f * static_cast<float>(mOvertakeCombo);
    mScore += p;

    const int side = isRight ? 1 : -1;
    const std::string text = Rules().OnOvertake(Parts(), mOvertakeCombo, p);
    // The HUD gets the timer through a reference tied to this controller, because the timer is a
    // member and goes when the controller goes.
    if (IRaceHud* hud = Hud()) hud->Overtake(side, text, mOvertakeCombo,
                                             engine::RefToPart(&mOvertakeComboTimer, this));
}

// --- Pause ---------------------------------------------------------------------------------

void GameManager::PauseTimers() {
    // The count-down is stopped as well; otherwise it would run out during the pause and start the
    // race.
    if (mRemainingRaceTimer.IsRunning()) mRemainingRaceTimer.Pause();
    if (mRaceTimer.IsRunning()) mRaceTimer.Pause();
    if (IRaceHud* hud = Hud()) hud->StopStartTimer();
}

void GameManager::PauseRace(bool multiplayerModePause) {
    IVehicleControlInterface* car = mVehicleControlInterface.get();
    // In a mode where the HUD's pause holds just the car, the race around it goes on. The car is
    // parked in lane 2, so the traffic near that spot is removed before it is moved there. The
    // shared time scale, the timers and the other vehicles are left alone.
    if (multiplayerModePause && Rules().HudPauseHoldsOnlyTheCar()) {
        if (IRaceHud* hud = Hud()) hud->StopStartTimer();
        if (car && car->GetTrasnform()) {
            const engine::Vector3 p = car->GetTrasnform()->position();
            const engine::Vector3 r{kLane2, p.y, p.z};
            if (IRaceWorld* world = World()) world->DeleteVehicles(r, {2}, 15, 10);
            car->GetTrasnform()->SetPosition(r);
            car->PauseRace(true);
            car->ResetVehicle(true);
        }
    } else {
        // The full pause slows time itself and stops traffic, car, career goals and timers.
        // OnRaceStarted is the way back.
        engine::Time::SetTimeScale(kPauseTimeScale);
        if (IRaceWorld* world = World()) world->SetTrafficPaused(true);
        if (car) car->PauseRace(false);
        if (auto* career = mCarrierModeManager.get()) career->Pause();
        PauseTimers();
        Rules().OnRacePaused();
    }
    SetInputsEnabled(false);
    if (PlayerData::Instance().AutomaticThrottle())
        if (IOManager* io = Input()) io->OnThrottleReleased();
}

bool GameManager::PauseAllowed() const {
    // After the end there is no race to pause: the pause menu would cover the game-over screen
    // and its resume would leave the player on a dead count-down.
    return !mRefused && !mGameOver && mGameState != EGameState::ePaused;
}

void GameManager::PauseReaction() {
    // A very low time scale means the race is paused already. mCancelGamePause is set while a
    // rewarded video for a continue shows, so that the application losing focus to the video does
    // not open the pause menu over the offer.
    if (engine::Time::timeScale() <= 0.1f || mCancelGamePause || mRefused) return;
    if (mGameOver) return;
    if (IRaceHud* hud = Hud()) hud->ShowPauseMenu();
    // In these modes a pause means leaving the room with a penalty. The menu is opened before
    // this, so when the ending runs GameOver, its call to HidePauseMenu takes the menu down again.
    if (Rules().PauseAbandonsRace())
        EndMultiplayerGame(true, true, false);
    else
        PauseRace(false);
    mGameState = EGameState::ePaused;
}

void GameManager::OnApplicationPause(bool) {
    // The argument is ignored: going to the background and coming back both ask for a pause, and
    // PauseReaction decides whether there is a race to stop.
    PauseReaction();
}

// Open menus are answered before the race state is looked at, so one press closes the nitro menu
// or refuses an offer without also pausing. During the count-down, with no such menu open, the key
// does nothing.
void GameManager::OnBackKey() {
    IRaceHud* hud = Hud();
    if (hud && hud->IsBuyNitroMenuOpen()) {
        hud->HideBuyNitroMenu(0.18f, 0.0f);
    } else if (hud && hud->IsExtraLifeMenuOpen()) {
        hud->RejectExtraLifeMenu();
    } else if (hud && hud->IsGameOverContinueMenuOpen()) {
        hud->RejectOverContinueMenu();
    } else if (mGameState == EGameState::eRacing) {
        PauseReaction();
    } else if (mGameState == EGameState::ePaused) {
        if (hud) {
            hud->PlayButtonSound();
            hud->OnPauseResumeButtonCliced();
        }
        // Resuming goes through the count-down. If a crash is still playing out, StartRace leaves
        // the decision to that sequence.
        StartRace();
    } else if (mGameState == EGameState::eGameOver) {
        if (hud) hud->PlayButtonSound();
        LoadMainMenu(false);
    }
}

// --- Crashes and continues -----------------------------------------------------------------

void GameManager::OnPlayerVehicleCrashed(engine::Vector3, const std::vector<Config::CollisionInfo>&,
                                         bool gameOver) {
    mFPSCheckTimer = -60;
    // Lighter crashes end here, and so does a crash reported after the race is over.
    if (!gameOver || mGameOver) return;
    mGameState = EGameState::eNothing;
    mRaceEnding = true;
    ++mNumOfCrash;
    if (IRaceHud* hud = Hud()) hud->ShowCrackedScreen(PlayerData::Instance().ShowBlood());
    IVehicleControlInterface* car = mVehicleControlInterface.get();
    IRaceWorld* world = World();

    if (Rules().OnFatalCrash() == IRaceMode::ECrash::eExtraLife) {
        // The extra life is used up by the offer, not by accepting it. The next fatal crash in
        // such a mode goes on to BeforeGameOver.
        if (!mExtraLifeUsed) {
            HandleExtraLife();
            mExtraLifeUsed = true;
        } else {
            BeforeGameOver(false);
        }
        return;
    }
    // The crash sequence: fly, fade, then go on or end.
    mPlayerVehicleCrashedNonInfiniteMode = true;
    // The flight gets no callback because the steps below keep their own time.
    if (world) world->CameraGameOver(car ? car->GetSpeedMs() : 0.0f, 4.0f, nullptr);
    // After 0.8 seconds the background fades in, and 0.2 seconds after the fade the mode is asked
    // what comes next. Without a HUD there is no fade and the question follows the first wait
    // directly.
    mDelayed.InvokeLater(this, 0.8f, [this] {
        if (IRaceHud* hud = Hud())
            hud->ShowBackGround(0.5f, 0.0f, [this] {
                mDelayed.InvokeLater(this, 0.2f, [this] { AfterCrashFade(); });
            });
        else
            AfterCrashFade();
    });
}

void GameManager::AfterCrashFade() {
    switch (Rules().AfterCrashSequence(Parts())) {
        case IRaceMode::EAfterCrash::eContinue:
            ContinueGame(true);
            break;
        case IRaceMode::EAfterCrash::eBeforeGameOver:
            if (IRaceHud* hud = Hud()) hud->HideCrackedScreen(1.5f);
            BeforeGameOver(true);
            break;
        case IRaceMode::EAfterCrash::eEndMultiplayerGame:
            EndMultiplayerGame(false, false, false);
            break;
    }
    // The flag is lowered after the decision. While it is up OnRaceTimerTicked ignores the clock,
    // so a clock that runs out during the crash cannot open a second ending.
    mPlayerVehicleCrashedNonInfiniteMode = false;
}

void GameManager::OnRaceTimerTicked() {
    // A crash sequence under way or a finished race takes precedence over the clock.
    if (mPlayerVehicleCrashedNonInfiniteMode || mGameOver) return;
    mGameState = EGameState::eNothing;
    mRaceEnding = true;
    BeforeGameOver(false);
}

// Runs inside the career manager's GoalMet. The bonus argument is not needed here, since the
// manager keeps that result itself.
void GameManager::OnCarrierModeCompleted(bool) {
    if (IRaceHud* hud = Hud()) hud->HideGamePlayMenu(true);
    SetInputsEnabled(false);
    GameOver();
}

void GameManager::FlyThen(std::function<void()> next) {
    // The flight is only the picture: a camera change cancels it, so what follows waits on a
    // call of its own.
    IVehicleControlInterface* car = mVehicleControlInterface.get();
    if (IRaceWorld* world = World()) world->CameraGameOver(car ? car->GetSpeedMs() : 0.0f, 1.2f, nullptr);
    mDelayed.InvokeLater(this, 1.2f, std::move(next));
}

void GameManager::LeavePauseForOffer() {
    // The crash or clock sequence has reached its decision, so a later StartRace may count down
    // again.
    mRaceEnding = false;
    if (mGameState != EGameState::ePaused) return;
    // The offer answers for the paused race now; its background stays.
    if (IRaceHud* hud = Hud()) hud->HidePauseMenu(false);
    mGameState = EGameState::eNothing;
}

void GameManager::HandleExtraLife() {
    if (IRaceHud* hud = Hud()) hud->HideGamePlayMenu(false);
    FlyThen([this] {
        // The race is stopped after the flight and before the offer opens, so nothing moves on
        // while the player decides. An accepted offer resets the car and races on through
        // OnRaceStarted, and the other two answers end the race.
        PauseRace(false);
        LeavePauseForOffer();
        IRaceHud* hud = Hud();
        if (!hud) {
            GameOver();
            return;
        }
        hud->HideCrackedScreen(2.0f);
        hud->ShowExtraLifeMenu(
            kOfferTimeout,
            [this] {
                ContinueGame(true);
                if (IRaceHud* h = Hud()) h->ShowGamePlayMenu(false);
            },
            [this] { GameOver(); }, [this] { GameOver(); });
    });
}

// The ending without an offer: the flight plays, then the race is stopped and finished.
void GameManager::FlyThenGameOver() {
    FlyThen([this] {
        PauseRace(false);
        if (IRaceHud* hud = Hud()) hud->HideCrackedScreen(2.0f);
        GameOver();
    });
}

void GameManager::BeforeGameOver(bool forceResetVehicle) {
    if (mGameOver) return;
    if (IRaceHud* hud = Hud()) hud->HideGamePlayMenu(true);
    SetInputsEnabled(false);
    // The price rises with each continue: at counts 1, 2 and 3 it is 1, 3 and 5 gold. At a count
    // of 4 no continue is possible any more.
    const int cost = 2 * mGameOverContinueCount - 1;
    // Below a count of 2 the offer is possible even without the gold, since a video can pay for it
    // as well. After that the player has to hold the price.
    const bool possible = mGameOverContinueCount < 4 &&
                          (PlayerData::Instance().Gold() >= cost || mGameOverContinueCount < 2);
    // The mode chooses the ending and may turn the offer down even when it is possible.
    switch (Rules().WhenRaceCannotGoOn(possible)) {
        case IRaceMode::EEnding::eContinueOffer:
            PauseRace(false);
            OpenContinueOffer(cost, forceResetVehicle);
            break;
        case IRaceMode::EEnding::eFlyThenGameOver:
            FlyThenGameOver();
            break;
        case IRaceMode::EEnding::eGameOver:
            GameOver();
            break;
    }
}

void GameManager::OpenContinueOffer(int cost, bool forceResetVehicle) {
    LeavePauseForOffer();
    IRaceHud* hud = Hud();
    if (!hud) {
        GameOver();
        return;
    }
    RaceServices& services = RaceServices::Current();
    const bool notEnoughGold = PlayerData::Instance().Gold() < cost;
    // The callbacks carry the price shown to the player, so what is charged matches the offer.
    // Refusing or letting the time run out ends the race.
    hud->ShowGameOverContinueMenu(
        kOfferTimeout, cost, services.IsVideoAvaliable(), notEnoughGold,
        [this, cost, forceResetVehicle] { AcceptContinue(cost, forceResetVehicle, false); },
        [this] { GameOver(); },
        [this, cost, forceResetVehicle] {
            // Raised before the video starts, because the application may be paused by it;
            // ContinueGame lowers it again.
            mCancelGamePause = true;
            RaceServices::Current().ShowVideo([this, cost, forceResetVehicle](bool watched) {
                if (watched)
                    AcceptContinue(cost, forceResetVehicle, true);
                else
                    GameOver();
            });
        },
        [this] { GameOver(); });
}

void GameManager::AcceptContinue(int cost, bool forceResetVehicle, bool paidWithVideo) {
    // An answer can arrive after the race has ended another way. It must not take gold then or
    // bring the race back.
    if (mGameOver) return;
    PlayerData& profile = PlayerData::Instance();
    // Gold never goes below 0: a player who cannot pay the continue is refused.
    if (!paidWithVideo && profile.Gold() < cost) {
        engine::Log::Warning("Continue refused: " + std::to_string(cost) + " gold needed, " +
                             std::to_string(profile.Gold()) + " held");
        GameOver();
        return;
    }
    // A clock that is not running gets a fresh 20 seconds. Time gained this way must not earn a
    // career level's gold bonus, so the bonus is cancelled with it.
    if (!mRemainingRaceTimer.IsRunning()) {
        mRemainingRaceTimer.SetInterval(20.0f);
        if (auto* career = mCarrierModeManager.get()) career->CancelBonus();
        mRemainingRaceTimer.Start(this);
    }
    if (!mRaceTimer.IsRunning()) mRaceTimer.Start(this);
    // The gold is taken after the check above has shown that it is there, and a continue paid with
    // a video costs none. The count then goes up, which makes the next offer dearer.
    if (!paidWithVideo) profile.SetGold(profile.Gold() - cost);
    ++mGameOverContinueCount;
    ContinueGame(forceResetVehicle);
    if (IRaceHud* hud = Hud()) hud->ShowGamePlayMenu(true);
}

// Sets the race going after an accepted offer or a crash the mode lets pass. With a reset the car
// goes back to lane 2 and races at once; without one it stays where it is, the road around it is
// cleared and a count-down follows.
void GameManager::ContinueGame(bool resetVehicle) {
    mCancelGamePause = false;
    // Paused while the crash played out: the car is put back, and the race waits for the
    // player's resume (whose count-down starts it) under the pause menu and its background.
    const bool paused = mGameState == EGameState::ePaused && !mGameOver;
    if (!mGameOver) {
        IVehicleControlInterface* car = mVehicleControlInterface.get();
        IRaceWorld* world = World();
        if (car && car->GetTrasnform()) {
            engine::Transform* t = car->GetTrasnform();
            const engine::Vector3 p = t->position();
            const engine::Vector3 r{kLane2, p.y, p.z};
            if (resetVehicle) {
                const bool twoWay =
                    GameScenario::Instance().WayType() == GameScenario::EWayType::eTWO_WAY;
                // The landing spot is cleared before the car is moved there, 25 ahead and 15
                // behind. On a two-way road lane 1 is cleared too.
                if (world)
                    world->DeleteVehicles(
                        r, twoWay ? std::vector<int>{1, 2, 3} : std::vector<int>{2, 3}, 25, 15);
                t->SetPosition(r);
                car->InitVehicle(true);
            } else {
                const float l1 = Config::Game::Lines[1], l2 = Config::Game::Lines[2];
                const float x = p.x;
                std::vector<int> lanes;
                // The lanes to clear depend on where the car stands between lanes 1 and 2. If
                // those were at x 10 and 14, a car at 14.2 would clear 1, 2 and 3, one at 12 would
                // clear 1 and 2, and one at 15 would clear 2 and 3. The car is not moved, so a
                // longer stretch of 100 ahead is emptied.
                if (x > l2 + 0.5f)
                    lanes = {2, 3};
                else if (x < l1 - 0.5f)
                    lanes = {0, 1};
                else if (x > l2 - 0.5f && x < l2 + 0.5f)
                    lanes = {1, 2, 3};
                else if (x > l1 - 0.5f && x < l1 + 0.5f)
                    lanes = {0, 1, 2};
                else
                    lanes = {1, 2};
                if (world) world->DeleteVehicles(r, lanes, 100, 15);
            }
        }
        if (IRaceHud* hud = Hud(); hud && !paused) hud->HideBackGround();
    }
    // A combo does not carry over a crash or an offer.
    mOvertakeCombo = 0;
    mOvertakeComboTimer.Reset();
    if (IRaceHud* hud = Hud()) hud->HideCrackedScreen(1.5f);
    // Setting the player's camera mode again also ends a game-over flight that is still running.
    SetCameraMode(PlayerData::Instance().CameraMode());
    if (paused) {
        mRaceEnding = false;
        PauseRace(true);  // the car set going again waits too
        return;
    }
    if (resetVehicle)
        OnRaceStarted();
    else
        StartRace();
}

// --- The end -------------------------------------------------------------------------------

RaceResults::Race GameManager::CollectResults() {
    // Gathers the race into one value that the payout, career and statistics steps all read. The
    // car's figures are written after the mode's, so for those fields the car wins; without a car
    // they stay as they were.
    RaceResults::Race race;
    const GameScenario& scenario = GameScenario::Instance();
    race.Mode = Rules().Type();
    race.Way = scenario.WayType();
    race.TimeOfDay = scenario.TimeOfDayType();
    race.Score = mScore;
    race.MaxOvertakeCombo = mMaxOvertakeCombo;
    race.Crashes = mNumOfCrash;
    race.RaceTime = RaceTime();
    race.Level = mSelectedCarrierInfo;
    Rules().FillResults(race, Parts());
    if (const IVehicleControlInterface* car = mVehicleControlInterface.get()) {
        race.AutomaticTransmission = car->IsAutomaticTransmission();
        race.DistanceMeters = car->GetDistanceMeters();
        race.SpeedingSeconds = car->GetTotalHighSpeedSeconds();
        race.Overtakes = car->GetTotalOvertake();
        race.OppositeLineSeconds = car->GetTotalReverseLineSeconds();
        race.MaxSpeed = car->GetMaxReachedSpeed();
        race.NitroUsed = car->GetNitroUsed();
    }
    return race;
}

void GameManager::GameOver() {
    mGameState = EGameState::eNothing;
    if (mGameOver) return;
    // Set before anything else happens, so that offers, timers and count-downs answering from here
    // on stop at their own checks.
    mGameOver = true;
    mRaceEnding = false;
    IRaceHud* hud = Hud();
    // The screen that follows fades the background in: it stays.
    if (hud) hud->HidePauseMenu(false);
    PauseTimers();
    if (auto* car = mVehicleControlInterface.get()) car->OnCrashEvent().Unsubscribe(mCrashToken);
    if (auto* car = mVehicleControlInterface.get()) mRecording.Stop(car->GetDistanceMeters());

    // Every result of the race is stored in one transaction: all of it survives a crash, or
    // none. The boards hear of it once it is stored.
    using Info = Config::Game::GameOverInfo;
    const RaceResults::Race race = CollectResults();
    RaceResults::Reports reports;
    int bonusGold = 0;
    bool stored = false;
    {
        auto batch = PlayerData::BeginBatch();
        const int money = RaceResults::ComputeMoney(race);
        RaceResults::PayOut(money);
        bonusGold = RaceResults::CareerProgress(race);
        RaceResults::UpdateStats(race, reports);
        RaceResults::UpdateHighScores(race, reports);
        // The commit comes before the score reports because its result decides whether there is
        // anything to report.
        stored = batch.Commit();
    }
    if (stored) {
        for (const auto& [key, value] : reports) RaceServices::Current().ReportScore(key, value);
    } else {
        // The profile is as it was before the race: nothing was paid, and the boards must not
        // hear of a result the player does not have.
        engine::Log::Error("The race's results could not be stored; nothing was paid");
        // The final screen reads these static values. Clearing them keeps it from showing money
        // that was not stored, and the watch-video button is refused while ResultsSaved is false.
        Info::ResultsSaved = false;
        Info::TotalMoneyEarned = 0;
        Info::TotalGoldEarned = 0;
        Info::CashDoubler = false;
        bonusGold = 0;
    }

    const int language = PlayerData::Instance().Language();
    // The state becomes eGameOver when the HUD says the final screen is shown. Until then the back
    // key finds neither a race nor a finished game and does nothing.
    auto shown = [this] { mGameState = EGameState::eGameOver; };
    RaceServices& services = RaceServices::Current();
    switch (Rules().GameOverBranch()) {
        case IRaceMode::EGameOverBranch::eTime:
            Info::GameOverType = LocalizedTexts::TimeIsUp(language);
            // The short delay lets the end be seen before the race is stopped and the screen
            // opens. The video offer is checked at that later moment.
            mDelayed.InvokeLater(this, 0.4f, [this, shown] {
                PauseRace(false);
                if (IRaceHud* h = Hud())
                    h->ShowGameOverMenu(Info::ResultsSaved && RaceServices::Current().IsVideoAvaliable(),
                                        false, shown);
            });
            break;
        case IRaceMode::EGameOverBranch::eCareer: {
            // The local copy is captured below because the collected results are gone by the time
            // the delayed call runs.
            const bool met = race.CareerCompleted;
            if (met && mSelectedCarrierInfo)
                Info::GameOverType = LocalizedTexts::Level(language) + " " +
                                     std::to_string(mSelectedCarrierInfo->Index()) + " " +
                                     LocalizedTexts::Completed(language);
            else
                Info::GameOverType = LocalizedTexts::TimeIsUp(language);
            // The bonus menu appears just when gold was both earned and stored, since a failed
            // commit has set bonusGold to 0.
            if (bonusGold > 0 && hud)
                hud->ShowCarrierModeBonusMenu(std::to_string(bonusGold), 0.05f, 2.8f);
            mDelayed.InvokeLater(this, 0.4f, [this, shown, met] {
                PauseRace(false);
                if (IRaceHud* h = Hud()) h->ShowGameOverMenu(false, met, shown);
            });
            break;
        }
        case IRaceMode::EGameOverBranch::eMultiplayer:
            // A win counts first, so a race both won and cancelled is shown as won.
            Info::GameOverType = Info::MultiplayerWin         ? LocalizedTexts::YouWin(language)
                                 : Info::MultiplayerCancelled ? LocalizedTexts::Cancelled(language)
                                                              : LocalizedTexts::YouLost(language);
            mDelayed.InvokeLater(this, 0.4f, [this, shown] {
                PauseRace(false);
                mDelayed.InvokeLater(this, 0.3f, [this, shown] {
                    if (IRaceHud* h = Hud()) h->ShowGameOverMenu(false, true, shown);
                });
            });
            break;
        case IRaceMode::EGameOverBranch::eEndless: {
            Info::GameOverType = LocalizedTexts::Crahsed(language);
            // Whether doubling is offered is settled now, including the random draw, and the
            // result is carried into the delayed call. It needs money earned, a video ready and
            // results that were stored.
            const bool offer = RaceResults::DoubleEarningsOffered(Info::TotalMoneyEarned,
                                                                  engine::Random::Range(0, 100)) &&
                               services.IsVideoAvaliable() && Info::ResultsSaved;
            mDelayed.InvokeLater(this, 0.3f, [this, shown, offer] {
                if (IRaceHud* h = Hud()) h->ShowGameOverMenu(offer, false, shown);
            });
            break;
        }
    }
    // Without a HUD nothing would call the function that sets this state.
    if (!hud) mGameState = EGameState::eGameOver;
    // The mode hears of the end last, when the results are stored and the text for the final
    // screen is set.
    Rules().OnGameOver(Parts());
}

void GameManager::OnGameOverWatchVideoButtonClicked() {
    if (!mGameOver || !Config::Game::GameOverInfo::ResultsSaved) return;
    if (IRaceHud* hud = Hud()) hud->HideGameOverWatchVideoButton();
    // Read before the video starts, so the amount paid is the one offered at the press, whatever
    // the shown total becomes later.
    const int earned = Config::Game::GameOverInfo::TotalMoneyEarned;
    engine::Ref<GameManager> self(this);
    mEarningsDoubler.Offer(
        RaceServices::Current(), earned,
        [](int amount) {
            // The payment uses nothing of this controller, so it still works after the race scene
            // has gone. The commit's result tells the doubler whether the earnings count as paid
            // or may be offered again.
            auto batch = PlayerData::BeginBatch();
            RaceResults::PayDoubledEarnings(amount);
            return batch.Commit();
        },
        [self] {
            // The reference is empty if the controller was destroyed while the video played. The
            // payment is stored by then, and just the display is skipped.
            GameManager* race = self.get();
            if (!race) return;  // paid; the screen that would show it is gone
            RaceResults::DoubleShownEarnings();
            if (IRaceHud* hud = race->Hud()) hud->DuplicateGameOverEarnings();
        });
}

}  // namespace vd
