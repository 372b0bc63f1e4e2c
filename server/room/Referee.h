#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "server/node/Refusal.h"

namespace vdserver {

// Who may send which frame of the race, and when. One per room; seats are 0 (the first sorted
// participant id, who drives view 1) and 1 (view 2). A frame it admits goes to the other player
// byte for byte; one it refuses goes nowhere.
class Referee {
public:
    enum class Phase : std::uint8_t { SetUp, Lobby, CountDown, Racing, Result };

    // Car-state bounds: far beyond any honest car, short of anything that could hurt one.
    static constexpr float kMaxSpeedMs = 150.0f;
    static constexpr float kAdvanceSlackM = 20.0f;
    static constexpr float kRaceDistanceM = 3000.0f;
    static constexpr float kFinishReachM = 150.0f;
    static constexpr double kStatesPerSecond = 12.0;
    static constexpr double kStateBurst = 5.0;

    // What an admitted frame changed in the room.
    enum class Change : std::uint8_t {
        None,
        SetUpDone,   // both set-ups are through: the lobby
        BothReady,   // stamp the start
        Finished,    // a finish was accepted (the first one decides)
        Rematch,     // both asked to race again: a new set-up
    };
    struct Verdict {
        std::optional<Refusal> refusal;
        Change change = Change::None;
        bool Admitted() const { return !refusal; }
    };

    Verdict Admit(int seat, std::uint8_t channel, std::span<const std::uint8_t> frame, std::uint64_t nowMs);

    Phase CurrentPhase() const { return mPhase; }
    // The seed of the leader's (seat 0's) last set-up.
    std::optional<std::int32_t> Seed() const { return mSeed; }
    std::optional<float> FinishTime(int seat) const { return mSeats[static_cast<std::size_t>(seat)].finishTime; }
    // Seats in the order their finishes were accepted.
    const std::array<int, 2>& FinishOrder() const { return mOrder; }
    int Finishes() const { return mFinishes; }

private:
    struct Seat {
        bool version = false, setUp = false, ready = false, started = false, raceAgain = false;
        std::optional<float> finishTime;
        std::optional<float> lastZ;
        std::uint64_t lastStateMs = 0;
        double tokens = kStateBurst;
        std::uint64_t tokensMs = 0;
        bool tokensStarted = false;
    };

    Verdict AdmitState(Seat& seat, int index, std::span<const std::uint8_t> frame, std::uint64_t nowMs);
    bool TakeToken(Seat& seat, std::uint64_t nowMs);
    void NewRace();

    Phase mPhase = Phase::SetUp;
    std::array<Seat, 2> mSeats;
    std::optional<std::int32_t> mSeed;
    std::array<int, 2> mOrder{-1, -1};
    int mFinishes = 0;
};

}  // namespace vdserver
