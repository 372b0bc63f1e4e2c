#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "multiplayer/gameservice/RoomStateDriver.h"
#include "multiplayer/gameservice/RtmParticipant.h"
#include "multiplayer/gameservice/RtmView.h"
#include "netproto/Message.h"
#include "netproto/RtmDataManipulator.h"

namespace engine {
class Texture;
}

namespace vd {

// The one process-wide game-service object: sign-in, leaderboards, achievements, saved games and
// two-player rooms. An implementation supplies what reaches the service; this base keeps the
// room (participants, the local one, the leader, the cars' views) and hands received frames to
// their receivers. Implementations change the room only through Room() (RoomStateDriver), so
// every one of them keeps the same order of events. Main thread only.
class RtmInterface {
public:
    RtmInterface();
    virtual ~RtmInterface();
    RtmInterface(const RtmInterface&) = delete;
    RtmInterface& operator=(const RtmInterface&) = delete;

    // ---- identity and sign-in
    virtual std::string PlayerName() const { return mPlayerName; }
    virtual std::string PlayerID() const { return mPlayerId; }
    // Never a peer's address: no avatar is downloaded from what a peer or service sends.
    virtual std::string PlayerAvatarURL() const { return {}; }
    virtual bool IsAuthenticated() const { return mAuthenticated; }
    // Starts a sign-in (silent: the attempt at the menu's start); at its end the callback, when
    // given, gets the result, then OnAuthenticatedEvent.
    virtual void SignIn(std::function<void(bool)> callback, bool silent) = 0;
    virtual void SignOut() {}
    engine::Event<bool> OnAuthenticatedEvent;
    // Inviter's display name, and whether the player is asked (true) or already joining.
    engine::Event<const std::string&, bool> OnInvitationReceivedEvent;

    // ---- avatars: the signed-in player's (none until known) and the guest's, set by the menu
    using Avatar = std::shared_ptr<engine::Texture>;
    const Avatar& PlayerAvatarTexture() const { return mPlayerAvatarTexture; }
    const Avatar& GuestAvatarTexture() const { return mGuestAvatarTexture; }
    void SetGuestAvatarTexture(Avatar avatar) { mGuestAvatarTexture = std::move(avatar); }
    // Keeps the callback for an avatar that arrives later and calls it at once with the player's
    // avatar when signed in and known, else with the guest's.
    void GetAvatarTexture(std::function<void(Avatar)> onReady);

    // ---- leaderboards and achievements
    // Fills the leaderboard ids; runs once from Initialize.
    virtual void OnInitialize() {}
    // Posts the score under the service id of the key ("DRIVER"); a key without one posts nothing.
    virtual void ReportScore(const std::string& leaderboardKey, std::int64_t score) = 0;
    virtual void ShowLeaderboardUI() {}
    virtual void ShowAchievementsUI() {}
    virtual void UnlockAchievement(const std::string& achievementId, std::function<void(bool)> callback) {
        (void)achievementId;
        if (callback) callback(false);
    }
    // The service id of a key, or empty.
    std::string LeaderboardId(const std::string& key) const;

    // A service that has no screens of its own asks the game to draw them.
    enum class Screen { Leaderboards, Achievements };
    engine::Event<Screen> ScreenRequested;
    struct BoardRow {
        int rank = 0;
        std::string playerName;  // outside text: escape it before it reaches a label
        std::int64_t value = 0;
        bool isPlayer = false;
    };
    struct Board {
        std::string key;
        std::vector<BoardRow> top;       // best first
        std::optional<BoardRow> player;  // the player's own row, when it has one
    };
    // Each board of the game with its best `count` rows and the player's own row.
    virtual std::vector<Board> Leaderboards(int count) const {
        (void)count;
        return {};
    }

    // ---- rooms
    virtual void InviteFriends1v1(std::uint32_t variant) { (void)variant; }
    virtual void QuickMatch1v1(std::uint32_t variant) { (void)variant; }
    virtual void AcceptInvitation() {}
    // Leaves the room: the local participant is out of it before this returns; the left-room
    // event follows when the service confirms.
    void LeaveRoom();
    // One frame to every other participant.
    void SendToAll(bool reliable, const netproto::Message& message, std::uint8_t targetViewId);
    void SendToParticipant(bool reliable, const std::string& participantId, const netproto::Message& message,
                           std::uint8_t targetViewId);
    // Runs the service once a frame (also while the race is paused): delivers what arrived.
    virtual void Pump() {}

    // ---- a refereed room (the duel server): the start is stamped for both players once both
    // are ready, and the finishes are ordered by the referee, whose first one wins. Without a
    // referee neither event comes and the game decides by itself.
    virtual bool HasReferee() const { return false; }
    engine::Event<> StartStampedEvent;
    struct Finish {
        std::string participantId;
        float time = 0;
    };
    // Every finish the referee accepted so far, first first.
    engine::Event<const std::vector<Finish>&> FinishOrderEvent;

    // ---- saved games (the cloud save)
    using SavedGameSummary = std::optional<std::vector<std::string>>;  // cash, gold, cars, date
    using OnSavedGameOpened = std::function<void(SavedGameSummary summary, std::string status)>;
    using SavedBytes = std::optional<std::vector<std::uint8_t>>;
    virtual bool IsSaveLoadAuthenticated() const { return false; }
    // Opens the game's one saved game, keeps its bytes for LoadGameData and reports its summary
    // with "success"; no summary when there is no saved game yet.
    virtual void ShowSaveGameUI(OnSavedGameOpened onOpened) { (void)onOpened; }
    virtual void SaveGame(std::vector<std::uint8_t> savedData, std::string description,
                          std::shared_ptr<engine::Texture> image, std::function<void(bool)> onComplete) {
        (void)savedData;
        (void)description;
        (void)image;
        (void)onComplete;
    }
    // The bytes kept by the last ShowSaveGameUI, or none.
    virtual void LoadGameData(std::function<void(SavedBytes)> onComplete) {
        if (onComplete) onComplete(mLastOpenedSaveGameData);
    }

    // ---- the room, as the base keeps it
    void Initialize();
    bool IsInitialized() const { return mInitialized; }
    void Reset();
    void AddParticipant(RtmParticipantPtr participant);
    RtmParticipantPtr GetParticipant(const std::string& id) const;
    RtmParticipantPtr FindParticipant(const std::string& id) const { return GetParticipant(id); }
    const std::vector<RtmParticipantPtr>& Participants() const { return mParticipantList; }
    // Ids in byte order, the same on every device whatever its language.
    std::vector<std::string> GetSortedParticipantIdList() const;
    void SortParticipantIdList();
    void AssignLeader();
    void RemoveParticipant(const std::string& id);
    RtmParticipantPtr ParticipantSelf() const { return mParticipantSelf; }
    RtmParticipantPtr ParticipantLeader() const { return mParticipantLeader; }
    void SetParticipantSelf(RtmParticipantPtr participant) { mParticipantSelf = std::move(participant); }

    // The cars' views by id (1 and 2); a destroyed view reads as absent.
    RtmView* FindView(std::uint8_t viewId) const;
    void UpdateViewDictionary(RtmView* view);
    void DistributeMessageToViews(std::uint8_t targetViewId, bool isReliable, const std::string& senderId,
                                  const netproto::Message& message);

    engine::Event<> LeftRoomEvent;
    engine::Event<bool> RoomConnectedEvent;
    engine::Event<const std::vector<std::string>&> PeersDisconnectedEvent;
    engine::Event<float> RoomSetupProgressEvent;
    engine::Event<const std::vector<std::string>&> PeersConnectedEvent;
    engine::Event<const RtmParticipantPtr&> ParticipantDisconnectedEvent;
    engine::Event<bool, const std::string&, const netproto::Message&> NoViewMessageReceivedEvent;
    void ClearLeftRoomEvent() { LeftRoomEvent.Clear(); }

    void DispatchRoomSetupProgress(float percent) { RoomSetupProgressEvent.Invoke(percent); }
    void DispatchRoomConnected(bool success) { RoomConnectedEvent.Invoke(success); }
    void DispatchLeftRoom() { LeftRoomEvent.Invoke(); }
    void DispatchPeersConnected(const std::vector<std::string>& ids) { PeersConnectedEvent.Invoke(ids); }
    void DispatchPeersDisconnected(const std::vector<std::string>& ids) { PeersDisconnectedEvent.Invoke(ids); }
    void DispatchParticipantDisconnected(const RtmParticipantPtr& p) { ParticipantDisconnectedEvent.Invoke(p); }
    void DispatchNoViewMessageReceived(bool reliable, const std::string& sender, const netproto::Message& message) {
        NoViewMessageReceivedEvent.Invoke(reliable, sender, message);
    }

    // Frames received and dropped, by why: malformed (by codec fault), from ourselves, from
    // someone not in the room, a car state from a participant who does not drive that car, or
    // for a view that is not there.
    struct FrameCounts {
        std::uint64_t delivered = 0;
        std::array<std::uint64_t, netproto::kFrameFaultCount> malformed{};
        std::uint64_t fromSelf = 0, stranger = 0, notOwner = 0, noView = 0;
        std::uint64_t Dropped() const;
    };
    const FrameCounts& Frames() const { return mFrames; }

protected:
    // Sends one frame to the room's other participants (or the one named); nothing outside a room.
    virtual void SendFrame(bool reliable, const std::vector<std::uint8_t>& frame, const std::string* participantId) {
        (void)reliable;
        (void)frame;
        (void)participantId;
    }
    // The service's side of leaving; the local participant is already out of the room.
    virtual void LeavePlatformRoom() {}

    RoomStateDriver& Room() { return mRoom; }
    // Sign-in completion (the callback, then the event).
    void CompleteSignIn(bool ok, std::string playerName, std::function<void(bool)> callback) {
        mRoom.SignInCompleted(ok, std::move(playerName), std::move(callback));
    }

    std::map<std::string, std::string> mLeaderBoardIDs;
    bool mInitialized = false;
    SavedBytes mLastOpenedSaveGameData;
    bool mAuthenticated = false;
    std::string mPlayerName;
    std::string mPlayerId;
    Avatar mPlayerAvatarTexture, mGuestAvatarTexture;
    std::function<void(Avatar)> mOnProfilePhotoReadyAction;

private:
    friend class RoomStateDriver;

    RoomStateDriver mRoom{*this};
    std::map<std::string, RtmParticipantPtr> mParticipants;
    std::vector<RtmParticipantPtr> mParticipantList;
    RtmParticipantPtr mParticipantSelf, mParticipantLeader;
    std::map<std::uint8_t, engine::Ref<RtmView>> mViews;
    FrameCounts mFrames;
};

}  // namespace vd
