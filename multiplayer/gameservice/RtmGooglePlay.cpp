/*
 * Carries sign-in, scores and saved games between the game and the engine's game service. Each
 * call here gets its answer directly, so callbacks run before the method returns. Leaderboard ids
 * are gathered once at initialisation and looked up for each score. Opening the saved game keeps
 * its bytes for a later load and reports a four-part summary.
 */
#include "multiplayer/gameservice/RtmGooglePlay.h"

#include "engine/core/Log.h"
#include "engine/platform/GameService.h"
#include "profile/NumberText.h"
#include "profile/PlayerData.h"
#include "profile/SerializableDictionary.h"

namespace vd {

void RtmGooglePlay::OnInitialize() {
    const auto& service = engine::GameService::Service();
    // Keys for which the service has no id are left out of the map; that absence is how
    // ReportScore knows not to post.
    for (auto key : kLeaderboardKeys)
        if (auto id = service.LeaderboardId(key); !id.empty()) mLeaderBoardIDs[std::string(key)] = id;
}

void RtmGooglePlay::ReportScore(const std::string& leaderboardKey, std::int64_t score) {
    auto it = mLeaderBoardIDs.find(leaderboardKey);
    if (it == mLeaderBoardIDs.end()) {
        engine::Log::Info("Leaderboard '" + leaderboardKey + "' has no id; score not posted");
        return;
    }
    if (!engine::GameService::Service().PostScore(it->second, score))
        engine::Log::Warning("Score for leaderboard '" + leaderboardKey + "' was not posted");
}

void RtmGooglePlay::SignIn(std::function<void(bool)> callback, bool silent) {
    std::optional<std::string> player = engine::GameService::Service().SignIn(silent);
    // A missing player means the sign-in failed; the empty name only fills the argument.
    CompleteSignIn(player.has_value(), player.value_or(""), std::move(callback));
}

namespace {

// Yields a dash for a missing value or one that is neither int nor string, so the summary keeps
// its four places.
std::string SummaryText(std::string_view key) {
    const auto value = SerializableDictionary::GetValue(key);
    if (!value) return "-";
    if (const int* i = std::get_if<int>(&*value)) return NumberText::FormatInt(*i);
    if (const std::string* t = std::get_if<std::string>(&*value)) return *t;
    return "-";
}

}  // namespace

bool RtmGooglePlay::IsSaveLoadAuthenticated() const { return engine::GameService::Service().SavedGamesAvailable(); }

void RtmGooglePlay::ShowSaveGameUI(OnSavedGameOpened onOpened) {
    // Bytes from an earlier opening are dropped first, so a later load cannot return them when
    // this read finds nothing or is refused.
    mLastOpenedSaveGameData.reset();
    std::vector<std::uint8_t> bytes;
    const auto read = engine::GameService::Service().ReadSavedGame(bytes);
    if (!onOpened) return;
    if (read == engine::IGameService::SavedGameRead::None) {
        // The status is "success" in each outcome here; the summary tells them apart: none means
        // no saved game yet, dashes mean one that cannot be shown.
        onOpened(std::nullopt, "success");
        return;
    }
    const std::vector<std::string> dashes{"-", "-", "-", "-"};
    if (read == engine::IGameService::SavedGameRead::Refused) {
        onOpened(dashes, "success");
        return;
    }
    mLastOpenedSaveGameData = bytes;
    if (!SerializableDictionary::Deserialize(bytes)) {
        engine::Log::Warning("The saved game does not parse; it shows no summary");
        onOpened(dashes, "success");
        return;
    }
    // Reads from SerializableDictionary, which the Deserialize call above has just filled, so the
    // two cannot change places. The order is cash, gold, cars, date.
    onOpened(std::vector<std::string>{SummaryText(PlayerData::CASH), SummaryText(PlayerData::GOLD),
                                      NumberText::FormatInt(SerializableDictionary::GetOwnedVehicleCount()),
                                      SummaryText(PlayerData::SAVED_TO_CLOUD_DATE)},
             "success");
}

void RtmGooglePlay::SaveGame(std::vector<std::uint8_t> savedData, std::string description,
                             std::shared_ptr<engine::Texture>, std::function<void(bool)> onComplete) {
    const bool ok = engine::GameService::Service().WriteSavedGame(savedData, description);
    if (onComplete) onComplete(ok);
}

}  // namespace vd
