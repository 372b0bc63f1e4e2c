/*
 * Runs a one-against-one match from opening the room to the exchange of ready, finish and rematch
 * messages. Awake or Bind ties the manager to a game service and its message facade. A connected
 * room then fixes both participants and starts SendRoomSetup, which sends the version first and
 * the set-up after it. The opponent's set-up ends the exchange: its car is passed on, the seed is
 * settled and the load event is raised. One side, the leader, supplies the seed, so both race on
 * the same number.
 */
#include "multiplayer/gameservice/MultiplayerManager.h"

#include "engine/core/Lifetime.h"
#include "engine/math/Random.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/GameStats.h"
#include "profile/KnownNames.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"

namespace vd {
namespace {

constexpr float kVersionDelay = 0.2f;  // real seconds after the set-up starts
constexpr const char* kDefaultOpponentCar = "bmw_1";

// The writer is built on the first call, so installing one does not depend on the order in which
// static objects are initialised.
std::function<void(const std::string&)>& OpponentCarWriter() {
    static std::function<void(const std::string&)> sWriter;
    return sWriter;
}

int DriverScore() {
    const PlayerData& profile = PlayerData::Instance();
    const GameStats& s = profile.GameStat();
    int level = 0;
    // A carrier stage without an entry counts as level 0, so the score can still be computed.
    if (const CarrierInfo* info = CarrierInfo::FindCarrierInfo(profile.CurrentCarrierStage())) level = info->Index();
    return Config::GameUtils::DrivePoint::CalculateDriverPoint(s.TotalDistanceTravelled(), s.TotalOvertakesTaken(),
                                                                s.MaxOvertakeCombo(), s.ReverseDirTime(),
                                                                profile.MultiplayerRaceWins(), s.MoneyEarned(),
                                                                s.GoldEarned(), level)
        .Total;
}

}  // namespace

// An empty function is accepted: the car name is then not passed on when a set-up arrives.
void MultiplayerManager::SetOpponentCarWriter(std::function<void(const std::string&)> writer) {
    OpponentCarWriter() = std::move(writer);
}

void MultiplayerManager::Awake() {
    // Placeholders until a room connects. The send methods write to mPlayer without a null check
    // when there is no service, so both pointers are filled before anything else can run.
    mPlayer = std::make_shared<RtmParticipant>("123");
    mOpponent = std::make_shared<RtmParticipant>("564");
    ObviousRandomSeed = 1;
    mMultiplayerIsEnabled = Config::Game::Multiplayer::MultiplayerEnabled;
    if (mMultiplayerIsEnabled) {
        NetworkUtils::Initialize();
        // Both are null when no factory was installed; the manager then stays unbound and the
        // sends fall back to local flags.
        if (NetworkUtils::Rtm() && NetworkUtils::Messages()) Bind(*NetworkUtils::Rtm(), *NetworkUtils::Messages());
    }
    engine::DontDestroyOnLoad(gameObject());
}

void MultiplayerManager::Bind(RtmInterface& rtm, MessageFacade& messages) {
    // Old subscriptions go before the new ones are made; otherwise binding twice to the same
    // service would handle each message twice.
    for (auto& unbind : mUnbind) unbind();
    mUnbind.clear();
    mRtm = &rtm;
    mMessages = &messages;
    // Each subscription is dropped when the manager rebinds or goes.
    auto keep = [this](auto& event, auto handler) {
        const int token = event.Subscribe(this, std::move(handler));
        // The event is held by reference, so the service and the facade must still exist when this
        // runs, either at the next Bind or in OnDestroy.
        mUnbind.push_back([&event, token] { event.Unsubscribe(token); });
    };
    keep(rtm.RoomConnectedEvent, [this](bool ok) { Rtm_RoomConnectedEvent(ok); });
    keep(rtm.LeftRoomEvent, [this] { Rtm_LeftRoomEvent(); });
    keep(rtm.PeersDisconnectedEvent, [this](const std::vector<std::string>& ids) { Rtm_PeersDisconnectedEvent(ids); });
    keep(rtm.OnInvitationReceivedEvent,
         [this](const std::string& name, bool autoAccept) { Rtm_InvitationReceivedEvent(name, autoAccept); });
    keep(messages.RoomSetupArrived, [this](int seed) { NetworkUtils_RoomSetupArrived(seed); });
    keep(messages.OpponentReady, [this] { NetworkUtils_OpponentReady(); });
    keep(messages.OpponentRaceAgain, [this] { NetworkUtils_OpponentRaceAgain(); });
    keep(messages.FinishInfoArrived, [this](float time) { NetworkUtils_FinishInfoArrived(time); });
    keep(messages.StartInfoArrived, [this] { NetworkUtils_StartInfoArrived(); });
    keep(messages.VersionInfoArrived, [this](int v) { NetworkUtils_VersionInfoArrived(v); });
}

void MultiplayerManager::OnDestroy() {
    // Pending sends are cancelled first, so a set-up that is still waiting does not go out for a
    // manager that is being torn down.
    mDelayed.Cancel();
    for (auto& unbind : mUnbind) unbind();
    mUnbind.clear();
}

// Compares objects, not ids: it holds only once mPlayer is the service's own participant, taken
// over in Rtm_RoomConnectedEvent. The placeholder from Awake never leads.
bool MultiplayerManager::IsLeader() const {
    return mRtm && mPlayer && mRtm->ParticipantLeader() == mPlayer;
}

void MultiplayerManager::CreateRoom(int type) {
    if (!mMultiplayerIsEnabled) return;
    // Set before the service is checked, so the variant is in place even when no room can be
    // opened.
    Config::Game::Multiplayer::SetGameVariant(Config::EMapType::eONE, 1);
    RtmInterface* rtm = mRtm;
    if (!rtm) return;
    const std::uint32_t variant = Config::Game::Multiplayer::GameVariant();
    if (type == 1) {
        Config::Game::Multiplayer::IsFriendRace = true;
        rtm->InviteFriends1v1(variant);
    } else if (type == 0) {
        Config::Game::Multiplayer::IsFriendRace = false;
        rtm->QuickMatch1v1(variant);
    }
}

void MultiplayerManager::Rtm_RoomConnectedEvent(bool success) {
    RtmInterface* rtm = mRtm;
    if (!success || !rtm) {
        LeaveRoom();
        return;
    }
    // Taking the service's own object matters: IsLeader compares pointers, and what is written to
    // mPlayer must land on the room's participant.
    if (rtm->ParticipantSelf()) mPlayer = rtm->ParticipantSelf();
    // Takes the first participant in id order that is not local. If there is none, the previous
    // opponent object stays.
    for (const std::string& id : rtm->GetSortedParticipantIdList())
        if (auto p = rtm->GetParticipant(id); p && !p->IsLocal) {
            mOpponent = p;
            break;
        }
    SendRoomSetup();
}

void MultiplayerManager::SendRoomSetup() {
    PlayerData& profile = PlayerData::Instance();
    const int score = DriverScore();
    // Reset runs before the fields are filled, so it cannot undo the values set below.
    mPlayer->Reset();
    mPlayer->VehicleName = profile.SelectedVehicleName();
    mPlayer->MultiplayerRaceWins = profile.MultiplayerRaceWins();
    mPlayer->VehiclePerformanceIndex = Config::Game::PlayerVehiclePerformancedata.PerformanceRating;
    mPlayer->DriverScore = score;
    // An unknown car leaves both colours as Reset left them.
    if (const VehicleInfo* car = VehicleInfo::FindVehicleInfo(mPlayer->VehicleName)) {
        mPlayer->BodyColor = car->BodyColor();
        mPlayer->RimColor = car->RimColor();
    }
    // The leader draws now, as the room connects (or both asked for a rematch), so a set-up from
    // the other side that arrives first finds the seed both will race on already chosen.
    if (IsLeader()) ObviousRandomSeed = mSeedSource ? mSeedSource() : engine::Random::Range(0, 21);
    // The version is read now, while the participant and the seed are read when the set-up is
    // sent, so a later change to those two still goes out.
    const int version = profile.SoftwareVersion();
    engine::Ref<MultiplayerManager> self(this);
    mDelayed.InvokeLater(this, kVersionDelay, [self, version] {
        if (!self || !self->mMessages) return;
        self->mMessages->SendVersionInfo(version);
        // The second wait starts when the first ends: the version leaves at about 0.2 s and the
        // set-up at about 0.4 s.
        self->mDelayed.InvokeLater(self.get(), kVersionDelay, [self] {
            if (auto* m = self.get()) m->mMessages->SendRoomSetup(m->mPlayer, m->ObviousRandomSeed);
        });
    });
}

void MultiplayerManager::NetworkUtils_RoomSetupArrived(int randomSeed) {
    // The name must be one the game knows before it reaches the writer, so anything else becomes
    // the default car.
    if (!IsKnownCarName(mOpponent->VehicleName)) mOpponent->VehicleName = kDefaultOpponentCar;
    if (OpponentCarWriter()) OpponentCarWriter()(mOpponent->VehicleName);
    // The leader ignores the incoming number. If the leader drew 7 and the other side still holds
    // 1, the other side changes to 7 and both race on 7.
    if (!IsLeader()) ObviousRandomSeed = randomSeed;
    // Without a listener for the load, the room-end handlers stay subscribed; the car and the seed
    // have been applied by then.
    if (!OnLoadGameEvent.HasSubscribers()) return;
    // Cleared before the load event, so handlers that subscribe while it runs are kept.
    OnLeftRoomEvent.Clear();
    OnPeerDisconntectedEvent.Clear();
    OnLoadGameEvent.Invoke();
}

void MultiplayerManager::NetworkUtils_VersionInfoArrived(int version) { mOpponent->GameVersion = version; }

void MultiplayerManager::LeaveRoom() {
    if (!mMultiplayerIsEnabled) return;
    if (mRtm) mRtm->LeaveRoom();
}

void MultiplayerManager::AcceptInvitation() {
    if (mRtm) mRtm->AcceptInvitation();
}

// Without a facade, or with multiplayer off, the flag is set directly on the local participant.
// The other three sends below follow the same pattern.
void MultiplayerManager::SendReady() {
    if (mMultiplayerIsEnabled && mMessages) mMessages->SendReady();
    else mPlayer->IsReady = true;
}

void MultiplayerManager::SendStartInfo() {
    if (mMultiplayerIsEnabled && mMessages) mMessages->SendStartInfo();
    else mPlayer->StartedToRace = true;
}

void MultiplayerManager::SendFinishInfo(float time) {
    if (mMultiplayerIsEnabled && mMessages) mMessages->SendFinishInfo(time);
    else mPlayer->FinishTime = time;
}

void MultiplayerManager::SendRaceAgain() {
    if (mMultiplayerIsEnabled && mMessages) mMessages->SendRaceAgain();
    else mPlayer->RaceAgain = true;
}

}  // namespace vd
