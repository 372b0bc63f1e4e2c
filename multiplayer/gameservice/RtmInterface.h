#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    std::map<std::string, std::string> mLeaderBoardIDs;
    bool mInitialized = false;
    SavedBytes mLastOpenedSaveGameData;
};

}  // namespace vd
