#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Texture;
}

namespace vd {

// The one process-wide game-service object. The operations that reach the platform's game
// service are supplied by an implementation; so far the race's leaderboard report.
class RtmInterface {
public:
    virtual ~RtmInterface() = default;

    // Fills the leaderboard ids; runs once from Initialize.
    virtual void OnInitialize() {}
    // Posts the score under the service id of the leaderboard key ("DRIVER"); a key without
    // an id posts nothing.
    virtual void ReportScore(const std::string& leaderboardKey, std::int64_t score) = 0;

    void Initialize();
    bool IsInitialized() const { return mInitialized; }

    // Sign-in. An implementation finishes a sign-in through CompleteSignIn.
    virtual bool IsAuthenticated() const { return mAuthenticated; }
    // The signed-in player's display name (empty for a guest).
    const std::string& PlayerName() const { return mPlayerName; }
    // Starts a sign-in (silent: the attempt at the menu's start); at its end the callback, when
    // given, gets the result, and then OnAuthenticatedEvent is raised with it.
    virtual void SignIn(std::function<void(bool)> callback, bool silent) {
        (void)silent;
        CompleteSignIn(false, {}, std::move(callback));
    }
    engine::Event<bool> OnAuthenticatedEvent;

    // Avatars: the signed-in player's, none until known; the guest's, set by the menu.
    using Avatar = std::shared_ptr<engine::Texture>;
    const Avatar& PlayerAvatarTexture() const { return mPlayerAvatarTexture; }
    const Avatar& GuestAvatarTexture() const { return mGuestAvatarTexture; }
    void SetGuestAvatarTexture(Avatar avatar) { mGuestAvatarTexture = std::move(avatar); }
    // Keeps the callback for an avatar that arrives later and calls it at once with the
    // player's avatar when signed in and known, else with the guest's.
    void GetAvatarTexture(std::function<void(Avatar)> onReady);

    // Saved games (the cloud save). Without an implementation they are unavailable, the summary
    // never arrives and there are no bytes to load.
    using SavedGameSummary = std::optional<std::vector<std::string>>;  // cash, gold, cars, date
    using OnSavedGameOpened = std::function<void(SavedGameSummary summary, std::string status)>;
    using SavedBytes = std::optional<std::vector<std::uint8_t>>;
    virtual bool IsSaveLoadAuthenticated() const { return false; }
    // Opens the game's one saved game, keeps its bytes for LoadGameData and reports its
    // summary with "success"; no summary when there is no saved game yet.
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

protected:
    void CompleteSignIn(bool ok, std::string playerName, std::function<void(bool)> callback);

    std::map<std::string, std::string> mLeaderBoardIDs;
    bool mInitialized = false;
    SavedBytes mLastOpenedSaveGameData;
    bool mAuthenticated = false;
    std::string mPlayerName;
    Avatar mPlayerAvatarTexture, mGuestAvatarTexture;
    std::function<void(Avatar)> mOnProfilePhotoReadyAction;
};

}  // namespace vd
