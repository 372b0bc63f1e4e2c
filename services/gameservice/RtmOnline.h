#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/net/Address.h"
#include "engine/net/DatagramSession.h"
#include "multiplayer/gameservice/RtmInterface.h"
#include "netproto/ControlRecord.h"

namespace vd {

// The game service of the duel server: signed in by this install's key, two-player rooms by
// quick match, invitation or room code, the race's frames relayed and refereed by the server,
// and the leaderboards and saved game kept there. Everything arrives at Pump, on the main thread.
class RtmOnline : public RtmInterface {
public:
    static constexpr std::uint64_t kHeartbeatMs = 200;
    // Nothing heard for this long: the server is gone.
    static constexpr std::uint64_t kSilenceMs = 10000;
    // A leave not answered by then is taken as done.
    static constexpr std::uint64_t kLeaveAnswerMs = 2000;
    static constexpr std::uint64_t kSignInMs = 10000;

    using SessionFactory = std::function<std::unique_ptr<engine::net::DatagramSession>()>;
    using Clock = std::function<std::uint64_t()>;

    struct Settings {
        engine::net::Address server;
        std::filesystem::path keyFile;  // the install's key, made on first use
        std::string playerName;         // shown to others; cut to 24 bytes
        std::int32_t gameVersion = 0;
        // Answer every invitation with yes (unattended test runs).
        bool acceptInvites = false;
        // Whom InviteFriends1v1 invites: a signed-in player's name, or a room code to join; with
        // neither it asks the server for a room code to hand to a friend (RoomCodeEvent).
        std::string inviteName;
        std::string joinCode;
    };

    // Real sockets and the wall clock unless told otherwise (tests).
    explicit RtmOnline(Settings settings, SessionFactory sessions = {}, Clock clock = {});
    ~RtmOnline() override;

    void OnInitialize() override;
    void SignIn(std::function<void(bool)> callback, bool silent) override;
    void SignOut() override;
    void ReportScore(const std::string& leaderboardKey, std::int64_t score) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override { ScreenRequested.Invoke(Screen::Achievements); }
    std::vector<Board> Leaderboards(int count) const override;

    void QuickMatch1v1(std::uint32_t variant) override;
    void InviteFriends1v1(std::uint32_t variant) override;
    void AcceptInvitation() override;
    void Pump() override;
    bool HasReferee() const override { return true; }

    bool IsSaveLoadAuthenticated() const override { return IsAuthenticated(); }
    void ShowSaveGameUI(OnSavedGameOpened onOpened) override;
    void SaveGame(std::vector<std::uint8_t> savedData, std::string description, std::shared_ptr<engine::Texture> image,
                  std::function<void(bool)> onComplete) override;

    // The code a friend types to join the room this player opened.
    engine::Event<const std::string&> RoomCodeEvent;
    // The idle signed-in players, asked for with AskIdlePlayers (the invitation picker).
    engine::Event<const std::vector<std::string>&> IdlePlayersEvent;
    void AskIdlePlayers();
    void SetInviteName(std::string name) { mSettings.inviteName = std::move(name); }
    void SetJoinCode(std::string code) { mSettings.joinCode = std::move(code); }
    const std::string& AccountId() const { return mAccount; }

protected:
    void SendFrame(bool reliable, const std::vector<std::uint8_t>& frame, const std::string* participantId) override;
    void LeavePlatformRoom() override;

private:
    enum class Link : std::uint8_t { Offline, Connecting, SigningIn, SignedIn };
    enum class RoomState : std::uint8_t { None, Searching, Inviting, Hosting, Invited, InRoom, Leaving };

    bool Open();
    void Send(const netproto::ControlRecord& record);
    void Control(const netproto::ControlRecord& record);
    void Lost(const std::string& why);
    void FinishSignIn(bool ok);
    void Later(std::function<void()> action) { mLater.push_back(std::move(action)); }
    std::uint64_t Now() const { return mClock(); }

    Settings mSettings;
    SessionFactory mSessions;
    Clock mClock;
    std::unique_ptr<engine::net::DatagramSession> mSession;
    std::optional<engine::net::PeerId> mPeer;
    Link mLink = Link::Offline;
    std::uint64_t mLastHeardMs = 0, mLastBeatMs = 0, mSignInStartedMs = 0, mLeaveSentMs = 0;
    std::vector<std::function<void(bool)>> mSignInCallbacks;
    std::string mAccount;
    RoomState mRoom = RoomState::None;
    std::string mSelfId, mPeerId;
    std::uint32_t mInvitation = 0;
    std::deque<std::function<void()>> mLater;
    // Boards as the server last sent them, and how many of a request are still out.
    std::map<std::uint8_t, netproto::Board> mBoards;
    int mBoardsAwaited = 0;
    std::deque<OnSavedGameOpened> mSaveOpens;
    std::deque<std::function<void(bool)>> mSaveWrites;
};

}  // namespace vd
