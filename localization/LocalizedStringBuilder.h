/*
 * Gives scene code each message with one call and no language argument. A member asks
 * CurrentLanguage for the number, hands it with its own arguments, unchanged, to the function of
 * the same name in LocalizedTexts, and returns the new string by value. Text already placed in a
 * label therefore stays in the old language until its owner asks again. A language number outside
 * the known range comes back as an empty string from each member, not as English.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/singletons/ZorvSingleManager.h"
#include "localization/LocalizedTexts.h"

namespace vd {

// The scene's source of every run-time message. It keeps no state: each member reads the
// profile's language at the moment of the call, so a language change shows at the next call.
// The texts themselves live in LocalizedTexts, for code that has no scene object.
class LocalizedStringBuilder : public ZorvSingleManager<LocalizedStringBuilder> {
public:
    std::string UpdateNeeded() const { return LocalizedTexts::UpdateNeeded(CurrentLanguage()); }
    std::string Upgrade() const { return LocalizedTexts::Upgrade(CurrentLanguage()); }
    std::string Cancel() const { return LocalizedTexts::Cancel(CurrentLanguage()); }
    std::string FinishLevel() const { return LocalizedTexts::FinishLevel(CurrentLanguage()); }
    // The number is printed as it stands, with no check of its sign or size: 5 reads "-FINISH 5
    // SEC. EARLY" in English, and 0 reads "-FINISH 0 SEC. EARLY". Whether a bonus applies must be
    // settled before the call.
    std::string FinishLevelBonus(int bonusTime) const {
        return LocalizedTexts::FinishLevelBonus(CurrentLanguage(), bonusTime);
    }
    std::string ReachCheckpointsInTime() const {
        return LocalizedTexts::ReachCheckpointsInTime(CurrentLanguage());
    }
    // All three values arrive as ready text. The unit is set directly after the distance, so a gap
    // between them has to be part of an argument: "5" with " KM" reads "5 KM", while "5" with "KM"
    // reads "5KM".
    std::string DriveDistanceInTime(std::string_view distance, std::string_view km,
                                    std::string_view time) const {
        return LocalizedTexts::DriveDistanceInTime(CurrentLanguage(), distance, km, time);
    }
    // Pass the count first and the time second in every language, even where the sentence prints
    // them the other way round. Both are string views, so swapped arguments still compile.
    std::string OvertakeVehiclesInTime(std::string_view count, std::string_view time) const {
        return LocalizedTexts::OvertakeVehiclesInTime(CurrentLanguage(), count, time);
    }
    // Grouping of digits and rounding are up to the caller, since both texts go in as given. The
    // seconds word is part of the message, so time should be the bare number.
    std::string MakePointsInTime(std::string_view count, std::string_view time) const {
        return LocalizedTexts::MakePointsInTime(CurrentLanguage(), count, time);
    }
    std::string Acceleration() const { return LocalizedTexts::Acceleration(CurrentLanguage()); }
    std::string Braking() const { return LocalizedTexts::Braking(CurrentLanguage()); }
    // The result carries colour markup around the rating and blank lines before its closing
    // question, so it needs a label that reads markup and has room for several lines.
    std::string GetVehiclePerformanceNotEnough(int performanceRating) const {
        return LocalizedTexts::GetVehiclePerformanceNotEnough(CurrentLanguage(), performanceRating);
    }
    // The layout is chosen by type: 0 is inline, 1 is V and 2 is boxer. Any other type gives an
    // empty string, whatever the language.
    std::string EngineCylinder(int count, int type) const {
        return LocalizedTexts::EngineCylinder(CurrentLanguage(), count, type);
    }
    // There are just two answers, so a car whose turbo state is not known yet would read as one
    // without a turbo.
    std::string EngineType(bool isTurbo) const {
        return LocalizedTexts::EngineType(CurrentLanguage(), isTurbo);
    }
    // Returns the count and its word together, so 6 reads "6 - SPEED" in English and needs nothing
    // added by the caller.
    std::string GearCount(int count) const {
        return LocalizedTexts::GearCount(CurrentLanguage(), count);
    }
    std::string Upgrading() const { return LocalizedTexts::Upgrading(CurrentLanguage()); }
    std::string Car() const { return LocalizedTexts::Car(CurrentLanguage()); }
    std::string Property() const { return LocalizedTexts::Property(CurrentLanguage()); }
    std::string Gold() const { return LocalizedTexts::Gold(CurrentLanguage()); }
    std::string NotEnoughCash() const { return LocalizedTexts::NotEnoughCash(CurrentLanguage()); }
    std::string NotEnoughGold() const { return LocalizedTexts::NotEnoughGold(CurrentLanguage()); }
    std::string Level() const { return LocalizedTexts::Level(CurrentLanguage()); }
    std::string Ok() const { return LocalizedTexts::Ok(CurrentLanguage()); }
    std::string No() const { return LocalizedTexts::No(CurrentLanguage()); }
    std::string Yes() const { return LocalizedTexts::Yes(CurrentLanguage()); }
    std::string Done() const { return LocalizedTexts::Done(CurrentLanguage()); }
    std::string CannotSave() const { return LocalizedTexts::CannotSave(CurrentLanguage()); }
    std::string NoSpaceToSave() const { return LocalizedTexts::NoSpaceToSave(CurrentLanguage()); }
    std::string CannotWriteToSave() const { return LocalizedTexts::CannotWriteToSave(CurrentLanguage()); }
    std::string ComeTomarrowDailyBonus() const {
        return LocalizedTexts::ComeTomarrowDailyBonus(CurrentLanguage());
    }
    std::string ManualTransmission() const {
        return LocalizedTexts::ManualTransmission(CurrentLanguage());
    }
    std::string Sunset() const { return LocalizedTexts::Sunset(CurrentLanguage()); }
    std::string Night() const { return LocalizedTexts::Night(CurrentLanguage()); }
    std::string TimeIsUp() const { return LocalizedTexts::TimeIsUp(CurrentLanguage()); }
    std::string Crahsed() const { return LocalizedTexts::Crahsed(CurrentLanguage()); }
    std::string Completed() const { return LocalizedTexts::Completed(CurrentLanguage()); }
    // The text holds a line break in each language, so it needs room for two lines.
    std::string PerformanceRatingRequierd() const {
        return LocalizedTexts::PerformanceRatingRequierd(CurrentLanguage());
    }
    std::string HighScore() const { return LocalizedTexts::HighScore(CurrentLanguage()); }
    std::string CalibrationText() const {
        return LocalizedTexts::CalibrationText(CurrentLanguage());
    }
    std::string CalibrationDone() const {
        return LocalizedTexts::CalibrationDone(CurrentLanguage());
    }
    std::string ResetDone() const { return LocalizedTexts::ResetDone(CurrentLanguage()); }
    std::string Reset() const { return LocalizedTexts::Reset(CurrentLanguage()); }
    std::string Calibrate() const { return LocalizedTexts::Calibrate(CurrentLanguage()); }
    std::string Calibration() const { return LocalizedTexts::Calibration(CurrentLanguage()); }
    std::string SignIn() const { return LocalizedTexts::SignIn(CurrentLanguage()); }
    std::string SignOut() const { return LocalizedTexts::SignOut(CurrentLanguage()); }
    std::string Guest() const { return LocalizedTexts::Guest(CurrentLanguage()); }
    std::string WaitingOpponent() const {
        return LocalizedTexts::WaitingOpponent(CurrentLanguage());
    }
    std::string SearchingOpponent() const {
        return LocalizedTexts::SearchingOpponent(CurrentLanguage());
    }
    // Has a line break in some languages only, so a layout must accept both one and two lines.
    std::string FailedTryAgain() const { return LocalizedTexts::FailedTryAgain(CurrentLanguage()); }
    std::string Accept() const { return LocalizedTexts::Accept(CurrentLanguage()); }
    std::string Decline() const { return LocalizedTexts::Decline(CurrentLanguage()); }
    std::string Invitation() const { return LocalizedTexts::Invitation(CurrentLanguage()); }
    std::string MultiPlayerRace() const {
        return LocalizedTexts::MultiPlayerRace(CurrentLanguage());
    }
    // Pass the name as received. Capitals and markup escaping are applied in LocalizedTexts, and a
    // name escaped before the call would be escaped twice.
    std::string YouHaveBeenInvited(std::string_view user) const {
        return LocalizedTexts::YouHaveBeenInvited(CurrentLanguage(), user);
    }
    // The name gets the same treatment as in YouHaveBeenInvited. It may stand in the middle of the
    // sentence, so a caller cannot cut it off the end.
    std::string PleaseWaitForConnection(std::string_view user) const {
        return LocalizedTexts::PleaseWaitForConnection(CurrentLanguage(), user);
    }
    std::string InRace() const { return LocalizedTexts::InRace(CurrentLanguage()); }
    std::string RaceAgain() const { return LocalizedTexts::RaceAgain(CurrentLanguage()); }
    std::string LeftRace() const { return LocalizedTexts::LeftRace(CurrentLanguage()); }
    std::string Winner() const { return LocalizedTexts::Winner(CurrentLanguage()); }
    std::string Loser() const { return LocalizedTexts::Loser(CurrentLanguage()); }
    std::string Cancelled() const { return LocalizedTexts::Cancelled(CurrentLanguage()); }
    std::string YouWin() const { return LocalizedTexts::YouWin(CurrentLanguage()); }
    std::string YouLost() const { return LocalizedTexts::YouLost(CurrentLanguage()); }
    std::string MissionCompleted() const {
        return LocalizedTexts::MissionCompleted(CurrentLanguage());
    }
    std::string RaceWon() const { return LocalizedTexts::RaceWon(CurrentLanguage()); }
    std::string QuitPenalty() const { return LocalizedTexts::QuitPenalty(CurrentLanguage()); }
    std::string Ready() const { return LocalizedTexts::Ready(CurrentLanguage()); }
    std::string Waiting() const { return LocalizedTexts::Waiting(CurrentLanguage()); }
    // The first word of the name is the copy that gets lost: this warns that cloud data will be
    // replaced by local data, which is the message for saving to the cloud.
    std::string CloudToLocal() const { return LocalizedTexts::CloudToLocal(CurrentLanguage()); }
    // The reverse of CloudToLocal: local data will be replaced by cloud data, which is the message
    // for loading.
    std::string LocalToCloud() const { return LocalizedTexts::LocalToCloud(CurrentLanguage()); }
    std::string PressContinueToConfirm() const {
        return LocalizedTexts::PressContinueToConfirm(CurrentLanguage());
    }
    std::string ReadingDataFromCloud() const {
        return LocalizedTexts::ReadingDataFromCloud(CurrentLanguage());
    }
    std::string YouCanLoadSave() const { return LocalizedTexts::YouCanLoadSave(CurrentLanguage()); }
    std::string SavedSuccessfulyToCloud() const {
        return LocalizedTexts::SavedSuccessfulyToCloud(CurrentLanguage());
    }
    std::string SavingFailedToCloud() const {
        return LocalizedTexts::SavingFailedToCloud(CurrentLanguage());
    }
    // Despite its name, this reports data loaded from the cloud. The message for the other
    // direction is SavedSuccessfulyToCloud.
    std::string LoadedSuccessfulyToCloud() const {
        return LocalizedTexts::LoadedSuccessfulyToCloud(CurrentLanguage());
    }
    // Also about loading from the cloud, and the failure partner of LoadedSuccessfulyToCloud.
    std::string LoadingFailedToCloud() const {
        return LocalizedTexts::LoadingFailedToCloud(CurrentLanguage());
    }
    // Pass the bare version, such as "1.2": the message already puts a "v" before it.
    std::string WhatIsNew(std::string_view version) const {
        return LocalizedTexts::WhatIsNew(CurrentLanguage(), version);
    }
    std::string NewVehicleAdded() const {
        return LocalizedTexts::NewVehicleAdded(CurrentLanguage());
    }
    // Takes no number, because the percentage is part of the stored text.
    std::string VehiclePriceDecrease() const {
        return LocalizedTexts::VehiclePriceDecrease(CurrentLanguage());
    }
    std::string BugsFixed() const { return LocalizedTexts::BugsFixed(CurrentLanguage()); }
    std::string NewTrackAdded() const { return LocalizedTexts::NewTrackAdded(CurrentLanguage()); }
    std::string NewCareerLevelsAdded() const {
        return LocalizedTexts::NewCareerLevelsAdded(CurrentLanguage());
    }
    std::string ThankYouForPlayingVantorDash() const {
        return LocalizedTexts::ThankYouForPlayingVantorDash(CurrentLanguage());
    }
    std::string Share() const { return LocalizedTexts::Share(CurrentLanguage()); }
    std::string TakeLookAtThis() const { return LocalizedTexts::TakeLookAtThis(CurrentLanguage()); }
    std::string NoConnection() const { return LocalizedTexts::NoConnection(CurrentLanguage()); }
    std::string YouNeedToBeConnected() const {
        return LocalizedTexts::YouNeedToBeConnected(CurrentLanguage());
    }
    std::string WinTheRace() const { return LocalizedTexts::WinTheRace(CurrentLanguage()); }
    std::string LeaveToReadPrivacy() const {
        return LocalizedTexts::LeaveToReadPrivacy(CurrentLanguage());
    }
    std::string LeaveToMoreGames() const {
        return LocalizedTexts::LeaveToMoreGames(CurrentLanguage());
    }
    std::string LeaveToAnotherGame() const {
        return LocalizedTexts::LeaveToAnotherGame(CurrentLanguage());
    }
    std::string WitdhdrawAndQuit() const {
        return LocalizedTexts::WitdhdrawAndQuit(CurrentLanguage());
    }
    std::string DoYouWantToContinue() const {
        return LocalizedTexts::DoYouWantToContinue(CurrentLanguage());
    }

private:
    // Defined in the .cpp, so this header does not need to include LanguageSource. The number is
    // passed on without a range check; the functions in LocalizedTexts make that check.
    static int CurrentLanguage();
};

}  // namespace vd
