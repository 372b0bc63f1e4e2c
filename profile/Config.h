#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/helpers/ScreenNotch.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "localization/TextColorTags.h"
#include "profile/VehiclePerformanceData.h"

namespace engine {
class BoxCollider;
}

namespace vd {

class CarrierInfo;

// The game's compiled-in constants, and the few static records that carry results from one
// scene to the next (nothing here is persisted).
struct Config {
    enum class EMapType : std::uint32_t { eONE = 1, eTWO = 2, eTHREE = 4 };

    // One contact found by the player car's ray tests: where it is (Type 0 front, -1 left,
    // 1 right), how much of the side touches (Type2) and the gap to it (negative = overlap).
    class CollisionInfo {
    public:
        CollisionInfo(const engine::Vector3& velocity, float speed, float mass, int type, int type2,
                      engine::BoxCollider* collider, float distance);

        const engine::Vector3& Velocity() const { return mVelocity; }
        float Speed() const { return mSpeed; }
        float Mass() const { return mMass; }
        engine::BoxCollider* Collider() const { return mCollider.get(); }
        int Type() const { return mType; }
        int Type2() const { return mType2; }
        float Distance() const { return mDistance; }

    private:
        engine::Vector3 mVelocity;
        float mSpeed;
        float mMass;
        engine::Ref<engine::BoxCollider> mCollider;
        int mType;
        int mType2;
        float mDistance;
    };

    struct Game {
        static constexpr float TimeScale = 1.2f;  // normal play; pause uses 0.00001, never 0
        static constexpr int TargetFrameRate = 60;
        static constexpr bool AchievementEnabled = true;
        static constexpr bool IsIosSimulation = false;
        static constexpr int SoftwareVersion = 115;
        static constexpr std::int64_t SoftwareVersionBuild = 935;
        // Lane centres x, left to right (m).
        static constexpr std::array<float, 4> Lines{-4.94f, -1.67f, 1.67f, 4.94f};
        static constexpr float GroundHeight = 0.0f;
        static constexpr float ComboOverakeInterval = 4.0f;  // s
        static constexpr float HighSpeedThrehsold = 100.0f;  // km/h
        static constexpr float MinTrafficDensity = 0.0f;
        static constexpr float MaxTrafficDensity = 30.0f;

        // Performance of the player's and the opponent's car, kept between scenes.
        static inline VehiclePerformanceData PlayerVehiclePerformancedata{};
        static inline VehiclePerformanceData OpponentVehiclePerformanceData{};

        static constexpr bool IsIphoneX() { return ScreenNotch::Present(); }

        struct Controllers {
            enum class EControllerType { eTilt = 0, eButtons = 1, eWheel = 2 };
        };

        // The profile's display switches.
        struct Graphics {
            static bool MirrorsEnabled();
            static bool SetMirrorsEnabled(bool value);
            static bool FloatingDashboardEnabled();
            static bool SetFloatingDashboardEnabled(bool value);
        };

        struct Multiplayer {
            static constexpr int RaceDistance = 3000;  // m
            static constexpr bool MultiplayerEnabled = true;
            // Packed into the match variant: only players of the same version meet.
            static constexpr std::uint32_t MultiplayerCompatibilityVersion = 1;
            // The finish time of a race not finished.
            static constexpr float MultiplayerTimerStartValue = 99999.0f;
            static constexpr bool SimulationEnabled = false;
            static inline bool IsFriendRace = false;

            static std::uint32_t GameVariant() { return mGameVariant; }
            // map | version << 8 | laps << 16
            static void SetGameVariant(EMapType mapType, std::uint32_t lapCount);
            // A variant received from the room service, kept as it is.
            static void SetGameVariatRaw(std::uint32_t variant) { mGameVariant = variant; }
            static EMapType GetMapTypeFromVariant();
            static std::uint32_t GetLapCountFromVariant();

        private:
            static inline std::uint32_t mGameVariant = 0;
        };

        // Read by the wheel-collider car's upgrades.
        struct Upgrades {
            static constexpr float TurboUpgradeCoefficient = 0.0052f;
            static constexpr float BrakeUpgradeCoefficient = 0.04f;
            static constexpr float ExhaustUpgradeCoefficient = 0.0052f;
            static constexpr float SuspensionUpgradeCoefficient = 0.006f;
        };

        // Cash prices of the track and time-of-day unlocks.
        struct Prices {
            static constexpr int DesertTrackPrice = 4000;
            static constexpr int CityTrackPrice = 8000;
            static constexpr int HighwayEveningPrice = 2000;
            static constexpr int HighwayNightPrice = 4000;
            static constexpr int DesertEveningPrice = 4000;
            static constexpr int DesertNightPrice = 8000;
            static constexpr int CityEveningPrice = 8000;
            static constexpr int CityNightPrice = 16000;
        };

        // The last race's results, filled by the race controller at game over and read by the
        // game-over screen.
        struct GameOverInfo {
            static inline float DistanceTraveled = 0.0f;  // km
            static inline float SpeedingSeconds = 0.0f;
            static inline int CloseOvertakes = 0;
            static inline float OppositeLineSeconds = 0.0f;
            static inline std::string MissionCompleted = "--";
            static inline float RaceTime = 0.0f;
            static inline int DistanceTravelledMoney = 0;
            static inline int SpeedingMoney = 0;
            static inline int CloseOvertakeMoney = 0;
            static inline int OppositeLineMoney = 0;
            static inline int MissionCompletedMoney = 0;
            static inline int TotalMoney = 0;
            static inline int TotalMoneyBonus1 = 0;
            static inline int TotalMoneyBonus2 = 0;
            static inline std::string Bonus1String;
            static inline std::string Bonus2String;
            static inline int Score = 0;
            static inline int DriverScore = 0;
            static inline int DriverScoreForRace = 0;
            static inline std::string GameOverType;
            static inline bool CashDoubler = false;
            static inline int TotalMoneyEarned = 0;
            static inline int TotalGoldEarned = 0;
            static inline bool isMultiplayerRace = false;
            static inline bool MultiplayerWin = false;
            static inline std::string PlayerName;
            static inline std::string OpponentName;
            static inline std::string PlayerVehicleName;
            static inline std::string OpponentVehicleName;
            static inline bool QuitPenaltyMultiplayer = false;
            static inline bool MultiplayerCancelled = false;
            // False when the race's results could not be stored: nothing was paid.
            static inline bool ResultsSaved = true;

            // Every field back to its start value except the two multiplayer exit flags.
            static void Reset();
            static void ResetMultiplayer();
        };
    };

    struct Menu {
        // Open the menu on the career level list (set by the scene loader, cleared by the menu).
        static inline bool LoadCarrierMenu = false;
        static constexpr std::string_view GreenColoredTextTag = TextColorTags::Green;
        static constexpr std::string_view RedColoredTextTag = TextColorTags::Red;
        static constexpr std::string_view YellowColoredTextTag = TextColorTags::Yellow;
        static constexpr float MenuTransitionTime = 0.12f;
        static constexpr float MenuTransitionTimeOnStart = 1.2f;
        static constexpr float GameOverPointCountTime = 0.5f;
        static constexpr engine::Color YellowColor{1.0f, 0.7254902f, 0.0f, 1.0f};  // 255, 185, 0
        static constexpr engine::Color GreenColor{0.0f, 1.0f, 0.0f, 1.0f};
        static constexpr engine::Color RedColor{0.77254903f, 0.0f, 0.0f, 1.0f};  // 197, 0, 0
        static constexpr engine::Color WhitColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    // Physics layers by name, looked up on first use. A missing name gives mask 0 (kept) or
    // index -1 (looked up again next time).
    struct Layers {
        static int IgnoreRaycastLayermask();
        static int RoadLayerMask();
        static int RoadBarrierLayerMask();
        static int TunnelLayerMask();
        static int AIVehicleLayerMask();
        static int PlayerVehicleLayerMask();
        static int OpponentVehicleLayerMask();
        static int OvertakeColliderLayerMask();
        static int PlayerVehicleLayer();
        static int OpponentVehicleLayer();
        static int AIVehicleLayer();
        static int OvertakeColliderLayer();
        static int RoadBarrierLayer();
    };

    struct GameUtils {
        // Scenes at build index 0, 1 and 8 (loading, splash, menu) are garages: no race runs.
        static bool IsGarageScene(int buildIndex);
        // The same for the active scene.
        static bool IsGarageScene();

        // The texts of a career level in the profile's language and units: the goal line, the
        // finish-level line with its cash, and the early-finish line with its gold.
        static void GetCarrierModeStrings(const CarrierInfo& level, std::string& raceInfo,
                                          std::string& priceText, std::string& price,
                                          std::string& bonusText, std::string& bonus);
        // The same for a given language (0 to 7) and unit setting (1 miles, else kilometres).
        static void GetCarrierModeStrings(const CarrierInfo& level, int language, int units,
                                          std::string& raceInfo, std::string& priceText,
                                          std::string& price, std::string& bonusText,
                                          std::string& bonus);
        // A distance in km for a goal line: one decimal at most, no leading zero, the display
        // culture's decimal point (1.2, 4, .5).
        static std::string FormatGoalDistance(float value);

        // Driver points: the lifetime score of the statistics screen and the "DRIVER" board.
        struct DrivePoint {
            struct DriverPointComponents {
                int TotalDistance = 0;
                int TotalOvertake = 0;
                int MaxCombo = 0;
                int ReverseDirTime = 0;
                int MultiplayerRaceWins = 0;
                int MoneyEarned = 0;
                int GoldEarned = 0;
                int CarrierLevel = 0;
                int Total = 0;
            };

            // Each part saturates at the int range; a non-finite float counts 0.
            static int TotalDistancePoint(float totalDistanceKm);
            static int TotalOvertakePoint(int totalOvertake);
            static int MaxComboPoint(int maxCombo);
            static int ReverseDirTimePoint(float reverseDirTimeSeconds);
            static int MultiplayerRaceWinPoint(int multiplayerRaceWins);
            static int MoneyEarnedPoint(int moneyEarned);
            static int GoldEarnedPoint(int goldEarned);
            static int CarrierLevelPoint(int carrierLevel);
            static DriverPointComponents CalculateDriverPoint(
                float totalDistanceKm, int totalOvertake, int maxCombo, float reverseDirTimeSeconds,
                int multiplayerRaceWins, int moneyEarned, int goldEarned, int carrierLevel);
        };
    };
};

}  // namespace vd
