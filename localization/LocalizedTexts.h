#pragma once

#include <string>
#include <string_view>

// Every message the game writes on screen at run time, as pure functions of the language
// index: 0 English, 1 Turkish, 2 German, 3 French, 4 Spanish, 5 Portuguese (Brazil),
// 6 Portuguese (Portugal), 7 Russian. Any other index gives "" from every function. Texts are
// UTF-8 and in capitals; "\n" is a line break. These need no scene object, so the career table
// can build its goal lines with them; LocalizedStringBuilder calls them with the profile's
// language.
namespace vd::LocalizedTexts {

inline constexpr int LanguageCount = 8;

std::string UpdateNeeded(int language);
std::string Upgrade(int language);
std::string Cancel(int language);
std::string FinishLevel(int language);
std::string FinishLevelBonus(int language, int bonusTime);
std::string ReachCheckpointsInTime(int language);
// km is the unit text with its own leading space (" KM", " MIL").
std::string DriveDistanceInTime(int language, std::string_view distance, std::string_view km,
                                std::string_view time);
std::string OvertakeVehiclesInTime(int language, std::string_view count, std::string_view time);
std::string MakePointsInTime(int language, std::string_view count, std::string_view time);
std::string Acceleration(int language);
std::string Braking(int language);
// The rating is shown in red.
std::string GetVehiclePerformanceNotEnough(int language, int performanceRating);
// type: 0 inline, 1 V, 2 boxer; any other type gives "".
std::string EngineCylinder(int language, int count, int type);
std::string EngineType(int language, bool isTurbo);
std::string GearCount(int language, int count);
std::string Upgrading(int language);
std::string Car(int language);
std::string Property(int language);
std::string Gold(int language);
std::string NotEnoughCash(int language);
std::string NotEnoughGold(int language);
std::string Level(int language);
std::string Ok(int language);
std::string No(int language);
std::string Yes(int language);
std::string Done(int language);
std::string ComeTomarrowDailyBonus(int language);
std::string ManualTransmission(int language);
std::string Sunset(int language);
std::string Night(int language);
std::string TimeIsUp(int language);
std::string Crahsed(int language);
std::string Completed(int language);
std::string PerformanceRatingRequierd(int language);
std::string HighScore(int language);
std::string CalibrationText(int language);
std::string CalibrationDone(int language);
std::string ResetDone(int language);
std::string Reset(int language);
std::string Calibrate(int language);
std::string Calibration(int language);
std::string SignIn(int language);
std::string SignOut(int language);
std::string Guest(int language);
std::string WaitingOpponent(int language);
std::string SearchingOpponent(int language);
std::string FailedTryAgain(int language);
// The game-over screen when the race's results could not be stored.
std::string ResultsNotSaved(int language);
// The message box when the profile cannot be saved (its heading, a full disk, any other cause).
std::string CannotSave(int language);
std::string NoSpaceToSave(int language);
std::string CannotWriteToSave(int language);
std::string Accept(int language);
std::string Decline(int language);
std::string Invitation(int language);
std::string MultiPlayerRace(int language);
// user is another player's name: shown in the display culture's capitals, with markup escaped.
// An empty name leaves the sentence without one.
std::string YouHaveBeenInvited(int language, std::string_view user);
std::string PleaseWaitForConnection(int language, std::string_view user);
std::string InRace(int language);
std::string RaceAgain(int language);
std::string LeftRace(int language);
std::string Winner(int language);
std::string Loser(int language);
std::string Cancelled(int language);
std::string YouWin(int language);
std::string YouLost(int language);
std::string MissionCompleted(int language);
std::string RaceWon(int language);
std::string QuitPenalty(int language);
std::string Ready(int language);
std::string Waiting(int language);
std::string CloudToLocal(int language);
std::string LocalToCloud(int language);
std::string PressContinueToConfirm(int language);
std::string ReadingDataFromCloud(int language);
std::string YouCanLoadSave(int language);
std::string SavedSuccessfulyToCloud(int language);
std::string SavingFailedToCloud(int language);
std::string LoadedSuccessfulyToCloud(int language);
std::string LoadingFailedToCloud(int language);
std::string WhatIsNew(int language, std::string_view version);
std::string NewVehicleAdded(int language);
std::string VehiclePriceDecrease(int language);
std::string BugsFixed(int language);
std::string NewTrackAdded(int language);
std::string NewCareerLevelsAdded(int language);
std::string ThankYouForPlayingVantorDash(int language);
std::string Share(int language);
std::string TakeLookAtThis(int language);
std::string NoConnection(int language);
std::string YouNeedToBeConnected(int language);
std::string WinTheRace(int language);
std::string LeaveToReadPrivacy(int language);
std::string LeaveToMoreGames(int language);
std::string LeaveToAnotherGame(int language);
std::string WitdhdrawAndQuit(int language);
std::string DoYouWantToContinue(int language);

}  // namespace vd::LocalizedTexts
