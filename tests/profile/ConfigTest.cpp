/*
 * Checks the rules and shared state gathered in Config: driver points, the packed multiplayer
 * variant, garage scene indices, physics layer lookups, the game-over record and the graphics
 * switches. Much of this is static and outlives a test, so the variant and the multiplayer flags
 * are put back by the tests that change them. Only the graphics switches run on the profile
 * fixture, because they write through to PlayerData.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ProfileFixture.h"
#include "engine/physics/Layers.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"

namespace vd::testing {
namespace {

using DrivePoint = Config::GameUtils::DrivePoint;

// Each figure is weighted, and divisions round up: 12.2 gives 13, a combo of 7 gives 700, 250 of
// reverse time gives 2.5 and so 3, 2 wins give 10, 15050 money gives 150.5 and so 151, 3 gold give
// 150 and level 5 gives 1000. With the 40 overtakes, counted one for one, the sum is 2067.
TEST(DriverPoints, WorkedExample) {
    const auto points = DrivePoint::CalculateDriverPoint(12.2f, 40, 7, 250.0f, 2, 15050, 3, 5);
    EXPECT_EQ(points.TotalDistance, 13);
    EXPECT_EQ(points.TotalOvertake, 40);
    EXPECT_EQ(points.MaxCombo, 700);
    EXPECT_EQ(points.ReverseDirTime, 3);
    EXPECT_EQ(points.MultiplayerRaceWins, 10);
    EXPECT_EQ(points.MoneyEarned, 151);
    EXPECT_EQ(points.GoldEarned, 150);
    EXPECT_EQ(points.CarrierLevel, 1000);
    EXPECT_EQ(points.Total, 2067);
}

TEST(DriverPoints, Parts) {
    // Holds only the parts that take a float; those that take an int have another pointer type and
    // are called directly below.
    struct Case {
        int (*part)(float);
        float argument;
        int points;
    };
    // Any started unit counts in full, so 0.001 earns 1 and 101 of reverse time earns 2, while
    // exact multiples are not raised. Infinity earns 0, but a finite figure too large for an int
    // earns the largest int.
    const Case floatCases[] = {
        {DrivePoint::TotalDistancePoint, 12.0f, 12},
        {DrivePoint::TotalDistancePoint, 0.0f, 0},
        {DrivePoint::TotalDistancePoint, 0.001f, 1},
        {DrivePoint::ReverseDirTimePoint, 0.0f, 0},
        {DrivePoint::ReverseDirTimePoint, 100.0f, 1},
        {DrivePoint::ReverseDirTimePoint, 101.0f, 2},
        // Non-finite or huge figures never become undefined integers.
        {DrivePoint::TotalDistancePoint, std::numeric_limits<float>::quiet_NaN(), 0},
        {DrivePoint::TotalDistancePoint, std::numeric_limits<float>::infinity(), 0},
        {DrivePoint::TotalDistancePoint, 1e30f, std::numeric_limits<int>::max()},
    };
    for (const auto& c : floatCases) EXPECT_EQ(c.part(c.argument), c.points) << c.argument;

    // Money is scaled in single precision before the ceiling.
    EXPECT_EQ(DrivePoint::MoneyEarnedPoint(15050), 151);
    // An exact hundred must stay at 1; one more is 1.01 and rounds up to 2.
    EXPECT_EQ(DrivePoint::MoneyEarnedPoint(100), 1);
    EXPECT_EQ(DrivePoint::MoneyEarnedPoint(101), 2);
    EXPECT_EQ(DrivePoint::MoneyEarnedPoint(0), 0);
    // Multiplying by 100 would overflow a signed int, so the result stops at the largest value.
    EXPECT_EQ(DrivePoint::MaxComboPoint(std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    EXPECT_EQ(DrivePoint::CarrierLevelPoint(80), 16000);
    // The overtakes alone already reach the largest int and the gold comes on top, so the sum
    // itself has to be capped, not just each part.
    const auto huge = DrivePoint::CalculateDriverPoint(0, std::numeric_limits<int>::max(), 0, 0, 0,
                                                       0, std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(huge.Total, std::numeric_limits<int>::max());
}

TEST(MatchVariant, PacksMapVersionAndLaps) {
    using Multiplayer = Config::Game::Multiplayer;
    Multiplayer::SetGameVariant(Config::EMapType::eTWO, 3);
    // The map number 2 sits in the low byte and the 3 laps start at bit 16, with 0x100 between
    // them.
    EXPECT_EQ(Multiplayer::GameVariant(), 0x30102u);
    EXPECT_EQ(Multiplayer::GetMapTypeFromVariant(), Config::EMapType::eTWO);
    EXPECT_EQ(Multiplayer::GetLapCountFromVariant(), 3u);

    struct Case {
        std::uint32_t raw;
        Config::EMapType map;
        std::uint32_t laps;
    };
    // A low byte of 4 reads as eTHREE, while 0, 1 and 3 all read as eONE. In 0x00F30101 the F lies
    // in bits 20 to 23, so the lap count is 3 and not 0xF3.
    const Case cases[] = {{0x00000103u, Config::EMapType::eONE, 0},
                          {0x00050104u, Config::EMapType::eTHREE, 5},
                          {0x00F30101u, Config::EMapType::eONE, 3},  // bits 16 to 19 only
                          {0x00000000u, Config::EMapType::eONE, 0}};
    for (const auto& c : cases) {
        Multiplayer::SetGameVariatRaw(c.raw);
        // The raw value is kept whole, including bits that neither decoder reads.
        EXPECT_EQ(Multiplayer::GameVariant(), c.raw);
        EXPECT_EQ(Multiplayer::GetMapTypeFromVariant(), c.map) << std::hex << c.raw;
        EXPECT_EQ(Multiplayer::GetLapCountFromVariant(), c.laps) << std::hex << c.raw;
    }
    // The variant is static, so it is left at zero whichever case ends the table.
    Multiplayer::SetGameVariatRaw(0);
}

TEST(Scenes, GarageScenesAreLoadingSplashAndMenu) {
    // The garage indices are not one run: 0 and 1 count, 2 to 7 do not, and 8 does again, so a
    // simple upper bound would fail here.
    for (int index = -1; index <= 9; ++index) {
        const bool garage = index == 0 || index == 1 || index == 8;
        EXPECT_EQ(Config::GameUtils::IsGarageScene(index), garage) << index;
    }
}

TEST(Layers, MasksAndIndicesComeFromTheEngineLayers) {
    // Masks and indices are both plain ints, so the flag tells which is expected: for a layer at
    // index 9, the mask is 512 and the index 9.
    struct Case {
        int (*property)();
        const char* layer;
        bool isMask;
    };
    const Case cases[] = {
        {Config::Layers::IgnoreRaycastLayermask, "Ignore Raycast", true},
        {Config::Layers::RoadLayerMask, "Road", true},
        {Config::Layers::RoadBarrierLayerMask, "RoadBarrier", true},
        {Config::Layers::TunnelLayerMask, "Tunnel", true},
        {Config::Layers::AIVehicleLayerMask, "AIVehicle", true},
        {Config::Layers::PlayerVehicleLayerMask, "PlayerVehicle", true},
        {Config::Layers::OpponentVehicleLayerMask, "OpponentVehicle", true},
        {Config::Layers::OvertakeColliderLayerMask, "OvertakeCollider", true},
        {Config::Layers::PlayerVehicleLayer, "PlayerVehicle", false},
        {Config::Layers::OpponentVehicleLayer, "OpponentVehicle", false},
        {Config::Layers::AIVehicleLayer, "AIVehicle", false},
        {Config::Layers::OvertakeColliderLayer, "OvertakeCollider", false},
        {Config::Layers::RoadBarrierLayer, "RoadBarrier", false},
    };
    for (const auto& c : cases) {
        const int index = engine::LayerMask::NameToLayer(c.layer);
        // Stops at a name the engine does not know, since shifting by a negative index is
        // undefined.
        ASSERT_GE(index, 0) << c.layer;
        const int expected = c.isMask ? (1 << index) : index;
        EXPECT_EQ(c.property(), expected) << c.layer;
        EXPECT_EQ(c.property(), expected) << c.layer;  // the cached answer is the same
    }
}

// The record is static. Each field first gets a value other than its default, so a field that
// Reset misses is noticed. The two exit flags survive Reset and need ResetMultiplayer, which also
// leaves them cleared for later tests.
TEST(GameOverRecord, ResetKeepsOnlyTheMultiplayerExitFlags) {
    using Info = Config::Game::GameOverInfo;
    Info::DistanceTraveled = 3.5f;
    Info::MissionCompleted = "OK";
    Info::TotalMoneyBonus2 = 900;
    Info::Bonus1String = "+ 10%   NIGHT";
    Info::CashDoubler = true;
    Info::OpponentName = "RIVAL";
    Info::QuitPenaltyMultiplayer = true;
    Info::MultiplayerCancelled = true;
    Info::Reset();
    EXPECT_EQ(Info::DistanceTraveled, 0.0f);
    // The default here is two dashes, not an empty string as for the other texts.
    EXPECT_EQ(Info::MissionCompleted, "--");
    EXPECT_EQ(Info::TotalMoneyBonus2, 0);
    EXPECT_EQ(Info::Bonus1String, "");
    EXPECT_FALSE(Info::CashDoubler);
    EXPECT_EQ(Info::OpponentName, "");
    EXPECT_TRUE(Info::QuitPenaltyMultiplayer);
    EXPECT_TRUE(Info::MultiplayerCancelled);
    Info::ResetMultiplayer();
    EXPECT_FALSE(Info::QuitPenaltyMultiplayer);
    EXPECT_FALSE(Info::MultiplayerCancelled);
}

using GraphicsSwitches = ProfileTest;

// Writes through Config and reads back through PlayerData, which shows that both use the same
// setting. The first check relies on mirrors being on in the fixture's profile.
TEST_F(GraphicsSwitches, ForwardToTheProfile) {
    EXPECT_TRUE(Config::Game::Graphics::MirrorsEnabled());
    ASSERT_TRUE(Config::Game::Graphics::SetMirrorsEnabled(false));
    EXPECT_FALSE(PlayerData::Instance().MirrorsEnabled());
    ASSERT_TRUE(Config::Game::Graphics::SetFloatingDashboardEnabled(false));
    EXPECT_FALSE(PlayerData::Instance().FloatingDashboardEnabled());
    EXPECT_FALSE(Config::Game::Graphics::FloatingDashboardEnabled());
}

}  // namespace
}  // namespace vd::testing
