/*
 * Runs a two-player duel from placing the cars to reporting the result. Grid has to run before
 * OnCarPlaced, because it settles the local seat from which the lanes and view ids follow.
 * BeginRace then fills the lobby, subscribes to the room's events and adds a paused mode manager.
 * Ready messages or the referee's stamp lead to the count-down, and OnRaceStarted sets the
 * progress running. A finish ends the race at once without a referee, and by the referee's order
 * with one; the participants' FinishTime and mAwaitingOrder tell the handlers which step has been
 * reached.
 */
#include "multiplayer/race/MultiplayerRace.h"

#include <algorithm>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/Markup.h"
#include "localization/LocalizedTexts.h"
#include "localization/TextCase.h"
#include "multiplayer/gameservice/MultiplayerManager.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "multiplayer/gameservice/RtmView.h"
#include "multiplayer/race/MultiplayerModeManager.h"
#include "multiplayer/sync/CarEntity.h"
#include "multiplayer/sync/OpponentVehicleController.h"
#include "multiplayer/sync/RtmPlayerSync.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "race/controller/IGameManagerInterface.h"
#include "race/controller/IRaceHud.h"
#include "race/controller/IRaceWorld.h"
#include "race/hud/lobby/UIMultiplayerStartMenu.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/sound/EngineSound.h"

namespace vd {
namespace {

using Info = Config::Game::GameOverInfo;

int Language() {
    return PlayerData::Instance().Language();
}

// The shown form of a name from the room: capitals, and never the widget kit's markup.
std::string Shown(const std::string& name) {
    // Escaping comes last, so the change of case never touches what it inserts.
    return engine::ui::EscapeMarkup(ToUpperText(name));
}

// One listener for all races, made on first use, so it can be set before any race exists. An empty
// function turns the reporting in OnGameOver off.
std::function<void(const DuelResult&)>& ResultListener() {
    static std::function<void(const DuelResult&)> sListener;
    return sListener;
}

// Does nothing for a car without the part, so callers need not know what a given car is built
// from.
template <typename T>
void DestroyOn(engine::GameObject* car) {
    if (T* part = car->GetComponent<T>()) engine::Destroy(part);
}

}  // namespace

MultiplayerRace::MultiplayerRace() = default;

void MultiplayerRace::SetResultListener(std::function<void(const DuelResult&)> listener) {
    ResultListener() = std::move(listener);
}

// The handlers kept in mUnsubscribe hold this object's address, so they have to leave the events
// before the object goes.
MultiplayerRace::~MultiplayerRace() {
    Unsubscribe();
}

void MultiplayerRace::Unsubscribe() {
    // Each undo holds a reference to its event, so the manager and the service that own the events
    // must still exist here. Clearing the list makes a second call harmless.
    for (auto& undo : mUnsubscribe) undo();
    mUnsubscribe.clear();
}

MultiplayerManager* MultiplayerRace::Manager() const {
    return MultiplayerManager::Instance();
}

// Asked anew at each call, so a handler works with the participant the manager has at that moment.
// Null without a manager or a player.
RtmParticipant* MultiplayerRace::Player() const {
    MultiplayerManager* m = Manager();
    return m ? m->Player().get() : nullptr;
}

RtmParticipant* MultiplayerRace::Opponent() const {
    MultiplayerManager* m = Manager();
    return m ? m->Opponent().get() : nullptr;
}

// Decides three things: whether the start waits for a stamp, whether the player's own finish waits
// for an order, and whether the opponent's finish message is ignored.
bool MultiplayerRace::Refereed() const {
    const RtmInterface* rtm = NetworkUtils::Rtm();
    return rtm && rtm->HasReferee();
}

bool MultiplayerRace::OpponentInRoom() const {
    const RtmParticipant* opponent = Opponent();
    return opponent && opponent->InRoom;
}

// An empty string means that the race may go ahead.
std::string MultiplayerRace::Refusal() const {
    if (!Manager() || !Player() || !Opponent())
        return "Multiplayer race refused: there is no room with an opponent; back to the menu";
    return "";
}

// Both devices sort the same ids, so they agree on the seats without a message. With ids a and b,
// the device of a takes seat 1 and Lines[2], that of b seat 2 and Lines[3]. Without a service, a
// player or any ids the seat is 1.
RaceGrid MultiplayerRace::Grid() const {
    // The first of the sorted ids drives view 1 on lane index 2, the other view 2 on lane 3.
    RaceGrid grid;
    const RtmInterface* rtm = NetworkUtils::Rtm();
    const RtmParticipant* player = Player();
    bool first = true;
    if (rtm && player) {
        const std::vector<std::string> ids = rtm->GetSortedParticipantIdList();
        first = ids.empty() || ids.front() == player->Id;
    }
    // OnCarPlaced takes the opponent's lane and both view ids from this seat.
    const_cast<MultiplayerRace*>(this)->mLocalSeat = first ? 1 : 2;
    grid.playerX = Config::Game::Lines[first ? 2 : 3];
    grid.seed = Manager() ? Manager()->ObviousRandomSeed : 0;
    // Remembered so that OnGameOver reports the seed this grid was made with, whatever the manager
    // holds by then.
    const_cast<MultiplayerRace*>(this)->mSeed = grid.seed;
    return grid;
}

void MultiplayerRace::OnCarPlaced(engine::GameObject* playerCar) {
    if (!playerCar) return;
    mPlayerCar = playerCar;
    GameScenario& scenario = GameScenario::Instance();
    std::string name = scenario.OpponentVehicle();
    // A negative index marks a name the scenario does not know. It is replaced here because the
    // name becomes part of the resource path below.
    if (scenario.GetVehicleIndex(name) < 0) {
        engine::Log::Warning("Unknown opponent car '" + name + "'; the opponent races a bmw_1");
        name = "bmw_1";
    }
    // The lane the local car did not get: with seat 1 on Lines[2], the opponent stands on
    // Lines[3].
    const float x = Config::Game::Lines[mLocalSeat == 1 ? 3 : 2];
    engine::GameObject* other = engine::Resources::Instantiate("Cars/" + name, engine::Vector3{x, 0.0f, 0.0f});
    // The player's own model is the second choice; it is skipped when that same name has just
    // failed to load.
    if (!other && name != scenario.RaceVehicle())
        other = engine::Resources::Instantiate("Cars/" + scenario.RaceVehicle(), engine::Vector3{x, 0.0f, 0.0f});
    // Leaving here keeps mOpponent empty, which is why its later uses test it first. The player's
    // car gets no view or sync part either, since those are added for the pair.
    if (!other) {
        engine::Log::Error("The opponent's car could not be made; the duel goes on without it");
        return;
    }
    mOpponentCar = other;

    playerCar->AddComponent<CarEntity>()->SetIsLocal(true);
    auto* playerView = playerCar->AddComponent<RtmView>();
    playerCar->AddComponent<RtmPlayerSync>();
    auto* otherEntity = other->AddComponent<CarEntity>();
    otherEntity->SetIsLocal(false);
    auto* otherView = other->AddComponent<RtmView>();
    other->AddComponent<RtmPlayerSync>();
    // Used when there is no opponent, so that the set-up can read an empty name and white colours
    // instead of testing for null.
    static const RtmParticipant kNobody{""};
    const RtmParticipant* opponent = Opponent();
    OpponentVehicleController* remote = OpponentVehicleSetup(other, opponent ? *opponent : kNobody);
    otherEntity->SetIsLocal(false);
    if (remote)
        remote->PlayerCar = engine::Ref<IVehicleControlInterface>(playerCar->GetComponent<PlayerVehicleController>());
    mOpponent = remote;
    // A car has the same view id on both devices. Seat 1 sends its state under id 1, and on the
    // other device view 1 belongs to the opponent's car, so the frames reach the right one.
    playerView->SetViewId(static_cast<std::uint8_t>(mLocalSeat));
    otherView->SetViewId(static_cast<std::uint8_t>(mLocalSeat == 1 ? 2 : 1));
    if (MultiplayerManager* m = Manager()) {
        playerView->OwnerParticipant = m->Player();
        otherView->OwnerParticipant = m->Opponent();
    }
}

// Turns a newly made player car into one driven by the other side's messages. The new controller
// takes over the pivots, particles, collider and horn, and the parts meant for a local driver are
// removed. The order matters: each component's references are copied before it is destroyed.
OpponentVehicleController* MultiplayerRace::OpponentVehicleSetup(engine::GameObject* car, const RtmParticipant& opponent) {
    auto* remote = car->AddComponent<OpponentVehicleController>();
    if (auto* own = car->GetComponent<PlayerVehicleController>()) {
        remote->LateralRotationPoint = own->LateralRotationPoint;
        remote->LongitudalRotationPoint = own->LongitudalRotationPoint;
        remote->SteeringRotationPoint = own->SteeringRotationPoint;
        remote->RightParticles = own->RightParticles;
        remote->LeftParticles = own->LeftParticles;
        remote->ExplostionTransform = own->ExplostionTransform;
        remote->MainCollider = own->MainCollider;
        remote->HornaSound = own->HornaSound;
        remote->HornaSoundVolume = own->HornaSoundVolume;
        own->SetPartsEnabledState(4);
        engine::Destroy(own);
    }
    DestroyOn<EngineSimulator>(car);
    // The plates and renderers are handed over first, so that they are in place when the plate
    // text and the colours are set below.
    if (auto* setup = car->GetComponent<PlayerVehicleSetup>()) {
        remote->Plates = setup->Plates;
        remote->RimRenderers = setup->RimRenderers;
        remote->BodyRenderers = setup->BodyRenderers;
        engine::Destroy(setup);
    }
    // The name comes from the other device. It is cut before it is escaped, so the cut cannot fall
    // inside what the escaping inserts.
    remote->SetPlate(engine::ui::EscapeMarkup(std::string(engine::text::Utf8Prefix(opponent.Name, 12))));
    remote->SetBodyColor(opponent.BodyColor);
    remote->SetRimColor(opponent.RimColor);
    DestroyOn<CarInteriorController>(car);
    DestroyOn<EngineSound>(car);
    for (const char* path : {"Vehicle/Body/GenericSounds", "Vehicle/Body/EngineSounds"})
        if (engine::Transform* child = car->transform()->Find(path)) engine::Destroy(child->gameObject());

    // The whole car on the opponent's layer but for the colliders that stay on the default one.
    std::vector<engine::GameObject*> keep;
    // Collected before the walk below, which overwrites the layers; afterwards nobody could tell
    // which colliders had been on layer 0. Only direct children of this node are considered.
    if (engine::Transform* colliders = car->transform()->Find(
            "Vehicle/Body/SteeringRotationPoint/LongitudalRotationPoint/LateralRotationPoint/Colliders"))
        for (engine::Transform* child : colliders->Children())
            if (child->gameObject()->layer() == 0) keep.push_back(child->gameObject());
    // An explicit stack visits the whole tree, the car itself included. The order of the visit
    // does not matter, as each object gets the same layer.
    std::vector<engine::Transform*> stack{car->transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->SetLayer(Config::Layers::OpponentVehicleLayer());
        for (engine::Transform* child : t->Children()) stack.push_back(child);
    }
    // Puts the collected colliders back on the default layer; doing this before the walk would
    // have no effect.
    for (engine::GameObject* object : keep) object->SetLayer(0);

    // The arrow becomes a child of the main collider and so moves with the car. A car without that
    // collider gets no arrow.
    if (engine::BoxCollider* box = remote->MainCollider.get())
        if (engine::GameObject* arrow = engine::Resources::Instantiate("MultiplayerVehicleArrow")) {
            const engine::Vector3 scale = box->transform()->localScale();
            arrow->transform()->SetParent(box->transform(), false);
            arrow->transform()->SetLocalPosition(
                engine::Vector3{0.0f, box->size.y * scale.y * 0.5f, box->size.z * scale.z * 0.5f});
        }
    return remote;
}

engine::Component* MultiplayerRace::OpponentCar() const {
    return mOpponent.get();
}

// Ties the race to its host, HUD, world and car. The parts arrive as plain interfaces and are cast
// to the engine's base types for the references; a part that is missing or of another kind gives
// an empty reference.
bool MultiplayerRace::BeginRace(const RaceModeParts& parts, engine::Ref<IRaceModeHost> host) {
    mHost = host;
    mOwner = engine::Ref<engine::Behaviour>(dynamic_cast<engine::Behaviour*>(host.get()));
    mHud = engine::Ref<IRaceHud>(dynamic_cast<engine::Object*>(parts.hud));
    mWorld = engine::Ref<IRaceWorld>(dynamic_cast<engine::Object*>(parts.world));
    mCar = engine::Ref<IVehicleControlInterface>(dynamic_cast<engine::Object*>(parts.car));
    engine::Behaviour* owner = mOwner.get();
    MultiplayerManager* manager = Manager();
    RtmParticipant* player = Player();
    RtmParticipant* opponent = Opponent();
    // Tested before the first subscription, so a refused start leaves no handler behind. A host
    // that is no engine Behaviour is refused too, as it has to own the subscriptions and timers.
    if (!owner || !manager || !player || !opponent) return false;

    Info::ResetMultiplayer();
    if (IRaceModeHost* h = mHost.get()) h->PauseRace(false);

    IRaceHud* hud = parts.hud;
    UIMultiplayerStartMenu* lobby = hud ? hud->MultiplayerStartMenu() : nullptr;
    if (lobby) {
        const PlayerData& profile = PlayerData::Instance();
        const bool nitro = GameScenario::Instance().UseNitro();
        // The second flag is off without gold, because the purchase below costs one.
        lobby->SetPlayerNitro(nitro, profile.Gold() > 0);
        lobby->SetPlayerState(false);
        lobby->SetOpponentNitro(mOpponent && mOpponent->GetNitroLevel() > 0.0f);
        // Read from the participant, since the opponent may have become ready before this lobby
        // was filled.
        lobby->SetOpponentState(opponent->IsReady);
        auto text = [](const engine::Ref<engine::ui::UILabel>& label, const std::string& value) {
            if (auto* l = label.get()) l->SetText(value);
        };
        text(lobby->PlayerLabel, Shown(player->Name));
        text(lobby->OpponentLabel, Shown(opponent->Name));
        text(lobby->PlayerPerformanceRating, std::to_string(player->VehiclePerformanceIndex));
        text(lobby->OpponentPerformanceRating, std::to_string(opponent->VehiclePerformanceIndex));
        text(lobby->PlayerMultiplayerRaceWins, std::to_string(player->MultiplayerRaceWins));
        text(lobby->OpponentMultiplayerRaceWins, std::to_string(opponent->MultiplayerRaceWins));
        text(lobby->PlayerDriverScore, std::to_string(player->DriverScore));
        text(lobby->OpponentDriverScore, std::to_string(opponent->DriverScore));
        if (auto* sprite = lobby->PlayerVehicleSprite.get()) sprite->SetSpriteName(player->VehicleName);
        if (auto* sprite = lobby->OpponentVehicleSprite.get()) sprite->SetSpriteName(opponent->VehicleName);
        // A peer's avatar address is never downloaded: the opponent shows the guest picture.
        if (auto* avatar = lobby->OpponentAvatar.get())
            if (manager->AvatarGuestTexture) avatar->SetMainTexture(manager->AvatarGuestTexture);
        lobby->Show(
            [this] {
                PlayerData& p = PlayerData::Instance();
                // The balance is read again at the click, so gold spent since the lobby was filled
                // cannot be spent twice.
                if (p.Gold() < 1) return;
                p.SetGold(p.Gold() - 1);
                if (auto* car = mCar.get()) car->SetNitroLevel(100.0f);
                if (auto* l = mHud ? mHud->MultiplayerStartMenu() : nullptr) l->SetPlayerNitro(true, false);
            },
            [this] { OnReady(); },
            [this](bool freeQuit) {
                // One of the last two flags is always set: a free quit passes (true, false, true),
                // any other quit (true, true, false). OnEndMultiplayerGame takes its own flags in
                // the order quit, penalty, cancelled.
                if (auto* h = mHost.get()) h->EndMultiplayerGame(true, !freeQuit, freeQuit);
            },
            [this] {
                if (auto* l = mHud ? mHud->MultiplayerStartMenu() : nullptr)
                    l->SetOpponentNitro(mOpponent && mOpponent->GetNitroLevel() > 0.0f);
            });
    }

    // Subscribes a handler and stores the matching undo for Unsubscribe. The event is captured by
    // reference, as the undo must act on the original, and the token by value, as it is a local.
    auto keep = [this, owner](auto& event, auto handler) {
        const int token = event.Subscribe(owner, std::move(handler));
        mUnsubscribe.push_back([&event, token] { event.Unsubscribe(token); });
    };
    keep(manager->OnPeerDisconntectedEvent, [this] { OnPeerDisconnected(); });
    keep(manager->OnLoadGameEvent, [this] {
        if (auto* h = mHost.get()) h->ReloadGame();
    });
    keep(manager->OnOppenentReadyEvent, [this] { OnOpponentReadyToRace(); });
    keep(manager->OnOppenentFinishedEvent, [this] { OnOpponentFinished(); });
    keep(manager->OnOppenentRaceAgainEvent, [this] { OnOppenentRaceAgain(); });
    if (RtmInterface* rtm = NetworkUtils::Rtm()) {
        // The stamp is noted before the start is tried, because StartMultiplayerRace tests it. If
        // the start is not possible yet, the flag stays set for the next try.
        keep(rtm->StartStampedEvent, [this] {
            mStamped = true;
            StartMultiplayerRace();
        });
        keep(rtm->FinishOrderEvent, [this](const std::vector<RtmInterface::Finish>& order) { OnFinishOrder(order); });
    }

    if (hud) {
        hud->SetPlayerStatus(LocalizedTexts::InRace(Language()));
        hud->SetOpponentStatus(LocalizedTexts::InRace(Language()));
    }
    auto* modeManager = owner->gameObject()->AddComponent<MultiplayerModeManager>();
    mModeManager = modeManager;
    modeManager->Init(mHud, nullptr, mCar, mOpponent);
    // Held through the lobby and the count-down, so that no finish can be raised before
    // OnRaceStarted resumes it.
    modeManager->Pause();
    modeManager->OnCompletedEvent.Subscribe(owner, [this] { OnMultiplayerGameFinish(); });

    // A HUD without a lobby (a headless race) is ready at once.
    if (!lobby) OnReady();
    return true;
}

// Called by the lobby's ready button, or straight from BeginRace when there is no lobby. With a
// referee this alone does not start the count-down; the stamp has to come as well.
void MultiplayerRace::OnReady() {
    if (auto* lobby = mHud ? mHud->MultiplayerStartMenu() : nullptr) lobby->SetPlayerState(true);
    if (MultiplayerManager* m = Manager()) m->SendReady();
    StartMultiplayerRace();
}

void MultiplayerRace::OnOpponentReadyToRace() {
    if (auto* lobby = mHud ? mHud->MultiplayerStartMenu() : nullptr) {
        lobby->SetOpponentState(true);
        lobby->SetFreeQuitState(false);
    }
    StartMultiplayerRace();
}

// Tried after each event that may complete the conditions: the player's ready, the opponent's
// ready and the referee's stamp, in whatever order they come. The tries that come too early return
// without changing anything.
void MultiplayerRace::StartMultiplayerRace() {
    const RtmParticipant* player = Player();
    const RtmParticipant* opponent = Opponent();
    IRaceModeHost* host = mHost.get();
    if (!player || !opponent || !host || host->RaceIsOver() || mCounting) return;
    // With a referee both count-downs start from its stamp; alone, when both are ready.
    if (Refereed() ? !mStamped : !(player->IsReady && opponent->IsReady)) return;
    // A participant who has left still exists with its other fields, so being ready or stamped is
    // not enough.
    if (!player->InRoom || !opponent->InRoom) return;
    // Set before anything moves, so that a later ready or stamp stops at the first test and cannot
    // start a second count-down.
    mCounting = true;
    engine::Time::SetTimeScale(Config::Game::TimeScale);
    if (auto* car = mCar.get()) {
        car->InitVehicle(true);
        car->StartRace(false);
    }
    if (auto* remote = mOpponent.get()) remote->StartRace();
    if (auto* world = mWorld.get()) world->SetTrafficPaused(false);
    // Runs at the end of the count-down. The host is fetched and asked again, because the race may
    // have ended in the meantime, for example when the opponent left.
    auto start = [this] {
        IRaceModeHost* h = mHost.get();
        if (!h || h->RaceIsOver()) return;
        if (MultiplayerManager* m = Manager()) m->SendStartInfo();
        h->BeginRacing();
    };
    // The lobby gets the start function along with its starting state. Without a lobby a timer of
    // kCountDownSeconds calls it instead, so a headless race waits too.
    if (auto* lobby = mHud ? mHud->MultiplayerStartMenu() : nullptr)
        lobby->SetStartingRaceState(true, start);
    else if (auto* owner = mOwner.get())
        mDelayed.InvokeLater(owner, kCountDownSeconds, start);
}

void MultiplayerRace::OnRaceStarted(const RaceModeParts& parts) {
    MultiplayerMode::OnRaceStarted(parts);
    if (auto* remote = mOpponent.get()) remote->StartSync();
    if (auto* lobby = mHud ? mHud->MultiplayerStartMenu() : nullptr) lobby->Hide();
    // From here on the mode manager updates the gauge and watches for the finish.
    if (auto* modeManager = mModeManager.get()) modeManager->Resume();
}

void MultiplayerRace::Tick(const RaceModeParts&) {
    if (auto* modeManager = mModeManager.get()) modeManager->Tick();
}

// Tick may still be called while the race is paused; the mode manager then returns at once, so
// neither the gauge nor the finish test advances.
void MultiplayerRace::OnRacePaused() {
    if (auto* modeManager = mModeManager.get()) modeManager->Pause();
}

// The player has passed the race distance. The time is sent first; without a referee the race then
// ends at once, with one it ends when the order arrives or the wait runs out.
void MultiplayerRace::OnMultiplayerGameFinish() {
    IRaceModeHost* host = mHost.get();
    if (!host || host->RaceIsOver()) return;
    // Once: a crash played out past the line sets the race going again, and the gauge completes
    // a second time; a second finish would be refused and would overwrite the time sent.
    if (const RtmParticipant* player = Player(); player && player->FinishTime != RtmParticipant::NOT_FINISHED) return;
    const auto* clock = dynamic_cast<const IGameManagerInterface*>(host);
    const float time = clock ? clock->RaceTime() : 0.0f;
    if (MultiplayerManager* m = Manager()) m->SendFinishInfo(time);
    if (!Refereed()) {
        host->EndMultiplayerGame(false, false, false);
        return;
    }
    // The referee's order decides who was first; it comes about one round trip later.
    mAwaitingOrder = true;
    if (auto* owner = mOwner.get())
        mDelayed.InvokeLater(owner, kFinishOrderWait, [this] {
            // The order, a quit or the opponent's leaving may have cleared the flag before the
            // timer fires; the race has then been ended on that path and must not be ended again
            // here.
            if (!mAwaitingOrder) return;
            engine::Log::Warning("No finish order from the referee; the finish times decide");
            mAwaitingOrder = false;
            if (auto* h = mHost.get()) h->EndMultiplayerGame(false, false, false);
        });
}

// If this side has finished and is waiting, the order ends the race. If the opponent is first
// while the player is still driving, the race is cut short. Otherwise, as when the wait has
// already run out, the order is only kept for the results.
void MultiplayerRace::OnFinishOrder(const std::vector<RtmInterface::Finish>& order) {
    // An empty order would make front() below invalid, and it must not replace one that has
    // already been stored.
    if (order.empty()) return;
    mOrder = order;
    IRaceModeHost* host = mHost.get();
    if (!host) return;
    const RtmParticipant* player = Player();
    const bool firstIsMine = player && order.front().participantId == player->Id;
    if (mAwaitingOrder) {
        // Cleared before the race is ended, so that the delayed fallback finds nothing left to do.
        mAwaitingOrder = false;
        host->EndMultiplayerGame(false, false, false);
    } else if (!firstIsMine && player && player->FinishTime == RtmParticipant::NOT_FINISHED && !host->RaceIsOver()) {
        host->EndRaceNow();
    }
}

void MultiplayerRace::OnOpponentFinished() {
    if (Refereed()) return;  // the referee's order ends the race
    IRaceModeHost* host = mHost.get();
    const RtmParticipant* player = Player();
    // Only a player who is still driving is stopped; with a finish time set, this side has already
    // ended its race in OnMultiplayerGameFinish.
    if (host && player && player->FinishTime == RtmParticipant::NOT_FINISHED && !host->RaceIsOver())
        host->EndRaceNow();
}

// The HUD shows that the opponent left in any case, but the race ends only under the conditions
// below.
void MultiplayerRace::OnPeerDisconnected() {
    IRaceHud* hud = mHud.get();
    if (hud) {
        hud->SetRaceAgainState(false);
        hud->SetOpponentStatus(LocalizedTexts::LeftRace(Language()));
    }
    const RtmParticipant* opponent = Opponent();
    IRaceModeHost* host = mHost.get();
    // An opponent who finished first, say with 52.5, has a result that stands, so leaving
    // afterwards ends nothing here. While a crash sequence is running the race is not ended from
    // here either.
    if (host && (!opponent || opponent->FinishTime == RtmParticipant::NOT_FINISHED) && !host->CrashSequenceRunning()) {
        mAwaitingOrder = false;
        host->EndMultiplayerGame(false, false, false);
    }
}

void MultiplayerRace::OnEndMultiplayerGame(bool quitRoom, bool penalty, bool cancelled) {
    // A race that simply ended passes false and changes nothing, so both stay in the room and can
    // ask for another race.
    if (!quitRoom) return;
    if (IRaceHud* hud = mHud.get()) {
        hud->SetPlayerStatus(LocalizedTexts::LeftRace(Language()));
        hud->SetRaceAgainState(false);
    }
    // Both flags are shared state that OnGameOver later copies into the result.
    Info::QuitPenaltyMultiplayer = penalty;
    Info::MultiplayerCancelled = cancelled;
    // Disarms the delayed end, as a player who quits no longer waits for the order.
    mAwaitingOrder = false;
    if (MultiplayerManager* m = Manager()) m->LeaveRoom();
}

void MultiplayerRace::OnRaceAgainButtonClicked() {
    if (IRaceHud* hud = mHud.get()) {
        hud->SetPlayerStatus(LocalizedTexts::RaceAgain(Language()));
        hud->SetRaceAgainState(false);
    }
    // Sent before the check below, which looks at both sides' wishes.
    if (MultiplayerManager* m = Manager()) m->SendRaceAgain();
    RaceAgainMultiplayer();
}

void MultiplayerRace::OnOppenentRaceAgain() {
    if (IRaceHud* hud = mHud.get()) hud->SetOpponentStatus(LocalizedTexts::RaceAgain(Language()));
    RaceAgainMultiplayer();
}

// Called after either side's wish. The first one finds the other flag unset and does nothing; the
// second completes the pair and sends the room set-up.
void MultiplayerRace::RaceAgainMultiplayer() {
    const RtmParticipant* player = Player();
    const RtmParticipant* opponent = Opponent();
    if (player && opponent && player->RaceAgain && opponent->RaceAgain)
        if (MultiplayerManager* m = Manager()) m->SendRoomSetup();
}

// Gathers what this side saw and hands it to the listener. The win, cancelled and penalty flags
// are copied from the shared game-over info, so they must be settled before this call.
void MultiplayerRace::OnGameOver(const RaceModeParts& parts) {
    // Without a listener nobody would read the result, so it is not put together.
    if (!ResultListener()) return;
    const RtmInterface* rtm = NetworkUtils::Rtm();
    const RtmParticipant* player = Player();
    const RtmParticipant* opponent = Opponent();
    DuelResult result;
    result.account = rtm ? rtm->PlayerID() : "";
    result.self = player ? player->Id : "";
    result.opponent = opponent ? opponent->Id : "";
    if (rtm) {
        const std::vector<std::string> ids = rtm->GetSortedParticipantIdList();
        // The same first id that Grid gives seat 1, so both sides should report the same leader.
        result.leader = ids.empty() ? "" : ids.front();
    }
    result.seed = mSeed;
    // A race without a world reports 0.
    result.roadHash = parts.world ? parts.world->TrackHash() : 0;
    // The participant's own finish time comes first, then the referee's order. A side found in
    // neither gets -1, which ToJson writes as null.
    auto finish = [this](const RtmParticipant* p) {
        if (!p) return -1.0f;
        if (p->FinishTime != RtmParticipant::NOT_FINISHED) return p->FinishTime;
        // The referee's order knows a finish whose own frame has not come yet.
        for (const RtmInterface::Finish& f : mOrder)
            if (f.participantId == p->Id) return f.time;
        return -1.0f;
    };
    result.selfFinish = finish(player);
    result.opponentFinish = finish(opponent);
    result.win = Info::MultiplayerWin;
    result.cancelled = Info::MultiplayerCancelled;
    result.penalty = Info::QuitPenaltyMultiplayer;
    ResultListener()(result);
}

// The base mode fills its part first, then the room's data is added. The names and cars go into
// the static game-over info, which is why a const method can set them.
void MultiplayerRace::FillResults(RaceResults::Race& race, const RaceModeParts& parts) const {
    MultiplayerMode::FillResults(race, parts);
    const RtmParticipant* player = Player();
    const RtmParticipant* opponent = Opponent();
    // A missing participant counts as out of the room and, below, as not finished.
    race.PlayerInRoom = player && player->InRoom;
    race.OpponentInRoom = opponent && opponent->InRoom;
    race.PlayerFinishTime = player ? player->FinishTime : RtmParticipant::NOT_FINISHED;
    race.OpponentFinishTime = opponent ? opponent->FinishTime : RtmParticipant::NOT_FINISHED;
    race.FriendRace = Config::Game::Multiplayer::IsFriendRace;
    // Set only when an order has come, so without one the field keeps the value it had, and the
    // finish times are there to decide.
    if (!mOrder.empty() && player) race.RefereeFirstIsPlayer = mOrder.front().participantId == player->Id;
    Info::PlayerName = player ? ToUpperText(player->Name) : "";
    Info::OpponentName = opponent ? ToUpperText(opponent->Name) : "";
    Info::PlayerVehicleName = player ? player->VehicleName : "";
    Info::OpponentVehicleName = opponent ? opponent->VehicleName : "";
}

}  // namespace vd
